#pragma once

#include "platform/video/VideoBackend.h"

#include <functional>
#include <memory>

namespace lumora::video {

// The camera backend, made at the first call that needs one, on the thread
// that makes the call (the controller's session queue), or a stand-in when
// there is no camera to reach. Finding the cameras loads the capture module
// and starts the system's device monitor: tens of milliseconds that a booth
// on another camera never needs to spend, and that a booth on a webcam spends
// on the queue rather than before its first screen. Until then nothing is
// attached, running or recording, and stopping or detaching has nothing to do.
class DeferredVideoBackend final : public VideoBackend {
 public:
  // Gives the backend, or none when no camera can be reached.
  using Factory = std::function<std::unique_ptr<VideoBackend>()>;

  // `standIn` is made ahead, on the thread it needs.
  DeferredVideoBackend(Factory make, std::unique_ptr<VideoBackend> standIn);

  bool isCameraAccessGranted() override;
  QList<VideoDevice> discoverDevices() override;
  QString attachedDeviceID() override;
  bool attach(const QString& uniqueID) override;
  void detach() override;
  bool isRunning() override;
  bool drawsItsPictures() override { return chosen_ && chosen_->drawsItsPictures(); }
  void startRunning() override;
  void stopRunning() override;
  bool capturePhoto(PhotoAnswer answer) override;
  bool startRecording(const QString& file, RecordingAnswer answer) override;
  void stopRecording() override;
  bool isRecording() override;

 private:
  // Chooses the backend at the first call.
  VideoBackend& made();
  void listenTo(VideoBackend& backend);

  Factory make_;
  std::unique_ptr<VideoBackend> made_;
  std::unique_ptr<VideoBackend> standIn_;
  VideoBackend* chosen_ = nullptr;  // none until chosen
};

}  // namespace lumora::video
