#pragma once

#include "devices/audio/AudioInput.h"

#include <QStringList>

#include <atomic>

namespace lumora {

// A microphone that hears what it is told to: a tone of a given length is
// fed through the same metering and take writing as a real device. Tests
// script it; with no device names it stands for a machine without microphone.
class SyntheticAudioInput final : public AudioInput {
 public:
  explicit SyntheticAudioInput(QStringList deviceIDs = {QStringLiteral("synthetic-microphone")}, int sampleRate = 48000,
                               int channels = 1);

  bool attach(const QString& deviceID) override;
  void release() override;
  void start() override;
  void stop() override;
  bool isRunning() const override { return running_; }

  // Feeds `seconds` of a sine tone, when a device is attached and running.
  void hearTone(double seconds, double frequency = 440, double amplitude = 0.5);
  // The running device stops by itself.
  void breakDown();
  // The platform reports `error` with the take in progress.
  void failTake(const QString& error) { reportTakeError(error); }

  QString attachedDevice() const;
  int attachCount() const { return attachCount_; }

 private:
  const QStringList deviceIDs_;
  const int sampleRate_;
  const int channels_;
  mutable std::mutex deviceMutex_;
  QString attached_;
  std::atomic<bool> running_ = false;
  std::atomic<int> attachCount_ = 0;
  double phase_ = 0;
};

}  // namespace lumora
