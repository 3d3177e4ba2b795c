/*
 * Shows the health dashboard inside the admin panel at each window size and checks what a person
 * would see and touch. The fixture joins the diagnostics rig to the panel's own settings, defaults
 * and sign-in, so a change made in a test reaches the screen through the model. Each call to
 * show() takes one function that acts on the view and one that checks the result. Settings a test
 * needs are written before show(), and state that a tap changes is put back before the next size.
 */
#include "settings/HardwareControllerKeys.h"
#include "support/AdminSectionScreen.h"
#include "support/DiagnosticsRig.h"
#include "support/IdleWatchdogCard.h"

namespace lumora::test {
namespace {

const QString dashboard = QStringLiteral("Tableau de Bord & Santé");

// The alert lies on the window's overlay, above the panel.
QQuickItem* overlayItem(QQuickItem* root, const char* name) {
  return findItem(root->window()->contentItem(), QString::fromLatin1(name));
}

// The health dashboard in the admin panel, with the simulated cameras and
// fixed kernel figures, tapped as a finger does.
class AdminSystemDiagnosticSettingsScreenTest : public AdminSectionScreen {
 protected:
  // The watchdog card and the diagnostics are made available before a test shows the screen that
  // uses them. The wait runs in real time until the simulated Canon is connected, because the
  // tests expect a ready camera; if it fails, the test body does not run.
  void SetUp() override {
    AdminSectionScreen::SetUp();
    QmlInstances::watchdogCard = &watchdog.card;
    diagnostics.expose();
    ASSERT_TRUE(QTest::qWaitFor([&] { return diagnostics.canon.cameraConnected(); }, 15000));
  }

  // The QML side is given the address of this object's card, so it is a member and lives as long
  // as the test.
  IdleWatchdogCard watchdog;
  // Built on the same settings, defaults and sign-in as the panel, so signing in as a guest or
  // choosing a printer in a test is seen by the dashboard.
  DiagnosticsRig diagnostics{settings, defaults, &auth};
};

// A guest booth has no account to sign in again: the cloud row says it is
// used without one, in grey, never the red call for a new sign-in.
TEST_F(AdminSystemDiagnosticSettingsScreenTest, AGuestBoothsCloudRowSaysWithoutAccount) {
  auth.loginAsGuest();
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(dashboard, size, QStringLiteral("admin-diagnostics-guest"), {}, [&](QQuickItem* root) {
      QQuickItem* row = findItem(root, QStringLiteral("cloudRow"));
      ASSERT_TRUE(row);
      EXPECT_EQ(textOf(row, QStringLiteral("diagnosticValue")), QStringLiteral("Sans compte (mode invité)"));
      // The colour is checked as well as the words, since a red text would still call for action.
      EXPECT_EQ(findItem(row, QStringLiteral("diagnosticValue"))->property("color").value<QColor>(),
                QColor(QStringLiteral("#9a9aa6")))
          << "grey: nothing is wrong";
    });
  }
}

TEST_F(AdminSystemDiagnosticSettingsScreenTest, WithoutTheControllerTheDashboardShowsFiveCardsAndTheWatchdog) {
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The tap below toggles the switch and the event outlives each window. Without this reset the
    // second size would start with the switch on, and the tap would turn it off.
    settings.updateActiveEvent([](BoothEvent& event) { event.config.enableScheduledShutdown = false; });
    show(dashboard, size, QStringLiteral("admin-diagnostics"),
         [](QQuickView& view) {
           // No printer is configured, so the tile is disabled and the tap should do nothing. The
           // check that no alert is shown proves it, after a wait long enough for a refusal to
           // appear.
           ASSERT_TRUE(tap(view, "testPageTile:10x15"));
           QTest::qWait(500);  // a page the print engine refused would have answered by now
           ASSERT_TRUE(tap(view, "scheduledShutdownSwitch"));
         },
         [&](QQuickItem* root) {
           // The time picker is in this list because the tap has turned the shutdown switch on.
           for (const char* card : {"performanceCard", "systemCloudCard", "hardwareCard", "testToolsCard",
                                    "scheduledShutdownCard", "watchdogCard", "shutdownTimePicker"})
             EXPECT_TRUE(shownItem(root, card)) << card;
           // These two cards belong to the hardware controller, whose switch is not set in this
           // test.
           for (const char* hidden : {"recoveryCentreCard", "recoveryAdminPanel"})
             EXPECT_FALSE(shownItem(root, hidden)) << hidden;
           EXPECT_FALSE(isShown(overlayItem(root, "systemInfoMessage")));
           EXPECT_TRUE(settings.activeEvent().config.enableScheduledShutdown) << "the switch wrote the event";
           EXPECT_EQ(textOf(root, QStringLiteral("cpuValue")), QStringLiteral("12.3 %"));
           EXPECT_EQ(textOf(root, QStringLiteral("ramValue")), QStringLiteral("7.3 / 16 Go"));
           EXPECT_EQ(textOf(root, QStringLiteral("freeDiskSpace")), QStringLiteral("152.3 Go"));
           EXPECT_EQ(textOf(findItem(root, QStringLiteral("cameraRow")), QStringLiteral("diagnosticValue")),
                     QStringLiteral("Connecté (Canon)"));
           EXPECT_EQ(textOf(findItem(root, QStringLiteral("printerRow:10x15")), QStringLiteral("diagnosticValue")),
                     QStringLiteral("Non configurée"));
           EXPECT_FALSE(findItem(root, QStringLiteral("testPageTile:10x15"))->isEnabled());
           EXPECT_EQ(textOf(root, QStringLiteral("watchdogStatus")),
                     QStringLiteral("Non installé — l'app ne redémarre pas en cas de crash"));
           // With no watchdog installed the card offers to install it and has no log to show.
           EXPECT_TRUE(shownItem(root, "installWatchdogButton"));
           EXPECT_FALSE(shownItem(root, "watchdogLog"));
         });
  }
}

// The widest reading stands beside its bar at every size, portrait included.
TEST_F(AdminSystemDiagnosticSettingsScreenTest, AFullProcessorStandsBesideItsBar) {
  // All 1000 counted ticks are busy, which gives 100.0 %, the longest text the figure can take. It
  // is written before the dashboard is shown, so the first sample already reads it.
  diagnostics.write(QStringLiteral("stat"), "cpu  1000 0 0 0 0 0 0 0\n");
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    show(dashboard, size, QStringLiteral("admin-diagnostics-cpu-full"), {}, [&](QQuickItem* root) {
      QQuickItem* value = findItem(root, QStringLiteral("cpuValue"));
      QQuickItem* bar = findItem(root, QStringLiteral("cpuBar"));
      ASSERT_TRUE(value && bar);
      EXPECT_EQ(value->property("text").toString(), QStringLiteral("100.0 %"));
      // Both edges are mapped to scene coordinates, because the bar and the figure may have
      // different parents.
      const qreal barRight = bar->mapToScene(QPointF(bar->width(), 0)).x();
      const qreal inkWidth = value->property("contentWidth").toReal();
      // The figure is taken as right-aligned, so its ink starts where the item's width less the
      // text's width ends. In an item 80 wide with 60 of text, the ink begins 20 from the left,
      // and the bar may reach that far into the item.
      const qreal textLeft = value->mapToScene(QPointF(value->width() - inkWidth, 0)).x();
      EXPECT_LE(barRight, textLeft) << "the bar ends before the figure begins";
      // The right end is checked too, so that the figure is not pushed out of the window to make
      // room for the bar.
      EXPECT_LE(value->mapToScene(QPointF(value->width(), 0)).x(), root->width());
    });
  }
}

TEST_F(AdminSystemDiagnosticSettingsScreenTest, WithTheControllerTheRecoveryCentreShowsAndATestAnswersInTheAlert) {
  // The controller cards follow this switch in the user defaults, so it is set before the first
  // window is shown.
  defaults.setValue(enableArduinoPowerKey, true);
  settings.updateActiveEvent([](BoothEvent& event) {
    // One printer is named and the other left unset, so that the 10x15 row shows a name and its
    // tile can be used. No page is printed here.
    event.config.printer10x15 = QStringLiteral("DNP DS620");
    event.config.printer5x15 = QStringLiteral("Aucune");
  });
  for (const QSize size : adminWindowSizes) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    // The shot of the previous size is over, as the capture's own safety timer would say.
    diagnostics.canon.setIsTakingPhoto(false);
    show(dashboard, size, QStringLiteral("admin-diagnostics-controller-alert"),
         [](QQuickView& view) { ASSERT_TRUE(tap(view, "testPhotoTile")); },
         [&](QQuickItem* root) {
           for (const char* item : {"recoveryCentreCard", "recoveryAdminPanel"})
             EXPECT_TRUE(shownItem(root, item)) << item;
           // The alert is looked up from the window and not from the panel's root, since it is
           // drawn on the overlay above the panel.
           ASSERT_TRUE(isShown(overlayItem(root, "systemInfoMessage")));
           EXPECT_EQ(overlayItem(root, "systemInfoMessage")->property("text").toString(),
                     QStringLiteral("📸 Commande de capture envoyée."));
           EXPECT_TRUE(isTouchable(overlayItem(root, "systemInfoOk")));
           EXPECT_EQ(textOf(findItem(root, QStringLiteral("printerRow:10x15")), QStringLiteral("diagnosticValue")),
                     QStringLiteral("DNP DS620"));
           EXPECT_TRUE(findItem(root, QStringLiteral("testPageTile:10x15"))->isEnabled());
         });
  }

  // The last size of the loop also left a shot under way, and the next tap needs a camera that is
  // free.
  diagnostics.canon.setIsTakingPhoto(false);
  show(dashboard, QSize(1280, 800), QStringLiteral("admin-diagnostics-alert-dismissed"),
       [](QQuickView& view) {
         ASSERT_TRUE(tap(view, "testPhotoTile"));
         QQuickItem* ok = findItem(view.contentItem(), QStringLiteral("systemInfoOk"));
         // The button can be found before it is visible, so the test waits for it to show. A tap
         // during the entrance could land while the button is still moving.
         ASSERT_TRUE(QTest::qWaitFor([&] { return isShown(ok); }, 3000));
         QTest::qWait(300);  // the pop-up's entrance
         fingerTap(view, sceneCentre(ok));
       },
       [&](QQuickItem* root) {
         // Both ends are checked: the model has dropped the alert, and the pop-up has left the
         // screen.
         EXPECT_FALSE(diagnostics.model.showAlert());
         EXPECT_FALSE(isShown(overlayItem(root, "systemInfoMessage")));
       });
}

}  // namespace
}  // namespace lumora::test
