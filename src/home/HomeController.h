#pragma once

#include "cloud/LeadSessionManager.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "home/PinPadModel.h"
#include "home/RecoveryMenuModel.h"
#include "settings/AppSettings.h"
#include "shell/AppRouter.h"
#include "supervision/RecoveryManager.h"

#include <QImage>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <functional>

namespace lumora {

// The home screen's decisions: which layers show, the dock's buttons and
// sizes, the lead-capture gate and its form link, the lock screen, the
// recovery button, the four code pads, the admin entry, and the three remote
// commands the home screen carries out while it is on screen.
class HomeController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showLiveViewOnHome READ showLiveViewOnHome NOTIFY configChanged)
  Q_PROPERTY(QUrl backgroundSource READ backgroundSource NOTIFY configChanged)
  Q_PROPERTY(bool backgroundIsVideo READ backgroundIsVideo NOTIFY configChanged)
  Q_PROPERTY(QUrl overlaySource READ overlaySource NOTIFY configChanged)
  Q_PROPERTY(bool overlayIsVideo READ overlayIsVideo NOTIFY configChanged)
  Q_PROPERTY(QUrl logoSource READ logoSource NOTIFY configChanged)
  Q_PROPERTY(bool cameraConnected READ cameraConnected NOTIFY cameraConnectedChanged)

  // One map per button: title, iconName, customFace (a file URL or empty),
  // separatorBefore.
  Q_PROPERTY(QVariantList dockButtons READ dockButtons NOTIFY configChanged)
  // The event's dock button size, the largest the dock uses (the window may ask for smaller).
  Q_PROPERTY(double buttonSize READ buttonSize NOTIFY configChanged)
  Q_PROPERTY(bool dockEnabled READ dockEnabled NOTIFY gateChanged)

  Q_PROPERTY(bool showsLeadGate READ showsLeadGate NOTIFY gateChanged)
  Q_PROPERTY(QString leadTitle READ leadTitle NOTIFY configChanged)
  Q_PROPERTY(QString leadSubtitle READ leadSubtitle NOTIFY configChanged)
  Q_PROPERTY(QString leadFormUrl READ leadFormUrl NOTIFY gateChanged)
  Q_PROPERTY(QImage leadQrImage READ leadQrImage NOTIFY gateChanged)
  Q_PROPERTY(bool hasLeadQrCode READ hasLeadQrCode NOTIFY gateChanged)

  Q_PROPERTY(bool showsLockscreen READ showsLockscreen NOTIFY configChanged)
  Q_PROPERTY(QString lockscreenMessage READ lockscreenMessage NOTIFY configChanged)
  Q_PROPERTY(QUrl lockscreenLogo READ lockscreenLogo NOTIFY configChanged)

  Q_PROPERTY(bool showsRecoveryButton READ showsRecoveryButton NOTIFY recoveryChanged)
  Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY recoveryChanged)
  Q_PROPERTY(QString recoveryMessage READ recoveryMessage NOTIFY recoveryChanged)
  // Why a dock tap started nothing; empty when no tap is held.
  Q_PROPERTY(QString dockHoldMessage READ dockHoldMessage NOTIFY dockHoldChanged)

  Q_PROPERTY(bool showsAdminPad READ showsAdminPad NOTIFY padsChanged)
  Q_PROPERTY(bool showsBypassPad READ showsBypassPad NOTIFY padsChanged)
  Q_PROPERTY(bool showsLockscreenPad READ showsLockscreenPad NOTIFY padsChanged)
  Q_PROPERTY(PinPadModel* adminPad READ adminPad CONSTANT)
  Q_PROPERTY(PinPadModel* bypassPad READ bypassPad CONSTANT)
  Q_PROPERTY(PinPadModel* lockscreenPad READ lockscreenPad CONSTANT)
  Q_PROPERTY(RecoveryMenuModel* recoveryMenu READ recoveryMenu CONSTANT)

 public:
  struct Collaborators {
    AppSettings& settings;
    AppRouter& router;
    UserDefaults& defaults;
    Scheduler& scheduler;
    NotificationCenter& notifications;
    LeadSessionManager& leads;
    RecoveryManager& recovery;
    std::function<void()> startShutdownMonitoring;
    QUrl siteBase;  // the operator's cloud site, whose lead forms the gate links to
    // What covers home and keeps the Canon's mirror down behind it, as a log
    // line names it ("Screensaver", "Pause"); empty when nothing does.
    std::function<QString()> mirrorRestingCover = {};
  };

  // The codes that stand in for an event's missing ones: staff's lead-capture
  // bypass, and the lock screen's when the event sets none.
  static inline const QString bypassPinCodeKey = QStringLiteral("leadBypassPinCode");
  static inline const QString defaultBypassPinCode = QStringLiteral("8574");
  static inline const QString lockscreenDefaultPinKey = QStringLiteral("lockscreenDefaultPinCode");
  static constexpr Scheduler::Duration liveViewRestartAfterUnlock{1500};
  static constexpr Scheduler::Duration dockHoldShownFor{3000};

  explicit HomeController(Collaborators collaborators, QObject* parent = nullptr);

  bool showLiveViewOnHome() const { return config().showLiveViewOnHome; }
  QUrl backgroundSource() const;
  bool backgroundIsVideo() const;
  QUrl overlaySource() const;
  bool overlayIsVideo() const;
  QUrl logoSource() const;
  bool cameraConnected() const { return cameraConnected_; }
  void setCameraConnected(bool connected);

  QVariantList dockButtons() const;
  double buttonSize() const;
  bool dockEnabled() const { return c_.leads.isUnlocked(); }

  bool showsLeadGate() const { return config().leadCapture.isEnabled && !c_.leads.isUnlocked(); }
  QString leadTitle() const { return config().leadCapture.boothTitle; }
  QString leadSubtitle() const { return config().leadCapture.boothSubtitle; }
  QString leadFormUrl() const;
  QImage leadQrImage() const;
  bool hasLeadQrCode() const { return !leadQrImage().isNull(); }

  bool showsLockscreen() const { return config().lockscreen.isLocked; }
  QString lockscreenMessage() const { return config().lockscreen.message; }
  QUrl lockscreenLogo() const;

  bool showsRecoveryButton() const;
  bool isRecovering() const { return c_.recovery.isRecovering(); }
  QString recoveryMessage() const { return c_.recovery.currentMessage(); }
  QString dockHoldMessage() const { return dockHoldMessage_; }

  bool showsAdminPad() const { return showsAdminPad_; }
  bool showsBypassPad() const { return showsBypassPad_; }
  bool showsLockscreenPad() const { return showsLockscreenPad_; }
  PinPadModel* adminPad() { return &adminPad_; }
  PinPadModel* bypassPad() { return &bypassPad_; }
  PinPadModel* lockscreenPad() { return &lockscreenPad_; }
  RecoveryMenuModel* recoveryMenu() { return &recoveryMenu_; }

  // The home screen came on screen: a new lead session, the shutdown timer,
  // every pad and popover closed.
  Q_INVOKABLE void appear();
  // The gear and the keyboard shortcut.
  Q_INVOKABLE void openAdmin();
  Q_INVOKABLE void openBypassPad();
  Q_INVOKABLE void openLockscreenPad();
  Q_INVOKABLE void openRecoveryMenu() { recoveryMenu_.open(); }
  // Starts the button's mode, except a capture while a recovery runs: the
  // camera may be without power then, so the tap is held with a short message.
  Q_INVOKABLE void tapDockButton(int index);

 signals:
  void configChanged();
  void cameraConnectedChanged();
  void gateChanged();
  void recoveryChanged();
  void dockHoldChanged();
  void padsChanged();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  bool isOnScreen() const { return c_.router.currentMode() == AppMode::home; }
  void observeRemoteCommands();
  void startSession(const QVariantMap& payload);
  void toggleLockscreen(const QVariantMap& payload);
  void runRecovery(const QVariantMap& payload);
  void followLockFlag();
  void restCanonAfterRecovery();
  void unlockBooth();
  void setPad(bool& flag, bool shown);
  void holdDockTap();
  void setDockHoldMessage(const QString& message);

  Collaborators c_;
  PinPadModel adminPad_;
  PinPadModel bypassPad_;
  PinPadModel lockscreenPad_;
  RecoveryMenuModel recoveryMenu_;
  bool cameraConnected_ = false;
  bool showsAdminPad_ = false;
  bool showsBypassPad_ = false;
  bool showsLockscreenPad_ = false;
  bool lastLocked_ = false;
  QString dockHoldMessage_;
  Scheduler::TaskId dockHoldTimer_ = 0;
};

}  // namespace lumora
