#pragma once

#include "core/Scheduler.h"
#include "platform/scene/SimulatedScene.h"
#include "platform/video/VideoBackend.h"

#include <QSize>

#include <chrono>
#include <deque>
#include <memory>
#include <mutex>

namespace lumora::media {
class Mp4ClipWriter;
}

namespace lumora::video {

// A camera that films a test pattern: a moving gradient titled "Aperçu de
// test", 1280x720 at about 15 frames a second, with stills of the current
// frame and MP4 recordings of the frames shown. It is the booth's camera where
// no real one is present, and tests script it: refused access, a device that
// cannot be opened, hangs, late answers, failed recordings, runtime errors.
//
// Built on the main thread, whose scheduler times its frames.
class SyntheticVideoBackend final : public VideoBackend {
 public:
  static VideoDevice testPatternDevice();

  explicit SyntheticVideoBackend(Scheduler& scheduler, QList<VideoDevice> devices = {testPatternDevice()});
  ~SyntheticVideoBackend() override;

  bool isCameraAccessGranted() override;
  bool drawsItsPictures() override { return true; }
  QList<VideoDevice> discoverDevices() override;
  QString attachedDeviceID() override;
  bool attach(const QString& uniqueID) override;
  void detach() override;
  bool isRunning() override;
  void startRunning() override;
  void stopRunning() override;
  bool capturePhoto(PhotoAnswer answer) override;
  bool startRecording(const QString& file, RecordingAnswer answer) override;
  void stopRecording() override;
  bool isRecording() override;

  // Scripting.
  void setCameraAccessGranted(bool granted);
  void setDevices(QList<VideoDevice> devices);
  void failAttaching(const QString& uniqueID);
  // A hung device never reports that its session started or stopped.
  void setAnswersSessionChanges(bool answers);
  // Stills are held until answerHeldPhoto(), which answers the oldest held one.
  void setHoldsPhotos(bool holds);
  void answerHeldPhoto();
  // Stopped recordings never report their end.
  void setHoldsRecordingEnds(bool holds);
  // The next recording ends with this error, its file written all the same.
  void failNextRecording(const QString& error);
  // The session reports a runtime error; `stops` says whether it stopped too.
  void raiseRuntimeError(const QString& description, int code, bool stops);

  int attachCount() const;
  int startRequests() const;

  static constexpr QSize frameSize{1280, 720};
  static constexpr std::chrono::milliseconds frameInterval{1000 / 15};

 private:
  void tick();
  QImage drawFrame() const;

  Scheduler& scheduler_;
  Scheduler::TaskId frameTimer_ = 0;

  mutable std::mutex mutex_;
  QList<VideoDevice> devices_;
  QString failingDevice_;
  QString attached_;
  bool accessGranted_ = true;
  bool answersSessionChanges_ = true;
  bool holdsPhotos_ = false;
  bool holdsRecordingEnds_ = false;
  bool running_ = false;
  int attachCount_ = 0;
  int startRequests_ = 0;
  quint64 frameNumber_ = 0;
  // A frame of the loop lasts four ticks: the lights twinkle, calmly.
  SimulatedScene scene_{frameSize, 4};
  std::deque<PhotoAnswer> heldPhotos_;
  std::optional<QString> nextRecordingError_;
  std::unique_ptr<media::Mp4ClipWriter> writer_;
  QString recordingFile_;
  RecordingAnswer recordingAnswer_;
  std::optional<QString> recordingError_;
  Scheduler::Duration recordingStart_{0};
};

}  // namespace lumora::video
