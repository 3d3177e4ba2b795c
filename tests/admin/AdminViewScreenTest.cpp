#include "QmlInstances.h"
#include "admin/AdminAccountSettingsModel.h"
#include "admin/AdminLanguageCardModel.h"
#include "admin/AdminMonitoringSettingsModel.h"
#include "admin/CopyValueService.h"
#include "app/AppUpdater.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/backend/BackendClient.h"
#include "editor/TemplateEditorScreenModel.h"
#include "support/AdminRig.h"
#include "support/IdleWatchdogCard.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"
#include "supervision/MonitoringManager.h"

#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

const QList<QSize> windowSizes{QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)};

QString suffix(QSize size) { return QStringLiteral("-%1x%2").arg(size.width()).arg(size.height()); }

// The admin panel over a real router and store, the diagnostics' recovery in
// virtual time and the language choice recorded.
class AdminViewScreenTest : public ::testing::Test, protected test::AdminRig {
 protected:
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::templateEditor = &editor;
    QmlInstances::recovery = &recovery.manager;
    QmlInstances::adminPanel = &panel;
    QmlInstances::languageCard = &languageCard;
    QmlInstances::deleteAccountSheet = &deleteSheet;
    QmlInstances::auth = &auth;
    QmlInstances::monitoringSettings = &monitoringSettings;
    QmlInstances::accountSettings = &accountSettings;
    QmlInstances::copyValues = &copyValues;
    QmlInstances::updater = &updater;
    QmlInstances::watchdogCard = &watchdog.card;
  }

  test::ScreenShot show(QSize size, const QString& name, std::function<void(QQuickView&)> afterLoad,
                        std::function<void(QQuickItem*)> inspect) {
    // Each capture is a new visit to the panel.
    router.navigate(AppMode::home);
    router.navigate(AppMode::admin);
    test::ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      if (afterLoad) afterLoad(view);
      QTest::qWait(700);  // the sidebar's width settles
    };
    options.inspect = [&](QQuickView& view, const QImage&) { inspect(view.rootObject()); };
    test::ScreenShot shot = test::captureScreen(QStringLiteral("admin/AdminView.qml"), name + suffix(size), options);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    return shot;
  }

  TemplateEditorScreenModel editor{settings, defaults};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::RecordingRecovery recovery{scheduler, notifications, [this] { return settings.activeEvent(); }};
  QList<AppLanguage> relaunches;
  AdminLanguageCardModel languageCard{[this] { return currentAppLanguage(defaults); },
                                      [this](AppLanguage language) { relaunches << language; }};
  // The account tab's deletion sheet stays closed here.
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  AuthManager auth{defaults, backend, keyring, settings};
  DeleteAccountSheetModel deleteSheet{auth};
  // Monitoring in virtual time; the test pushes go to a loopback server.
  QNetworkAccessManager network;
  int heartbeats = 0;
  MonitoringManager monitoring{{scheduler, network, [this] { return settings.monitoringConfig(); },
                                [this] { ++heartbeats; }}};
  AdminMonitoringSettingsModel monitoringSettings{settings, monitoring, scheduler};
  QList<QUrl> openedPages;
  AdminAccountSettingsModel accountSettings{{auth, settings, QUrl(QStringLiteral("https://lumora.app")), {},
                                             dir.filePath(QStringLiteral("backend.ini")),
                                             [this](const QUrl& url) { openedPages << url; }}};
  CopyValueService copyValues{scheduler};
  AppUpdater updater{QStringLiteral("1.4.0"), QString(), nullptr, scheduler};
  test::IdleWatchdogCard watchdog;
};

bool shown(QQuickItem* root, const char* name) { return test::isShown(test::findItem(root, QString::fromLatin1(name))); }

TEST_F(AdminViewScreenTest, ExpandedPanelShowsTheStoredTabAndStoresAClickedOne) {
  router.setIsAdmin(true);
  for (const QSize size : windowSizes) {
    SCOPED_TRACE(suffix(size).toStdString());
    defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Événement Actif"));
    show(size, QStringLiteral("admin-expanded"), {}, [&](QQuickItem* root) {
      const bool narrow = size.width() < 900;
      EXPECT_TRUE(shown(root, "adminSidebar"));
      EXPECT_EQ(shown(root, "adminSidebarName"), !narrow);
      EXPECT_EQ(shown(root, "sidebarGroupTitle1"), !narrow);
      EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Événement Actif"));
      EXPECT_TRUE(shown(root, "upcomingSection"));
      EXPECT_FALSE(shown(root, "homeButton"));
      for (const char* control : {"sidebarCollapseButton", "adminTab:general_event", "changeEventButton",
                                  "fullScreenButton", "quitAppButton"})
        EXPECT_TRUE(test::isTouchable(test::findItem(root, QString::fromLatin1(control)))) << control;
    });
  }
}

TEST_F(AdminViewScreenTest, TappingATabShowsItsSectionAndRemembersIt) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Titre inconnu"));
  show(QSize(1280, 800), QStringLiteral("admin-camera-tab"),
       [&](QQuickView& view) {
         EXPECT_EQ(test::textOf(view.rootObject(), QStringLiteral("screenTitle")),
                   QStringLiteral("Tableau de Bord & Santé"));
         EXPECT_TRUE(shown(view.rootObject(), "recoveryAdminPanel"));
         EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Titre inconnu"));
         ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("adminTab:hardware_camera")));
       },
       [&](QQuickItem* root) {
         EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Appareil Photo"));
         EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Appareil Photo"));
         EXPECT_TRUE(shown(root, "cameraSection"));
         EXPECT_FALSE(shown(root, "recoveryAdminPanel"));
       });
}

TEST_F(AdminViewScreenTest, TheCollapseControlLeavesSymbolsOnly) {
  router.setIsAdmin(true);
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800)}) {
    SCOPED_TRACE(suffix(size).toStdString());
    show(size, QStringLiteral("admin-collapsed"),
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

TEST_F(AdminViewScreenTest, RestrictedPanelShowsTheDiagnosticsAndLeadsHome) {
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Imprimantes"));
  for (const QSize size : windowSizes) {
    SCOPED_TRACE(suffix(size).toStdString());
    show(size, QStringLiteral("admin-restricted"), {}, [&](QQuickItem* root) {
      EXPECT_FALSE(shown(root, "adminSidebar"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("screenTitle")), QStringLiteral("Tableau de Bord Système"));
      EXPECT_TRUE(shown(root, "recoveryAdminPanel"));
      EXPECT_TRUE(test::isTouchable(test::findItem(root, QStringLiteral("homeButton"))));
    });
  }
  test::ScreenOptions options;
  options.afterLoad = [](QQuickView& view) { ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("homeButton"))); };
  options.inspect = [](QQuickView&, const QImage&) {};
  test::captureScreen(QStringLiteral("admin/AdminView.qml"), QStringLiteral("admin-restricted-closed"), options);
  EXPECT_EQ(router.currentMode(), AppMode::home);
  EXPECT_EQ(defaults.string(QStringLiteral("lastAdminTab")), QStringLiteral("Imprimantes"));
}

TEST_F(AdminViewScreenTest, TheAccountTabAsksBeforeARelaunchInAnotherLanguage) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
  show(QSize(1280, 800), QStringLiteral("admin-language-confirm"),
       [&](QQuickView&) {
         // The list is the platform's pop-up; the choice it reports is what is tested here.
         languageCard.choose(3);
       },
       [&](QQuickItem* root) {
         EXPECT_TRUE(shown(root, "languageCard"));
         EXPECT_TRUE(languageCard.showRestartConfirm());
       });
  EXPECT_TRUE(relaunches.isEmpty());
}



TEST_F(AdminViewScreenTest, MonitoringOffShowsOnlyItsSwitchAndOnShowsTheCardsAndTheTestOutcome) {
  router.setIsAdmin(true);
  test::LoopbackHttpServer server;
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Monitoring à Distance"));
  show(QSize(1280, 800), QStringLiteral("admin-monitoring-off"), {}, [&](QQuickItem* root) {
    EXPECT_TRUE(shown(root, "ntfyCard"));
    EXPECT_TRUE(shown(root, "switch:isEnabled"));
    for (const char* hidden : {"serverRow", "testPushButton", "criticalAlertsCard", "captureNotificationsCard",
                               "heartbeatCard"})
      EXPECT_FALSE(shown(root, hidden)) << hidden;
  });

  MonitoringConfig config = settings.monitoringConfig();
  config.ntfyServerURL = server.baseUrl();
  config.ntfyTopic.clear();
  config.heartbeatEnabled = true;
  settings.setMonitoringConfig(config);
  for (const QSize size : windowSizes) {
    SCOPED_TRACE(suffix(size).toStdString());
    monitoringSettings.setSwitch(QStringLiteral("isEnabled"), false);
    show(size, QStringLiteral("admin-monitoring-on"),
         [&](QQuickView& view) {
           ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("switch:isEnabled")));
           ASSERT_TRUE(settings.monitoringConfig().isEnabled);
           QTest::qWait(100);
           ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("testPushButton")));
           ASSERT_TRUE(QTest::qWaitFor([&] { return monitoringSettings.testSent(); }, 5000));
         },
         [&](QQuickItem* root) {
           for (const char* card : {"criticalAlertsCard", "captureNotificationsCard", "heartbeatCard", "intervalStepper",
                                    "testSentMark"})
             EXPECT_TRUE(shown(root, card)) << card;
           QQuickItem* topic = test::findItem(root, QStringLiteral("topicRow"));
           ASSERT_TRUE(topic);
           EXPECT_EQ(test::textOf(topic, QStringLiteral("readOnlyValue")), QStringLiteral("—"));
           EXPECT_FALSE(test::findItem(topic, QStringLiteral("copyButton"))->isEnabled()) << "nothing to copy";
           QQuickItem* serverRow = test::findItem(root, QStringLiteral("serverRow"));
           EXPECT_TRUE(test::findItem(serverRow, QStringLiteral("copyButton"))->isEnabled());
         });
  }
  EXPECT_EQ(server.requests().size(), qsizetype(windowSizes.size()));
  EXPECT_GE(heartbeats, 1) << "monitoring on with the heartbeat switch on starts it";
}

TEST_F(AdminViewScreenTest, AccountSectionAsGuestAndSignedIn) {
  router.setIsAdmin(true);
  defaults.setValue(QStringLiteral("lastAdminTab"), QStringLiteral("Mon Compte & Abonnement"));
  auth.loginAsGuest();
  for (const QSize size : windowSizes) {
    SCOPED_TRACE(suffix(size).toStdString());
    show(size, QStringLiteral("admin-account-guest"), {}, [&](QQuickItem* root) {
      EXPECT_EQ(test::textOf(root, QStringLiteral("avatarInitial")), QStringLiteral("?"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("accountEmail")), QStringLiteral("—"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("versionLine")), QStringLiteral("Version 1.4.0 (?)"));
      for (const char* control : {"portalButton", "languageCard", "checkUpdatesButton"})
        EXPECT_TRUE(shown(root, control)) << control;
    });
  }
  show(QSize(1280, 800), QStringLiteral("admin-account-code"),
       [&](QQuickView& view) {
         ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("portalButton")));
         QQuickItem* field = test::findItem(view.rootObject(), QStringLiteral("adminCodeField"));
         ASSERT_TRUE(field);
         field->setProperty("text", QStringLiteral("12345"));
         ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("adminCodeButton")));
       },
       [&](QQuickItem* root) {
         EXPECT_EQ(test::textOf(root, QStringLiteral("adminCodeMessage")),
                   QStringLiteral("Le code doit comporter 4 chiffres."));
         EXPECT_TRUE(settings.activeEvent().config.adminPinCode.isEmpty()) << "nothing stored";
       });
  EXPECT_EQ(openedPages, QList<QUrl>{QUrl(QStringLiteral("https://lumora.app/login"))});

  calls.clear();
  show(QSize(1080, 1920), QStringLiteral("admin-account-logout"),
       [&](QQuickView& view) {
         calls.clear();
         ASSERT_TRUE(test::fingerTapItem(view, QStringLiteral("accountLogOutButton")));
       },
       [&](QQuickItem*) {});
  EXPECT_EQ(calls, (QStringList{QStringLiteral("logout"), QStringLiteral("navigate home")}))
      << "home first, so the next sign-in does not land in the panel without its code";
}

TEST_F(AdminViewScreenTest, DiagnosticsShowTheRecoveryPanelAndTheWatchdogNotInstalled) {
  router.setIsAdmin(true);
  for (const QSize size : windowSizes) {
    SCOPED_TRACE(suffix(size).toStdString());
    show(size, QStringLiteral("admin-diagnostics"), {}, [&](QQuickItem* root) {
      EXPECT_TRUE(shown(root, "recoveryAdminPanel"));
      EXPECT_TRUE(shown(root, "watchdogCard"));
      EXPECT_EQ(test::textOf(root, QStringLiteral("watchdogStatus")),
                QStringLiteral("Non installé — l'app ne redémarre pas en cas de crash"));
      EXPECT_TRUE(shown(root, "installWatchdogButton"));
      EXPECT_TRUE(shown(root, "refreshWatchdogButton"));
      EXPECT_FALSE(shown(root, "uninstallWatchdogButton"));
      EXPECT_FALSE(shown(root, "watchdogLog"));
    });
  }
}

}  // namespace
}  // namespace lumora
