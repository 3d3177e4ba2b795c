#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "settings/BoothEvent.h"
#include "supervision/RecoveryMenuAction.h"
#include "supervision/RecoveryScenario.h"

#include <QObject>
#include <QVariantList>

#include <functional>

namespace lumora {

// What a recovery tells whoever listens, each with a "message" text.
namespace RecoveryNotification {
inline const QString cameraDidRecover = QStringLiteral("cameraDidRecover");
inline const QString liveViewDidRecover = QStringLiteral("liveViewDidRecover");
inline const QString recoveryDidFail = QStringLiteral("recoveryDidFail");
inline const QString messageKey = QStringLiteral("message");
}  // namespace RecoveryNotification

// Runs the camera recovery scenarios and the short actions of the guests'
// recovery menu, one at a time, and publishes how far the current one got.
class RecoveryManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isRecovering READ isRecovering NOTIFY isRecoveringChanged)
  Q_PROPERTY(QString currentMessage READ currentMessage NOTIFY currentMessageChanged)
  Q_PROPERTY(double progress READ progress NOTIFY progressChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    std::function<bool()> cameraConnected;  // the Canon session is open
    std::function<void()> detectCanonCamera;
    std::function<void()> cameraPowerOff;  // through the hardware controller
    std::function<void()> cameraPowerOn;
    std::function<void()> detectSonyCamera;
    std::function<void(const QString& cameraId, bool forceRestart)> startWebcamPreview;
    // Read afresh for each action and report: its camera source and its name.
    std::function<BoothEvent()> activeEvent;
    std::function<void(const QString& scenario, bool success, const QString& eventName)> reportRecovery;
    std::function<void(const QString& action, const QString& eventName)> reportMenuAction;
    std::function<void(const QString& eventName)> reportOrganizerAlert;
  };

  explicit RecoveryManager(Collaborators collaborators, QObject* parent = nullptr);

  static RecoveryManager& shared();

  bool isRecovering() const { return isRecovering_; }
  QString currentMessage() const { return currentMessage_; }
  double progress() const { return progress_; }

  // Dropped while another scenario or menu action runs or shows its result.
  void runRecovery(RecoveryScenario scenario);
  void runMenuAction(RecoveryMenuAction action);

  // The scenarios for the admin panel's buttons, in declaration order, each
  // with its caseName, displayName and isFullRebootRequired.
  Q_INVOKABLE QVariantList scenarios() const;
  // runRecovery() for the scenario of that case name; any other text does nothing.
  Q_INVOKABLE void runScenario(const QString& caseName);

  // The result of a run stays shown this long.
  static constexpr Scheduler::Duration resultShownFor{3000};
  static constexpr int connectionChecks = 20;
  static constexpr Scheduler::Duration connectionCheckInterval{500};

 signals:
  void isRecoveringChanged();
  void currentMessageChanged();
  void progressChanged();

 private:
  void reconnectEventCamera(const EventConfig& config);
  void fullReboot();
  void waitForCamera(int check);
  void openMirrorAfterReboot();
  void liveViewFix();
  void finish(bool success);
  void updateState(const QString& message, double progress);
  void after(Scheduler::Duration delay, std::function<void()> step);
  void setIsRecovering(bool recovering);
  void setCurrentMessage(const QString& message);
  void setProgress(double progress);

  Collaborators c_;
  bool isRecovering_ = false;
  QString currentMessage_;
  double progress_ = 0;
  RecoveryScenario running_ = RecoveryScenario::rebootAPN;
};

}  // namespace lumora
