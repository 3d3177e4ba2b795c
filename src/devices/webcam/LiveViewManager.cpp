/*
 * Runs the webcam session for the preview, stills and recordings. Requests are posted to one
 * serial queue, where starting, stopping and ending a recording block until the backend's event or
 * a time-out arrives. Backend events release those waits directly, then hop to the main thread to
 * change published state and call completions. Stills and recordings carry numbers, so a late
 * answer cannot reach a newer request. The main thread must stay free while the queue waits,
 * because the time-outs fire there.
 */
#include "devices/webcam/LiveViewManager.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/webcam/BoundedWait.h"
#include "platform/power/LogindSleepInhibitor.h"
#include "platform/video/CaptureBackend.h"
#include "platform/video/CaptureModule.h"
#include "platform/video/DeferredVideoBackend.h"
#include "platform/video/SyntheticVideoBackend.h"

#include <QFile>
#include <QVariantMap>

#include <algorithm>
#include <atomic>

namespace lumora {

namespace {

const QString kDomain = QStringLiteral("LiveViewManager");

// One decimal is kept, so 2500 ms reads "2.5".
QString seconds(std::chrono::milliseconds duration) {
  return QString::number(std::chrono::duration<double>(duration).count(), 'f', 1);
}

// Falls back in steps: the wanted ID, then the first name containing "Cam Link", then the first
// device of the list. An ID that is not plugged in therefore still gives a camera, and only an
// empty list gives none.
std::optional<video::VideoDevice> chooseDevice(const QList<video::VideoDevice>& devices, const QString& wanted) {
  auto found = std::find_if(devices.begin(), devices.end(), [&](const auto& d) { return d.uniqueID == wanted; });
  if (found == devices.end()) {
    found = std::find_if(devices.begin(), devices.end(),
                         [](const auto& d) { return d.localizedName.contains(QStringLiteral("Cam Link")); });
  }
  if (found == devices.end()) found = devices.begin();
  if (found == devices.end()) return std::nullopt;
  return *found;
}

// Without the capture module no camera can be reached: its loader has said
// why, and the test pattern stands in as for a machine without cameras.
std::unique_ptr<video::VideoBackend> findCameras() {
  video::CaptureBackend* capture = video::CaptureModule::shared().backend();
  if (capture && capture->hasCameras()) return capture->createVideoBackend();
  logLine(QStringLiteral("📷 Webcam : aucune caméra détectée, aperçu de test à la place"));
  return nullptr;
}

// Null until shared() has built the controller, so stopping or resting the preview never creates
// one just for that.
std::atomic<LiveViewManager*> madeShared = nullptr;

}  // namespace

LiveViewManager& LiveViewManager::shared() {
  // The backend and the inhibitor are made before the manager, which keeps using both.
  static video::DeferredVideoBackend& backend =
      SharedInstances::keep(std::unique_ptr<video::DeferredVideoBackend>(new video::DeferredVideoBackend(
          findCameras, std::make_unique<video::SyntheticVideoBackend>(Scheduler::shared()))));
  static power::LogindSleepInhibitor& inhibitor =
      SharedInstances::keep(std::make_unique<power::LogindSleepInhibitor>());
  static LiveViewManager& manager = SharedInstances::keep(std::unique_ptr<LiveViewManager>(
      new LiveViewManager({backend, Scheduler::shared(), NotificationCenter::shared(), inhibitor})));
  madeShared = &manager;
  return manager;
}

void LiveViewManager::stopSharedPreview() {
  if (LiveViewManager* manager = madeShared.load()) manager->stopPreview();
}

void LiveViewManager::restSharedPreview(bool rests) {
  LiveViewManager* manager = madeShared.load();
  if (!manager) return;
  if (rests)
    manager->pausePreview();
  else
    manager->resumePreview();
}

LiveViewManager::LiveViewManager(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(collaborators),
      self_(this),
      sessionQueue_(std::make_unique<SerialQueue>(QStringLiteral("com.lumora.cameraSessionQueue"))) {
  // The wait is released on the thread that raises the event, so the session queue moves on even
  // when the main thread is busy; the running flag changes on the main thread only.
  c_.backend.setEvents({
      .sessionStarted =
          [this] {
            answered(Awaited::sessionStart);
            onMain([this] {
              setSessionRunning(true);
              c_.notifications.post(captureSessionDidStartRunning);
            });
          },
      .sessionStopped =
          [this] {
            answered(Awaited::sessionStop);
            onMain([this] { setSessionRunning(false); });
          },
      .runtimeError = [this](const QString& description, int code) { handleSessionRuntimeError(description, code); },
      .frame = [this](const QImage& frame) { handOverFrame(frame); },
  });
}

LiveViewManager::~LiveViewManager() {
  {
    // Waits end first, so that a queue task blocked on one can return. closing_ makes later
    // askAndWait calls give up at once, as no time-out could fire while this thread drains the
    // queue.
    std::lock_guard lock(waitMutex_);
    closing_ = true;
    for (const auto& wait : std::as_const(waits_)) wait->expire();
  }
  c_.scheduler.cancel(photoTimer_);
  // The sleep hold is queue state, so it is let go by a last task there before the queue is
  // dropped. The backend's events are cleared after that, when no task needs them.
  sessionQueue_->async([this] { endBackgroundActivity(); });
  sessionQueue_.reset();
  c_.backend.setEvents({});
}

void LiveViewManager::setSessionRunning(bool running) {
  if (running == isSessionRunning_) return;
  isSessionRunning_ = running;
  emit isSessionRunningChanged();
}

void LiveViewManager::handOverFrame(const QImage& frame) {
  // A busy main thread gets the newest frame only, never a backlog.
  bool alreadyPosted = false;
  {
    std::lock_guard lock(frameMutex_);
    // The value swapped out tells whether a hand-over is already on its way. If three frames
    // arrive before the main thread gets to it, the first posts the task, the others replace the
    // waiting image, and one frameReady carries the third.
    alreadyPosted = !std::exchange(pendingFrame_, frame).isNull();
  }
  if (alreadyPosted) return;
  onMain([this] {
    QImage latest;
    {
      std::lock_guard lock(frameMutex_);
      // Emptying the slot lets the next frame post its own hand-over. The signal is emitted
      // outside the lock, so slow receivers do not hold up the thread delivering frames.
      latest = std::exchange(pendingFrame_, QImage());
    }
    emit frameReady(latest);
  });
}

// The check runs on the main thread just before the task, which is why tasks may capture a bare
// this. It holds as long as the controller is destroyed on that thread.
void LiveViewManager::onMain(std::function<void()> task) {
  SerialQueue::toMain([self = self_, task = std::move(task)] {
    if (self) task();
  });
}

QVariantList LiveViewManager::availableDevicesForQml() const {
  QVariantList list;
  for (const video::VideoDevice& device : availableDevices_)
    list.append(QVariantMap{{QStringLiteral("uniqueID"), device.uniqueID},
                            {QStringLiteral("localizedName"), device.localizedName}});
  return list;
}

void LiveViewManager::setAvailableDevices(const QList<video::VideoDevice>& devices) {
  availableDevices_ = devices;
  emit availableDevicesChanged();
}

// --- preview ---------------------------------------------------------------------

void LiveViewManager::checkPermissionAndStart(const QString& autoStartCameraID) {
  // Access is read on the queue but published on the main thread, and the start is queued from
  // there, after isAuthorized has changed. A start from here does not force a restart, so a
  // suitable attached camera is kept.
  sessionQueue_->async([this, autoStartCameraID] {
    const bool granted = c_.backend.isCameraAccessGranted();
    onMain([this, granted, autoStartCameraID] {
      if (isAuthorized_ != granted) {
        isAuthorized_ = granted;
        emit isAuthorizedChanged();
      }
      if (granted) startPreview(autoStartCameraID, false);
    });
  });
}

void LiveViewManager::startPreview(const QString& cameraID, bool forceRestart) {
  sessionQueue_->async([this, cameraID, forceRestart] { configureAndStart(cameraID, forceRestart); });
}

void LiveViewManager::stopPreview() {
  sessionQueue_->async([this] {
    // A stop overrides an earlier pause; otherwise a later resume would bring the session back.
    pausedWhileRunning_ = false;
    stopSessionAndWait(stopTimeout);
    endBackgroundActivity();
  });
}

void LiveViewManager::pausePreview() {
  sessionQueue_->async([this] {
    // The old value is kept in the "or" because a second pause finds the session already stopped
    // and would otherwise forget that it has to be resumed. Unlike a stop, a pause keeps the sleep
    // hold.
    pausedWhileRunning_ = pausedWhileRunning_ || c_.backend.isRunning();
    stopSessionAndWait(stopTimeout);
  });
}

void LiveViewManager::resumePreview() {
  sessionQueue_->async([this] {
    // The flag is used up here, so a second resume, or one without a pause of a running session,
    // does nothing.
    if (std::exchange(pausedWhileRunning_, false)) startSessionAndWait(startTimeout);
  });
}

// Stops the session, changes the camera if needed and starts again, even when the camera stays the
// same. An explicit start also cancels a pending resume.
void LiveViewManager::configureAndStart(const QString& cameraID, bool forceRestart) {
  pausedWhileRunning_ = false;
  if (!c_.backend.isCameraAccessGranted()) return;
  beginBackgroundActivityIfNeeded();
  const QList<video::VideoDevice> devices = c_.backend.discoverDevices();
  stopSessionAndWait(stopTimeout);

  const QString current = c_.backend.attachedDeviceID();
  // Without an ID, whatever camera is attached stays; with one, only that same camera does. With
  // "A" attached, asking for "" or "A" keeps it, while "B" or a forced restart detaches it and
  // chooses anew.
  const bool keep = !forceRestart && (cameraID.isEmpty() ? !current.isEmpty() : cameraID == current);
  if (!keep) {
    c_.backend.detach();
    if (const std::optional<video::VideoDevice> device = chooseDevice(devices, cameraID))
      c_.backend.attach(device->uniqueID);
  }
  startSessionAndWait(startTimeout);
  // The list is published only after the stop and the start have each been answered or timed out.
  onMain([this, devices] { setAvailableDevices(devices); });
}

void LiveViewManager::stopSessionAndWait(Duration timeout) {
  // A session that is not running may send no stop event, and the queue would sit out the whole
  // time-out.
  if (!c_.backend.isRunning()) return;
  if (!askAndWait(Awaited::sessionStop, timeout, [this] { c_.backend.stopRunning(); }))
    logLine(QStringLiteral("⚠️ LiveView: Timeout attente arrêt session (%1s)").arg(seconds(timeout)));
}

void LiveViewManager::startSessionAndWait(Duration timeout) {
  if (c_.backend.isRunning()) return;
  if (!askAndWait(Awaited::sessionStart, timeout, [this] { c_.backend.startRunning(); }))
    logLine(QStringLiteral("⚠️ LiveView: Timeout attente démarrage session (%1s)").arg(seconds(timeout)));
}

// Sends a request and blocks until its event, the time-out or the destructor ends the wait; true
// only for the event. It belongs on the session queue: on the main thread it would block the very
// thread that fires the time-out.
bool LiveViewManager::askAndWait(Awaited awaited, Duration timeout, const std::function<void()>& request) {
  auto wait = std::make_shared<BoundedWait>();
  {
    std::lock_guard lock(waitMutex_);
    if (closing_) return false;
    // Registered before the request goes out, since the event may arrive before wait() is reached.
    waits_.insert(int(awaited), wait);
  }
  auto timer = std::make_shared<Scheduler::TaskId>(0);
  // The timer's ID is shared between two main-thread tasks, this one that arms it and the one
  // posted after the wait that cancels it, because the scheduler is not used from the queue.
  onMain([this, wait, timer, timeout] { *timer = c_.scheduler.after(timeout, [wait] { wait->expire(); }); });
  request();
  const bool answeredInTime = wait->wait();
  {
    std::lock_guard lock(waitMutex_);
    // Removes the entry only if it is still this call's own wait.
    if (waits_.value(int(awaited)) == wait) waits_.remove(int(awaited));
  }
  onMain([this, timer] { c_.scheduler.cancel(*timer); });
  return answeredInTime;
}

void LiveViewManager::answered(Awaited awaited) {
  std::lock_guard lock(waitMutex_);
  // An event nobody waits for, such as one after a time-out, finds no entry and is ignored here.
  if (const auto wait = waits_.value(int(awaited))) wait->answer();
}

// Keeps what begin returned, so a hold that was not granted is asked for again at the next start,
// and endBackgroundActivity ends only one that was.
void LiveViewManager::beginBackgroundActivityIfNeeded() {
  if (!activityHeld_)
    activityHeld_ =
        c_.sleepInhibitor.begin(QStringLiteral("Lumora: le live preview caméra doit rester actif en permanence"));
}

void LiveViewManager::endBackgroundActivity() {
  if (!std::exchange(activityHeld_, false)) return;
  c_.sleepInhibitor.end();
}

void LiveViewManager::handleSessionRuntimeError(const QString& description, int code) {
  logLine(QStringLiteral("⚠️ LiveView: Erreur runtime VIDÉO -> %1 (code %2)")
              .arg(description.isEmpty() ? QStringLiteral("inconnue") : description)
              .arg(code));
  // Posted rather than done here, because the restart blocks until the backend reports the start,
  // and the thread reporting this error may be needed for that.
  sessionQueue_->async([this] {
    if (c_.backend.isRunning()) return;
    startSessionAndWait(startTimeout);
    logLine(QStringLiteral("🔄 LiveView: Session VIDÉO relancée après erreur runtime."));
  });
}

// --- stills ----------------------------------------------------------------------

void LiveViewManager::captureSinglePhoto(PhotoCompletion completion) {
  // One still at a time: a request under way is answered with an empty image before its completion
  // is replaced.
  if (photoCompletion_) finishPhoto(photoRequest_, QImage());
  const quint64 request = ++photoRequest_;
  photoCompletion_ = std::move(completion);
  sessionQueue_->async([this, request] {
    const bool asked = c_.backend.capturePhoto(
        [this, request](const QImage& photo) { onMain([this, request, photo] { finishPhoto(request, photo); }); });
    // A request the backend did not take is answered at once with an empty image instead of
    // waiting for the time-out.
    onMain([this, request, asked] {
      if (!asked)
        finishPhoto(request, QImage());
      else
        armPhotoTimeout(request);
    });
  });
}

// The photo may already have come back, or a newer request may have replaced this one, before this
// task runs; a timer armed then would serve nobody.
void LiveViewManager::armPhotoTimeout(quint64 request) {
  // The wait counts from the moment the camera was asked, not from the queue.
  if (request != photoRequest_ || !photoCompletion_) return;
  photoTimer_ = c_.scheduler.after(photoTimeout, [self = self_, request] {
    if (!self || self->photoRequest_ != request || !self->photoCompletion_) return;
    logLine(QStringLiteral("⚠️ LiveView: Timeout capture photo (%1s)").arg(seconds(photoTimeout)));
    self->finishPhoto(request, QImage());
  });
}

void LiveViewManager::finishPhoto(quint64 request, const QImage& photo) {
  // A late answer belongs to a request already answered: it never reaches a newer one.
  if (request != photoRequest_ || !photoCompletion_) return;
  c_.scheduler.cancel(std::exchange(photoTimer_, 0));
  // The member is emptied before the call, so the completion can itself ask for another still.
  std::exchange(photoCompletion_, nullptr)(photo);
}

// --- recordings ------------------------------------------------------------------

RecordingError LiveViewManager::recordingError(int code, const QString& message) {
  // Code 1 marks a recording that could not start or did not end in time, code 2 an error reported
  // by the backend.
  return RecordingError{kDomain, code, message};
}

// Stops a recording under way, then files the completion under a new number. Since the old
// recording may end after the new one begins, each completion waits in the map under its own
// number.
void LiveViewManager::startRecording(const QString& file, Completion completion) {
  if (currentRecording_) stopRecording();
  const quint64 recording = nextRecording_++;
  currentRecording_ = recording;
  recordingBusy_.emplace();
  recordingCompletions_.insert(recording, std::move(completion));
  sessionQueue_->async([this, recording, file] {
    QFile::remove(file);
    const bool started =
        c_.backend.startRecording(file, [this, recording](const QString& written, const std::optional<QString>& error) {
          // Frees the queue blocked in stopRecording, if it is waiting, before the result goes to
          // the main thread.
          answered(Awaited::recordingEnd);
          const std::optional<RecordingError> failure = error ? std::optional(recordingError(2, *error)) : std::nullopt;
          onMain([this, recording, written, failure] { finishRecording(recording, written, failure); });
        });
    if (started) return;
    onMain([this, recording] {
      finishRecording(recording, {}, recordingError(1, Lumora::tr("Connexion vidéo introuvable.")));
    });
  });
}

void LiveViewManager::stopRecording() {
  // Zero means no current recording, so a second stop returns at once. The completion stays in the
  // map until the file is finished.
  const quint64 recording = std::exchange(currentRecording_, 0);
  if (!recording) return;
  recordingBusy_.reset();
  sessionQueue_->async([this, recording] {
    // Nothing is left to stop if the recording failed to start or ended by itself; those paths
    // report the result.
    if (!c_.backend.isRecording()) return;
    if (askAndWait(Awaited::recordingEnd, recordingEndTimeout, [this] { c_.backend.stopRecording(); })) return;
    logLine(QStringLiteral("⚠️ LiveView: Timeout attente fin d'enregistrement (%1s)")
                .arg(seconds(recordingEndTimeout)));
    onMain([this, recording] {
      // Reports the failure in place of the missing end. If the backend answers later, its
      // completion is already gone from the map.
      finishRecording(recording, {}, recordingError(1, Lumora::tr("L'enregistrement vidéo ne s'est pas terminé.")));
    });
  });
}

void LiveViewManager::finishRecording(quint64 recording, const QString& file,
                                      const std::optional<RecordingError>& error) {
  // Taking the completion out means it is called once at most, by whichever comes first of the
  // real end, a failed start and the time-out.
  Completion completion = recordingCompletions_.take(recording);
  // A late end must not clear a newer recording: when 1 ends after 2 has started, the current
  // number is 2 and stays.
  if (currentRecording_ == recording) {
    currentRecording_ = 0;
    recordingBusy_.reset();
  }
  // Called last, so a completion that starts another recording does not have its new state wiped.
  if (completion) completion(file, error);
}

}  // namespace lumora

#include "moc_LiveViewManager.cpp"
