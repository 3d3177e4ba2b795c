#include "devices/webcam/LiveViewManager.h"

#include "support/VirtualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::VirtualScheduler;

struct Rig {
  VirtualScheduler scheduler;
  LiveViewManager manager{scheduler};
  QSignalSpy frames{&manager, &LiveViewManager::frameReady};
  QSignalSpy running{&manager, &LiveViewManager::isRunningChanged};

  QImage frame(qsizetype index) const { return frames.at(index).at(0).value<QImage>(); }
};

TEST(LiveViewManagerTest, TheTestPatternMovesAtAboutFifteenFramesASecondUntilStopped) {
  Rig rig;
  rig.manager.checkPermissionAndStart(QStringLiteral("0x1420000046d0825"));
  EXPECT_TRUE(rig.manager.isRunning());
  rig.scheduler.advance(1s);
  EXPECT_EQ(rig.frames.count(), 15);
  EXPECT_EQ(rig.frame(0).size(), QSize(1280, 720));
  EXPECT_NE(rig.frame(0), rig.frame(1)) << "the picture moves";

  rig.manager.stopPreview();
  rig.scheduler.advance(1s);
  EXPECT_FALSE(rig.manager.isRunning());
  EXPECT_EQ(rig.frames.count(), 15);
  EXPECT_EQ(rig.running.count(), 2);
}

TEST(LiveViewManagerTest, StartingAgainRestartsOnlyWhenForcedOrForAnotherCamera) {
  struct Case {
    const char* name;
    QString camera;
    bool force;
    bool restarts;
  };
  const Case cases[] = {
      {"same camera", QStringLiteral("cam-A"), false, false},
      {"same camera, forced", QStringLiteral("cam-A"), true, true},
      {"another camera", QStringLiteral("cam-B"), false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig;
    rig.manager.startPreview(QStringLiteral("cam-A"), false);
    rig.scheduler.advance(50ms);
    rig.manager.startPreview(c.camera, c.force);
    rig.scheduler.advance(20ms);
    EXPECT_EQ(rig.frames.count(), c.restarts ? 0 : 1) << "a restart begins a new frame period";
    EXPECT_EQ(rig.running.count(), 1);
  }
}

}  // namespace
}  // namespace lumora
