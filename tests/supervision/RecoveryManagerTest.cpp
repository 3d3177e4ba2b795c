#include "core/Log.h"
#include "supervision/RecoveryManager.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

class RecoveryManagerTest : public ::testing::Test {
 protected:
  RecoveryManagerTest() {
    for (const char* name :
         {"cameraShouldWake", "liveViewShouldRestart", "cameraDidRecover", "liveViewDidRecover", "recoveryDidFail"}) {
      const QString text = QString::fromLatin1(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) { calls << text; });
    }
  }

  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  QStringList calls;
  bool connected = true;
  RecoveryManager recovery{{
      scheduler,
      notifications,
      [this] { return connected; },
      [this] { calls << QStringLiteral("detectCanon"); },
      [this] { calls << QStringLiteral("powerOff"); },
      [this] { calls << QStringLiteral("powerOn"); },
      [this] { calls << QStringLiteral("findEventCamera"); },
      [] { return QStringLiteral("Gala"); },
      [this](const QString& scenario, bool success, const QString& event) {
        calls << QStringLiteral("report %1 %2 %3").arg(scenario).arg(success).arg(event);
      },
      [this](const QString& action, const QString&) { calls << QStringLiteral("reportAction ") + action; },
      [this](const QString&) { calls << QStringLiteral("alertOrganizer"); },
  }};
};

TEST_F(RecoveryManagerTest, ShortMenuActionsShowTheirMessageForThreeSeconds) {
  struct Case {
    RecoveryMenuAction action;
    QStringList calls;
    const char* message;
  };
  const Case cases[] = {
      {RecoveryMenuAction::reconnectCamera,
       {"findEventCamera", "reportAction Reconnecter la caméra"},
       "Recherche de l'appareil photo..."},
      {RecoveryMenuAction::openMirror, {"cameraShouldWake", "reportAction Ouvrir le miroir"}, "Ouverture du miroir..."},
      {RecoveryMenuAction::restartLiveView,
       {"liveViewShouldRestart", "reportAction Relancer le Live View"},
       "Rechargement du Live Preview..."},
      {RecoveryMenuAction::alertOrganizer, {"alertOrganizer"}, "L'organisateur a été prévenu."},
  };
  for (const Case& c : cases) {
    calls.clear();
    recovery.runMenuAction(c.action);
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(recovery.isRecovering());
    EXPECT_EQ(recovery.currentMessage(), QString::fromUtf8(c.message));
    EXPECT_DOUBLE_EQ(recovery.progress(), 1.0);
    recovery.runMenuAction(RecoveryMenuAction::openMirror);
    EXPECT_EQ(calls, c.calls) << "dropped while the result shows";
    scheduler.advance(RecoveryManager::resultShownFor);
    EXPECT_FALSE(recovery.isRecovering());
  }
}

TEST_F(RecoveryManagerTest, FullRebootPowerCyclesWaitsForTheCameraAndReports) {
  connected = false;
  LogCapture log;
  recovery.runMenuAction(RecoveryMenuAction::rebootCamera);
  EXPECT_EQ(recovery.currentMessage(), QStringLiteral("Extinction de l'appareil photo via Arduino..."));
  EXPECT_EQ(calls, QStringList{QStringLiteral("powerOff")});
  scheduler.advance(Scheduler::Duration(8000));
  EXPECT_EQ(calls, (QStringList{"powerOff", "powerOn", "detectCanon"}));
  EXPECT_DOUBLE_EQ(recovery.progress(), 0.5);
  scheduler.advance(Scheduler::Duration(2000));
  connected = true;
  scheduler.advance(Scheduler::Duration(500));
  EXPECT_EQ(calls.last(), QStringLiteral("cameraShouldWake"));
  scheduler.advance(Scheduler::Duration(6000));
  EXPECT_EQ(calls.mid(4), (QStringList{"liveViewShouldRestart", "cameraDidRecover",
                                       "report Éteindre et rallumer l'appareil photo 1 Gala"}));
  EXPECT_EQ(recovery.currentMessage(), QStringLiteral("Récupération terminée avec succès !"));
  EXPECT_TRUE(recovery.isRecovering());
  scheduler.advance(RecoveryManager::resultShownFor);
  EXPECT_FALSE(recovery.isRecovering());
  EXPECT_TRUE(log.lines().contains(QStringLiteral("🛠️ RecoveryManager: Recherche de l'appareil photo...")));
}

TEST_F(RecoveryManagerTest, ACameraThatNeverComesBackFailsAfterTenSeconds) {
  connected = false;
  recovery.runRecovery(RecoveryScenario::cameraStuck);
  scheduler.advance(Scheduler::Duration(8000 + 9999));
  EXPECT_DOUBLE_EQ(recovery.progress(), 0.5);
  LogCapture log;
  scheduler.advance(Scheduler::Duration(1));
  EXPECT_EQ(recovery.currentMessage(), QStringLiteral("❌ Échec de la récupération."));
  EXPECT_EQ(calls.mid(calls.size() - 2),
            (QStringList{"recoveryDidFail", "report Aucune photo : redémarrer l'appareil photo 0 Gala"}));
  EXPECT_EQ(log.lines().value(0), QStringLiteral("❌ RecoveryManager : La caméra n'a pas répondu après 10s."));
}

TEST_F(RecoveryManagerTest, LiveViewFixNeedsAConnectedCamera) {
  connected = false;
  recovery.runRecovery(RecoveryScenario::bugLivePreview);
  EXPECT_EQ(calls, (QStringList{"recoveryDidFail", "report Bug d'affichage LivePreview 0 Gala"}));
  scheduler.advance(RecoveryManager::resultShownFor);

  calls.clear();
  connected = true;
  recovery.runRecovery(RecoveryScenario::bugLivePreview);
  scheduler.advance(Scheduler::Duration(3000));
  EXPECT_EQ(calls, (QStringList{"cameraShouldWake", "liveViewShouldRestart", "liveViewDidRecover",
                                "report Bug d'affichage LivePreview 1 Gala"}));
}

}  // namespace
}  // namespace lumora
