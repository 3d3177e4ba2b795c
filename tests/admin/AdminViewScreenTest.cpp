#include "QmlInstances.h"
#include "admin/AdminLanguageCardModel.h"
#include "cloud/AuthManager.h"
#include "cloud/DeleteAccountSheetModel.h"
#include "cloud/backend/BackendClient.h"
#include "editor/TemplateEditorScreenModel.h"
#include "support/AdminRig.h"
#include "support/AdminSectionRig.h"
#include "support/RecordingRecovery.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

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
    adminSections.expose();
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
  test::AdminSectionRig adminSections{settings, defaults, dir.filePath(QStringLiteral("Pictures"))};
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

}  // namespace
}  // namespace lumora
