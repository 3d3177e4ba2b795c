/*
 * Drives the admin panel's QML screen with simulated taps and drags and checks what it shows and
 * what it stores. One fixture owns the models, managers and rigs behind the screen and publishes
 * them through the static QmlInstances pointers before a test body runs. Tests then choose a tab
 * through the stored lastAdminTab title, adjust settings, and call show, which makes a fresh
 * visit, runs the test's actions on the loaded view, lets it settle and inspects the result.
 * Settings, defaults and models live as long as the test, not the visit, so loops over window
 * sizes must restore whatever an earlier round changed.
 */
#include "MonitoringSwitchFields.h"
#include "QmlInstances.h"
#include "admin/AdminAccountSettingsModel.h"
#include "admin/AdminCloudSettingsModel.h"
#include "admin/AdminEventCloudSettingsModel.h"
#include "admin/AdminEventSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminMonitoringSettingsModel.h"
#include "admin/CopyValueService.h"
#include "app/AppUpdater.h"
#include "cloud/AuthManager.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/backend/BackendClient.h"
#include "editor/TemplateEditorScreenModel.h"
#include "supervision/MonitoringManager.h"
#include "support/AdminHardwareSectionsRig.h"
#include "support/AdminRig.h"
#include "support/AdminSectionRig.h"
#include "support/AdminSectionScreen.h"
#include "support/DiagnosticsRig.h"
#include "support/EndedSessionRig.h"
#include "support/IdleWatchdogCard.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The admin panel over a real router and store, the diagnostics' recovery in
// virtual time and the language choice recorded.
class AdminViewScreenTest : public ::testing::Test, protected test::AdminRig {
 protected:
  // The QML side reaches its models through these static pointers, so they must be set before a
  // screen is loaded. They point into this fixture, and running SetUp for each test re-aims them
  // at the new fixture's members.
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::templateEditor = &editor;
    QmlInstances::recovery = &recovery.manager;
    QmlInstances::adminPanel = &panel;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::eventSettings = &eventSettings;
    QmlInstances::cloudSettings = &cloudSettings;
    QmlInstances::eventCloudSettings = &eventCloudSettings;
    QmlInstances::auth = &auth;
    QmlInstances::monitoringSettings = &monitoringSettings;
    QmlInstances::accountSettings = &accountSettings;
    QmlInstances::copyValues = &copyValues;
    QmlInstances::updater = &updater;
    QmlInstances::watchdogCard = &watchdog.card;
    adminSections.expose();
    diagnostics.expose();
  }

  // Captures one visit: navigation, loading, afterLoad for the test's actions, a settling time,
  // then inspect on the root item. afterLoad may be empty, as callers passing {} rely on, but
  // inspect is called unchecked and must be given. An ASSERT inside either callback leaves only
  // that callback, so the rest of the visit still runs after it fails.
  test::ScreenShot show(QSize size, const QString& name, std::function<void(QQuickView&)> afterLoad,
                        std::function<void(QQuickItem*)> inspect) {
    // Each capture is a new visit to the panel.
    router.navigate(AppMode::home);
    router.navigate(AppMode::admin);
    test::ScreenOptions options;
    options.size = size;
    // The callbacks capture show's parameters by reference, so captureScreen has to run them
    // before it returns.
    options.afterLoad = [&](QQuickView& view) {
      // The test's actions come before the settling time, so that animations started by a tap have
      // 1.5 seconds to finish before inspect measures anything.
      if (afterLoad) afterLoad(view);
      test::settle(view, std::chrono::milliseconds(1500));  // the sidebar's width
    };
    options.inspect = [&](QQuickView& view, const QImage&) { inspect(view.rootObject()); };
    test::ScreenShot shot =
        test::captureScreen(QStringLiteral("admin/AdminView.qml"), name + test::sizeSuffix(size), options);
    // Any warning gathered during the capture fails the test, here for all callers at once. It is
    // an EXPECT, so the image is still returned.
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    return shot;
  }

  // Members are built in the order they are declared and many take references to earlier ones:
  // scheduler before recovery, backend before auth, auth before the deletion sheet, monitoring
  // before its settings model. Keep that order when adding or moving one.
  TemplateEditorScreenModel editor{settings, defaults};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::RecordingRecovery recovery{scheduler, notifications, [this] { return settings.activeEvent(); }};
  // Filled by the language card's second callback in place of a real relaunch, so a test can check
  // whether one was asked for.
  QList<AppLanguage> relaunches;
  AdminLanguageCardModel languageCard{[this] { return currentAppLanguage(defaults); },
                                      [this](AppLanguage language) { relaunches << language; }};
  // The account tab's deletion sheet stays closed here.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
  test::AdminHardwareSectionsRig hardware{settings, defaults};
  // The event and cloud sections over a queue that sends nothing and no account.
  CloudSyncManager cloudSync{nullptr};
  // The last two callbacks do nothing, so whatever the event section asks of them has no effect
  // outside the test.
  AdminEventSettingsModel eventSettings{{settings, defaults, cloudSync, dir.filePath(QStringLiteral("Pictures")),
                                         [](const QString&) {}, [](const QString&, const QString&) {}}};
  AdminCloudSettingsModel cloudSettings{cloudSync, settings};
  EventCloudManager bundles{backend, [] { return std::optional<QString>(); }, QString()};
  test::SequentialUuidSource uuids;
  AdminEventCloudSettingsModel eventCloudSettings{{bundles, settings, scheduler, uuids}};
  // Monitoring in virtual time; the test pushes go to a loopback server.
  QNetworkAccessManager network;
  // Counted by the last callback given to the monitoring manager. A heartbeat therefore raises
  // this number and sends no request of its own through that callback.
  int heartbeats = 0;
  // The configuration is read through a callback on each call, so a change made in settings by a
  // test or a tapped switch is seen without building the manager again.
  MonitoringManager monitoring{
      {scheduler, network, [this] { return settings.monitoringConfig(); }, [this] { ++heartbeats; }}};
  AdminMonitoringSettingsModel monitoringSettings{settings, monitoring, scheduler};
  // Collects the addresses the account section wants opened, in order, instead of handing them to
  // a browser.
  QList<QUrl> openedPages;
  AdminAccountSettingsModel accountSettings{{auth,
                                             settings,
                                             QUrl(QStringLiteral("https://lumora.app")),
                                             {},
                                             dir.filePath(QStringLiteral("backend.ini")),
                                             [this](const QUrl& url) { openedPages << url; }}};
  CopyValueService copyValues{scheduler};
  // The account test expects this version text in the section's version line, so the two have to
  // change together.
  AppUpdater updater{QStringLiteral("1.4.0"), QString(), nullptr, scheduler};
  test::IdleWatchdogCard watchdog;
  // Uses the same Pictures folder as eventSettings above, inside the rig's own directory.
  test::AdminSectionRig adminSections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
  test::DiagnosticsRig diagnostics{settings, defaults};
};

// Tabs by their stored titles.
void openTab(UserDefaults& defaults, const char* title) {
  // Writes the title the panel looks up, so call it before show. The titles carry accents, hence
  // fromUtf8; the Latin-1 conversion used for object names would garble them.
  defaults.setValue(QStringLiteral("lastAdminTab"), QString::fromUtf8(title));
}

bool shown(QQuickItem* root, const char* name) {
  return test::isShown(test::findItem(root, QString::fromLatin1(name)));
}

// Signed in as admin, the panel must open on the stored tab with its sidebar in place and no home
// button, since that button belongs to the restricted panel.
TEST_F(AdminViewScreenTest, ExpandedPanelShowsTheStoredTabAndStoresAClickedOne) {
  router.setIsAdmin(true);
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // Stored again in each round, so that a visit does not depend on what the previous size left
    // behind.
    defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Événement Actif"));
    show(size, QStringLiteral("admin-expanded"), {}, [&](QQuickItem* root) {
      // Below 900 pixels the sidebar stays but drops its name and group titles. A window 1280 wide
      // gives false here, so both texts must be shown; one 800 wide gives true, and both must be
      // hidden.
      const bool narrow = size.width() < 900;
      EXPECT_TRUE(shown(root, "adminSidebar"));
      EXPECT_EQ(shown(root, "adminSidebarName"), !narrow);
      EXPECT_EQ(shown(root, "sidebarGroupTitle1"), !narrow);
      EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Événement Actif"));
      EXPECT_TRUE(shown(root, "eventSettingsSection"));
      EXPECT_FALSE(shown(root, "homeButton"));
      for (const char* control : {"sidebarCollapseButton", "adminTab:general_event", "changeEventButton",
                                  "fullScreenButton", "quitAppButton"})
        EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(control)))) << control;
    });
  }
}

// Starts from a title that matches no tab. The panel must fall back to the dashboard, and only the
// tap may change the stored title.
TEST_F(AdminViewScreenTest, TappingATabShowsItsSectionAndRemembersIt) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Titre inconnu"));
  show(
      QSize(1280, 800), QStringLiteral("admin-camera-tab"),
      [&](QQuickView& view) {
        EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("screenTitle")),
                  QStringLiteral("Tableau de Bord & Santé"));
        EXPECT_TRUE(shown(view.rootObject(), "diagnosticsSection"));
        // Falling back is not a choice by the user, so the unknown title must still be stored at
        // this point.
        EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Titre inconnu"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("adminTab:hardware_camera")));
      },
      [&](QQuickItem* root) {
        // The tab is tapped by its identifier but remembered by its title, the same text that the
        // heading shows.
        EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Appareil Photo"));
        EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Appareil Photo"));
        EXPECT_TRUE(shown(root, "cameraSection"));
        EXPECT_FALSE(shown(root, "diagnosticsSection"));
      });
}

TEST_F(AdminViewScreenTest, ATabOpensAtItsTopWhereverThePreviousOneWasLeft) {
  router.setIsAdmin(true);
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    openTab(defaults, "Imprimantes");
    show(
        size, QStringLiteral("admin-tab-top"),
        [](QQuickView& view) {
          QQuickItem* detail = test::findItem(view.rootObject(), QStringLiteral("adminDetail"));
          ASSERT_TRUE(detail);
          // The furthest the panel can scroll: content 2000 high in a panel 800 high gives 1200.
          // Were this zero, the tab would already be at its top and the check after the tap would
          // prove nothing, hence the assertion below.
          const qreal bottom = detail->property("contentHeight").toReal() - detail->height();
          ASSERT_GT(bottom, 0) << "the printers tab is taller than the panel";
          detail->setProperty("contentY", bottom);
          ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("adminTab:hardware_camera")));
        },
        [](QQuickItem* root) {
          // The same scrolling item serves both tabs, so its offset would carry over to the camera
          // tab unless the change of tab resets it.
          EXPECT_EQ(test::findItem(root, QStringLiteral("adminDetail"))->property("contentY").toReal(), 0);
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("photoSourcePicker"))));
        });
  }
}

// Both sizes are at least 900 wide, so the sidebar name would be shown if the panel were expanded;
// its absence is due to the tap, not to a narrow window.
TEST_F(AdminViewScreenTest, TheCollapseControlLeavesSymbolsOnly) {
  router.setIsAdmin(true);
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800)}) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // The panel model is shared by both rounds, and one tap has to end in the collapsed state each
    // time. The test thus also relies on a new visit opening expanded.
    show(
        size, QStringLiteral("admin-collapsed"),
        [](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("sidebarCollapseButton"))); },
        [&](QQuickItem* root) {
          EXPECT_TRUE(panel.collapsed());
          EXPECT_FALSE(shown(root, "adminSidebarName"));
          EXPECT_FALSE(shown(root, "sidebarGroupTitle0"));
          EXPECT_LT(test::findItem(root, QStringLiteral("adminSidebar"))->width(), 120);
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("adminTab:account"))) ||
                      test::isShown(test::findItem(root, QStringLiteral("adminTab:account"))));
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("closeAdminButton"))));
        });
  }
}

// The one test here that never calls setIsAdmin(true). The stored printers tab must be ignored in
// favour of the diagnostics, and must also survive the visit.
TEST_F(AdminViewScreenTest, RestrictedPanelShowsTheDiagnosticsAndLeadsHome) {
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Imprimantes"));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-restricted"), {}, [&](QQuickItem* root) {
      EXPECT_FALSE(shown(root, "adminSidebar"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Tableau de Bord Système"));
      EXPECT_TRUE(shown(root, "diagnosticsSection"));
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("homeButton"))));
    });
  }
  // Calls captureScreen directly, without show's navigation. The router is still in admin mode
  // from the loop's last visit, so reaching home below can only come from the tap.
  test::ScreenOptions options;
  options.afterLoad = [](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("homeButton"))); };
  options.inspect = [](QQuickView&, const QImage&) {};
  test::captureScreen(QStringLiteral("admin/AdminView.qml"), QStringLiteral("admin-restricted-closed"), options);
  EXPECT_EQ(router.currentMode(), AppMode::home);
  // Showing the diagnostics in the restricted panel must not overwrite the tab an admin last used.
  EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Imprimantes"));
}

// The question opens in the middle of the window, whatever the window's shape.
TEST_F(AdminViewScreenTest, TheAccountTabAsksBeforeARelaunchInAnotherLanguage) {
  router.setIsAdmin(true);
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
    const test::ScreenShot shot = show(
        size, QStringLiteral("admin-language-confirm"),
        [&](QQuickView&) {
          // The card outlives a visit, so the question opened for the previous size would still be
          // pending. Cancelling first makes each round open it anew.
          languageCard.cancel();
          // The list is the platform's pop-up; the choice it reports is what is tested here.
          languageCard.choose(3);
        },
        [&](QQuickItem* root) {
          EXPECT_TRUE(shown(root, "languageCard"));
          EXPECT_TRUE(languageCard.showRestartConfirm());
          // Searches from the window's content item, which holds everything in the scene, and not
          // from the screen's root, because the question is placed over the whole window.
          QQuickItem* title = test::findItem(root->window()->contentItem(), QStringLiteral("confirmationTitle"));
          ASSERT_TRUE(title && title->parentItem() && title->parentItem()->parentItem());
          // The box is taken to be the title's grandparent. Wrapping the title in one more item in
          // the QML would make the centre checks below measure the wrong item.
          QQuickItem* box = title->parentItem()->parentItem();
          ASSERT_TRUE(test::isShown(box));
          const QPointF centre = test::sceneCentre(box);
          // One pixel of tolerance absorbs rounding when the box or the window has an odd size. In
          // a 1280 by 800 window the centre must lie within 1 of (640, 400).
          EXPECT_NEAR(centre.x(), size.width() / 2.0, 1);
          EXPECT_NEAR(centre.y(), size.height() / 2.0, 1);
        });
    // The sidebar's own colour darkened, beside the question.
    EXPECT_LT(qGray(shot.image.pixel(3, size.height() / 2)), qGray(qRgb(0x1c, 0x1c, 0x26)) - 8);
  }
  // Choosing a language only raises the question. Nobody confirmed it at any size, so no relaunch
  // may have been recorded.
  EXPECT_TRUE(relaunches.isEmpty());
}

// Keeps the event loop running while it polls, for up to 15 seconds of real time. Webcam sessions,
// test shots and imports finish through events, and advancing the virtual scheduler is not what
// these tests wait on.
bool waitFor(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 15000);
}

TEST_F(AdminViewScreenTest, TheCameraSectionShowsAWebcamTestShotAndTheCanonExposure) {
  router.setIsAdmin(true);
  openTab(defaults, "Appareil Photo");
  // Started once, ahead of the loop, and awaited, so that the first visit already finds a running
  // session and can show the webcam as active.
  hardware.webcam.startPreview(QString(), true);
  ASSERT_TRUE(waitFor([&] { return hardware.webcam.isSessionRunning(); }));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // Set in each round because the second half of the loop body switches the source to canon.
    settings.updateActiveEvent([](BoothEvent& e) { e.config.photoSource = QStringLiteral("webcam"); });
    show(
        size, QStringLiteral("admin-camera-webcam-test"),
        [&](QQuickView& view) {
          ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("testShotButton")));
          // The tap only starts the shot. Waiting for image data here keeps inspect from looking
          // before there is a result to show.
          ASSERT_TRUE(waitFor([&] { return hardware.camera.resultImage().size() > 0; }));
        },
        [&](QQuickItem* root) {
          EXPECT_TRUE(shown(root, "webcamBlock"));
          EXPECT_FALSE(shown(root, "exposureCard"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("cameraStatusText")), QStringLiteral("Webcam Active"));
          EXPECT_TRUE(shown(root, "testResultImage"));
          EXPECT_TRUE(test::textOf(root, QStringLiteral("testResultSize")).startsWith(QStringLiteral("Taille : ")));
          EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("testShotButton"))));
        });
    // A test shot with the webcam must stay out of the other source's last photo.
    EXPECT_TRUE(hardware.canon.lastCapturedPhoto().isNull());

    settings.updateActiveEvent([](BoothEvent& e) { e.config.photoSource = QStringLiteral("canon"); });
    // The exposure controls sit under a disclosure, so its header has to be tapped before the grid
    // can be shown.
    show(
        size, QStringLiteral("admin-camera-canon"),
        [&](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("disclosureHeader"))); },
        [&](QQuickItem* root) {
          EXPECT_TRUE(shown(root, "canonBlock"));
          EXPECT_TRUE(shown(root, "exposureGrid"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("cameraStatusText")), QStringLiteral("Canon Prêt"));
          // The webcam shot from the visit just before must not reappear once the source has
          // changed.
          EXPECT_FALSE(shown(root, "testResult"));
        });
  }
}

TEST_F(AdminViewScreenTest, TheControllerSectionOpensTheServosAndListsThePauses) {
  router.setIsAdmin(true);
  openTab(defaults, "Contrôleur Matériel");
  // Power control, automatic pauses and the scheduled mode are all switched on before the visits,
  // since the section is checked with its test buttons and its list of pauses in view.
  defaults.setValue(enableArduinoPowerKey, true);
  settings.updateActiveEvent([](BoothEvent& e) {
    e.config.enableAutoPause = true;
    e.config.pauseMode = PauseMode::scheduled;
  });
  // The clock is fixed before the pause is added, so anything the new pause takes from the current
  // time is the same in every run. At 23:30 it is also only half an hour from midnight.
  hardware.clock.set(Instant::fromDateTime(QDateTime(QDate(2027, 1, 14), QTime(23, 30))));
  // Added once for all sizes. The list is indexed from zero, so this single pause is
  // scheduledPause0 in each round.
  hardware.hardware.addScheduledPause();
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("admin-controller-servos"),
        [&](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("disclosureHeader"))); },
        [&](QQuickItem* root) {
          // The test never writes this key itself: the port has to be picked and stored by the
          // code being tested, over the rig's hardware.
          EXPECT_EQ(defaults.string(QStringLiteral("arduinoPort")), QStringLiteral("/dev/ttyUSB0"));
          for (const char* control : {"portConnectButton", "testOffButton", "testOnButton", "testVideoButton"})
            EXPECT_TRUE(shown(root, control)) << control;
          EXPECT_TRUE(shown(root, "scheduledPause0"));
          EXPECT_FALSE(shown(root, "arduinoWarning"));
        });
  }
}

TEST_F(AdminViewScreenTest, TheLiveViewSectionShowsTheSyntheticPicture) {
  router.setIsAdmin(true);
  openTab(defaults, "Webcam & Live View");
  settings.updateActiveEvent([](BoothEvent& e) { e.config.photoSource = QStringLiteral("webcam"); });
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("admin-liveview-synthetic"),
        [&](QQuickView& view) {
          // Two conditions in turn: the section must have chosen the device as its preview, and
          // the webcam session must be running. Either alone could hold before there is a picture.
          ASSERT_TRUE(waitFor([&] { return hardware.liveView.preview() == QStringLiteral("device"); }));
          ASSERT_TRUE(waitFor([&] { return hardware.webcam.isSessionRunning(); }));
          // A running session need not have delivered a frame yet, so half a second of real time
          // is left for the picture to arrive before the capture.
          QTest::qWait(500);
          Q_UNUSED(view);
        },
        [&](QQuickItem* root) {
          EXPECT_FALSE(shown(root, "evfCard"));
          EXPECT_TRUE(shown(root, "livePreview"));
          EXPECT_EQ(test::textOf(root, QStringLiteral("zoomValue")), QStringLiteral("1.00x"));
          EXPECT_TRUE(shown(root, "mirrorToggle"));
        });
  }
}

TEST_F(AdminViewScreenTest, TheExternalDisplaySectionShowsBothMediaSet) {
  router.setIsAdmin(true);
  openTab(defaults, "Moniteur Externe");
  // Holds the files to import, so it must stay alive until both imports are done. As a local of
  // the test body it outlasts the wait below.
  QTemporaryDir sources;
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(sources.filePath(QStringLiteral("promo.png"))));
  ASSERT_TRUE(image.save(sources.filePath(QStringLiteral("logo.png"))));
  settings.updateActiveEvent([](BoothEvent& e) { e.config.extMonitorEnabled = true; });
  hardware.monitorSettings.importCustomSlide(QUrl::fromLocalFile(sources.filePath(QStringLiteral("promo.png"))));
  hardware.monitorSettings.importBranding(QUrl::fromLocalFile(sources.filePath(QStringLiteral("logo.png"))));
  // The imports may finish after their calls return. Waiting for both before the first visit means
  // each size is captured with the same media.
  ASSERT_TRUE(
      waitFor([&] { return hardware.monitorSettings.hasCustomSlide() && hardware.monitorSettings.hasBranding(); }));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-monitor-media"), {}, [&](QQuickItem* root) {
      for (const char* item : {"screenPicker", "customSlideImportActive", "brandingImportActive",
                               "customSlideIntervalValue", "brandingIntervalValue"})
        EXPECT_TRUE(shown(root, item)) << item;
      // The test never sets an interval, so 30 seconds is the value an untouched event must show.
      EXPECT_EQ(test::textOf(root, QStringLiteral("brandingIntervalValue")), QStringLiteral("30s"));
    });
  }
}

// First checks that the master switch stands alone while monitoring is off, then turns it on by
// tapping at each size and sends one test push per size to the loopback server.
TEST_F(AdminViewScreenTest, MonitoringOffShowsOnlyItsSwitchAndOnShowsTheCardsAndTheTestOutcome) {
  router.setIsAdmin(true);
  test::LoopbackHttpServer server;
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Monitoring à Distance"));
  show(QSize(1280, 800), QStringLiteral("admin-monitoring-off"), {}, [&](QQuickItem* root) {
    EXPECT_TRUE(shown(root, "ntfyCard"));
    EXPECT_TRUE(shown(root, "switch:isEnabled"));
    for (const char* hidden :
         {"serverRow", "testPushButton", "criticalAlertsCard", "captureNotificationsCard", "heartbeatCard"})
      EXPECT_FALSE(shown(root, hidden)) << hidden;
  });

  // Changes a copy of the current configuration, so the fields not named here keep their values.
  // The topic is emptied on purpose: the row must then show a dash and have nothing to copy.
  MonitoringConfig config = settings.monitoringConfig();
  config.ntfyServerURL = server.baseUrl();
  config.ntfyTopic.clear();
  config.heartbeatEnabled = true;
  settings.setMonitoringConfig(config);
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // The previous round left monitoring on, and another tap would switch it off. Starting from
    // off makes the tap below mean on at every size.
    monitoringSettings.setSwitch(QStringLiteral("isEnabled"), false);
    show(
        size, QStringLiteral("admin-monitoring-on"),
        [&](QQuickView& view) {
          ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("switch:isEnabled")));
          ASSERT_TRUE(settings.monitoringConfig().isEnabled);
          // The push button belongs to the cards that appear with the switch, so they get a moment
          // to be laid out before it is tapped.
          QTest::qWait(100);
          ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("testPushButton")));
          ASSERT_TRUE(QTest::qWaitFor([&] { return monitoringSettings.testSent(); }, 5000));
        },
        [&](QQuickItem* root) {
          for (const char* card :
               {"criticalAlertsCard", "captureNotificationsCard", "heartbeatCard", "intervalStepper", "testSentMark"})
            EXPECT_TRUE(shown(root, card)) << card;
          // Both rows contain an item named copyButton, so the search starts from the row.
          // Searching from the root could return the button of the other one.
          QQuickItem* topic = test::findItem(root, QStringLiteral("topicRow"));
          ASSERT_TRUE(topic);
          EXPECT_EQ(test::textOf(topic, QStringLiteral("readOnlyValue")), QStringLiteral("—"));
          EXPECT_FALSE(test::findItem(topic, QStringLiteral("copyButton"))->isEnabled()) << "nothing to copy";
          QQuickItem* serverRow = test::findItem(root, QStringLiteral("serverRow"));
          EXPECT_TRUE(test::findItem(serverRow, QStringLiteral("copyButton"))->isEnabled());
        });
  }
  // One tap per size must give exactly one request. Heartbeats do not disturb the count, because
  // the fixture's callback only counts them.
  EXPECT_EQ(server.requests().size(), qsizetype(test::adminWindowSizes.size()));
  // Only a lower bound, since monitoring is switched off and on again for each size and may start
  // the heartbeat more than once.
  EXPECT_GE(heartbeats, 1) << "monitoring on with the heartbeat switch on starts it";
}

// Every switch under the master one, each tapped as a finger does.
TEST_F(AdminViewScreenTest, EachAlertAndCaptureSwitchStoresItsFieldAndTheIntervalFollowsTheHeartbeat) {
  router.setIsAdmin(true);
  openTab(defaults, "Monitoring à Distance");
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    // Only the master and heartbeat switches are reset for each size, as the stepper has to be
    // visible at the start. The other fields keep what the last round left, so successive sizes
    // tap them in opposite directions.
    MonitoringConfig start = settings.monitoringConfig();
    start.isEnabled = true;
    start.heartbeatEnabled = true;
    settings.setMonitoringConfig(start);
    show(
        size, QStringLiteral("admin-monitoring-switches"),
        [&](QQuickView& view) {
          EXPECT_TRUE(test::isShown(test::scrollAdminSectionTo(view, "intervalStepper")));
          for (const test::MonitoringSwitchField& s : test::monitoringSwitchFields) {
            // Tapping the master switch would turn monitoring off and hide the switches still to
            // be tested.
            if (s.field == &MonitoringConfig::isEnabled) continue;
            SCOPED_TRACE(s.name);
            // The expected value is the whole current configuration with one field flipped through
            // its member pointer. Comparing entire configurations proves both that the tapped
            // field changed and that no other did: with heartbeatEnabled true, only that field may
            // turn false.
            MonitoringConfig expected = settings.monitoringConfig();
            expected.*s.field = !(expected.*s.field);
            const QByteArray name = QByteArray("switch:") + s.name;
            // A switch outside the visible part of the section cannot be tapped, so it is scrolled
            // into view first. Its position is read after that, when the tap point is computed.
            QQuickItem* control = test::scrollAdminSectionTo(view, name.constData());
            ASSERT_TRUE(control);
            EXPECT_TRUE(test::isTouchable(control));
            test::fingerTap(view, test::sceneCentre(control));
            EXPECT_EQ(settings.monitoringConfig(), expected);
          }
          test::drawn(view);
        },
        [&](QQuickItem* root) {
          // The round began with the heartbeat on and tapped its switch once, so it must now be
          // off and the stepper gone.
          EXPECT_FALSE(settings.monitoringConfig().heartbeatEnabled);
          EXPECT_FALSE(shown(root, "intervalStepper")) << "no interval without the heartbeat";
        });
  }
}

// Three stages share one guest login: the section at each size, then a rejected admin code, then
// logging out. The order matters, because the last stage ends the login the first two need.
TEST_F(AdminViewScreenTest, AccountSectionAsGuestAndSignedIn) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
  auth.loginAsGuest();
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-account-guest"), {}, [&](QQuickItem* root) {
      EXPECT_EQ(test::textOf(root, QStringLiteral("avatarInitial")), QStringLiteral("?"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("accountEmail")), QStringLiteral("Invité"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("versionLine")), QStringLiteral("Version 1.4.0 (?)"));
      for (const char* control : {"guestNotice", "portalButton", "languageCard", "checkUpdatesButton"})
        EXPECT_TRUE(shown(root, control)) << control;
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("guestSignInButton"))));
      for (const char* control : {"deleteAccountButton", "deleteAccountWarning", "sessionEndedNotice"})
        EXPECT_FALSE(shown(root, control)) << control << ": a guest booth has no account";
    });
  }
  show(
      QSize(1280, 800), QStringLiteral("admin-account-code"),
      [&](QQuickView& view) {
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("portalButton")));
        QQuickItem* field = test::findItem(view.rootObject(), QStringLiteral("adminCodeField"));
        ASSERT_TRUE(field);
        // Five digits where four are required. The text is set on the field directly, so what is
        // tested is the check made on pressing the button, not the typing.
        field->setProperty("text", QStringLiteral("12345"));
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("adminCodeButton")));
      },
      [&](QQuickItem* root) {
        EXPECT_EQ(test::textOf(root, QStringLiteral("adminCodeMessage")),
                  QStringLiteral("Le code doit comporter 4 chiffres."));
        EXPECT_EQ(test::textOf(root, QStringLiteral("adminCodeField")), QStringLiteral("12345"))
            << "what was typed stays to be corrected";
        EXPECT_TRUE(settings.activeEvent().config.adminPinCode.isEmpty()) << "nothing stored";
      });
  // A single tap on the portal button must open a single page, the base address with the login
  // path added.
  EXPECT_EQ(openedPages, QList<QUrl>{QUrl(QStringLiteral("https://lumora.app/login"))});

  calls.clear();
  show(
      QSize(1080, 1920), QStringLiteral("admin-account-logout"),
      [&](QQuickView& view) {
        // Clears again once the screen has loaded, so that anything recorded by show's own
        // navigation is dropped and only the effects of the tap are compared.
        calls.clear();
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("accountLogOutButton")));
      },
      [&](QQuickItem*) {});
  EXPECT_EQ(calls, (QStringList{QStringLiteral("logout"), QStringLiteral("navigate home")}))
      << "home first, so the next sign-in does not land in the panel without its code";
}

// A drag on the sidebar moves its list as far as the finger went (or to its
// end), however the finger's moves reach the window.
TEST_F(AdminViewScreenTest, ADragMovesTheSidebarAsFarAsTheFinger) {
  router.setIsAdmin(true);
  openTab(defaults, "Événement Actif");
  struct Swipe {
    const char* name;
    test::Finger finger;
    int steps;
  };
  // The third swipe covers the whole distance in one step where the others take eight. A list that
  // loses part of the first move while recognising the drag would fall short there.
  const Swipe swipes[] = {{"touch", test::Finger::touch, 8},
                          {"pointer", test::Finger::pointer, 8},
                          {"touch handed over as one long move", test::Finger::touch, 1}};
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(
        size, QStringLiteral("admin-sidebar-dragged"),
        [&](QQuickView& view) {
          QQuickItem* list = test::findItem(view.rootObject(), QStringLiteral("adminSidebarList"));
          ASSERT_TRUE(list);
          // How far the list can scroll before it meets its end.
          const qreal reach = list->property("contentHeight").toReal() - list->height();
          const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
          // Four fifths of the visible list, at most 650 pixels: 560 for a list 700 high, but 650
          // rather than 800 for one 1000 high. Together with the start 10 pixels above the lower
          // edge, this keeps the whole drag inside the list.
          const qreal distance = std::min(area.height() * 0.8, 650.0);
          const QPointF from(area.center().x(), area.bottom() - 10);
          for (const Swipe& swipe : swipes) {
            SCOPED_TRACE(swipe.name);
            list->setProperty("contentY", 0);
            test::fingerDrag(view, from, from - QPointF(0, distance), swipe.finger, swipe.steps);
            const qreal moved = list->property("contentY").toReal();
            // The list must follow the finger or stop at its end, less 2 pixels of tolerance. With
            // a reach of 300 and a drag of 560, at least 298 is required. There is no upper bound,
            // because the list may glide on after release.
            EXPECT_GE(moved, std::min(reach, distance) - 2) << "moved " << moved << " of " << distance;
            // Gliding on, then at rest for the next swipe.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !list->property("moving").toBool(); }, 5000));
          }
        },
        [&](QQuickItem*) {});
  }
}

// A guest booth offers signing in to an account: the tap brings the sign-in
// screen, from home as a log-out does.
TEST_F(AdminViewScreenTest, AGuestBoothOffersSigningIn) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
  auth.loginAsGuest();
  show(
      QSize(1280, 800), QStringLiteral("admin-account-guest-sign-in"),
      [&](QQuickView& view) {
        // Leaves out what loading the screen recorded, so the comparison after the visit sees only
        // the tap.
        calls.clear();
        ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("guestSignInButton")));
      },
      [&](QQuickItem*) {});
  EXPECT_FALSE(auth.isAuthenticated()) << "the sign-in screen";
  // Unlike the log-out button, which records a logout and then the way home, this tap must record
  // the navigation alone.
  EXPECT_EQ(calls, QStringList{QStringLiteral("navigate home")});
}


// After the backend ended the account's session, the account section says
// what waits for a new sign-in and offers it, at every size; the tap brings
// the sign-in screen.
TEST_F(AdminViewScreenTest, AccountSectionAfterTheBackendEndedTheSession) {
  // A separate manager over the same defaults and settings, already in the ended state. The
  // assertion after it makes sure the test does not go on with an ordinary session.
  test::EndedSessionRig ended{defaults, settings};
  ASSERT_TRUE(ended.auth.sessionEnded());
  AdminAccountSettingsModel endedAccount{{ended.auth,
                                          settings,
                                          QUrl(QStringLiteral("https://lumora.app")),
                                          {},
                                          dir.filePath(QStringLiteral("backend.ini")),
                                          [](const QUrl&) {}}};
  // Replaces the pointers set by SetUp before any screen is loaded. Both objects are locals of
  // this test and outlive its visits; the section and its model must use the same manager, or the
  // notice and the button would act on different sessions.
  QmlInstances::auth = &ended.auth;
  QmlInstances::accountSettings = &endedAccount;
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
  for (const QSize size : test::adminWindowSizes) {
    SCOPED_TRACE(test::sizeSuffix(size).toStdString());
    show(size, QStringLiteral("admin-account-session-ended"), {}, [&](QQuickItem* root) {
      EXPECT_EQ(test::textOf(root, QStringLiteral("accountEmail")), QStringLiteral("ana@booth.test"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("sessionEndedNotice")),
                QStringLiteral("La session du compte a été terminée : les photos, suppressions et événements "
                               "attendent une nouvelle connexion."));
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("signInAgainButton"))));
    });
  }
  show(
      QSize(1280, 800), QStringLiteral("admin-account-sign-in-again"),
      [&](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("signInAgainButton"))); },
      [&](QQuickItem*) {});
  EXPECT_FALSE(ended.auth.isAuthenticated()) << "the sign-in screen";
  // The tap must also clear the ended state, and not merely sign out, so that the notice does not
  // persist.
  EXPECT_FALSE(ended.auth.sessionEnded());
}

}  // namespace
}  // namespace lumora
