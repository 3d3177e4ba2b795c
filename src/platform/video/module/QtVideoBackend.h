#pragma once

#include "platform/video/VideoBackend.h"

#include <QThread>

#include <atomic>
#include <memory>
#include <mutex>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QMediaRecorder;
class QVideoSink;

namespace lumora::video {

// Webcams and capture cards (V4L2) through Qt Multimedia: one capture session
// with a camera, a still capture, a recorder and a video sink for the preview
// frames. The Qt objects live on a thread of their own with an event loop;
// the control calls wait for it, and it never waits for anyone.
class QtVideoBackend final : public VideoBackend {
 public:
  QtVideoBackend();
  ~QtVideoBackend() override;

  // Whether Qt Multimedia lists any camera at all.
  static bool hasCameras();

  bool isCameraAccessGranted() override { return true; }
  QList<VideoDevice> discoverDevices() override;
  QString attachedDeviceID() override;
  bool attach(const QString& uniqueID) override;
  void detach() override;
  bool isRunning() override { return running_; }
  void startRunning() override;
  void stopRunning() override;
  bool capturePhoto(PhotoAnswer answer) override;
  bool startRecording(const QString& file, RecordingAnswer answer) override;
  void stopRecording() override;
  bool isRecording() override;

 private:
  void onDeviceThread(const std::function<void()>& task);
  void build();
  void activeChanged(bool active);
  void recorderStopped();

  QThread thread_;
  std::unique_ptr<QObject> context_;
  std::atomic<bool> running_ = false;

  // Device thread only.
  std::unique_ptr<QMediaCaptureSession> session_;
  std::unique_ptr<QCamera> camera_;
  std::unique_ptr<QImageCapture> imageCapture_;
  std::unique_ptr<QMediaRecorder> recorder_;
  std::unique_ptr<QVideoSink> sink_;
  QString attachedID_;
  // No camera attached: the session counts as running without a picture.
  bool runningWithoutCamera_ = false;
  PhotoAnswer photoAnswer_;
  int photoRequest_ = -1;
  RecordingAnswer recordingAnswer_;
  QString recordingFile_;
  std::optional<QString> recordingError_;
};

}  // namespace lumora::video
