/*
 * Stands in for a capture device by computing a sine wave and passing it to receive() in blocks of
 * 10 ms. attach() picks a device name and sets the format, start() opens the gate, and hearTone()
 * returns without sound unless both have happened. The mutex guards the attached name; the running
 * flag is atomic, so stop() and breakDown() can clear it without the lock.
 */
#include "devices/audio/SyntheticAudioInput.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace lumora {

SyntheticAudioInput::SyntheticAudioInput(QStringList deviceIDs, int sampleRate, int channels)
    : deviceIDs_(std::move(deviceIDs)), sampleRate_(sampleRate), channels_(channels) {}

bool SyntheticAudioInput::attach(const QString& deviceID) {
  std::lock_guard lock(deviceMutex_);
  if (deviceIDs_.isEmpty()) {
    attached_.clear();
    return false;
  }
  attached_ = deviceIDs_.contains(deviceID) ? deviceID : deviceIDs_.first();
  ++attachCount_;
  setFormat(sampleRate_, channels_);
  return true;
}

void SyntheticAudioInput::release() {
  std::lock_guard lock(deviceMutex_);
  attached_.clear();
  running_ = false;
  clearLevel();
}

void SyntheticAudioInput::start() {
  std::lock_guard lock(deviceMutex_);
  running_ = true;
}

void SyntheticAudioInput::stop() {
  running_ = false;
  clearLevel();
}

QString SyntheticAudioInput::attachedDevice() const {
  std::lock_guard lock(deviceMutex_);
  return attached_;
}

void SyntheticAudioInput::hearTone(double seconds, double frequency, double amplitude) {
  if (!running_ || attachedDevice().isEmpty()) return;
  const qint64 total = std::llround(seconds * sampleRate_);
  // At 48000 Hz a block is 480 frames, so a tone of 0.025 s (1200 frames) goes out as 480, 480 and
  // 240.
  const qint64 chunk = sampleRate_ / 100;
  std::vector<qint16> samples;
  for (qint64 done = 0; done < total; done += chunk) {
    const qint64 frames = std::min(chunk, total - done);
    samples.resize(size_t(frames * channels_));
    for (qint64 i = 0; i < frames; ++i) {
      const auto value = qint16(std::lround(amplitude * 32767 * std::sin(phase_)));
      // The phase outlives the call, so a following tone continues the wave without a jump.
      phase_ += 2 * std::numbers::pi * frequency / sampleRate_;
      for (int c = 0; c < channels_; ++c) samples[size_t(i * channels_ + c)] = value;
    }
    receive(samples.data(), frames);
  }
}

void SyntheticAudioInput::breakDown() {
  running_ = false;
  if (onRuntimeError) onRuntimeError();
}

}  // namespace lumora
