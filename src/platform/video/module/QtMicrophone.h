#pragma once

#include "platform/video/CaptureBackend.h"

#include <QAudioFormat>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class QAudioSource;
class QIODevice;

namespace lumora::video {

// The system's microphones through Qt Multimedia. The audio source lives on
// its own thread with an event loop, "com.lumora.audioCaptureSampleQueue",
// where its samples arrive; the control calls wait for that thread, which
// never waits for anyone.
class QtMicrophone final : public MicrophoneStream {
 public:
  explicit QtMicrophone(Sink sink);
  ~QtMicrophone() override;

  bool attach(const QString& deviceID) override;
  void release() override;
  void start() override;
  void stop() override;
  bool isRunning() const override { return running_; }

 private:
  void onSampleThread(const std::function<void()>& task);
  void stopSource();
  void readAvailable();
  void sourceStateChanged();

  Sink sink_;
  QThread thread_;
  std::unique_ptr<QObject> context_;
  std::atomic<bool> running_ = false;
  // Sample thread only.
  std::unique_ptr<QAudioSource> source_;
  QIODevice* stream_ = nullptr;
  QAudioFormat format_;
};

}  // namespace lumora::video
