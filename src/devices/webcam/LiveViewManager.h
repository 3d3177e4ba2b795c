#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "core/BoothBusy.h"
#include "devices/recording/VideoRecordingSource.h"
#include "platform/power/SleepInhibitor.h"
#include "platform/video/VideoBackend.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace lumora {

class BoundedWait;

// The webcam and capture-card controller: it owns the one video capture
// session of the process, picks and attaches the camera, keeps the session
// running for the on-screen preview (frameReady), takes stills and records
// clips. Callers pass the wanted camera's unique ID; it never reads the event.
//
// Every session command runs in order on "com.lumora.cameraSessionQueue",
// which waits at most 5 s for a stop and 10 s for a start; the waits are
// timed by the scheduler, so the user interface never blocks. Published
// state, frames and every completion live on the main thread.
class LiveViewManager : public QObject, public VideoRecordingSource {
  Q_OBJECT
  Q_PROPERTY(QVariantList availableDevices READ availableDevicesForQml NOTIFY availableDevicesChanged)
  Q_PROPERTY(bool isAuthorized READ isAuthorized NOTIFY isAuthorizedChanged)
  Q_PROPERTY(bool isSessionRunning READ isSessionRunning NOTIFY isSessionRunningChanged)

 public:
  using Duration = std::chrono::milliseconds;
  using PhotoCompletion = std::function<void(const QImage& photo)>;

  struct Collaborators {
    video::VideoBackend& backend;
    Scheduler& scheduler;
    NotificationCenter& notifications;
    power::SleepInhibitor& sleepInhibitor;
  };

  static inline const QString captureSessionDidStartRunning = QStringLiteral("captureSessionDidStartRunning");

  explicit LiveViewManager(Collaborators collaborators, QObject* parent = nullptr);
  // The preview is the test pattern drawn for a machine without cameras.
  bool showsTestPattern() const { return c_.backend.drawsItsPictures(); }
  ~LiveViewManager() override;

  // Qt Multimedia's cameras, or the synthetic test pattern when the system has none.
  static LiveViewManager& shared();
  // Stops the shared preview if the shared controller was ever made: one never
  // made shows nothing, and making it would load the capture module for nothing.
  static void stopSharedPreview();
  // Pauses or resumes the shared preview, under the same condition.
  static void restSharedPreview(bool rests);

  QList<video::VideoDevice> availableDevices() const { return availableDevices_; }
  bool isAuthorized() const { return isAuthorized_; }
  // Whether the capture session last reported itself started rather than stopped.
  bool isSessionRunning() const { return isSessionRunning_; }

  // Publishes isAuthorized and, when camera access is granted, starts the preview.
  Q_INVOKABLE void checkPermissionAndStart(const QString& autoStartCameraID);
  // Empty `cameraID` means no preference. Without `forceRestart`, a session
  // that already has the wanted camera keeps it and is only restarted.
  Q_INVOKABLE void startPreview(const QString& cameraID, bool forceRestart);
  Q_INVOKABLE void stopPreview();
  // A rest while no screen shows the preview: the session stops but the booth
  // stays awake, and resumePreview starts it again only when it was running.
  // A start or stop asked in between replaces the rest.
  Q_INVOKABLE void pausePreview();
  Q_INVOKABLE void resumePreview();
  // One still, or a null image when there is no camera or the camera does not
  // answer within 10 s of being asked. A new request answers a pending one
  // with a null image.
  void captureSinglePhoto(PhotoCompletion completion);

  void startRecording(const QString& file, Completion completion) override;
  void stopRecording() override;

  SerialQueue& sessionQueue() { return *sessionQueue_; }

  static constexpr Duration stopTimeout{5000};
  static constexpr Duration startTimeout{10000};
  static constexpr Duration photoTimeout{10000};
  static constexpr Duration recordingEndTimeout{10000};

 signals:
  void availableDevicesChanged();
  void isAuthorizedChanged();
  void isSessionRunningChanged();
  void frameReady(const QImage& frame);

 private:
  enum class Awaited { sessionStart, sessionStop, recordingEnd };

  QVariantList availableDevicesForQml() const;
  void onMain(std::function<void()> task);
  // Any thread: passes the frame to the main thread.
  void handOverFrame(const QImage& frame);
  void setAvailableDevices(const QList<video::VideoDevice>& devices);
  void setSessionRunning(bool running);
  void armPhotoTimeout(quint64 request);
  void finishPhoto(quint64 request, const QImage& photo);
  void finishRecording(quint64 recording, const QString& file, const std::optional<RecordingError>& error);
  static RecordingError recordingError(int code, const QString& message);

  // session queue
  void configureAndStart(const QString& cameraID, bool forceRestart);
  void startSessionAndWait(Duration timeout);
  void stopSessionAndWait(Duration timeout);
  // Asks with `request`, then waits for the awaited answer or the time-out.
  bool askAndWait(Awaited awaited, Duration timeout, const std::function<void()>& request);
  void answered(Awaited awaited);
  void beginBackgroundActivityIfNeeded();
  void endBackgroundActivity();
  void handleSessionRuntimeError(const QString& description, int code);

  Collaborators c_;
  QPointer<LiveViewManager> self_;

  // Main thread.
  QList<video::VideoDevice> availableDevices_;
  bool isAuthorized_ = false;
  bool isSessionRunning_ = false;
  quint64 photoRequest_ = 0;
  PhotoCompletion photoCompletion_;
  Scheduler::TaskId photoTimer_ = 0;
  quint64 nextRecording_ = 1;
  quint64 currentRecording_ = 0;
  // A clip being recorded keeps the booth from going idle.
  std::optional<BoothBusy::Hold> recordingBusy_;
  QHash<quint64, Completion> recordingCompletions_;

  // Session queue: a pause stopped a running session.
  bool pausedWhileRunning_ = false;

  // The newest frame not yet shown, handed from the camera's thread.
  std::mutex frameMutex_;
  QImage pendingFrame_;

  // The waits the queue is blocked in, answered from any thread.
  std::mutex waitMutex_;
  QHash<int, std::shared_ptr<BoundedWait>> waits_;
  bool closing_ = false;

  // Session queue only.
  bool activityHeld_ = false;

  // Last: destroyed first, so queued work finishes while the state above exists.
  std::unique_ptr<SerialQueue> sessionQueue_;
};

}  // namespace lumora
