/*
 * Covers the recovery menu from the choice of its actions to their execution. The first tests
 * check which actions the settings allow, which ones the event hides, and how actions map to
 * labels and scenarios. The fixture further down then runs actions through a recovery manager in
 * virtual time, where device calls, posts and reports go into one list. Short actions finish at
 * once and show their message, while an action tied to a scenario goes through that scenario's
 * timed steps.
 */
#include "supervision/RecoveryMenuAction.h"

#include "supervision/RecoveryManager.h"
#include "support/InMemorySecureStore.h"
#include "support/RecordingRecovery.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using A = RecoveryMenuAction;

TEST(RecoveryMenuActionTest, AvailableActionsByCameraSourcePowerControlAndMonitoring) {
  // The server has a default, so a row names one just to show what an empty address does.
  struct Case {
    const char* source;
    bool arduino;
    bool monitoring;
    QList<A> actions;
    const char* server = "https://ntfy.example";
  };
  // The mirror and live-view bug actions need the source "canon" in exactly that spelling; "Canon"
  // is treated like another source. The three power actions need that source and the Arduino
  // setting, so the webcam row lacks them. Alerting the organizer depends on monitoring being
  // enabled with a server address, whatever the source.
  const Case cases[] = {
      {"canon", false, false, {A::reconnectCamera, A::openMirror, A::restartLiveView, A::liveViewBug}},
      {"canon",
       true,
       true,
       {A::reconnectCamera, A::openMirror, A::restartLiveView, A::liveViewBug, A::blackLivePreview, A::cameraStuck,
        A::rebootCamera, A::alertOrganizer}},
      {"webcam", true, false, {A::reconnectCamera, A::restartLiveView}},
      {"sony", false, true, {A::reconnectCamera, A::restartLiveView, A::alertOrganizer}},
      {"Canon", true, false, {A::reconnectCamera, A::restartLiveView}},
      {"canon", false, true, {A::reconnectCamera, A::openMirror, A::restartLiveView, A::liveViewBug}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, server '%2'").arg(c.source, c.server).toStdString());
    // A new directory per case keeps the settings of one row from leaking into the next.
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    test::InMemorySecureStore keyring;
    AppSettings settings(defaults, keyring);
    defaults.setValue(QStringLiteral("enableArduinoPower"), c.arduino);
    MonitoringConfig monitoring;
    monitoring.isEnabled = c.monitoring;
    monitoring.ntfyServerURL = QString::fromLatin1(c.server);
    settings.setMonitoringConfig(monitoring);
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.photoSource = QString::fromLatin1(c.source); });
    // QList equality includes the order, so this also fixes the order of the available actions.
    EXPECT_EQ(availableRecoveryActions(settings, defaults), c.actions);

    // Hidden actions are stored by raw name. A name that matches no action must be ignored and
    // leave the remaining actions in place.
    settings.updateActiveEvent([](BoothEvent& e) {
      e.config.recoveryMenu.hiddenActions = {QStringLiteral("reconnectCamera"), QStringLiteral("noSuchAction")};
    });
    QList<A> visible = c.actions;
    // The expected list is the available one without the hidden action, in unchanged order.
    visible.removeAll(A::reconnectCamera);
    EXPECT_EQ(visibleRecoveryActions(settings, defaults), visible);
  }
}

TEST(RecoveryMenuActionTest, LabelsSymbolsTintsAndScenarios) {
  EXPECT_EQ(displayName(A::reconnectCamera), QStringLiteral("Reconnecter la caméra"));
  EXPECT_EQ(displayName(A::rebootCamera), QStringLiteral("Éteindre et rallumer l'appareil photo"));
  EXPECT_EQ(displayName(A::liveViewBug), QStringLiteral("Bug d'affichage LivePreview"));
  EXPECT_EQ(icon(A::alertOrganizer), QStringLiteral("bell.badge.fill"));
  EXPECT_EQ(tint(A::cameraStuck), QStringLiteral("red"));
  // The two enums use different names for the same operation, so the mapping can't rely on equal
  // spelling.
  EXPECT_EQ(scenario(A::rebootCamera), RecoveryScenario::rebootAPN);
  // An action without a scenario is run as a short one, with a menu report in place of a scenario
  // report.
  EXPECT_EQ(scenario(A::openMirror), std::nullopt);
  EXPECT_EQ(recoveryMenuActionFromRawValue(QStringLiteral("liveViewBug")), A::liveViewBug);
  EXPECT_EQ(recoveryScenarioFromCaseName(QStringLiteral("rebootAPN")), RecoveryScenario::rebootAPN);
  // The lookup accepts enumerator names; descriptive text gives an empty result.
  EXPECT_EQ(recoveryScenarioFromCaseName(QStringLiteral("Reboot complet de l'appareil")), std::nullopt);
}

// The menu's actions run by the recovery manager, with every device call,
// post and report recorded in order.
class RecoveryMenuRunTest : public ::testing::Test {
 protected:
  // The observers append to the recorder's own list, so posts and device calls can be compared as
  // one sequence.
  RecoveryMenuRunTest() {
    for (const char* name : {"cameraShouldWake", "liveViewShouldRestart"}) {
      const QString text = QString::fromLatin1(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) { recording.calls << text; });
    }
    settings.updateActiveEvent([](BoothEvent& e) { e.name = QStringLiteral("Gala"); });
  }
  // Reads the folder form of the name from the settings, so the expectations don't depend on how
  // "Gala" is converted.
  QString eventName() const { return settings.activeEvent().safeFolderName(); }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::RecordingRecovery recording{scheduler, notifications, [this] { return settings.activeEvent(); }};
  // Both references are bound to parts of recording and therefore have to be declared after it.
  QStringList& calls = recording.calls;
  RecoveryManager& recovery = recording.manager;
};

TEST_F(RecoveryMenuRunTest, ShortActionsShowTheirMessageForThreeSeconds) {
  struct Case {
    A action;
    QStringList calls;
    const char* message;
  };
  const QString event = eventName();
  // The first three rows leave a menu report after their call or post. The alert leaves its own
  // call and no report besides.
  const Case cases[] = {
      {A::reconnectCamera, {"detectCanon", "reportAction Reconnecter la caméra " + event},
       "Recherche de l'appareil photo..."},
      {A::openMirror, {"cameraShouldWake", "reportAction Ouvrir le miroir " + event}, "Ouverture du miroir..."},
      {A::restartLiveView, {"liveViewShouldRestart", "reportAction Relancer le Live View " + event},
       "Rechargement du Live Preview..."},
      {A::alertOrganizer, {"alertOrganizer " + event}, "L'organisateur a été prévenu."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(rawValue(c.action).toStdString());
    calls.clear();
    recovery.runMenuAction(c.action);
    // No virtual time has passed since the call, so the action and its report must both happen
    // inside runMenuAction().
    EXPECT_EQ(calls, c.calls);
    EXPECT_TRUE(recovery.isRecovering());
    EXPECT_EQ(recovery.currentMessage(), QString::fromUtf8(c.message));
    EXPECT_DOUBLE_EQ(recovery.progress(), 1.0);
    // Stops one millisecond short of the end, at 2999 of 3000 ms, where a second tap must still be
    // refused. The last step below then has to release the manager.
    scheduler.advance(RecoveryManager::resultShownFor - Scheduler::Duration(1));
    recovery.runMenuAction(c.action);
    EXPECT_EQ(calls, c.calls) << "a second tap while the result shows does nothing";
    scheduler.advance(Scheduler::Duration(1));
    EXPECT_FALSE(recovery.isRecovering());
    EXPECT_EQ(recovery.currentMessage(), QString::fromUtf8(c.message)) << "the text stays after the display ends";
  }
}

// "canon" and "sony" have their own search. Other values fall back to the webcam with the stored
// identifier, and an empty identifier is passed on as it is.
TEST_F(RecoveryMenuRunTest, ReconnectionAsksTheCameraOfTheEventsSource) {
  struct Case {
    const char* source;
    const char* webcamId;
    const char* call;
  };
  const Case cases[] = {
      {"canon", "cam-1", "detectCanon"},
      {"sony", "cam-1", "detectSony"},
      {"webcam", "", "webcam '' forced"},
      {"Canon", "cam-7", "webcam 'cam-7' forced"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    calls.clear();
    settings.updateActiveEvent([&](BoothEvent& e) {
      e.config.photoSource = QString::fromLatin1(c.source);
      e.config.photoWebcamID = QString::fromLatin1(c.webcamId);
    });
    recovery.runMenuAction(A::reconnectCamera);
    // The list also holds the menu report, so just the first entry is compared. value(0) gives an
    // empty string when nothing was recorded, which fails the comparison instead of reading out of
    // range.
    EXPECT_EQ(calls.value(0), QString::fromLatin1(c.call));
    // Lets the display end; otherwise the manager would still be busy and refuse the next row's
    // action.
    scheduler.advance(RecoveryManager::resultShownFor);
  }
}

// The camera here never lost its session, so the wait passes at once: 17 s in all.
TEST_F(RecoveryMenuRunTest, APowerCycleActionReportsTheScenarioOutcomeAtItsEnd) {
  recovery.runMenuAction(A::rebootCamera);
  EXPECT_EQ(recovery.currentMessage(), QStringLiteral("Extinction de l'appareil photo via Arduino..."));
  scheduler.advance(Scheduler::Duration(8'000));
  // The first two entries are the power orders. The first check, at 8 s, already finds the camera,
  // so the mirror post comes in the same instant as the search.
  EXPECT_EQ(calls.mid(2), (QStringList{"detectCanon", "cameraShouldWake"})) << "no half-second pause";
  // The mirror takes 5 s and the live view 1 s, which puts the outcome at 14 s. This stops one
  // millisecond before it.
  scheduler.advance(Scheduler::Duration(6'000 - 1));
  // The filter would match "reportAction" as well, so an empty result rules out both kinds of
  // report.
  EXPECT_TRUE(calls.filter(QStringLiteral("report")).isEmpty()) << "no menu report for a scenario";
  scheduler.advance(Scheduler::Duration(1));
  EXPECT_EQ(calls.last(), QStringLiteral("report Éteindre et rallumer l'appareil photo 1 ") + eventName());
  EXPECT_EQ(calls.filter(QStringLiteral("report")).size(), 1);
  // The display runs from 14 s to 17 s, and the manager has to stay busy up to its last
  // millisecond.
  scheduler.advance(RecoveryManager::resultShownFor - Scheduler::Duration(1));
  EXPECT_TRUE(recovery.isRecovering());
  scheduler.advance(Scheduler::Duration(1));
  EXPECT_FALSE(recovery.isRecovering());
}

}  // namespace
}  // namespace lumora
