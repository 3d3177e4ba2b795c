#include "QmlInstances.h"
#include "app/ShellRig.h"
#include "cloud/AuthManager.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/webcam/LiveViewManager.h"
#include "home/SystemPauseManager.h"
#include "support/FixedClock.h"
#include "support/ScreenTest.h"

#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

class ContentViewScreenTest : public ::testing::Test, protected test::ShellRig {
 protected:
  void SetUp() override {
    QmlInstances::root = &root;
    QmlInstances::router = &router;
    QmlInstances::settings = &settings;
    QmlInstances::auth = &auth;
    QmlInstances::pauses = &pauses;
    // The preview shows the webcam controller's test pattern, as on a booth without a camera.
    LiveViewManager::shared().startPreview(QString(), false);
  }
  void TearDown() override { LiveViewManager::shared().stopPreview(); }

  AuthManager auth{defaults};
  test::FixedClock clock;
  SystemPauseManager pauses{{scheduler, notifications, clock}};
};

TEST_F(ContentViewScreenTest, SignInGate) {
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("sign-in"));
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_FALSE(shot.image.isNull());
}

TEST_F(ContentViewScreenTest, EveryModeOverTheLivePreview) {
  root.setAuthenticated(true);
  const std::pair<AppMode, const char*> modes[] = {
      {AppMode::eventSelection, "event-selection"}, {AppMode::home, "home"},   {AppMode::photo, "photo"},
      {AppMode::gif, "gif"},                        {AppMode::boomerang, "boomerang"}, {AppMode::video, "video"},
      {AppMode::videoGuestbook, "video-guestbook"}, {AppMode::admin, "admin"}, {AppMode::gallery, "gallery"},
  };
  for (const auto& [mode, name] : modes) {
    router.navigate(mode);
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("mode-") + QLatin1String(name));
    EXPECT_EQ(shot.warnings, QStringList{}) << name;
  }
}

TEST_F(ContentViewScreenTest, SepiaPreviewAndOverlays) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  settings.setLivePreviewFilter(PhotoFilterType::sepia);
  root.setInactive(true);
  test::ScreenShot shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("screensaver"));
  EXPECT_EQ(shot.warnings, QStringList{});

  root.setInactive(false);
  pauses.triggerPause(5);
  scheduler.advance(std::chrono::seconds(75));
  ASSERT_EQ(pauses.remainingPauseSeconds(), 225);
  root.setPaused(true);
  shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("pause-overlay"));
  EXPECT_EQ(shot.warnings, QStringList{});

  root.setPaused(false);
  LiveViewManager::shared().stopPreview();
  QImage grey(1280, 720, QImage::Format_RGB32);
  grey.fill(QColor(128, 128, 128));
  test::ScreenOptions options;
  options.afterLoad = [&](QQuickView&) { emit LiveViewManager::shared().frameReady(grey); };
  shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("sepia-home"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  // Sepia warms a neutral grey: red well above blue, under the light dimming layer.
  const QColor corner = shot.image.pixelColor(10, 10);
  EXPECT_NEAR(corner.red(), 134 * 0.85, 4);
  EXPECT_NEAR(corner.blue(), 114 * 0.85, 4);
}

TEST_F(ContentViewScreenTest, TappingAButtonNavigates) {
  root.setAuthenticated(true);
  struct Case {
    AppMode from;
    const char* button;
    AppMode to;
  };
  const Case cases[] = {
      {AppMode::eventSelection, "openHomeButton", AppMode::home},
      {AppMode::home, "modeButton:Photo", AppMode::photo},
      {AppMode::home, "modeButton:Administration", AppMode::admin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    router.navigate(c.from);
    test::ScreenOptions options;
    options.afterLoad = [&](QQuickView& view) {
      QTest::qWait(700);  // the screen's fade-in
      EXPECT_TRUE(test::tapItem(view, QString::fromLatin1(c.button)));
    };
    const test::ScreenShot shot =
        test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("tap-result"), options);
    EXPECT_EQ(shot.warnings, QStringList{});
    EXPECT_EQ(router.currentMode(), c.to);
  }
}

TEST_F(ContentViewScreenTest, CanonLiveViewBehindTheHomeScreen) {
  root.setAuthenticated(true);
  router.navigate(AppMode::home);
  settings.updateActiveEvent([](BoothEvent& e) {
    e.config.photoSource = QStringLiteral("canon");
    e.config.canonEvfEnabled = true;
  });
  ASSERT_TRUE(root.usesCanonPreview());
  QImage frame(960, 640, QImage::Format_RGB32);
  frame.fill(QColor(20, 160, 60));
  test::ScreenOptions options;
  options.afterLoad = [&](QQuickView&) {
    NotificationCenter::shared().post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
  };
  const test::ScreenShot shot = test::captureScreen(QStringLiteral("app/ContentView.qml"), QStringLiteral("canon-home"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  const QColor corner = shot.image.pixelColor(10, 10);
  EXPECT_GT(corner.green(), corner.red() + 60) << "the Canon frame fills the background";
}

}  // namespace
}  // namespace lumora

