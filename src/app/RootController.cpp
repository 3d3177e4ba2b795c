/*
 * Works out which screen and layers the booth shows and keeps the cameras, pause and other
 * services in step. Sign-in, inactivity, pause, the router's mode and the active event all end in
 * layersChanged, which also re-evaluates whether live frames are needed. Signing in creates a
 * scope object that carries the connections for that period, and signing out deletes it. Delayed
 * work carries a counter value and does nothing once that value is out of date.
 */
#include "app/RootController.h"

#include "core/Log.h"
#include "supervision/RemoteCommandNotifications.h"

namespace lumora {

namespace {

using namespace std::chrono_literals;

// The screen URLs below are plain strings, so a renamed or moved QML file shows up only when its
// screen is loaded.
const QString modulePrefix = QStringLiteral("qrc:/qt/qml/Lumora/");

}  // namespace

RootController::RootController(AppRouter& router, AppSettings& settings, ShellServices& services, Scheduler& scheduler,
                               NotificationCenter& notifications, UserDefaults& defaults, QObject* parent)
    : QObject(parent),
      router_(router),
      settings_(settings),
      services_(services),
      scheduler_(scheduler),
      notifications_(notifications),
      defaults_(defaults) {
  connect(&router_, &AppRouter::currentModeChanged, this, &RootController::layersChanged);
  connect(&settings_, &AppSettings::activeEventChanged, this, &RootController::previewChanged);
  connect(&settings_, &AppSettings::activeEventChanged, this, &RootController::layersChanged);
  connect(&settings_, &AppSettings::livePreviewFilterChanged, this, &RootController::previewChanged);
  // Listening to its own signal means a setter that emits layersChanged needs no separate call for
  // the cameras; one that forgot to emit would leave them in their former state.
  connect(this, &RootController::layersChanged, this, &RootController::followLiveViewDemand);
}

QUrl RootController::screenUrl(AppMode mode) {
  // There is no default case, so compilers that check enum switches can report a mode added
  // without a screen. Event selection leaves the switch and takes the return after it.
  switch (mode) {
    case AppMode::home:
      return QUrl(modulePrefix + QStringLiteral("home/HomeView.qml"));
    case AppMode::photo:
      return QUrl(modulePrefix + QStringLiteral("photo/PhotoView.qml"));
    case AppMode::gif:
      return QUrl(modulePrefix + QStringLiteral("modes/GifView.qml"));
    case AppMode::boomerang:
      return QUrl(modulePrefix + QStringLiteral("modes/BoomerangView.qml"));
    case AppMode::video:
      return QUrl(modulePrefix + QStringLiteral("modes/VideoView.qml"));
    case AppMode::videoGuestbook:
      return QUrl(modulePrefix + QStringLiteral("modes/VideoGuestbookView.qml"));
    case AppMode::admin:
      return QUrl(modulePrefix + QStringLiteral("admin/AdminView.qml"));
    case AppMode::gallery:
      return QUrl(modulePrefix + QStringLiteral("gallery/GalleryView.qml"));
    case AppMode::eventSelection:
      break;
  }
  return QUrl(modulePrefix + QStringLiteral("home/EventSelectionView.qml"));
}

QUrl RootController::screenUrl() const {
  return screenUrl(router_.currentMode());
}

bool RootController::showsScreensaver() const {
  // Inactivity alone is not enough: a booth left idle on the photo screen shows no screensaver
  // until the router is back at home.
  return isAuthenticated_ && config().screensaverEnabled && isInactive_ && router_.currentMode() == AppMode::home;
}

bool RootController::showsPauseOverlay() const {
  // The admin screen stays uncovered during a pause; if the pause is still on when the mode
  // changes, the overlay applies again.
  return isAuthenticated_ && isPaused_ && router_.currentMode() != AppMode::admin;
}

bool RootController::previewShows() const {
  if (!screenShows()) return false;
  return router_.currentMode() != AppMode::home || config().showLiveViewOnHome;
}

// Live-view frames that no screen shows cost the camera's whole stream. The
// Canon frames wait while the preview is unseen and come back at the next tick
// of its frame timer, well before a screen that shows it has faded in. The
// webcam's session takes longer to start, so it rests only under the
// screensaver: the waking tap starts it again before the guest's next tap
// can open a screen that shows it.
void RootController::followLiveViewDemand() {
  // Signed out counts as not held, so signing out while frames are held releases them. The
  // exchange stores the new value and returns the old one, so the service is called on a change
  // only: going from a hidden preview to another hidden preview sends nothing.
  const bool framesHeld = isAuthenticated_ && !previewShows();
  if (framesHeld != std::exchange(canonFramesHeld_, framesHeld)) services_.holdCanonEvfFrames(framesHeld);
  const bool webcamRests = showsScreensaver();
  if (webcamRests != std::exchange(webcamRests_, webcamRests)) services_.restWebcamPreview(webcamRests);
}

bool RootController::usesCanonPreview() const {
  return config().photoSource == QStringLiteral("canon") && config().canonEvfEnabled;
}

LiveFilterEffects RootController::liveFilter() const {
  return liveFilterEffects(settings_.livePreviewFilter(), config().isLiveViewBlackAndWhite);
}

void RootController::setAuthenticated(bool authenticated, bool crossFade) {
  // A repeated state stops here, so its crossFade value is ignored too.
  if (authenticated == isAuthenticated_) return;
  isAuthenticated_ = authenticated;
  // Announced before layersChanged, so whoever reacts to the layers already finds the right
  // transition. The services are also started before that signal, which may then hold or rest the
  // streams just begun.
  if (crossFade != std::exchange(crossFadesSignIn_, crossFade)) emit crossFadesSignInChanged();
  if (authenticated)
    showSignedInContent();
  else
    hideSignedInContent();
  emit layersChanged();
}

void RootController::setRestoringSession(bool restoring) {
  if (restoring == holdsSignIn_) return;
  holdsSignIn_ = restoring;
  if (restoring) {
    // Ends the hold if nobody else does within signInWait. Each hold takes a new number: if hold 1
    // ends and hold 2 begins before the first timer fires, that timer compares 1 with 2 and leaves
    // the second hold alone.
    scheduler_.after(signInWait, [this, hold = ++signInHolds_] {
      if (hold == signInHolds_) setRestoringSession(false);
    });
  }
  emit layersChanged();
}

void RootController::setInactive(bool inactive) {
  if (inactive == isInactive_) return;
  isInactive_ = inactive;
  emit layersChanged();
}

void RootController::setPaused(bool paused) {
  if (paused == isPaused_) return;
  isPaused_ = paused;
  emit layersChanged();
}

// The settings whose change calls for action on a service. A new one needs a field here and a
// comparison in onActiveEventChanged.
RootController::Watched RootController::watched() const {
  const EventConfig& c = config();
  return {settings_.activeEvent().id, c.enableAutoPause,   c.pauseMode,      c.scheduledPauses,
          c.screensaverTimeout,       c.extMonitorEnabled, c.canonEvfEnabled};
}

void RootController::showSignedInContent() {
  // Context object of the connections made below; deleting it disconnects them, so signing in
  // again does not double the handlers.
  signedInScope_ = new QObject(this);
  // Taken before the connection, so the first change is compared with the values used at sign-in.
  lastWatched_ = watched();
  connect(&settings_, &AppSettings::activeEventChanged, signedInScope_, [this] { onActiveEventChanged(); });
  connect(&router_, &AppRouter::currentModeChanged, signedInScope_, [this] { onModeChanged(); });
  observeRemoteCommands();

  const BoothEvent& event = settings_.activeEvent();
  services_.setGalleryFolder(event.safeFolderName());
  services_.syncEvent(event.id, event.name, event.safeFolderName());
  // One live source at a time: a Canon live view already running (it may have
  // started at launch, before this) keeps the screen; the webcam comes back
  // when it is switched off.
  if (!services_.isCanonEvfRunning()) services_.checkPermissionAndStartWebcam(config().selectedCameraID);
  services_.startInactivityMonitoring(config().screensaverTimeout);
  services_.startRemoteListening();
  updatePauseManager();
  rebuildPreviewAfter(1500ms);
  services_.toggleExternalMonitor(config().extMonitorEnabled);
}

void RootController::hideSignedInContent() {
  // Makes preview rebuilds still waiting from this sign-in stale, so they do not fire into the
  // next one.
  ++contentGeneration_;
  delete signedInScope_;
  signedInScope_ = nullptr;
}

void RootController::observeRemoteCommands() {
  namespace N = RemoteCommandNotification;
  // Wraps a handler that needs no arguments, dropping the notification's payload, and registers it
  // with the sign-in scope as its context.
  const auto on = [this](const QString& name, std::function<void()> handler) {
    notifications_.addObserver(name, signedInScope_, [handler = std::move(handler)](const QVariantMap&) { handler(); });
  };
  on(N::remoteGoHome, [this] {
    // The admin flag is set before navigating, so code that reacts to the mode change reads the
    // value that goes with the new screen.
    router_.setIsAdmin(false);
    router_.navigate(AppMode::home);
  });
  on(N::remoteOpenAdmin, [this] {
    router_.setIsAdmin(true);
    router_.navigate(AppMode::admin);
  });
  on(N::remoteOpenDiagnostic, [this] {
    router_.setIsAdmin(true);
    // Stored before the navigation, so the tab is already in place when the admin screen opens.
    defaults_.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Tableau de Bord & Santé"));
    router_.navigate(AppMode::admin);
  });
  on(N::remoteConnectCamera, [this] { services_.detectCanonCamera(); });
  on(N::remoteReconnectCamera, [this] {
    // Only the Canon and Sony sources are handled; with any other photo source the command does
    // nothing.
    if (config().photoSource == QStringLiteral("canon"))
      services_.detectCanonCamera();
    else if (config().photoSource == QStringLiteral("sony"))
      services_.detectSonyCamera();
  });
  on(N::remoteTakeTestPhoto, [this] {
    if (config().photoSource == QStringLiteral("canon"))
      services_.takeCanonPhoto();
    else if (config().photoSource == QStringLiteral("sony"))
      services_.takeSonyPhoto();
  });
  on(N::remoteForcePause, [this] { services_.triggerPause(5); });
  on(liveViewShouldRestart, [this] { restartLiveView(); });
  on(captureSessionDidStartRunning, [this] { rebuildPreviewAfter(500ms); });
}

void RootController::restartLiveView() {
  // Follows the preview source rather than the photo source alone: with Canon photos but its live
  // view switched off, the webcam is the one restarted.
  if (usesCanonPreview())
    services_.startCanonEvfStream();
  else
    services_.startWebcamPreview(config().selectedCameraID, true);
}

void RootController::rebuildPreviewAfter(Scheduler::Duration delay) {
  // Remembers the generation at the time of scheduling. If it was 3 and a sign-out has since made
  // it 4, the rebuild is dropped; otherwise the raised preview number marks a new preview.
  scheduler_.after(delay, [this, generation = contentGeneration_] {
    if (generation != contentGeneration_) return;
    ++previewGeneration_;
    emit previewChanged();
  });
}

void RootController::onActiveEventChanged() {
  const Watched now = watched();
  // The snapshot is replaced before any service is called, so a change set off by one of these
  // calls is compared with the newest values and not handled twice.
  const Watched before = std::exchange(lastWatched_, now);
  // Keyed on the event's id: editing settings within the same event keeps the preview and the
  // gallery folder.
  if (now.eventID != before.eventID) {
    ++previewGeneration_;
    emit previewChanged();
    services_.setGalleryFolder(settings_.activeEvent().safeFolderName());
  }
  if (now.enableAutoPause != before.enableAutoPause) updatePauseManager();
  if (now.pauseMode != before.pauseMode) updatePauseManager();
  if (now.scheduledPauses != before.scheduledPauses) updatePauseManager();
  // Compared one by one so that an unrelated edit does not restart monitoring or touch the second
  // display and the live view.
  if (now.screensaverTimeout != before.screensaverTimeout) services_.startInactivityMonitoring(now.screensaverTimeout);
  if (now.extMonitorEnabled != before.extMonitorEnabled) services_.toggleExternalMonitor(now.extMonitorEnabled);
  if (now.canonEvfEnabled != before.canonEvfEnabled) services_.applyCanonEvfSetting(now.canonEvfEnabled);
}

void RootController::onModeChanged() {
  const bool isAdmin = router_.currentMode() == AppMode::admin;
  // The pause service learns of the admin mode first. Entering admin then ends a pause in
  // progress, and any other mode sends the pause settings again.
  services_.setPauseAdminMode(isAdmin);
  if (!isAdmin)
    updatePauseManager();
  else if (isPaused_)
    services_.endPause();
}

void RootController::updatePauseManager() {
  services_.updatePauseConfig(config());
}

}  // namespace lumora

#include "moc_RootController.cpp"
