#pragma once

#include "app/LiveFilter.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devices/canon/CameraNotifications.h"
#include "settings/AppSettings.h"
#include "settings/CaptureTurn.h"
#include "shell/AppRouter.h"
#include "shell/ShellServices.h"

#include <QObject>
#include <QUrl>

namespace lumora {

// Everything the root view decides: the sign-in gate, which layers show, the
// routed screen, the background preview and its look, the start-up of the
// per-event services each time the signed-in content appears, the remote
// command handlers and the reactions to settings changes. The QML root only
// draws what this publishes.
class RootController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY layersChanged)
  Q_PROPERTY(bool showsSignIn READ showsSignIn NOTIFY layersChanged)
  Q_PROPERTY(bool crossFadesSignIn READ crossFadesSignIn NOTIFY crossFadesSignInChanged)
  Q_PROPERTY(bool showsScreensaver READ showsScreensaver NOTIFY layersChanged)
  Q_PROPERTY(bool showsPauseOverlay READ showsPauseOverlay NOTIFY layersChanged)
  Q_PROPERTY(QUrl screenUrl READ screenUrl NOTIFY layersChanged)
  Q_PROPERTY(bool previewShows READ previewShows NOTIFY layersChanged)
  Q_PROPERTY(bool screenShows READ screenShows NOTIFY layersChanged)
  Q_PROPERTY(bool usesCanonPreview READ usesCanonPreview NOTIFY previewChanged)
  Q_PROPERTY(bool previewSimulated READ previewSimulated NOTIFY previewChanged)
  Q_PROPERTY(int previewGeneration READ previewGeneration NOTIFY previewChanged)
  Q_PROPERTY(double previewZoom READ previewZoom NOTIFY previewChanged)
  Q_PROPERTY(bool previewPortrait READ previewPortrait NOTIFY previewChanged)
  Q_PROPERTY(bool previewInverted READ previewInverted NOTIFY previewChanged)
  Q_PROPERTY(bool previewMirrored READ previewMirrored NOTIFY previewChanged)
  Q_PROPERTY(bool previewUprightSource READ previewUprightSource NOTIFY previewChanged)
  Q_PROPERTY(bool previewFillsScreen READ previewFillsScreen NOTIFY previewChanged)
  Q_PROPERTY(lumora::LiveFilterEffects liveFilter READ liveFilter NOTIFY previewChanged)

 public:
  static inline const QString& liveViewShouldRestart = CameraNotification::liveViewShouldRestart;
  static inline const QString captureSessionDidStartRunning = QStringLiteral("captureSessionDidStartRunning");
  // How long the sign-in screen waits for the restore of the previous session.
  static constexpr Scheduler::Duration signInWait = std::chrono::seconds(2);

  RootController(AppRouter& router, AppSettings& settings, ShellServices& services, Scheduler& scheduler,
                 NotificationCenter& notifications, UserDefaults& defaults, QObject* parent = nullptr);

  bool isAuthenticated() const { return isAuthenticated_; }
  // Signed out and not waiting for a restore: a booth that comes back signed
  // in shows black until its screen, never the sign-in screen for a moment.
  bool showsSignIn() const { return !isAuthenticated_ && !holdsSignIn_; }
  // Whether the last change of the sign-in gate cross-fades the screens.
  bool crossFadesSignIn() const { return crossFadesSignIn_; }
  // Fed from the account, idle and pause services.
  void setAuthenticated(bool authenticated, bool crossFade = true);
  // The sign-in screen waits while restoring, at most signInWait.
  void setRestoringSession(bool restoring);
  void setInactive(bool inactive);
  void setPaused(bool paused);

  bool showsScreensaver() const;
  bool showsPauseOverlay() const;
  QUrl screenUrl() const;
  // Whether the routed screen lets the background preview be seen: home
  // covers it with its own background while the event keeps it off home, and
  // the screensaver and the pause overlay cover everything beneath them.
  bool previewShows() const;
  // The routed screen is drawn, and its motions run, unless a full-screen
  // layer covers it: the screensaver, or the nearly black pause overlay.
  bool screenShows() const { return !showsScreensaver() && !showsPauseOverlay(); }

  bool usesCanonPreview() const;
  // The preview is the simulated Canon body's drawn scene, which the screen
  // labels as such where no control stands.
  bool previewSimulated() const { return usesCanonPreview() && services_.isCanonSimulated(); }
  int previewGeneration() const { return previewGeneration_; }
  double previewZoom() const { return config().liveViewZoom; }
  bool previewPortrait() const { return config().isPortrait; }
  bool previewInverted() const { return config().isCameraInverted; }
  bool previewMirrored() const { return config().isMirrorEffectEnabled; }
  bool previewUprightSource() const { return isUprightSource(config().photoSource); }
  bool previewFillsScreen() const { return config().liveViewFillScreen; }
  LiveFilterEffects liveFilter() const;

  static QUrl screenUrl(AppMode mode);

 signals:
  // Told before the gate moves, so the screens know how to move.
  void crossFadesSignInChanged();
  void layersChanged();
  void previewChanged();

 private:
  // What the change reactions compare between two writes of the active event.
  struct Watched {
    QString eventID;
    bool enableAutoPause = false;
    PauseMode pauseMode = PauseMode::interval;
    QList<ScheduledPause> scheduledPauses;
    qint64 screensaverTimeout = 0;
    bool extMonitorEnabled = false;
    bool canonEvfEnabled = false;
  };

  const EventConfig& config() const { return settings_.activeEvent().config; }
  Watched watched() const;
  void showSignedInContent();
  void hideSignedInContent();
  void observeRemoteCommands();
  void onActiveEventChanged();
  void onModeChanged();
  void updatePauseManager();
  void rebuildPreviewAfter(Scheduler::Duration delay);
  void restartLiveView();
  void followLiveViewDemand();

  AppRouter& router_;
  AppSettings& settings_;
  ShellServices& services_;
  Scheduler& scheduler_;
  NotificationCenter& notifications_;
  UserDefaults& defaults_;

  bool isAuthenticated_ = false;
  bool crossFadesSignIn_ = true;
  bool holdsSignIn_ = false;
  quint64 signInHolds_ = 0;  // bumped by each hold, so an earlier hold's time-out does nothing
  bool isInactive_ = false;
  bool isPaused_ = false;
  bool canonFramesHeld_ = false;
  bool webcamRests_ = false;
  int previewGeneration_ = 0;
  // Bumped each time the signed-in content goes away, so delayed steps of an
  // earlier showing do nothing.
  quint64 contentGeneration_ = 0;
  Watched lastWatched_;
  QObject* signedInScope_ = nullptr;  // owns every handler of the signed-in content
};

}  // namespace lumora
