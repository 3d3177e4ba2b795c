#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/SerialQueue.h"
#include "devices/canon/CameraAlerts.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "devices/canon/WebcamPreview.h"
#include "platform/canon/CanonSdk.h"
#include "settings/BoothEvent.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace lumora {

// The Canon camera that takes every still: it owns the SDK for the life of the
// process, pumps its events every 0.1 s, keeps one session open on the first
// camera listed, shoots and downloads into memory, streams the live view as
// "canonEvfFrame" notifications, and repairs the session by itself.
//
// Every SDK call runs on the serial queue "com.lumora.canonQueue"; published
// state, timers and notification handlers live on the main thread. The only
// state the queue shares with the main thread is atomic.
//
// Only one live source runs: starting the Canon live view stops the webcam
// preview through WebcamPreview, and switching it off with applyEvfSetting(false)
// starts the webcam preview again for the event's selected camera.
class CanonCameraManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
  Q_PROPERTY(bool cameraConnected READ cameraConnected NOTIFY cameraConnectedChanged)
  Q_PROPERTY(QImage lastCapturedPhoto READ lastCapturedPhoto NOTIFY lastCapturedPhotoChanged)
  Q_PROPERTY(bool isTakingPhoto READ isTakingPhoto WRITE setIsTakingPhoto NOTIFY isTakingPhotoChanged)
  Q_PROPERTY(QString currentISO READ currentISO NOTIFY currentISOChanged)
  Q_PROPERTY(QString currentTv READ currentTv NOTIFY currentTvChanged)
  Q_PROPERTY(QString currentAv READ currentAv NOTIFY currentAvChanged)
  Q_PROPERTY(QString currentWB READ currentWB NOTIFY currentWBChanged)
  Q_PROPERTY(bool isEvfRunning READ isEvfRunning NOTIFY isEvfRunningChanged)

 public:
  using Duration = std::chrono::milliseconds;

  struct Collaborators {
    canon::CanonSdk& sdk;
    Scheduler& scheduler;
    NotificationCenter& notifications;
    CameraAlerts& alerts;
    WebcamPreview& webcam;
    // The active event, read each time a value is needed.
    std::function<BoothEvent()> activeEvent;
    // Blocks the camera queue for a settle time (the camera needs it after a
    // mode change); tests pass one that only records the wait.
    std::function<void(Duration)> pauseCameraQueue;
  };

  explicit CanonCameraManager(Collaborators collaborators, QObject* parent = nullptr);
  ~CanonCameraManager() override;

  // The configured body (simulated by default, see CanonBodyChoice), the app's
  // scheduler and notification centre.
  static CanonCameraManager& shared();

  bool isInitialized() const { return isInitialized_; }
  bool cameraConnected() const { return cameraConnected_; }
  QImage lastCapturedPhoto() const { return lastCapturedPhoto_; }
  bool isTakingPhoto() const { return isTakingPhoto_; }
  // The photo sequence clears it when its own safety timer fires.
  void setIsTakingPhoto(bool taking);
  QString currentISO() const { return currentISO_; }
  QString currentTv() const { return currentTv_; }
  QString currentAv() const { return currentAv_; }
  QString currentWB() const { return currentWB_; }
  bool isEvfRunning() const { return isEvfRunning_; }
  // The booth runs on the demonstration body, without a real camera.
  bool isSimulated() const { return c_.sdk.isSimulated(); }

  // Closes any open session and opens one on the first camera listed; the
  // outcome shows only in cameraConnected.
  Q_INVOKABLE void detectCamera();
  Q_INVOKABLE void readCameraSettings();
  Q_INVOKABLE void setSetting(quint32 propertyID, quint32 value);
  // One shot; watch isTakingPhoto and lastCapturedPhoto.
  Q_INVOKABLE void takePhoto();
  Q_INVOKABLE void handleCameraDisconnect();
  Q_INVOKABLE void attemptSelfRepair(const QString& reason);
  Q_INVOKABLE void startEvfStream();
  Q_INVOKABLE void stopEvfStream();
  Q_INVOKABLE void applyEvfSetting(bool enabled);
  // While no screen shows the live view its frames are not fetched: the camera
  // keeps its live view on, so the first frame after the hold comes at the
  // next tick of the frame timer.
  void setEvfFramesHeld(bool held);
  bool evfFramesHeld() const { return evfFramesHeld_; }

  // The queue that runs every SDK call; work that must not overlap the
  // controller's SDK calls goes there.
  SerialQueue& cameraQueue() { return *cameraQueue_; }

  static constexpr int maxRepairAttempts = 3;

 signals:
  void isInitializedChanged();
  void cameraConnectedChanged();
  void lastCapturedPhotoChanged();
  void isTakingPhotoChanged();
  void currentISOChanged();
  void currentTvChanged();
  void currentAvChanged();
  void currentWBChanged();
  void isEvfRunningChanged();

 private:
  // Main-thread hand-backs and delayed steps do nothing once the controller is gone.
  void onMain(std::function<void()> task);
  Scheduler::TaskId after(Duration delay, std::function<void()> task);
  void cancelTimer(Scheduler::TaskId& timer);

  void setCameraConnected(bool connected);
  void setEvfRunning(bool running);
  void setLabel(QString& field, const QString& label, void (CanonCameraManager::*changed)());

  // camera queue
  void pumpEvents();
  void openSession(canon::SdkRef previous);
  void releaseCamera(canon::SdkRef camera, bool closeSession);
  void releaseShutter(canon::SdkRef camera, quint64 shot);
  void engageLiveViewIfNeeded(canon::SdkRef camera);
  void downloadHighResPhoto(canon::SdkRef dirItem);
  void fetchEvfFrame(canon::SdkRef camera);

  // main thread
  void sessionOpened(canon::SdkRef camera);
  void detectionFailed();
  void continueSelfRepair();
  void schedulePhotoWatchdog(Duration timeout);
  void cancelPhotoWatchdog();
  void finishShot(quint64 shot, const QImage& image);
  void resumeEvfIfNeeded();
  void startHealthCheckTimer();
  void performHealthCheck();
  void startEvfDownloadTimer();
  void startFrameTimer();
  void captureEvfFrame();
  void restartEvfAfterFailures();
  void sleepSensor();
  void wakeSensor();
  void onRemoteSettingChange(const QVariantMap& payload);

  Collaborators c_;
  // Made on the main thread before the camera queue runs, so the queue only
  // copies it: a guard first made on another thread races with the main one.
  QPointer<CanonCameraManager> self_;
  std::unique_ptr<SerialQueue> cameraQueue_;

  // Published, main thread.
  bool isInitialized_ = false;
  bool cameraConnected_ = false;
  QImage lastCapturedPhoto_;
  bool isTakingPhoto_ = false;
  QString currentISO_ = QStringLiteral("Inconnu");
  QString currentTv_ = QStringLiteral("Inconnu");
  QString currentAv_ = QStringLiteral("Inconnu");
  QString currentWB_ = QStringLiteral("Inconnu");
  bool isEvfRunning_ = false;

  // Main thread.
  canon::SdkRef camera_ = canon::kNoRef;
  Scheduler::TaskId eventTimer_ = 0;
  Scheduler::TaskId photoTimeoutTimer_ = 0;
  Scheduler::TaskId healthCheckTimer_ = 0;
  Scheduler::TaskId evfTimer_ = 0;
  bool isEvfFrameInProgress_ = false;
  bool evfWasRunningBeforeSleep_ = false;
  // From a sleep request until the wake has raised the mirror again.
  bool sensorAsleep_ = false;
  bool evfFramesHeld_ = false;
  bool evfWasRunningBeforeCapture_ = false;
  int evfRestartAttempts_ = 0;
  int repairAttempts_ = 0;
  // Shots are numbered so a file that arrives for a shot given up on is
  // never published as a later shot's image.
  quint64 currentShot_ = 0;
  quint64 abandonedShot_ = 0;

  // Shared with the camera queue.
  std::atomic<bool> isLiveViewEngagedForCapture_ = false;
  std::atomic<int> evfErrorCount_ = 0;

  // Camera queue only.
  EvfFrameBuffers evfBuffers_;
  // Shots whose shutter went off, oldest first: the camera delivers files in
  // that order, so each download belongs to the front one.
  std::deque<quint64> releasedShots_;
  std::vector<canon::SdkRef> announcedFiles_;
  // Every camera reference the queue holds, including one whose session was
  // opened but not yet handed to the main thread: teardown closes them all.
  std::vector<canon::SdkRef> heldCameras_;
};

}  // namespace lumora
