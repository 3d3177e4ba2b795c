/*
 * Meters incoming samples and, during a take, passes them to a WAV writer. The device side calls
 * setFormat and then receive, while the owner brackets a take with startTake and finishTake. One
 * mutex guards the format, writer, error and level they share.
 */
#include "devices/audio/AudioInput.h"

#include <cmath>

namespace lumora {

void AudioInput::startTake(const QString& file) {
  std::lock_guard lock(mutex_);
  take_ = std::make_unique<WavFileWriter>(file, sampleRate_, channels_);
  takeError_.reset();
}

AudioInput::Take AudioInput::finishTake() {
  // The writer leaves the shared state under the lock but is finished outside it, so closing the
  // file does not block receive. Without a take the result is zero frames and no error; a file
  // error outranks a platform one.
  std::unique_ptr<WavFileWriter> take;
  std::optional<QString> platformError;
  {
    std::lock_guard lock(mutex_);
    take = std::move(take_);
    platformError = std::exchange(takeError_, std::nullopt);
  }
  if (!take) return {};
  const std::optional<QString> fileError = take->finish();
  return {take->frames(), fileError ? fileError : platformError};
}

bool AudioInput::isRecordingTake() const {
  std::lock_guard lock(mutex_);
  return take_ != nullptr;
}

std::optional<float> AudioInput::averagePowerLevel() const {
  std::lock_guard lock(mutex_);
  return level_;
}

void AudioInput::receive(const qint16* samples, qsizetype frames) {
  std::lock_guard lock(mutex_);
  if (take_) take_->write(samples, frames);
  // A tenth of a second, 4800 frames at 48000 Hz. Partial windows carry over between calls, so
  // buffer sizes do not matter.
  const qint64 window = std::max(1, sampleRate_ / 10);
  for (qsizetype i = 0; i < frames; ++i) {
    // Scales to -1..1, stepping over the other channels. A steady 16384 gives 0.5, power 0.25 and
    // about -6 dB; pure silence ends at -120 dB.
    const double sample = samples[i * channels_] / 32768.0;
    windowPower_ += sample * sample;
    if (++windowFrames_ < window) continue;
    const double power = windowPower_ / double(windowFrames_);
    // Silence has no logarithm: the floor is far below anything a meter shows.
    level_ = float(10.0 * std::log10(std::max(power, 1e-12)));
    windowPower_ = 0;
    windowFrames_ = 0;
  }
}

void AudioInput::setFormat(int sampleRate, int channels) {
  std::lock_guard lock(mutex_);
  // At least 1 each, since receive uses the channel count as its stride.
  sampleRate_ = std::max(1, sampleRate);
  channels_ = std::max(1, channels);
  level_.reset();
  windowPower_ = 0;
  windowFrames_ = 0;
}

void AudioInput::reportTakeError(const QString& error) {
  std::lock_guard lock(mutex_);
  // The first error of a take is kept, and errors outside a take are ignored.
  if (take_ && !takeError_) takeError_ = error;
}

void AudioInput::clearLevel() {
  std::lock_guard lock(mutex_);
  level_.reset();
}

}  // namespace lumora
