#pragma once

#include "platform/video/VideoDevice.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace lumora::video {

// The one video capture session of the process, as the webcam controller
// drives it: at most one camera attached, started and stopped with an answer
// by event, preview frames, stills and movie recordings.
//
// The calls come from one control thread (the controller's session queue);
// the events and the answers may come from any thread.
class VideoBackend {
 public:
  using PhotoAnswer = std::function<void(const QImage& photo)>;
  using RecordingAnswer = std::function<void(const QString& file, const std::optional<QString>& error)>;

  struct Events {
    std::function<void()> sessionStarted;
    std::function<void()> sessionStopped;
    std::function<void(const QString& description, int code)> runtimeError;
    std::function<void(const QImage& frame)> frame;
  };

  virtual ~VideoBackend() = default;

  // Set once, before the first call.
  void setEvents(Events events) { events_ = std::move(events); }

  virtual bool isCameraAccessGranted() = 0;
  // The connected cameras and capture cards, in a stable order.
  virtual QList<VideoDevice> discoverDevices() = 0;
  // Empty when no camera is attached.
  virtual QString attachedDeviceID() = 0;
  // Replaces the attached camera; false when the device cannot be opened,
  // which leaves none attached.
  virtual bool attach(const QString& uniqueID) = 0;
  virtual void detach() = 0;

  virtual bool isRunning() = 0;
  // A stand-in that draws its pictures rather than filming them.
  virtual bool drawsItsPictures() { return false; }
  // Answered by sessionStarted / sessionStopped, unless the device hangs.
  virtual void startRunning() = 0;
  virtual void stopRunning() = 0;

  // False at once when no camera is attached; otherwise `answer` is called at
  // most once, with the still or a null image.
  virtual bool capturePhoto(PhotoAnswer answer) = 0;
  // False at once when no camera is attached; otherwise `answer` is called
  // at most once when the recording has ended, with the file and any error.
  virtual bool startRecording(const QString& file, RecordingAnswer answer) = 0;
  virtual void stopRecording() = 0;
  virtual bool isRecording() = 0;

 protected:
  Events events_;
};

}  // namespace lumora::video
