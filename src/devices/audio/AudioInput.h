#pragma once

#include "devices/audio/WavFileWriter.h"

#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lumora {

// The microphone side of the platform: one input attached at a time, its
// samples metered and, during a take, written to a WAV file. Implementations
// attach and run the device and hand their samples to receive() from their
// own sample thread; everything else is called from one control thread.
class AudioInput {
 public:
  struct Take {
    qint64 frames = 0;             // samples per channel written
    std::optional<QString> error;  // what went wrong, even with frames written
  };

  virtual ~AudioInput() = default;

  // Attaches the microphone named `deviceID`, or the default one when the
  // name is empty or unknown, replacing any attached one. False when there is
  // no microphone at all.
  virtual bool attach(const QString& deviceID) = 0;
  virtual void release() = 0;
  virtual void start() = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;

  // Writes what the microphone hears from now on into `file`; the file's own
  // failure to open is reported by finishTake().
  void startTake(const QString& file);
  Take finishTake();
  bool isRecordingTake() const;

  // Average power of the first channel over the last 0.1 s, in decibels
  // (0 at full scale); none while nothing is heard. Safe from any thread.
  std::optional<float> averagePowerLevel() const;

  // Set by the owner before use; called from any thread when the running
  // device stops by itself (unplugged, failed).
  std::function<void()> onRuntimeError;

 protected:
  // Interleaved 16-bit samples, `frames` per channel, from the sample thread.
  void receive(const qint16* samples, qsizetype frames);
  // The format of the attached device; clears the level.
  void setFormat(int sampleRate, int channels);
  // A platform failure during a take, reported with the take.
  void reportTakeError(const QString& error);
  void clearLevel();

 private:
  mutable std::mutex mutex_;
  int sampleRate_ = 48000;
  int channels_ = 1;
  std::unique_ptr<WavFileWriter> take_;
  std::optional<QString> takeError_;
  std::optional<float> level_;
  double windowPower_ = 0;
  qint64 windowFrames_ = 0;
};

}  // namespace lumora
