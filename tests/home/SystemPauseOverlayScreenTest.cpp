#include "QmlInstances.h"
#include "devices/serial/ArduinoController.h"
#include "home/SystemPauseManager.h"
#include "support/FixedClock.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(SystemPauseOverlayScreenTest, FiveMinutePauseAndItsResumeButton) {
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::FixedClock clock;
  ArduinoController arduino{defaults, scheduler};
  SystemPauseManager pauses{{scheduler, notifications, clock, defaults, arduino}};
  QmlInstances::pauses = &pauses;
  int wakes = 0;
  notifications.addObserver(QStringLiteral("cameraShouldWake"), nullptr, [&](const QVariantMap&) { ++wakes; });
  pauses.triggerPause(5);

  test::ScreenOptions options;
  options.size = {1920, 1080};
  options.inspect = [&](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(test::textOf(root, QStringLiteral("pauseTitle")), QStringLiteral("Refroidissement Système"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("pauseResumeLabel")), QStringLiteral("Reprise dans"));
    EXPECT_EQ(test::textOf(root, QStringLiteral("pauseCountdown")), QStringLiteral("05:00"));
    EXPECT_TRUE(test::drawsOver(image, test::findItem(root, QStringLiteral("pauseCountdown"))));
    EXPECT_TRUE(test::isShown(test::findItem(root, QStringLiteral("pauseMessage"))));
    EXPECT_TRUE(test::tapItem(view, QStringLiteral("resumeButton")));
    EXPECT_EQ(wakes, 1) << "the resume button ends the pause";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("home/SystemPauseOverlay.qml"), QStringLiteral("pause-overlay-05-00"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
