#include "supervision/RecoveryMenuAction.h"
#include "support/InMemorySecureStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using A = RecoveryMenuAction;

TEST(RecoveryMenuActionTest, AvailableActionsByCameraSourcePowerControlAndMonitoring) {
  struct Case {
    const char* source;
    bool arduino;
    bool monitoring;
    QList<A> actions;
  };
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    test::InMemorySecureStore keyring;
    AppSettings settings(defaults, keyring);
    defaults.setValue(QStringLiteral("enableArduinoPower"), c.arduino);
    MonitoringConfig monitoring;
    monitoring.isEnabled = c.monitoring;
    monitoring.ntfyServerURL = QStringLiteral("https://ntfy.example");
    settings.setMonitoringConfig(monitoring);
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.photoSource = QString::fromLatin1(c.source); });
    EXPECT_EQ(availableRecoveryActions(settings, defaults), c.actions);

    settings.updateActiveEvent([](BoothEvent& e) {
      e.config.recoveryMenu.hiddenActions = {QStringLiteral("reconnectCamera"), QStringLiteral("noSuchAction")};
    });
    QList<A> visible = c.actions;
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
  EXPECT_EQ(scenario(A::rebootCamera), RecoveryScenario::rebootAPN);
  EXPECT_EQ(scenario(A::openMirror), std::nullopt);
  EXPECT_EQ(recoveryMenuActionFromRawValue(QStringLiteral("liveViewBug")), A::liveViewBug);
  EXPECT_EQ(recoveryScenarioFromCaseName(QStringLiteral("rebootAPN")), RecoveryScenario::rebootAPN);
  EXPECT_EQ(recoveryScenarioFromCaseName(QStringLiteral("Reboot complet de l'appareil")), std::nullopt);
}

}  // namespace
}  // namespace lumora
