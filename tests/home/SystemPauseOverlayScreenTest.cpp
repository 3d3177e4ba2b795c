#include "QmlInstances.h"
#include "devices/serial/ArduinoController.h"
#include "home/SystemPauseManager.h"
#include "support/FixedClock.h"
#include "support/ScreenTest.h"
#include "support/VirtualScheduler.h"

#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QHash>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// A five-minute pause over the screen.
class SystemPauseOverlayScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QmlInstances::pauses = &pauses;
    pauses.triggerPause(5);
  }

  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::FixedClock clock;
  ArduinoController arduino{defaults, scheduler};
  SystemPauseManager pauses{{scheduler, notifications, clock, defaults, arduino}};
};

TEST_F(SystemPauseOverlayScreenTest, FiveMinutePauseAndItsResumeButton) {
  int wakes = 0;
  notifications.addObserver(QStringLiteral("cameraShouldWake"), nullptr, [&](const QVariantMap&) { ++wakes; });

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

// The flakes' fall is set when it starts; a field laid out width first must
// still send them down the whole window, not keep them in its top band.
TEST_F(SystemPauseOverlayScreenTest, SnowFallsOverTheWholeScreen) {
  const auto flakeHeights = [](QQuickView& view) {
    QHash<const QQuickItem*, qreal> heights;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
      if (item->objectName() == QStringLiteral("snowFlake")) heights.insert(item, item->y());
      for (QQuickItem* child : item->childItems()) visit(child);
    };
    visit(view.rootObject());
    return heights;
  };
  test::ScreenOptions options;
  options.size = {1280, 800};
  options.afterLoad = [&](QQuickView& view) {
    QTest::qWait(2500);
    const QHash<const QQuickItem*, qreal> before = flakeHeights(view);
    QTest::qWait(1000);
    const QHash<const QQuickItem*, qreal> after = flakeHeights(view);
    // The slowest flake crosses the window and its two 100-point margins in
    // 18 s; one that fell only through a top band would be three times slower.
    // A flake may start or wrap round within the second, so not every one counts.
    const qreal slowest = (800 + 200) / 18.0;
    int crossing = 0;
    for (auto flake = before.cbegin(); flake != before.cend(); ++flake)
      crossing += after.value(flake.key()) - flake.value() > slowest * 0.9;
    EXPECT_GE(crossing, 5) << "flakes fall over the whole window, not a top band";
  };
  const test::ScreenShot shot =
      test::captureScreen(QStringLiteral("home/SystemPauseOverlay.qml"), QStringLiteral("pause-overlay-snow"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
}

}  // namespace
}  // namespace lumora
