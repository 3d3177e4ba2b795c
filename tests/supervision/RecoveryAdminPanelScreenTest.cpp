/*
 * Drives the recovery section of the admin panel through real QML, from the grid of scenario
 * buttons to the progress box and back. SetUp hands the fixture's objects to the QML side before
 * the test loads AdminView.qml. The test then captures the screen twice per window size: once
 * idle, and once after a finger tap has started a scenario. The recovery moves on when the test
 * advances the virtual scheduler, while the view lays out and animates in real time, so both
 * clocks matter here.
 */
#include "QmlInstances.h"
#include "admin/AdminPanelModel.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/backend/BackendClient.h"
#include "editor/TemplateEditorScreenModel.h"
#include "settings/HardwareControllerKeys.h"
#include "support/AdminSectionScreen.h"
#include "support/DiagnosticsRig.h"
#include "support/IdleWatchdogCard.h"
#include "support/InMemorySecureStore.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The part after the colon matches an enumerator of RecoveryScenario. The grid test also compares
// the positions of the first three buttons.
const char* const scenarioButtons[] = {"recoveryScenario:blackLivePreview", "recoveryScenario:cameraStuck",
                                       "recoveryScenario:rebootAPN", "recoveryScenario:bugLivePreview"};

// The recovery panel where the admin panel shows it, over a real recovery
// manager in virtual time whose devices are recorded.
class RecoveryAdminPanelScreenTest : public ::testing::Test {
 protected:
  // These are plain pointers to fixture members, so they have to be set again for each test: the
  // objects of the previous fixture are gone by then.
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::templateEditor = &editor;
    QmlInstances::recovery = &recording.manager;
    QmlInstances::adminPanel = &panel;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::watchdogCard = &watchdog.card;
    diagnostics.expose();
    // The recovery centre shows with the hardware controller; before the admin
    // code, the panel shows the diagnostics alone.
    defaults.setValue(enableArduinoPowerKey, true);
    router.setIsAdmin(false);
  }

  // Serves both the idle grid and the return after a run, hence the check that the progress box is
  // hidden. The EXPECT in the loop lets the remaining buttons be checked after one has failed, and
  // the streamed name tells which one it was.
  static void expectGrid(QQuickItem* root) {
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("recoveryPanelText"))));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("recoveryScenarioGrid"))));
    EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("recoveryProgressBox"))));
    for (const char* button : scenarioButtons) {
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(button)))) << button;
    }
  }

  QTemporaryDir dir;
  // Members are built from top to bottom and destroyed in reverse. The settings file lies in dir,
  // settings needs defaults and keyring, and the models need settings, so moving one of them up
  // would hand it an object that isn't built yet.
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  TemplateEditorScreenModel editor{settings, defaults};
  AppRouter router{defaults, settings};
  AdminPanelModel panel{router, defaults, {}};
  // The panel's account deletion sheet stays closed here.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
  test::IdleWatchdogCard watchdog;
  test::DiagnosticsRig diagnostics{settings, defaults};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  // The callable asks settings for the active event at each call instead of holding a copy made at
  // construction.
  test::RecordingRecovery recording{scheduler, notifications, [this] { return settings.activeEvent(); }};
};

TEST_F(RecoveryAdminPanelScreenTest, TheGridStartsAScenarioWhoseProgressTakesItsPlaceUntilTheEnd) {
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    // Gives each size its own image name and trace label: 1280 by 800 yields "-1280x800" and so
    // the image "admin-recovery-grid-1280x800".
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    // The recorder lives through the three sizes. Without this reset, the second pass would still
    // hold the first run's calls and the comparison with a lone powerOff would fail.
    recording.calls.clear();
    // Keeps the connection check failing, so the tapped scenario waits out its whole limit instead
    // of going on to the mirror.
    recording.cameraConnected = false;

    test::ScreenOptions grid;
    grid.size = size;
    grid.afterLoad = [](QQuickView& view) {
      test::settle(view, 700ms);  // the first layouts
      ASSERT_TRUE(test::scrollAdminSectionTo(view, "recoveryAdminPanel"));
    };
    grid.inspect = [](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      expectGrid(root);
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryPanelText")),
                QStringLiteral("Utilisez ces actions pour résoudre automatiquement les problèmes matériels ou "
                               "logiciels rencontrés par la borne."));
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryScenarioTitle:blackLivePreview")),
                QStringLiteral("Écran noir : redémarrer l'appareil photo"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryScenarioTitle:cameraStuck")),
                QStringLiteral("Aucune photo : redémarrer l'appareil photo"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryScenarioTitle:rebootAPN")),
                QStringLiteral("Éteindre et rallumer l'appareil photo"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryScenarioTitle:bugLivePreview")),
                QStringLiteral("Bug d'affichage LivePreview"));
      // Two columns: the second button sits beside the first, the third below it.
      QQuickItem* first = test::findItem(root, QStringLiteral("recoveryScenario:blackLivePreview"));
      QQuickItem* second = test::findItem(root, QStringLiteral("recoveryScenario:cameraStuck"));
      QQuickItem* third = test::findItem(root, QStringLiteral("recoveryScenario:rebootAPN"));
      EXPECT_DOUBLE_EQ(test::sceneCentre(first).y(), test::sceneCentre(second).y());
      EXPECT_GT(test::sceneCentre(third).y(), test::sceneCentre(first).y());
      // Equal widths rule out a row in which the longer title takes more room than its neighbour.
      EXPECT_DOUBLE_EQ(first->width(), second->width());
    };
    const test::ScreenShot idle = test::captureScreen(QStringLiteral("admin/AdminView.qml"),
                                                      QStringLiteral("admin-recovery-grid") + suffix, grid);
    EXPECT_EQ(test::screenWarnings(idle), QStringList{});

    // The second capture loads AdminView.qml again, so the settling and scrolling are repeated
    // before the tap.
    test::ScreenOptions running;
    running.size = size;
    running.afterLoad = [this](QQuickView& view) {
      test::settle(view, 700ms);
      ASSERT_TRUE(test::scrollAdminSectionTo(view, "recoveryAdminPanel"));
      // A failed ASSERT leaves the lambda alone, not the test. Here it keeps the scheduler from
      // advancing a scenario that was never started.
      ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("recoveryScenario:rebootAPN")));
      // The order goes out on the tap itself: no virtual time has passed yet, so a delayed first
      // step would leave this list empty.
      EXPECT_EQ(recording.calls, QStringList{QStringLiteral("powerOff")});
      scheduler.advance(8s);  // half-way: the power cycle done, the camera awaited
    };
    running.inspect = [this](QQuickView& view, const QImage&) {
      QQuickItem* root = view.rootObject();
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("recoveryProgressBox"))));
      EXPECT_FALSE(test::isShown(test::findItem(root, QStringLiteral("recoveryScenarioGrid"))));
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryProgressMessage")),
                QStringLiteral("Vérification de la connexion (attente max 10s)..."));
      const QQuickItem* bar = test::findItem(root, QStringLiteral("recoveryProgressBar"));
      // Progress stands at 0.5 here, so the fill should cover half the bar: 200 of 400 pixels, for
      // example, with one pixel of tolerance.
      const QQuickItem* fill = test::findItem(root, QStringLiteral("recoveryProgressFill"));
      // The fill glides to its width; on a busy machine it may still be on its way.
      // When it never gets there, the check below says where it stands.
      static_cast<void>(QTest::qWaitFor([&] { return std::abs(fill->width() - bar->width() / 2) <= 1.0; }, 3000));
      EXPECT_NEAR(fill->width(), bar->width() / 2, 1.0);

      // This reaches 18 s of virtual time. The first check came at 8 s and the twentieth at 17.5
      // s; the wait gives up half a second later.
      scheduler.advance(10s);  // the camera never came back
      EXPECT_EQ(test::textOf(root, QStringLiteral("recoveryProgressMessage")),
                QStringLiteral("❌ Échec de la récupération."));
      EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("recoveryProgressBox"))));
      // The failure stays on screen for 3 s, so the grid is back at 21 s.
      scheduler.advance(3s);
      expectGrid(root);
    };
    const test::ScreenShot busy = test::captureScreen(QStringLiteral("admin/AdminView.qml"),
                                                      QStringLiteral("admin-recovery-progress") + suffix, running);
    EXPECT_EQ(test::screenWarnings(busy), QStringList{});
    // The 0 is the success flag and the event's folder name follows it. Being the last call, the
    // report also shows that no device order came after the failure.
    EXPECT_EQ(recording.calls.last(), QStringLiteral("report Éteindre et rallumer l'appareil photo 0 ") +
                                          settings.activeEvent().safeFolderName());
  }
}

}  // namespace
}  // namespace lumora
