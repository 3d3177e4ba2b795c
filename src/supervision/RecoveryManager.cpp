/*
 * Runs each recovery as a chain of delayed steps on the scheduler, so no step blocks the thread
 * while the camera reacts. A scenario enters through runRecovery, goes down the full reboot or the
 * live view path, and both paths end in finish, which shows and reports the outcome. Menu actions
 * without a scenario do one step and show its message at once. All share isRecovering_ as their
 * gate: it is set on starting and cleared only resultShownFor after the result appears, and
 * requests made meanwhile are dropped.
 */
#include "supervision/RecoveryManager.h"

#include "core/Localization.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"

#include <QPointer>

namespace lumora {

namespace {

// Scheduler::Duration counts milliseconds, so seconds(4) gives 4000.
constexpr Scheduler::Duration seconds(int count) {
  return Scheduler::Duration(count * 1000);
}

}  // namespace

RecoveryManager::RecoveryManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

void RecoveryManager::runRecovery(RecoveryScenario scenario) {
  if (isRecovering_) return;
  // Kept in a member because finish() needs the scenario's name long after this call has returned.
  running_ = scenario;
  setIsRecovering(true);
  setProgress(0);
  setCurrentMessage(Lumora::tr("Démarrage du processus : ") + displayName(scenario) + QStringLiteral("..."));
  if (isFullRebootRequired(scenario)) {
    fullReboot();
  } else {
    liveViewFix();
  }
}

QVariantList RecoveryManager::scenarios() const {
  QVariantList rows;
  for (RecoveryScenario scenario : allRecoveryScenarios()) {
    // caseName is the key a button hands back to runScenario; displayName is only for showing.
    rows.append(QVariantMap{{QStringLiteral("caseName"), caseName(scenario)},
                            {QStringLiteral("displayName"), displayName(scenario)},
                            {QStringLiteral("isFullRebootRequired"), isFullRebootRequired(scenario)}});
  }
  return rows;
}

void RecoveryManager::runScenario(const QString& caseName) {
  if (const std::optional<RecoveryScenario> scenario = recoveryScenarioFromCaseName(caseName)) runRecovery(*scenario);
}

void RecoveryManager::runMenuAction(RecoveryMenuAction action) {
  // Actions that stand for a whole scenario leave here, before the gate below, since runRecovery
  // makes the same check itself.
  if (const std::optional<RecoveryScenario> mapped = scenario(action)) {
    runRecovery(*mapped);
    return;
  }
  if (isRecovering_) return;
  const BoothEvent event = c_.activeEvent();
  const QString eventName = event.safeFolderName();
  QString message;
  switch (action) {
    case RecoveryMenuAction::reconnectCamera:
      reconnectEventCamera(event.config);
      message = Lumora::tr("Recherche de l'appareil photo...");
      break;
    case RecoveryMenuAction::openMirror:
      c_.notifications.post(CameraNotification::cameraShouldWake);
      message = Lumora::tr("Ouverture du miroir...");
      break;
    case RecoveryMenuAction::restartLiveView:
      c_.notifications.post(CameraNotification::liveViewShouldRestart);
      message = Lumora::tr("Rechargement du Live Preview...");
      break;
    // Reached by alertOrganizer and by any other action that has neither a scenario nor a case
    // above.
    default:
      c_.reportOrganizerAlert(eventName);
      message = Lumora::tr("L'organisateur a été prévenu.");
      break;
  }
  // The organizer alert has already sent its own report above, so a second one is held back.
  if (action != RecoveryMenuAction::alertOrganizer) c_.reportMenuAction(displayName(action), eventName);
  setIsRecovering(true);
  // Nothing waits for the action's effect: the bar is full at once and the message tells what was
  // asked for, not whether it worked.
  setProgress(1.0);
  setCurrentMessage(message);
  after(resultShownFor, [this] { setIsRecovering(false); });
}

void RecoveryManager::reconnectEventCamera(const EventConfig& config) {
  // Only the exact source names pick a camera body; any other text is a webcam.
  if (config.photoSource == QLatin1String("canon")) {
    c_.detectCanonCamera();
  } else if (config.photoSource == QLatin1String("sony")) {
    c_.detectSonyCamera();
  } else {
    c_.startWebcamPreview(config.photoWebcamID, true);
  }
}

void RecoveryManager::fullReboot() {
  updateState(Lumora::tr("Extinction de l'appareil photo via Arduino..."), 0.1);
  c_.cameraPowerOff();
  // Power goes off at 0 s, on at 4 s, and detection starts at 8 s; each step is scheduled from
  // inside the previous one, which keeps them in order.
  after(seconds(4), [this] {
    updateState(Lumora::tr("Allumage de l'appareil photo via Arduino..."), 0.2);
    c_.cameraPowerOn();
    after(seconds(4), [this] {
      updateState(Lumora::tr("Recherche de l'appareil photo..."), 0.4);
      c_.detectCanonCamera();
      updateState(Lumora::tr("Vérification de la connexion (attente max 10s)..."), 0.5);
      waitForCamera(0);
    });
  });
}

// Looks first and waits afterwards, so a camera already connected costs no delay. Checks 0 to 19
// fall 500 ms apart; after check 19 one last interval passes, 19 + 1 < 20 is false, and the run
// fails 10 s after the first look.
void RecoveryManager::waitForCamera(int check) {
  if (c_.cameraConnected()) {
    openMirrorAfterReboot();
    return;
  }
  after(connectionCheckInterval, [this, check] {
    if (check + 1 < connectionChecks) {
      waitForCamera(check + 1);
      return;
    }
    logLine(QStringLiteral("❌ RecoveryManager : La caméra n'a pas répondu après 10s."));
    finish(false);
  });
}

void RecoveryManager::openMirrorAfterReboot() {
  updateState(Lumora::tr("Appareil détecté ! Ouverture du miroir..."), 0.6);
  c_.notifications.post(CameraNotification::cameraShouldWake);
  after(seconds(5), [this] {
    updateState(Lumora::tr("Rechargement du Live Preview..."), 0.8);
    c_.notifications.post(CameraNotification::liveViewShouldRestart);
    after(seconds(1), [this] {
      // The connection is tested again because the camera may have dropped out since waitForCamera
      // saw it.
      if (!c_.cameraConnected()) {
        logLine(QStringLiteral("❌ RecoveryManager : La caméra a planté à l'ouverture du miroir."));
        finish(false);
        return;
      }
      c_.notifications.post(
          RecoveryNotification::cameraDidRecover,
          {{RecoveryNotification::messageKey, Lumora::tr("L'APN a bien été redémarré et reconnecté !")}});
      finish(true);
    });
  });
}

void RecoveryManager::liveViewFix() {
  // This path neither powers the camera nor detects it, so without an open connection it fails
  // straight away.
  if (!c_.cameraConnected()) {
    logLine(QStringLiteral("❌ RecoveryManager : L'appareil est déconnecté, impossible de relancer le LiveView."));
    finish(false);
    return;
  }
  updateState(Lumora::tr("Ouverture du miroir..."), 0.3);
  c_.notifications.post(CameraNotification::cameraShouldWake);
  after(seconds(2), [this] {
    updateState(Lumora::tr("Rechargement du Live Preview..."), 0.7);
    c_.notifications.post(CameraNotification::liveViewShouldRestart);
    after(seconds(1), [this] {
      // Read once, so the notification and the reported result cannot disagree.
      const bool connected = c_.cameraConnected();
      if (connected) {
        c_.notifications.post(RecoveryNotification::liveViewDidRecover,
                              {{RecoveryNotification::messageKey,
                                Lumora::tr("Cam Link a bien été reconnecté suite à l'ouverture du miroir !")}});
      }
      finish(connected);
    });
  });
}

// Progress reaches 1.0 on failure too: it means the run is over, not that it succeeded. The
// failure notification is posted here for both paths, while each path posts its own success
// notification before calling this.
void RecoveryManager::finish(bool success) {
  setProgress(1.0);
  if (success) {
    setCurrentMessage(Lumora::tr("Récupération terminée avec succès !"));
  } else {
    setCurrentMessage(Lumora::tr("❌ Échec de la récupération."));
    c_.notifications.post(
        RecoveryNotification::recoveryDidFail,
        {{RecoveryNotification::messageKey, Lumora::tr("Impossible de rétablir la communication avec la borne.")}});
  }
  // The event is read at the end of the run, so the report names the one active now, even if it
  // changed since the start.
  c_.reportRecovery(displayName(running_), success, c_.activeEvent().safeFolderName());
  after(resultShownFor, [this] { setIsRecovering(false); });
}

void RecoveryManager::updateState(const QString& message, double progress) {
  setCurrentMessage(message);
  setProgress(progress);
  logLine(QStringLiteral("🛠️ RecoveryManager: ") + message);
}

void RecoveryManager::after(Scheduler::Duration delay, std::function<void()> step) {
  // The steps capture a bare this; the QPointer turns null once the manager is destroyed, and a
  // pending step is then skipped.
  c_.scheduler.after(delay, [self = QPointer<RecoveryManager>(this), step = std::move(step)] {
    if (self) step();
  });
}

void RecoveryManager::setIsRecovering(bool recovering) {
  if (isRecovering_ == recovering) return;
  isRecovering_ = recovering;
  emit isRecoveringChanged();
}

void RecoveryManager::setCurrentMessage(const QString& message) {
  if (currentMessage_ == message) return;
  currentMessage_ = message;
  emit currentMessageChanged();
}

void RecoveryManager::setProgress(double progress) {
  // qFuzzyCompare works relative to its operands and is unfit for comparing with 0, hence the
  // shift by 1: going from 0 to 0.1 compares 1 with 1.1 and emits.
  if (qFuzzyCompare(progress_ + 1, progress + 1)) return;
  progress_ = progress;
  emit progressChanged();
}

}  // namespace lumora

#include "moc_RecoveryManager.cpp"
