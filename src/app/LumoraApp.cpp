#include "app/LumoraApp.h"

#include "QmlInstances.h"
#include "app/BoomerangVisitFactory.h"
#include "app/CrashGuard.h"
#include "app/GifVisitFactory.h"
#include "app/PhotoSessionFactory.h"
#include "cloud/AuthManager.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/LeadSessionManager.h"
#include "cloud/MediaSharing.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/HeapTuning.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "devices/audio/AudioCaptureManager.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/canon/CanonEvfRecorder.h"
#include "devices/serial/ArduinoController.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "gallery/GalleryManager.h"
#include "home/ExternalMonitorManager.h"
#include "home/InactivityManager.h"
#include "home/SystemPauseManager.h"
#include "modes/video/VideoGuestbookViewModel.h"
#include "modes/video/VideoViewModel.h"
#include "photo/PrintManager.h"
#include "photo/PrintTracker.h"
#include "settings/AppSettings.h"
#include "shell/RelaunchSteps.h"
#include "supervision/AutoShutdownManager.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RecoveryManager.h"
#include "supervision/RemoteCommandExecutor.h"
#include "supervision/RemoteCommandManager.h"
#include "supervision/WatchdogManager.h"

#include <QGuiApplication>
#include <QPauseAnimation>
#include <QPointer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <latch>

namespace lumora {

namespace {

// The gallery's reprints through the print engine, answered with its outcome.
MediaDetailModel::Reprint galleryReprint() {
  return {[](const QString& twin, PrintFormat format, int sheets, MediaDetailModel::ReprintDone done) {
            PrintManager::shared().executeSilentPrint(twin, format, sheets, std::nullopt, std::move(done));
          },
          [](const QImage& picture, PrintFormat format, int sheets, MediaDetailModel::ReprintDone done) {
            PrintManager::shared().executeSilentPrint(picture, format, sheets, std::nullopt, std::move(done));
          }};
}

// One push per quiet period for the unexpected ends counted as the booth
// started, sent before it goes on: it may end again before its first frame,
// and the next start counts that end with these.
bool tellPreviousEnd(const std::optional<UnexpectedEnd>& end, AppSettings& settings) {
  if (!end) return false;
  return MonitoringManager::shared().reportUntoldEnds(settings.activeEvent().safeFolderName());
}

// What covers home with the Canon's mirror down: a pause, or the screensaver
// of an event that rests the mirror while it shows.
QString mirrorRestingCover() {
  if (SystemPauseManager::shared().isPaused()) return QStringLiteral("Pause");
  const InactivityManager& inactivity = InactivityManager::shared();
  if (inactivity.isInactive() && inactivity.mirrorFollowsIdleness()) return QStringLiteral("Screensaver");
  return {};
}

// How long the window waits for a session restore's first screen.
constexpr std::chrono::milliseconds windowWait{500};

// The kiosk fills the screen; a development run opens a 1280x800 window.
QSizeF firstWindowSize(bool windowed) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (windowed || !screen) return {1280, 800};
  return screen->geometry().size();
}

// Qt's pool makes its threads as work comes: here all of them, each held until
// all have started, so that none is made while the GL driver loads.
void startPoolThreads() {
  QThreadPool& pool = *QThreadPool::globalInstance();
  const int count = pool.maxThreadCount() - pool.activeThreadCount();
  if (count <= 0) return;
  auto started = std::make_shared<std::latch>(count);
  for (int i = 0; i < count; ++i) pool.start([started] { started->arrive_and_wait(); });
}

// While the GL driver loads on its own thread, the loader's lock is held: a
// thread started, a library opened or a per-thread object first made on the
// main thread would wait for the whole load. What the first screen makes of
// those is made before: the pool's threads, the per-thread data of animations
// and of regular expressions, and the remote commands' encoder thread.
void prepareForDriverLoad() {
  startPoolThreads();
  (new QPauseAnimation(0))->start(QAbstractAnimation::DeleteWhenStopped);
  static_cast<void>(QRegularExpression(QStringLiteral("a+")).match(QStringLiteral("a")));
  RemoteCommandManager::shared();
}

// A visit of the video message mode on the booth's own devices and services.
std::unique_ptr<VideoViewModel> newVideoVisit(AppSettings& settings, AppRouter& router) {
  return std::make_unique<VideoViewModel>(VideoViewModel::Collaborators{
      Scheduler::shared(), settings, UserDefaults::shared(), [] { ArduinoController::shared().turnVideo(); },
      CanonEvfRecorder::shared(), LiveViewManager::shared(),
      VideoViewModel::Microphone::of(AudioCaptureManager::shared()), GalleryManager::shared(),
      CloudSyncManager::shared(),
      [](const QString& eventName) {
        MonitoringManager::shared().reportCapture(MonitoringManager::CaptureType::video, eventName);
      },
      [&router] { router.navigate(AppMode::home); }, UuidSource::random(), &MediaSharing::sessionHasAccount});
}

// A visit of the video guestbook on the booth's own devices and services.
std::unique_ptr<VideoGuestbookViewModel> newGuestbookVisit(AppSettings& settings, AppRouter& router) {
  LiveViewManager& webcam = LiveViewManager::shared();
  AudioCaptureManager& audio = AudioCaptureManager::shared();
  auto model = std::make_unique<VideoGuestbookViewModel>(VideoGuestbookViewModel::Collaborators{
      Scheduler::shared(),
      settings,
      UserDefaults::shared(),
      [] { ArduinoController::shared().turnVideo(); },
      CanonEvfRecorder::shared(),
      webcam,
      {[&webcam](const QString& id, bool force) { webcam.startPreview(id, force); },
       [&webcam] { webcam.stopPreview(); }},
      VideoViewModel::Microphone::of(audio),
      [&audio](const QString& id) { audio.startMetering(id); },
      CloudSyncManager::shared(),
      [](const QString& eventName) {
        MonitoringManager::shared().reportCapture(MonitoringManager::CaptureType::guestbook, eventName);
      },
      QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0),
      [&router] { router.navigate(AppMode::home); },
      UuidSource::random()});
  VideoGuestbookViewModel* visit = model.get();
  visit->setAudioLevel(audio.audioLevel());
  QObject::connect(&audio, &AudioCaptureManager::audioLevelChanged, visit,
                   [visit, &audio] { visit->setAudioLevel(audio.audioLevel()); });
  return model;
}

}  // namespace

LumoraApp::LumoraApp(Options options)
    : options_(options),
      translator_(installInterfaceTranslator(currentAppLanguage(UserDefaults::shared()))),
      appSettings_(AppSettings::shared()),
      previousEndTold_(tellPreviousEnd(options.previousEnd, appSettings_)),
      router_(UserDefaults::shared(), appSettings_),
      cameraManager_(CanonCameraManager::shared()),
      adminOnDemand_(connect(&router_, &AppRouter::currentModeChanged, this,
                             [this] {
                               if (router_.currentMode() == AppMode::admin) buildAdminSections();
                             })),
      root_(router_, appSettings_, services_, Scheduler::shared(), NotificationCenter::shared(),
            UserDefaults::shared()),
      delegate_(UserDefaults::shared(), Scheduler::shared(), services_),
      gallery_(GalleryManager::shared(), appSettings_, CloudSyncManager::shared(), Scheduler::shared(),
               [](const QStringList& paths, const QString& eventID, const QString& eventName) {
                 CloudSyncManager::shared().addAllToQueue(paths, eventID, eventName);
               }),
      // This platform has no AirDrop service: the detail screen hides the action.
      mediaDetail_(appSettings_, CloudSyncManager::shared(), PrintTracker::shared(), Scheduler::shared(),
                   galleryReprint(), false, &MediaSharing::sessionHasAccount),
      eventSelection_({appSettings_, router_, services_, AuthManager::shared(), Scheduler::shared(),
                       ValueSources::system(), [this] { return toggleWindowFullScreen(); },
                       [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); }}),
      screensaver_(appSettings_, Scheduler::shared(), NotificationCenter::shared()),
      secondDisplay_(appSettings_, Scheduler::shared(), [] { GalleryManager::shared().loadMedias(); }),
      videoMessages_([this] { return newVideoVisit(appSettings_, router_); }),
      videoGuestbooks_([this] { return newGuestbookVisit(appSettings_, router_); }),
      home_({appSettings_, router_, UserDefaults::shared(), Scheduler::shared(), NotificationCenter::shared(),
             LeadSessionManager::shared(), RecoveryManager::shared(),
             [this] { AutoShutdownManager::shared().startMonitoring(appSettings_); }, PrintManager::shared().siteBase(),
             &mirrorRestingCover}),
      photoSessions_(photoSessionFactory(router_)),
      gifAnimations_(gifVisitFactory(router_)),
      boomerangs_(boomerangVisitFactory(router_)),
      loginPanel_(AuthManager::shared()),
      signUpPanel_(AuthManager::shared(), SupabaseManager::siteAddress()),
      deleteAccountSheet_(AuthManager::shared()) {
  CameraAlerts::install(&MonitoringManager::shared());
  delegate_.applicationWillFinishLaunching();
  WatchdogManager::shared().setRelaunchPreparation([this] { delegate_.prepareForRelaunch(); });
  RemoteCommandExecutor::shared().setRelaunch([this] { return relaunchApplication(); });
  RemoteCommandExecutor::shared().followBooth(router_, RecoveryManager::shared());
  logLine(QStringLiteral("☁️ Backend : ") + SupabaseManager::shared().client().baseUrl().toString());

  CrashGuard::setExceptionReport([this](const QString& reason) {
    // The settings belong to the main thread: a crash elsewhere is told by the next run.
    if (QThread::currentThread() != thread()) return false;
    return MonitoringManager::shared().reportUnexpectedEnd({UnexpectedEnd::Kind::exception, reason},
                                                           appSettings_.activeEvent().safeFolderName());
  });

  // A session restored at once (a guest's) opens the second display as the
  // states connect: its window's screens need the instances already.
  exposeToScreens();
  connectServiceStates();
  afterFirstFrame_ = [this] {
    services_.firstFrameDrawn();
    // The admin sections start the Sony SDK and its scan for a body (tries of
    // several seconds on a thread of its own), so both wait for the guests'
    // screen; a Sony session asked for before starts them at once.
    buildAdminSections();
  };
  loadScreens();
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
    if (!delegate_.isRelaunching()) router_.forgetResume();
    delegate_.applicationWillTerminate();
  });
}

LumoraApp::~LumoraApp() {
  // The idle detector outlives the root view it asks.
  InactivityManager::shared().setScreensaverShown(nullptr);
  // The second display's window draws the slideshow model that goes with the
  // app, and a window must not outlive the application object.
  ExternalMonitorManager::shared().toggleWindow(false);
}

void LumoraApp::connectServiceStates() {
  AuthManager& auth = AuthManager::shared();
  connect(&auth, &AuthManager::isAuthenticatedChanged, this,
          [this, &auth] { root_.setAuthenticated(auth.isAuthenticated(), auth.animatesAuthenticationChange()); });
  InactivityManager& inactivity = InactivityManager::shared();
  connect(&inactivity, &InactivityManager::isInactiveChanged, this,
          [this, &inactivity] { root_.setInactive(inactivity.isInactive()); });
  inactivity.setScreensaverShown([this] { return root_.showsScreensaver(); });
  SystemPauseManager& pauses = SystemPauseManager::shared();
  connect(&pauses, &SystemPauseManager::isPausedChanged, this, [this, &pauses] { root_.setPaused(pauses.isPaused()); });
  connect(&auth, &AuthManager::isRestoringSessionChanged, this,
          [this, &auth] { root_.setRestoringSession(auth.isRestoringSession()); });
  root_.setRestoringSession(auth.isRestoringSession());
  root_.setAuthenticated(auth.isAuthenticated(), false);
  // A session the backend ended brings the sign-in screen between two guests, never during a visit.
  const auto atRest = [this, &auth] {
    const AppMode mode = router_.currentMode();
    if (mode == AppMode::home || mode == AppMode::eventSelection) auth.boothAtRest();
  };
  connect(&router_, &AppRouter::currentModeChanged, this, atRest);
  connect(&router_, &AppRouter::currentModeChanged, this, &LumoraApp::releaseMemoryAtHome);
  connect(&auth, &AuthManager::accountSessionEnded, this, [this, atRest] {
    MonitoringManager::shared().reportAccountSessionEnded(appSettings_.activeEventName());
    atRest();
  });
  connect(&cameraManager_, &CanonCameraManager::cameraConnectedChanged, this,
          [this] { home_.setCameraConnected(cameraManager_.cameraConnected()); });
  home_.setCameraConnected(cameraManager_.cameraConnected());
  GalleryManager& gallery = GalleryManager::shared();
  const auto shareMedias = [this, &gallery] {
    QStringList paths;
    for (const GalleryMedia& media : gallery.medias()) paths.append(media.url);
    screensaver_.setMedias(paths);
    secondDisplay_.setMedias(paths);
  };
  connect(&gallery, &GalleryManager::mediasChanged, this, shareMedias);
  shareMedias();
}

// Back on home after a visit: once its screen is gone and its last work done,
// the memory its pictures and encoders freed goes back to the system, so the
// booth keeps the footprint of one session over the whole event. On a pool
// thread: walking every heap must not hold up home's first frames.
void LumoraApp::releaseMemoryAtHome() {
  if (router_.currentMode() != AppMode::home) return;
  Scheduler::shared().after(heapReleaseDelay, [self = QPointer<LumoraApp>(this)] {
    if (self && self->router_.currentMode() == AppMode::home)
      QThreadPool::globalInstance()->start([] { HeapTuning::releaseFreedMemory(); });
  });
}

// The admin panel's models come after the guests' screen. A window that never draws
// (no display) delays them a few seconds.
void LumoraApp::afterFirstFrame(QQuickWindow* window, std::function<void()> step) {
  auto pending = std::make_shared<std::function<void()>>(std::move(step));
  const auto runOnce = [pending] {
    if (!*pending) return;
    const std::function<void()> run = std::exchange(*pending, nullptr);
    run();
  };
  Scheduler::shared().after(window ? std::chrono::seconds(5) : Scheduler::Duration(0), runOnce);
  if (window) connect(window, &QQuickWindow::frameSwapped, this, runOnce, Qt::QueuedConnection);
}

void LumoraApp::buildAdminSections() {
  if (admin_) return;
  disconnect(adminOnDemand_);
  admin_ = std::make_unique<AdminSections>(
      appSettings_, router_, cameraManager_, SonyCameraManager::shared(),
      AdminSections::Shell{
          .toggleFullScreen = [this] { toggleWindowFullScreen(); },
          .quit = [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection); },
          .applyLanguageAndRelaunch = [this](AppLanguage language) { applyLanguageAndRelaunch(language); },
          .services = services_,
          .relaunch = relaunchSteps()});
  admin_->expose();
}

void LumoraApp::exposeToScreens() {
  QmlInstances::root = &root_;
  QmlInstances::router = &router_;
  QmlInstances::settings = &appSettings_;
  QmlInstances::defaults = &UserDefaults::shared();
  QmlInstances::auth = &AuthManager::shared();
  QmlInstances::loginPanel = &loginPanel_;
  QmlInstances::signUpPanel = &signUpPanel_;
  QmlInstances::deleteAccountSheet = &deleteAccountSheet_;
  QmlInstances::pauses = &SystemPauseManager::shared();
  QmlInstances::gallery = &gallery_;
  QmlInstances::mediaDetail = &mediaDetail_;
  QmlInstances::eventSelection = &eventSelection_;
  QmlInstances::screensaver = &screensaver_;
  QmlInstances::secondDisplay = &secondDisplay_;
  QmlInstances::videoMessages = &videoMessages_;
  QmlInstances::videoGuestbooks = &videoGuestbooks_;
  QmlInstances::home = &home_;
  QmlInstances::photoSessions = &photoSessions_;
  QmlInstances::gifAnimations = &gifAnimations_;
  QmlInstances::boomerangs = &boomerangs_;
  QmlInstances::recovery = &RecoveryManager::shared();
}

void LumoraApp::loadScreens() {
  engine_.addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/app/Main.qml")));

  screens_ = engine_.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickItem*>(engine_.rootObjects().first());
  if (!screens_) {
    goOnWithoutWindow();
    return;
  }
  screens_->setSize(firstWindowSize(options_.windowed));
  AuthManager& auth = AuthManager::shared();
  // A guest session's home is built with the screens: the window comes at once
  // and loads the driver itself.
  if (!auth.isRestoringSession()) {
    showScreens();
    return;
  }
  prepareForDriverLoad();
  glDriver_.start();
  // The restore's answer builds the first screen; the window comes after it,
  // or after windowWait while a slow restore goes on.
  const auto show = [this] { showScreens(); };
  connect(&auth, &AuthManager::isRestoringSessionChanged, this, [this, &auth, show] {
    if (!auth.isRestoringSession()) QTimer::singleShot(0, this, show);
  });
  QTimer::singleShot(windowWait, this, show);
}

void LumoraApp::showScreens() {
  if (std::exchange(screensShown_, true)) return;
  // GLX sets up Qt's connection once: the window waits for the load under way.
  glDriver_.wait();
  engine_.load(QUrl(QStringLiteral("qrc:/qt/qml/Lumora/app/BoothWindow.qml")));
  window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().last());
  if (!window_) {
    goOnWithoutWindow();
    return;
  }
  window_->resize(screens_->size().toSize());
  // The window owns its screens, as a window made with its items does.
  screens_->setParent(window_);
  screens_->setParentItem(window_->contentItem());
  connect(window_, &QWindow::widthChanged, screens_, [this](int width) { screens_->setWidth(width); });
  connect(window_, &QWindow::heightChanged, screens_, [this](int height) { screens_->setHeight(height); });
  if (options_.windowed)
    window_->show();
  else
    kioskWindow_ = std::make_unique<QuickKioskWindow>(*window_);
  RemoteCommandManager::shared().setWindow(window_);
  delegate_.applicationDidFinishLaunching(kioskWindow_.get());
  afterFirstFrame(window_, std::exchange(afterFirstFrame_, nullptr));
}

void LumoraApp::goOnWithoutWindow() {
  logLine(QStringLiteral("❌ Fenêtre principale introuvable : pas de mode kiosque pour cette session"));
  delegate_.applicationDidFinishLaunching(nullptr);
  afterFirstFrame(nullptr, std::exchange(afterFirstFrame_, nullptr));
}

bool LumoraApp::toggleWindowFullScreen() {
  if (!window_) return false;
  if (window_->visibility() == QWindow::FullScreen) {
    window_->showNormal();
    return false;
  }
  window_->showFullScreen();
  return true;
}

RelaunchSteps LumoraApp::relaunchSteps() {
  auto exitStatus = std::make_shared<int>(0);
  return {.markSessionClean = [this] { delegate_.prepareForRelaunch(); },
          .startNewInstance =
              [exitStatus] {
                const RelaunchOwner owner = relaunchOwner(WatchdogManager::shared().isActive(),
                                                          WatchdogManager::relaunchStatus, startScriptRelaunchStatus());
                *exitStatus = owner.exitStatus;
                if (owner.party != RelaunchOwner::Party::booth) return true;
                return QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                               QCoreApplication::arguments().mid(1));
              },
          .keepRunning = [this] { delegate_.cancelRelaunch(); },
          .quit =
              [exitStatus] {
                QMetaObject::invokeMethod(
                    qApp, [status = *exitStatus] { QCoreApplication::exit(status); }, Qt::QueuedConnection);
              }};
}

bool LumoraApp::relaunchApplication() {
  return relaunch(relaunchSteps());
}

void LumoraApp::applyLanguageAndRelaunch(AppLanguage language) {
  applyAndRelaunch(language, UserDefaults::shared(), relaunchSteps());
}

}  // namespace lumora

#include "moc_LumoraApp.cpp"
