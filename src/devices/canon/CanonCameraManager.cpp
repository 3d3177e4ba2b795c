/*
 * Drives one Canon body from two sides: camera_ and the published state change on the main thread,
 * while SDK work is queued on the serial cameraQueue_ and reports back through onMain().
 * detectCamera() opens a session and sessionOpened() adopts it; shooting, live view and setting
 * changes then copy the camera reference into queued jobs. Serious failures lead to
 * attemptSelfRepair(), which drops the session and detects again after growing delays until its
 * attempts run out. Repeating timers pump SDK events, fetch live-view frames and probe the
 * session.
 */
#include "devices/canon/CanonCameraManager.h"

#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfFrameReader.h"
#include "devices/canon/CanonSetting.h"
#include "devices/webcam/LiveViewManager.h"
#include "platform/canon/CanonBodyChoice.h"
#include "settings/AppSettings.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <optional>
#include <thread>

namespace lumora {

using namespace canon;
using namespace std::chrono_literals;

namespace {

constexpr CanonCameraManager::Duration kPumpInterval = 100ms;
constexpr CanonCameraManager::Duration kEvfFramePeriod = 42ms;  // 1/24 s
constexpr CanonCameraManager::Duration kEvfModeSettle = 400ms;
constexpr CanonCameraManager::Duration kEvfOutputSettle = 300ms;
constexpr CanonCameraManager::Duration kWakeSettle = 500ms;
constexpr CanonCameraManager::Duration kBusyRetryWait = 200ms;
constexpr CanonCameraManager::Duration kHealthCheckPeriod = 15s;
constexpr CanonCameraManager::Duration kEvfRestartDelay = 4s;
constexpr CanonCameraManager::Duration kRepairStep = 1500ms;
constexpr double kPhotoTimeoutSeconds = 10.0;
constexpr int kTakePictureRetries = 5;
constexpr int kEvfFailureLogCadence = 24;
constexpr int kEvfFailuresBeforeRestart = 120;
constexpr int kMaxEvfRestarts = 3;

// Code 45 becomes 0x0000002D: the digits are padded to eight and uppercased, the prefix is not.
QString code8(EdsError code) {
  return QStringLiteral("0x") + QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
}

QString shortHex(EdsError code) {
  return QString::number(code, 16);
}

// The payload's numbers, as numbers only: a text that looks like one does not convert.
std::optional<qint64> integerValue(const QVariant& value) {
  switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return value.toLongLong();
    case QMetaType::ULongLong:
      // A value above the signed maximum would turn negative in the conversion, so it counts as no
      // number.
      return value.toULongLong() > quint64(std::numeric_limits<qint64>::max()) ? std::nullopt
                                                                               : std::optional(value.toLongLong());
    default:
      return std::nullopt;
  }
}

// These two codes mean "try again": releaseShutter() repeats the command, and if they persist it
// drops the shot but keeps the session. Other errors there start a repair.
bool isBusy(EdsError code) {
  return code == result::takePictureFocusFailed || code == result::takePictureNotReady;
}

class LiveViewWebcamPreview final : public WebcamPreview {
 public:
  void stopPreview() override { LiveViewManager::stopSharedPreview(); }
  void startPreview(const QString& cameraId, bool forceRestart) override {
    LiveViewManager::shared().startPreview(cameraId, forceRestart);
  }
};

}  // namespace

CanonCameraManager& CanonCameraManager::shared() {
  // The body and the webcam adapter come first because the manager is constructed from them.
  static CanonSdk& body = SharedInstances::keep(makeCanonBody(configuredCanonBody()));
  static LiveViewWebcamPreview& webcam = SharedInstances::keep(std::make_unique<LiveViewWebcamPreview>());
  static CanonCameraManager& manager = SharedInstances::keep(std::unique_ptr<CanonCameraManager>(new CanonCameraManager(
      {body, Scheduler::shared(), NotificationCenter::shared(), CameraAlerts::installed(), webcam,
       [] { return AppSettings::shared().activeEvent(); }, [](Duration wait) { std::this_thread::sleep_for(wait); }})));
  return manager;
}

CanonCameraManager::CanonCameraManager(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      self_(this),
      cameraQueue_(std::make_unique<SerialQueue>(QStringLiteral("com.lumora.canonQueue"))) {
  // The timer itself makes no SDK call. It posts the pump to the queue, so getEvent() cannot
  // overlap another queued SDK call.
  eventTimer_ = c_.scheduler.every(kPumpInterval, [this] { cameraQueue_->async([this] { pumpEvents(); }); });

  // Detection waits for the result of the initialisation. If that fails, isInitialized_ stays
  // false and no camera is looked for here.
  cameraQueue_->async([this] {
    const EdsError error = c_.sdk.initializeSdk();
    if (error != result::ok) logLine(QStringLiteral("❌ Canon: EdsInitializeSDK a échoué (%1)").arg(code8(error)));
    onMain([this, error] {
      if (error != result::ok) return;
      isInitialized_ = true;
      emit isInitializedChanged();
      detectCamera();
    });
  });

  c_.notifications.addObserver(CameraNotification::cameraShouldSleep, this,
                               [this](const QVariantMap&) { sleepSensor(); });
  c_.notifications.addObserver(CameraNotification::cameraShouldWake, this,
                               [this](const QVariantMap&) { wakeSensor(); });
  c_.notifications.addObserver(CameraNotification::cameraShouldReconnect, this, [this](const QVariantMap&) {
    logLine(QStringLiteral("🔄 Canon: Demande de reconnexion externe..."));
    attemptSelfRepair(QStringLiteral("Notification externe cameraShouldReconnect"));
  });
  c_.notifications.addObserver(CameraNotification::remoteChangeCameraSetting, this,
                               [this](const QVariantMap& payload) { onRemoteSettingChange(payload); });
}

CanonCameraManager::~CanonCameraManager() {
  cancelTimer(eventTimer_);
  cancelTimer(photoTimeoutTimer_);
  cancelTimer(healthCheckTimer_);
  cancelTimer(evfTimer_);
  // The timers are cancelled first so that they add no more work. sync() then takes its turn
  // behind the jobs already queued, which still use this object, and the SDK is terminated last,
  // after the held sessions are closed.
  cameraQueue_->sync([this] {
    for (const SdkRef camera : std::exchange(heldCameras_, {})) {
      c_.sdk.closeSession(camera);
      c_.sdk.release(camera);
    }
    c_.sdk.terminateSdk();
  });
}

// --- plumbing ------------------------------------------------------------------

void CanonCameraManager::onMain(std::function<void()> task) {
  // Queue jobs call this from their own thread, so it copies the guard made in the constructor.
  // The task is dropped if the manager is gone when its turn comes.
  SerialQueue::toMain([self = self_, task = std::move(task)] {
    if (self) task();
  });
}

Scheduler::TaskId CanonCameraManager::after(Duration delay, std::function<void()> task) {
  return c_.scheduler.after(delay, [self = QPointer(this), task = std::move(task)] {
    if (self) task();
  });
}

// Zero means "no timer". The id is cleared as it is cancelled, so a second call does nothing, and
// other methods can test evfTimer_ to learn whether frames are being requested.
void CanonCameraManager::cancelTimer(Scheduler::TaskId& timer) {
  if (timer) c_.scheduler.cancel(std::exchange(timer, 0));
}

// Like the setters that follow, this stores the value before emitting and stays silent when
// nothing changes. Slots therefore read the new state, and the repeated calls during a repair
// raise no extra signals.
void CanonCameraManager::setIsTakingPhoto(bool taking) {
  if (isTakingPhoto_ == taking) return;
  isTakingPhoto_ = taking;
  emit isTakingPhotoChanged();
}

void CanonCameraManager::setCameraConnected(bool connected) {
  if (cameraConnected_ == connected) return;
  cameraConnected_ = connected;
  emit cameraConnectedChanged();
}

void CanonCameraManager::setEvfRunning(bool running) {
  if (isEvfRunning_ == running) return;
  isEvfRunning_ = running;
  emit isEvfRunningChanged();
}

// The caller passes the label's field together with its change signal, so the four exposure labels
// share one comparison.
void CanonCameraManager::setLabel(QString& field, const QString& label, void (CanonCameraManager::*changed)()) {
  if (field == label) return;
  field = label;
  emit(this->*changed)();
}

// --- session -------------------------------------------------------------------

void CanonCameraManager::pumpEvents() {
  // The object handler set in openSession() fills announcedFiles_. The list is swapped out before
  // the loop, so an item announced during a download waits for the next pump instead of altering
  // the list being walked.
  c_.sdk.getEvent();
  // Files announced during the pump download right after it, before any other
  // queued SDK call, as if the handler had queued them first.
  for (const SdkRef item : std::exchange(announcedFiles_, {})) downloadHighResPhoto(item);
}

// Leaves camera_ empty until sessionOpened() fills it, so takePhoto(), setSetting() and the like
// return early in the meantime.
void CanonCameraManager::detectCamera() {
  // The old session is handed to the queue with the detection, so the camera
  // reference never crosses threads while it can change.
  const SdkRef previous = std::exchange(camera_, kNoRef);
  setCameraConnected(false);
  cameraQueue_->async([this, previous] { openSession(previous); });
}

// Runs on the camera queue. Each way out posts either sessionOpened() or detectionFailed() to the
// main thread; a repair series depends on that answer to go on.
void CanonCameraManager::openSession(SdkRef previous) {
  CanonSdk& sdk = c_.sdk;
  releaseCamera(previous, true);
  SdkRef list = kNoRef;
  if (const EdsError error = sdk.getCameraList(&list); error != result::ok) {
    logLine(QStringLiteral("❌ Canon: EdsGetCameraList a échoué (%1)").arg(code8(error)));
    onMain([this] { detectionFailed(); });
    return;
  }
  // Starts at zero, so a count the SDK does not fill in reads as "no camera".
  quint32 count = 0;
  sdk.getChildCount(list, &count);
  if (count == 0) {
    logLine(QStringLiteral("📷 Aucune caméra Canon détectée."));
    sdk.release(list);
    onMain([this] { detectionFailed(); });
    return;
  }
  SdkRef camera = kNoRef;
  const EdsError childError = sdk.getChildAtIndex(list, 0, &camera);
  // The tests stop at the first failure, so openSession() gets a valid reference. A camera that
  // did not open is released right here because heldCameras_ does not list it yet.
  if (childError != result::ok || camera == kNoRef || sdk.openSession(camera) != result::ok) {
    logLine(QStringLiteral("❌ Impossible d'ouvrir une session Canon."));
    if (camera != kNoRef) sdk.release(camera);
    sdk.release(list);
    onMain([this] { detectionFailed(); });
    return;
  }
  // From here on the reference is owned through this list, and either releaseCamera() or the
  // destructor gives it back. The list also covers sessions that camera_ no longer names.
  heldCameras_.push_back(camera);

  sdk.setPropertyEventHandler(camera, event::propertyAll, [](EventId, PropertyId, quint32) { return result::ok; });
  sdk.setCameraStateEventHandler(camera, event::stateAll, [this](EventId event, quint32) {
    // The early warning is treated like the shutdown itself, so the repair starts without waiting
    // for the body to go off.
    if (event == event::stateShutdown || event == event::stateWillSoonShutDown) {
      const QString name =
          event == event::stateShutdown ? QStringLiteral("Shutdown") : QStringLiteral("WillSoonShutDown");
      onMain([this, name] {
        logLine(QStringLiteral("⚡️ Canon: Événement déconnexion détecté (%1).").arg(name));
        handleCameraDisconnect();
      });
    }
    return result::ok;
  });
  sdk.setObjectEventHandler(camera, event::objectAll, [this](EventId event, SdkRef item) {
    if (event == event::objectDirItemRequestTransfer && item != kNoRef) {
      // The extra reference keeps the item alive after the callback returns, until
      // downloadHighResPhoto() releases it.
      c_.sdk.retain(item);
      announcedFiles_.push_back(item);
    }
    return result::ok;
  });

  // From this point errors are logged but do not stop the session from opening. SaveTo is read
  // back so that the log shows what the body kept.
  EdsError error = writeProperty(sdk, camera, property::saveTo, value::saveToHost);
  logLine(QStringLiteral("🔍 Canon: EdsSetPropertyData(SaveTo=Host) → %1").arg(code8(error)));
  quint32 saveTo = 0;
  error = readProperty(sdk, camera, property::saveTo, &saveTo);
  logLine(QStringLiteral("🔍 Canon: SaveTo relu après écriture → valeur=%1 (err=%2)").arg(saveTo).arg(code8(error)));
  // With files saved to the host, the body relies on the free space declared here: 0x40000
  // clusters of 4096 bytes are 262144 × 4096 = 1 GiB.
  error = sdk.setCapacity(camera, Capacity{0x40000, 4096, true});
  logLine(QStringLiteral("🔍 Canon: EdsSetCapacity(~1Go) → %1").arg(code8(error)));
  quint32 shots = 0;
  error = readProperty(sdk, camera, property::availableShots, &shots);
  // Logged as a signed number, so 0xFFFFFFFF shows as -1.
  logLine(QStringLiteral("🔍 Canon: AvailableShots → %1 (err=%2)").arg(qint32(shots)).arg(code8(error)));

  onMain([this, camera] { sessionOpened(camera); });
  sdk.release(list);
}

// Accepts the null reference, so callers can hand over camera_ without testing it. At most one
// list entry is erased: if the same reference was opened twice, the other entry stays for the
// reference still held.
void CanonCameraManager::releaseCamera(SdkRef camera, bool closeSession) {
  if (camera == kNoRef) return;
  if (closeSession) c_.sdk.closeSession(camera);
  c_.sdk.release(camera);
  if (const auto held = std::find(heldCameras_.begin(), heldCameras_.end(), camera); held != heldCameras_.end())
    heldCameras_.erase(held);
}

void CanonCameraManager::sessionOpened(SdkRef camera) {
  // Two detections in a row both open the same camera: keep one reference.
  if (const SdkRef previous = std::exchange(camera_, camera); previous != kNoRef) {
    // When both detections returned the same reference, the surplus one is released without
    // closing, because closing would end the session just adopted.
    cameraQueue_->async([this, previous, camera] { releaseCamera(previous, previous != camera); });
  }
  logLine(c_.sdk.isSimulated() ? QStringLiteral("📷 Canon simulé : session ouverte sur le boîtier de démonstration")
                               : QStringLiteral("📸 Canon connecté !"));
  setCameraConnected(true);
  // A successful opening ends the repair series, so the next failure starts again at the first
  // attempt and the shortest delay.
  repairAttempts_ = 0;
  // A new session must have Evf_Mode set again before its first shot.
  isLiveViewEngagedForCapture_ = false;
  readCameraSettings();
  startHealthCheckTimer();
  if (c_.activeEvent().config.canonEvfEnabled) {
    evfRestartAttempts_ = 0;
    startEvfStream();
  }
}

// Outside a repair series the counter is 0, so a first detection that finds no camera ends here
// quietly.
void CanonCameraManager::detectionFailed() {
  // Inside a repair series a failed reconnection is the next attempt, so the
  // series ends in the operator's alert instead of stopping in silence.
  if (repairAttempts_ > 0) attemptSelfRepair(QStringLiteral("Reconnexion échouée"));
}

void CanonCameraManager::handleCameraDisconnect() {
  // One power-off can raise both the warning and the shutdown event. The repair started by the
  // first clears both flags, so the second returns here and the operator gets one alert.
  if (!cameraConnected_ && !isTakingPhoto_) return;
  logLine(QStringLiteral("🔌 Canon: déconnexion détectée."));
  c_.alerts.reportCameraDisconnect(c_.activeEvent().safeFolderName());
  attemptSelfRepair(QStringLiteral("Déconnexion signalée par le SDK"));
}

// --- sleep and wake ------------------------------------------------------------

void CanonCameraManager::sleepSensor() {
  // The timer stops below but isEvfRunning_ stays true: the stream is paused, not ended. A second
  // sleep in a row therefore still records that it has to be resumed.
  evfWasRunningBeforeSleep_ = isEvfRunning_;
  sensorAsleep_ = true;
  if (isEvfRunning_) cancelTimer(evfTimer_);
  if (camera_ == kNoRef) return;
  cameraQueue_->async([this, camera = camera_] {
    logLine(QStringLiteral("💤 Canon: Fermeture du miroir pour refroidissement..."));
    const EdsError error = writeProperty(c_.sdk, camera, property::evfMode, value::evfModeOff);
    if (error != result::ok)
      logLine(QStringLiteral("❌ Canon: Erreur de fermeture du miroir (%1)").arg(code8(error)));
    else
      logLine(QStringLiteral("✅ Canon: Capteur en repos (Miroir baissé)."));
  });
}

void CanonCameraManager::wakeSensor() {
  if (camera_ == kNoRef) {
    sensorAsleep_ = false;
    return;
  }
  // The resume flag is copied on the main thread, so a later sleep cannot change it under the
  // queued job.
  cameraQueue_->async([this, camera = camera_, resume = evfWasRunningBeforeSleep_] {
    logLine(QStringLiteral("☀️ Canon: Réouverture du miroir..."));
    EdsError error = writeProperty(c_.sdk, camera, property::evfMode, value::evfModeOn);
    c_.pauseCameraQueue(kWakeSettle);
    // The output is routed to the computer once the mirror is up and has had 500 ms to settle; if
    // the mode write failed, this step is skipped.
    if (error == result::ok) error = writeProperty(c_.sdk, camera, property::evfOutputDevice, value::evfOutputDevicePc);
    if (error != result::ok)
      logLine(QStringLiteral("❌ Canon: Erreur de réouverture du miroir (%1)").arg(code8(error)));
    else
      logLine(QStringLiteral("✅ Canon: Capteur prêt (Miroir relevé)."));
    // The sensor counts as asleep until the job has finished. Clearing the flag earlier would let
    // setEvfFramesHeld(false) request frames before the body is ready.
    if (!resume) return onMain([this] { sensorAsleep_ = false; });
    c_.pauseCameraQueue(kEvfOutputSettle);
    onMain([this] {
      sensorAsleep_ = false;
      // The stream may have been stopped, restarted or held during the pauses, so the state is
      // tested again before a timer is created.
      if (!isEvfRunning_ || evfTimer_ || evfFramesHeld_) return;
      startFrameTimer();
      logLine(QStringLiteral("✅ Canon EVF: flux repris après réveil"));
    });
  });
}

// --- shooting --------------------------------------------------------------------

void CanonCameraManager::takePhoto() {
  if (camera_ == kNoRef) {
    logLine(QStringLiteral("❌ Impossible de prendre la photo : caméra non connectée."));
    return;
  }
  if (isTakingPhoto_) {
    logLine(QStringLiteral("⚠️ Prise de vue déjà en cours, commande ignorée."));
    return;
  }
  // The frame timer stops so that live-view requests do not compete with the shot on the queue.
  // isEvfRunning_ stays true, and resumeEvfIfNeeded() needs it together with this flag to bring
  // the frames back.
  evfWasRunningBeforeCapture_ = isEvfRunning_;
  if (isEvfRunning_) cancelTimer(evfTimer_);
  // Busy at once, so a second call in the same turn is refused.
  setIsTakingPhoto(true);
  // Started before the shutter job is queued, so the 10 s also cover the time the job waits behind
  // other work.
  schedulePhotoWatchdog(std::chrono::duration_cast<Duration>(std::chrono::duration<double>(kPhotoTimeoutSeconds)));
  // The number travels with the job and the downloaded file, so that a late result can be told
  // from the shot in progress.
  const quint64 shot = ++currentShot_;
  cameraQueue_->async([this, camera = camera_, shot] { releaseShutter(camera, shot); });
}

void CanonCameraManager::releaseShutter(SdkRef camera, quint64 shot) {
  engageLiveViewIfNeeded(camera);
  logLine(QStringLiteral("💥 CLIC CLAC ! Prise de photo en cours..."));
  EdsError error = c_.sdk.sendCommand(camera, command::takePicture, 0);
  // Five repeats at 200 ms make at most six commands and one second of waiting. The pauses block
  // the camera queue, so no other SDK job runs in between.
  for (int retries = 0; isBusy(error) && retries < kTakePictureRetries; ++retries) {
    logLine(QStringLiteral("⏳ Mise au point/appareil pas encore prêt. Nouvelle tentative dans 0.2s"));
    c_.pauseCameraQueue(kBusyRetryWait);
    error = c_.sdk.sendCommand(camera, command::takePicture, 0);
  }
  if (error == result::ok) {
    // The command was accepted, but the shot is not over: it stays busy until the file reaches
    // finishShot() or the watchdog fires. Numbers are kept in order of release, and the next file
    // takes the oldest.
    releasedShots_.push_back(shot);
    return;
  }
  logLine(QStringLiteral("❌ Erreur de déclenchement: %1").arg(code8(error)));
  onMain([this, error, shot] {
    // A newer shot owns the busy flag and the watchdog by now, so this failure must not touch
    // them.
    if (shot != currentShot_) return;
    setIsTakingPhoto(false);
    cancelPhotoWatchdog();
    resumeEvfIfNeeded();
    if (!isBusy(error))
      attemptSelfRepair(QStringLiteral("EdsSendCommand échoué (%1)").arg(code8(error)));
    else
      logLine(QStringLiteral(
          "⚠️ Mise au point impossible après plusieurs tentatives. Photo annulée, mais connexion maintenue."));
  });
}

// Runs before each shutter command but writes the mode once per session. On failure the flag stays
// false, so the next shot tries again, and the current one is still attempted.
void CanonCameraManager::engageLiveViewIfNeeded(SdkRef camera) {
  if (isLiveViewEngagedForCapture_) return;
  const EdsError error = writeProperty(c_.sdk, camera, property::evfMode, value::evfModeOn);
  logLine(QStringLiteral("🔍 Canon: Evf_Mode=1 (prérequis capture) → %1").arg(code8(error)));
  if (error != result::ok) return;
  isLiveViewEngagedForCapture_ = true;
  c_.pauseCameraQueue(kEvfModeSettle);
}

void CanonCameraManager::schedulePhotoWatchdog(Duration timeout) {
  cancelTimer(photoTimeoutTimer_);
  photoTimeoutTimer_ = after(timeout, [this] {
    // The timer has fired, so its id is cleared before attemptSelfRepair() would try to cancel it.
    photoTimeoutTimer_ = 0;
    if (!isTakingPhoto_) return;
    const QString seconds = QString::number(kPhotoTimeoutSeconds, 'f', 1);
    logLine(QStringLiteral("⏰ Watchdog: aucune réponse de la caméra en %1s → self-repair...").arg(seconds));
    // currentShot_ keeps its value until the next takePhoto(), so without this mark a late file
    // would still be accepted. It is set here because attemptSelfRepair() marks a shot only while
    // isTakingPhoto_ is true.
    abandonedShot_ = currentShot_;
    setIsTakingPhoto(false);
    attemptSelfRepair(QStringLiteral("Timeout prise de vue (%1s)").arg(seconds));
  });
}

void CanonCameraManager::cancelPhotoWatchdog() {
  cancelTimer(photoTimeoutTimer_);
}

// Runs on the camera queue and reports to finishShot() whatever happens, with a null image if a
// step failed, so that a failed transfer also ends the shot. The chain of conditions runs a step
// only after the one before it succeeded.
void CanonCameraManager::downloadHighResPhoto(SdkRef item) {
  CanonSdk& sdk = c_.sdk;
  // Zero stands for a file with no released shot waiting for it; finishShot() discards it.
  quint64 shot = 0;
  if (!releasedShots_.empty()) {
    shot = releasedShots_.front();
    releasedShots_.pop_front();
  }
  QImage image;
  SdkRef stream = kNoRef;
  DirectoryItemInfo info;
  if (const EdsError error = sdk.getDirectoryItemInfo(item, &info); error != result::ok) {
    logLine(QStringLiteral("❌ EdsGetDirectoryItemInfo échoué (%1)").arg(code8(error)));
  } else if (const EdsError error = sdk.createMemoryStream(info.size, &stream); error != result::ok) {
    logLine(QStringLiteral("❌ EdsCreateMemoryStream échoué (%1)").arg(code8(error)));
  } else if (const EdsError error = sdk.download(item, info.size, stream); error != result::ok) {
    logLine(QStringLiteral("❌ EdsDownload échoué (%1)").arg(code8(error)));
    // The body is told how the transfer ended on both paths: cancelled here, complete in the next
    // branch.
    sdk.downloadCancel(item);
  } else {
    sdk.downloadComplete(item);
    const void* bytes = nullptr;
    sdk.getPointer(stream, &bytes);
    if (!bytes) {
      logLine(QStringLiteral("❌ EdsGetPointer a retourné nil."));
    } else {
      // The bytes belong to the stream, so they are copied and decoded before it is released
      // below.
      image = QImage::fromData(QByteArray(static_cast<const char*>(bytes), qsizetype(info.size)));
      if (image.isNull()) logLine(QStringLiteral("❌ Impossible de décoder l'image reçue."));
    }
  }
  if (stream != kNoRef) sdk.release(stream);
  // Balances the retain() made when the file was announced.
  sdk.release(item);
  onMain([this, shot, image] { finishShot(shot, image); });
}

void CanonCameraManager::finishShot(quint64 shot, const QImage& image) {
  // Refuses a file without a shot, one from an earlier shot and one already given up. If shot 7
  // times out, abandonedShot_ is 7 and its late file is dropped, while shot 8 passes.
  if (shot == 0 || shot != currentShot_ || shot == abandonedShot_) {
    logLine(QStringLiteral("⚠️ Canon: photo reçue après l'abandon de la prise de vue, ignorée."));
    return;
  }
  // The photo is published before the busy flag falls, so a slot reacting to the end of the shot
  // already finds it. A null image leaves the previous photo in place but still ends the shot.
  if (!image.isNull()) {
    lastCapturedPhoto_ = image;
    emit lastCapturedPhotoChanged();
  }
  setIsTakingPhoto(false);
  cancelPhotoWatchdog();
  resumeEvfIfNeeded();
  if (!image.isNull()) logLine(QStringLiteral("🎉 PHOTO ENREGISTRÉE ET BUFFER CANON VIDÉ AVEC SUCCÈS !"));
}

// Clears the flag first, so one shot restarts the stream at most once. It goes through
// startEvfStream() rather than just the timer, so the mode and the output are set again after the
// capture.
void CanonCameraManager::resumeEvfIfNeeded() {
  if (!evfWasRunningBeforeCapture_) return;
  evfWasRunningBeforeCapture_ = false;
  if (isEvfRunning_ && cameraConnected_) {
    logLine(QStringLiteral("🔄 Canon EVF: reprise du flux après capture"));
    startEvfStream();
  }
}

// --- health and self-repair ----------------------------------------------------

void CanonCameraManager::startHealthCheckTimer() {
  cancelTimer(healthCheckTimer_);
  healthCheckTimer_ = c_.scheduler.every(kHealthCheckPeriod, [this] { performHealthCheck(); });
}

void CanonCameraManager::performHealthCheck() {
  // A shot or a running stream already uses the SDK and has its own failure handling, so the probe
  // stays out of their way.
  if (!cameraConnected_ || isTakingPhoto_ || isEvfRunning_ || camera_ == kNoRef) return;
  cameraQueue_->async([this, camera = camera_] {
    // SaveTo serves as a probe: its value is not used, only whether the body answers.
    quint32 saveTo = 0;
    const EdsError error = readProperty(c_.sdk, camera, property::saveTo, &saveTo);
    if (error == result::ok) return;
    if (error == result::takePictureFocusFailed) {
      logLine(
          QStringLiteral("⚠️ Health check : Appareil en cours d'écriture RAM, ignoré de façon sécurisée."));
      return;
    }
    logLine(QStringLiteral("⚠️ Health check échoué (%1) → self-repair...").arg(code8(error)));
    onMain([this, camera, error] {
      // A repair already under way owns the camera now.
      if (camera_ == camera) attemptSelfRepair(QStringLiteral("Health check: %1").arg(code8(error)));
    });
  });
}

// Resets the visible state at once, closes the old session on the queue and only then goes on to
// continueSelfRepair(), so the reconnection delay starts after the session is gone.
void CanonCameraManager::attemptSelfRepair(const QString& reason) {
  logLine(QStringLiteral("🔧 Self-repair [%1/%2]: %3").arg(repairAttempts_ + 1).arg(maxRepairAttempts).arg(reason));
  cancelTimer(photoTimeoutTimer_);
  cancelTimer(healthCheckTimer_);
  // Must come before the flag is cleared on the next line, or the shot would not be marked and its
  // late photo could still be accepted.
  if (isTakingPhoto_) abandonedShot_ = currentShot_;
  setIsTakingPhoto(false);
  setCameraConnected(false);
  // Taking the reference out hands it to a single job; a second repair request finds the null
  // reference, which releaseCamera() ignores.
  const SdkRef camera = std::exchange(camera_, kNoRef);
  cameraQueue_->async([this, camera] {
    releaseCamera(camera, true);
    // Numbers left from the closed session would otherwise be paired with the first files of the
    // next one.
    releasedShots_.clear();
    onMain([this] { continueSelfRepair(); });
  });
}

// Schedules one detection per call. A failed detection returns through detectionFailed() and
// attemptSelfRepair() to this method, so the series advances until a session opens or the limit is
// reached.
void CanonCameraManager::continueSelfRepair() {
  if (repairAttempts_ < maxRepairAttempts) {
    ++repairAttempts_;
    // The wait grows with the attempt: 1.5 s before the first, 3 s before the second.
    const Duration delay = kRepairStep * repairAttempts_;
    after(delay, [this, delay] {
      logLine(QStringLiteral("🔄 Self-repair: tentative de reconnexion dans %1s...")
                  .arg(QString::number(double(delay.count()) / 1000.0, 'f', 1)));
      detectCamera();
    });
    return;
  }
  logLine(
      QStringLiteral("❌ Self-repair: %1 tentatives échouées. Intervention manuelle requise.").arg(maxRepairAttempts));
  // Back to zero before the alert goes out, so a later failure starts a new series.
  repairAttempts_ = 0;
  c_.alerts.reportCameraRepairFailed(c_.activeEvent().safeFolderName());
  c_.notifications.post(CameraNotification::cameraRepairFailed);
}

// --- live view -------------------------------------------------------------------

void CanonCameraManager::startEvfStream() {
  if (camera_ == kNoRef || !cameraConnected_) return;
  // Set before the queued work so that the stream counts as wanted from now on; fail() takes it
  // back if the body refuses a setting.
  setEvfRunning(true);
  evfErrorCount_ = 0;
  c_.webcam.stopPreview();
  cameraQueue_->async([this, camera = camera_] {
    const auto fail = [this] { onMain([this] { setEvfRunning(false); }); };
    EdsError error = writeProperty(c_.sdk, camera, property::evfMode, value::evfModeOn);
    logLine(QStringLiteral("🔧 Canon EVF: Set Evf_Mode=1 → 0x%1").arg(shortHex(error)));
    if (error != result::ok) return fail();
    c_.pauseCameraQueue(kEvfModeSettle);
    error = writeProperty(c_.sdk, camera, property::evfOutputDevice, value::evfOutputDevicePc);
    logLine(QStringLiteral("🔧 Canon EVF: Set Evf_OutputDevice → PC(%1) → 0x%2")
                .arg(value::evfOutputDevicePc)
                .arg(shortHex(error)));
    if (error != result::ok) return fail();
    c_.pauseCameraQueue(kEvfOutputSettle);
    onMain([this] {
      // The two pauses add up to 700 ms, in which the stream may have been stopped.
      if (isEvfRunning_) startEvfDownloadTimer();
    });
  });
}

void CanonCameraManager::startEvfDownloadTimer() {
  // Overlapping starts can both arrive here. A second timer would overwrite the first id, which
  // could then no longer be cancelled.
  if (!isEvfRunning_ || evfTimer_) return;
  startFrameTimer();
  logLine(QStringLiteral("✅ Canon EVF: flux démarré (24 fps)"));
}

void CanonCameraManager::startFrameTimer() {
  // While frames are held the stream stays marked as running without a timer;
  // setEvfFramesHeld(false) starts it later.
  if (evfFramesHeld_) return;
  evfTimer_ = c_.scheduler.every(kEvfFramePeriod, [this] { captureEvfFrame(); });
}

void CanonCameraManager::captureEvfFrame() {
  // One fetch at a time: when a frame takes longer than 42 ms, ticks are skipped instead of piling
  // up on the queue. Each way out of fetchEvfFrame() must lead to the flag being cleared, or no
  // further frame is requested.
  if (!isEvfRunning_ || camera_ == kNoRef || isEvfFrameInProgress_) return;
  isEvfFrameInProgress_ = true;
  cameraQueue_->async([this, camera = camera_] { fetchEvfFrame(camera); });
}

void CanonCameraManager::fetchEvfFrame(SdkRef camera) {
  const auto frameDone = [this] { onMain([this] { isEvfFrameInProgress_ = false; }); };
  const CanonEvfFrame frame = readEvfFrame(c_.sdk, camera, &evfBuffers_);
  switch (frame.outcome) {
    case CanonEvfFrame::Outcome::setupFailed:
      return frameDone();
    case CanonEvfFrame::Outcome::decoded:
      evfErrorCount_ = 0;
      onMain([this, image = frame.image] {
        c_.notifications.post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, image}});
        isEvfFrameInProgress_ = false;
      });
      return;
    case CanonEvfFrame::Outcome::undecodable:
      // The download itself worked, so the run of failures is over even though the picture was
      // unusable.
      evfErrorCount_ = 0;
      return frameDone();
    case CanonEvfFrame::Outcome::tooSmall:
      evfErrorCount_ = 0;
      logLine(QStringLiteral("⚠️ Canon EVF: frame ignorée — dataLen=%1 (< 1000 bytes)").arg(frame.length));
      return frameDone();
    case CanonEvfFrame::Outcome::downloadFailed:
      break;
  }
  const int count = ++evfErrorCount_;
  // Logs failures 1, 24, 48 and so on, which at 42 ms per frame is about one line per second.
  if (count == 1 || count % kEvfFailureLogCadence == 0)
    logLine(QStringLiteral("⚠️ Canon EVF: EdsDownloadEvfImage a échoué — code 0x%1 (%2x)")
                .arg(shortHex(frame.error))
                .arg(count));
  if (count == 1) {
    quint32 mode = 0;
    quint32 device = 0;
    readProperty(c_.sdk, camera, property::evfMode, &mode);
    readProperty(c_.sdk, camera, property::evfOutputDevice, &device);
    logLine(
        QStringLiteral("🔍 Canon EVF: au moment du 1er échec → Evf_Mode=%1, Evf_OutputDevice=%2").arg(mode).arg(device));
    logLine(QStringLiteral("🔍 Canon EVF: taille du stream malgré l'échec → %1 octets").arg(frame.length));
  }
  // The equality makes this fire once per run, after at least 120 × 42 ms, about 5 s. frameDone()
  // is not called here because restartEvfAfterFailures() clears the in-progress flag itself.
  if (count == kEvfFailuresBeforeRestart)
    onMain([this] { restartEvfAfterFailures(); });
  else
    frameDone();
}

void CanonCameraManager::restartEvfAfterFailures() {
  // Good frames do not refill this budget of three restarts; a new session or switching the
  // setting on does.
  if (isEvfRunning_ && evfRestartAttempts_ < kMaxEvfRestarts) {
    ++evfRestartAttempts_;
    logLine(QStringLiteral("🔄 Canon EVF: redémarrage automatique (tentative %1/%2)…")
                .arg(evfRestartAttempts_)
                .arg(kMaxEvfRestarts));
    cancelTimer(evfTimer_);
    isEvfFrameInProgress_ = false;
    // During the 4 s the stream still counts as running without a timer, so stopping it in that
    // time makes the delayed task return.
    after(kEvfRestartDelay, [this] {
      if (!isEvfRunning_) return;
      evfErrorCount_ = 0;
      startEvfStream();
    });
    return;
  }
  if (evfRestartAttempts_ >= kMaxEvfRestarts) {
    logLine(QStringLiteral("❌ Canon EVF: abandon après %1 redémarrages sans succès").arg(evfRestartAttempts_));
    setEvfRunning(false);
    cancelTimer(evfTimer_);
  }
  // Also reached when the stream was stopped before this task ran. The flag must still fall, or a
  // later stream could not fetch its first frame.
  isEvfFrameInProgress_ = false;
}

void CanonCameraManager::stopEvfStream() {
  // Cleared first, so that start or wake jobs still under way find the stream unwanted when they
  // return to the main thread.
  setEvfRunning(false);
  cancelTimer(evfTimer_);
  if (camera_ == kNoRef) return;
  cameraQueue_->async([this, camera = camera_] {
    quint32 device = 0;
    readProperty(c_.sdk, camera, property::evfOutputDevice, &device);
    // Removes the computer from the outputs and leaves the others as they were: with both bits 1
    // and 2 set and the computer as 2, 3 becomes 1.
    writeProperty(c_.sdk, camera, property::evfOutputDevice, device & ~value::evfOutputDevicePc);
    writeProperty(c_.sdk, camera, property::evfMode, value::evfModeOff);
    logLine(QStringLiteral("🛑 Canon EVF: flux arrêté"));
  });
}

// Pauses the frame requests without ending the stream: isEvfRunning_ and the body's live-view mode
// stay as they are.
void CanonCameraManager::setEvfFramesHeld(bool held) {
  if (held == evfFramesHeld_) return;
  evfFramesHeld_ = held;
  if (held) {
    cancelTimer(evfTimer_);
    return;
  }
  // A resting sensor or a shot under way brings the frames back itself.
  if (isEvfRunning_ && !evfTimer_ && !sensorAsleep_ && !isTakingPhoto_) startFrameTimer();
}

void CanonCameraManager::applyEvfSetting(bool enabled) {
  if (enabled) {
    if (!cameraConnected_ || isEvfRunning_) return;
    evfRestartAttempts_ = 0;
    startEvfStream();
    return;
  }
  // Without this test, switching off a stream that is not running would start the webcam preview
  // again.
  if (!isEvfRunning_) return;
  stopEvfStream();
  c_.webcam.startPreview(c_.activeEvent().config.selectedCameraID, false);
}

// --- exposure --------------------------------------------------------------------

void CanonCameraManager::readCameraSettings() {
  if (camera_ == kNoRef) return;
  cameraQueue_->async([this, camera = camera_] {
    // Starting at 0 means that a property the SDK does not fill in is looked up as 0 rather than
    // as a random number.
    quint32 iso = 0, tv = 0, av = 0, wb = 0;
    readProperty(c_.sdk, camera, property::isoSpeed, &iso);
    readProperty(c_.sdk, camera, property::tv, &tv);
    readProperty(c_.sdk, camera, property::av, &av);
    readProperty(c_.sdk, camera, property::whiteBalance, &wb);
    onMain([this, iso, tv, av, wb] {
      setLabel(currentISO_, CanonSettingMapper::label(iso, CanonSettingMapper::isoValues()),
               &CanonCameraManager::currentISOChanged);
      setLabel(currentTv_, CanonSettingMapper::label(tv, CanonSettingMapper::tvValues()),
               &CanonCameraManager::currentTvChanged);
      setLabel(currentAv_, CanonSettingMapper::label(av, CanonSettingMapper::avValues()),
               &CanonCameraManager::currentAvChanged);
      setLabel(currentWB_, CanonSettingMapper::label(wb, CanonSettingMapper::wbValues()),
               &CanonCameraManager::currentWBChanged);
    });
  });
}

// The label changes after the body has accepted the write, so a refused value leaves the shown
// setting as it was.
void CanonCameraManager::setSetting(quint32 propertyID, quint32 value) {
  if (camera_ == kNoRef) return;
  cameraQueue_->async([this, camera = camera_, propertyID, value] {
    const EdsError error = writeProperty(c_.sdk, camera, propertyID, value);
    if (error != result::ok) {
      logLine(QStringLiteral("❌ Canon: Erreur lors de la mise à jour (%1)").arg(code8(error)));
      return;
    }
    logLine(QStringLiteral("✅ Canon: Paramètre mis à jour avec succès."));
    onMain([this, propertyID, value] {
      using namespace CanonSettingMapper;
      switch (propertyID) {
        case property::whiteBalance:
          return setLabel(currentWB_, label(value, wbValues()), &CanonCameraManager::currentWBChanged);
        case property::isoSpeed:
          return setLabel(currentISO_, label(value, isoValues()), &CanonCameraManager::currentISOChanged);
        case property::av:
          return setLabel(currentAv_, label(value, avValues()), &CanonCameraManager::currentAvChanged);
        case property::tv:
          return setLabel(currentTv_, label(value, tvValues()), &CanonCameraManager::currentTvChanged);
        // A property without a label is still written to the body; there is just nothing to update
        // here.
        default:
          return;
      }
    });
  });
}

void CanonCameraManager::onRemoteSettingChange(const QVariantMap& payload) {
  const auto id = integerValue(payload.value(CameraNotification::propIdKey));
  const auto value = integerValue(payload.value(CameraNotification::valueKey));
  // A missing key or a text gives no number and ends here. The range is tested before the casts
  // below because 4294967296 would wrap to 0 as an unsigned 32-bit value.
  if (!id || !value || *value < 0 || *value > 0xFFFF'FFFFLL) return;
  // The notification only ever carries the four exposure properties; anything
  // else (SaveTo, the live-view output) is not the dashboard's to write.
  switch (*id) {
    case property::isoSpeed:
    case property::tv:
    case property::av:
    case property::whiteBalance:
      setSetting(quint32(*id), quint32(*value));
      return;
    default:
      return;
  }
}

}  // namespace lumora

#include "moc_CanonCameraManager.cpp"
