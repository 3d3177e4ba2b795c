/*
 * Turns the active event's settings, the lead session, the recovery state and remote commands into
 * what the home screen shows and does. Most getters read their source afresh at each call; the
 * controller itself stores little more than the pad flags, the camera flag, the hold message and
 * the last lock state seen. Changes in the settings, the lead session and the recovery arrive as
 * signals and go out again as the notify signals of the properties built on them. Actions run the
 * other way, into the router, the settings or the recovery manager. Locking and unlocking just
 * write the setting; the Canon's mirror then follows from the change signal, whoever made the
 * change.
 */
#include "home/HomeController.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"
#include "home/HomeMedia.h"
#include "home/ModeDock.h"
#include "photo/QRCode.h"
#include "supervision/RemoteCommandNotifications.h"

#include <QPointer>

namespace lumora {

namespace {

// Tests the stored type, not whether a conversion would work: the text "3" and the double 3.0 are
// both refused, though QVariant::toInt would make 3 of either.
bool isInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

}  // namespace

// c_ is declared before the pads and lastLocked_, so it is already filled when their initialisers
// use it; keep that order in the header. The pads are given functions instead of codes, so a code
// is read from the settings when a pad asks for it.
HomeController::HomeController(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      adminPad_(PinPadModel::Kind::admin,
                {c_.scheduler, [this] { return config().adminPinCode; }, [this] { setPad(showsAdminPad_, false); },
                 [this] {
                   c_.router.setIsAdmin(true);
                   c_.router.navigate(AppMode::admin);
                 }}),
      bypassPad_(PinPadModel::Kind::bypass,
                 {c_.scheduler, [this] { return c_.defaults.value(bypassPinCodeKey, defaultBypassPinCode).toString(); },
                  [this] { setPad(showsBypassPad_, false); }, [this] { c_.leads.setIsUnlocked(true); }}),
      lockscreenPad_(PinPadModel::Kind::lockscreen,
                     {c_.scheduler,
                      [this] {
                        // Every event stores the well-known default; it stands for the
                        // booth's own code, which the operator changes in the settings file.
                        const QString& code = config().lockscreen.pinCode;
                        // An event code that is empty or equal to the default falls through to the
                        // stored value, and to the default itself when nothing is stored. Any
                        // other event code wins over both.
                        if (!code.isEmpty() && code != defaultLockscreenPin) return code;
                        return c_.defaults.value(lockscreenDefaultPinKey, defaultLockscreenPin).toString();
                      },
                      [this] { setPad(showsLockscreenPad_, false); }, [this] { unlockBooth(); }}),
      recoveryMenu_(c_.settings, c_.defaults, c_.scheduler, c_.recovery),
      lastLocked_(config().lockscreen.isLocked) {
  // The signal does not say which field changed, so everything built on the event is announced.
  // The gate is included because it reads the lead-capture option and its link carries the event's
  // id; followLockFlag finds out for itself whether the lock changed.
  connect(&c_.settings, &AppSettings::activeEventChanged, this, [this] {
    emit configChanged();
    emit gateChanged();
    emit recoveryChanged();
    followLockFlag();
  });
  connect(&c_.settings, &AppSettings::monitoringConfigChanged, this, &HomeController::recoveryChanged);
  connect(&c_.leads, &LeadSessionManager::isUnlockedChanged, this, &HomeController::gateChanged);
  connect(&c_.leads, &LeadSessionManager::currentSessionIDChanged, this, &HomeController::gateChanged);
  // Comes at the start of a recovery as well as at its end. At the end the held-tap message goes
  // at once, without waiting for its timer, since dock taps are let through again.
  connect(&c_.recovery, &RecoveryManager::isRecoveringChanged, this, [this] {
    if (!c_.recovery.isRecovering()) {
      setDockHoldMessage({});
      restCanonAfterRecovery();
    }
    emit recoveryChanged();
  });
  connect(&c_.recovery, &RecoveryManager::currentMessageChanged, this, &HomeController::recoveryChanged);
  observeRemoteCommands();
}

// Live view takes the background's place, so the source is empty then. backgroundIsVideo does not
// look at that option and may still be true.
QUrl HomeController::backgroundSource() const {
  if (config().showLiveViewOnHome) return {};
  return HomeMedia::of(config().homeBackgroundPath).source;
}

bool HomeController::backgroundIsVideo() const {
  return HomeMedia::of(config().homeBackgroundPath).kind == HomeMedia::Kind::video;
}

QUrl HomeController::overlaySource() const {
  return HomeMedia::of(config().homeOverlayPath).source;
}

bool HomeController::overlayIsVideo() const {
  return HomeMedia::of(config().homeOverlayPath).kind == HomeMedia::Kind::video;
}

// Goes through image() rather than of(), so a video path gives an empty logo.
QUrl HomeController::logoSource() const {
  return HomeMedia::image(config().homeLogoPath).source;
}

void HomeController::setCameraConnected(bool connected) {
  if (cameraConnected_ == connected) return;
  cameraConnected_ = connected;
  emit cameraConnectedChanged();
}

// tapDockButton builds the same list again and takes an index into it, so the order here must stay
// that of the free function. The lumora:: prefix is needed because this method hides the function
// of the same name.
QVariantList HomeController::dockButtons() const {
  QVariantList list;
  for (const DockButton& button : lumora::dockButtons(config())) {
    list.append(QVariantMap{{QStringLiteral("title"), button.title},
                            {QStringLiteral("iconName"), button.iconName},
                            {QStringLiteral("customFace"), HomeMedia::image(button.customPath).source},
                            {QStringLiteral("separatorBefore"), button.mode == AppMode::gallery}});
  }
  return list;
}

double HomeController::buttonSize() const {
  return config().homeButtonSize;
}

// With session id a/b and event id x&y the link ends in /lead/a%2Fb?event=x%26y. The site base
// loses its trailing slash first, so that "/lead/" does not follow a second one.
QString HomeController::leadFormUrl() const {
  // Identifiers go into the link percent-encoded: an event id that came from
  // outside must not be able to add a path or query of its own.
  return c_.siteBase.toString(QUrl::StripTrailingSlash) + QStringLiteral("/lead/") +
         QString::fromLatin1(QUrl::toPercentEncoding(c_.leads.currentSessionID())) + QStringLiteral("?event=") +
         QString::fromLatin1(QUrl::toPercentEncoding(c_.settings.activeEvent().id));
}

// The code is drawn again at each read, also for hasLeadQrCode, so the gate is tested first to
// spare the work while it is down. A link that cannot be encoded gives a null image, which
// hasLeadQrCode reports as false.
QImage HomeController::leadQrImage() const {
  if (!showsLeadGate()) return {};
  return generateQRCode(leadFormUrl()).value_or(QImage());
}

QUrl HomeController::lockscreenLogo() const {
  return HomeMedia::image(config().lockscreen.logoPath).source;
}

// The option alone is not enough: with no action visible the button would open an empty menu.
bool HomeController::showsRecoveryButton() const {
  return config().showRecoveryButton && !visibleRecoveryActions(c_.settings, c_.defaults).isEmpty();
}

void HomeController::appear() {
  c_.leads.resetSession(config().leadCapture.isEnabled);
  c_.startShutdownMonitoring();
  // Takes the present lock state as the starting point without moving the mirror; followLockFlag
  // acts on changes from here on.
  lastLocked_ = config().lockscreen.isLocked;
  setPad(showsAdminPad_, false);
  setPad(showsBypassPad_, false);
  setPad(showsLockscreenPad_, false);
  recoveryMenu_.close();
}

void HomeController::openAdmin() {
  if (config().adminPinCode.isEmpty()) {
    c_.router.setIsAdmin(true);
    c_.router.navigate(AppMode::admin);
    return;
  }
  // Prepared before the flag is set, because setPad emits padsChanged at once and the screen may
  // show the pad right then.
  adminPad_.prepare();
  setPad(showsAdminPad_, true);
}

void HomeController::openBypassPad() {
  bypassPad_.prepare();
  setPad(showsBypassPad_, true);
}

void HomeController::openLockscreenPad() {
  lockscreenPad_.prepare();
  setPad(showsLockscreenPad_, true);
}

// An index outside the current list, or a tap while the lead gate is locked, does nothing and
// shows no message. During a recovery the gallery still opens; the other modes are held.
void HomeController::tapDockButton(int index) {
  const QList<DockButton> buttons = lumora::dockButtons(config());
  if (index < 0 || index >= buttons.size() || !dockEnabled()) return;
  const AppMode mode = buttons.at(index).mode;
  if (mode != AppMode::gallery && c_.recovery.isRecovering()) {
    holdDockTap();
    return;
  }
  c_.router.navigate(mode);
}

void HomeController::holdDockTap() {
  logLine(QStringLiteral("🛠️ Capture refusée : récupération de l'appareil photo en cours"));
  setDockHoldMessage(Lumora::tr("Appareil photo en cours de redémarrage…"));
  // Dropping the earlier timer makes the three seconds run from the latest tap: with taps at 0 s
  // and 2 s the message goes at 5 s, not at 3 s.
  c_.scheduler.cancel(dockHoldTimer_);
  // The task may still be pending when the controller is destroyed, hence the guarded pointer.
  dockHoldTimer_ = c_.scheduler.after(dockHoldShownFor, [self = QPointer<HomeController>(this)] {
    if (self) self->setDockHoldMessage({});
  });
}

void HomeController::setDockHoldMessage(const QString& message) {
  if (dockHoldMessage_ == message) return;
  dockHoldMessage_ = message;
  emit dockHoldChanged();
}

void HomeController::observeRemoteCommands() {
  // Wraps a handler so that the current mode is checked when the command arrives, not when the
  // observer is added. A command that comes in another mode is dropped, not kept for later.
  const auto whileOnScreen = [this](void (HomeController::*handler)(const QVariantMap&)) {
    return [this, handler](const QVariantMap& payload) {
      if (isOnScreen()) (this->*handler)(payload);
    };
  };
  c_.notifications.addObserver(RemoteCommandNotification::remoteStartSession, this,
                               whileOnScreen(&HomeController::startSession));
  c_.notifications.addObserver(RemoteCommandNotification::remoteToggleLockscreen, this,
                               whileOnScreen(&HomeController::toggleLockscreen));
  c_.notifications.addObserver(RemoteCommandNotification::remoteRunRecovery, this,
                               whileOnScreen(&HomeController::runRecovery));
}

void HomeController::startSession(const QVariantMap& payload) {
  logLine(QStringLiteral("🚀 Commande distante : Lancement d'une session photo"));
  c_.leads.setIsUnlocked(true);
  const QVariant index = payload.value(RemoteCommandNotification::designIndexKey);
  // A missing or non-integer index is passed on as nullopt rather than skipped, so the router is
  // told in either case, before the mode changes.
  c_.router.setForcedDesignIndex(isInteger(index) ? std::optional<int>(index.toInt()) : std::nullopt);
  c_.router.navigate(AppMode::photo);
}

// Sets the state the payload names rather than flipping the current one, so the same command twice
// leaves the same result. Without a real boolean nothing changes.
void HomeController::toggleLockscreen(const QVariantMap& payload) {
  logLine(QStringLiteral("🔒 Commande distante : Bascule du Lockscreen"));
  const QVariant locked = payload.value(RemoteCommandNotification::isLockedKey);
  if (locked.typeId() != QMetaType::Bool) return;
  c_.settings.updateActiveEvent([&](BoothEvent& event) { event.config.lockscreen.isLocked = locked.toBool(); });
}

// A recovery ends by raising the Canon's mirror and restarting its live view;
// under the lock screen, the screensaver or a pause, which lowered it, the
// mirror goes down again rather than stay up behind them all night.
void HomeController::restCanonAfterRecovery() {
  if (!isOnScreen() || config().photoSource != QLatin1String("canon")) return;
  // The lock screen is asked first, then the optional callback; an unset callback counts as no
  // cover.
  const QString cover = config().lockscreen.isLocked ? QStringLiteral("Lockscreen")
                        : c_.mirrorRestingCover      ? c_.mirrorRestingCover()
                                                     : QString();
  if (cover.isEmpty()) return;
  logLine(QStringLiteral("💤 %1 : le miroir Canon se referme après la récupération").arg(cover));
  c_.notifications.post(CameraNotification::cameraShouldSleep);
}

void HomeController::runRecovery(const QVariantMap& payload) {
  const QVariant name = payload.value(RemoteCommandNotification::scenarioKey);
  if (name.typeId() != QMetaType::QString) return;
  logLine(QStringLiteral("🛠️ Commande distante : Lancement du RecoveryManager pour ") + name.toString());
  // The name was logged before this lookup, so an unknown scenario leaves a trace although it
  // starts nothing.
  if (const std::optional<RecoveryScenario> scenario = recoveryScenarioFromCaseName(name.toString())) {
    c_.recovery.runRecovery(*scenario);
  }
}

void HomeController::followLockFlag() {
  const bool locked = config().lockscreen.isLocked;
  if (locked == lastLocked_) return;
  // Recorded before the screen and camera tests: a change made in another mode is used up here and
  // does not move the mirror at some later, unrelated settings change.
  lastLocked_ = locked;
  if (!isOnScreen() || config().photoSource != QLatin1String("canon")) return;
  if (locked) {
    logLine(QStringLiteral("💤 Lockscreen activé : Fermeture du miroir Canon"));
    c_.notifications.post(CameraNotification::cameraShouldSleep);
    return;
  }
  logLine(QStringLiteral("👁️ Lockscreen désactivé : Ouverture du miroir Canon"));
  c_.notifications.post(CameraNotification::cameraShouldWake);
  // Live view is asked to restart 1.5 s after the wake. The task holds the notification centre and
  // not the controller, so it does not depend on the controller still existing.
  c_.scheduler.after(liveViewRestartAfterUnlock, [&notifications = c_.notifications] {
    notifications.post(CameraNotification::liveViewShouldRestart);
  });
}

void HomeController::unlockBooth() {
  c_.settings.updateActiveEvent([](BoothEvent& event) { event.config.lockscreen.isLocked = false; });
}

// Takes the flag by reference so that the three pads share one change test and one signal; setting
// a flag to its present value emits nothing.
void HomeController::setPad(bool& flag, bool shown) {
  if (flag == shown) return;
  flag = shown;
  emit padsChanged();
}

}  // namespace lumora

#include "moc_HomeController.cpp"
