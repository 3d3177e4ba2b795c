#include "home/SystemPauseManager.h"

#include "core/Log.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::VirtualScheduler;
using Duration = Scheduler::Duration;

// A wall clock that moves with the virtual scheduler from a local date-time.
class SchedulerClock final : public Clock {
 public:
  SchedulerClock(const VirtualScheduler& scheduler, QDateTime start) : scheduler_(scheduler), start_(start) {}
  Instant now() const override { return Instant::fromDateTime(start_.addMSecs(scheduler_.elapsed().count())); }

 private:
  const VirtualScheduler& scheduler_;
  QDateTime start_;
};

QDateTime localTime(int hour, int minute, int second = 0) {
  return QDateTime(QDate(2026, 7, 14), QTime(hour, minute, second));
}

struct Posted {
  QString name;
  Duration at;
  bool operator==(const Posted&) const = default;
};

void PrintTo(const Posted& posted, std::ostream* os) {
  *os << posted.name.toStdString() << "@" << posted.at.count() << "ms";
}

struct Rig {
  explicit Rig(QDateTime start = localTime(9, 0)) : clock(scheduler, start) {
    for (const char* name : {"cameraShouldSleep", "cameraShouldWake", "liveViewShouldRestart"}) {
      const QString text = QString::fromUtf8(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) {
        posted.push_back({text, scheduler.elapsed()});
      });
    }
  }

  void configure(PauseMode mode, QList<ScheduledPause> pauses = {}) {
    EventConfig config;
    config.enableAutoPause = true;
    config.pauseMode = mode;
    config.pauseIntervalMinutes = 90;
    config.pauseDurationMinutes = 5;
    config.scheduledPauses = std::move(pauses);
    manager.updateConfig(config);
    manager.restartWorkCycle();
  }

  VirtualScheduler scheduler;
  NotificationCenter notifications;
  SchedulerClock clock;
  std::vector<Posted> posted;
  SystemPauseManager manager{{scheduler, notifications, clock}};
};

ScheduledPause pauseAt(int hour, int minute, qint64 durationMinutes) {
  return {QUuid::createUuid(), Instant::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(hour, minute, 42))),
          durationMinutes};
}

TEST(SystemPauseManagerTest, APauseSleepsTheCameraCountsDownThenWakesItAndRestartsTheLiveView) {
  Rig rig;
  LogCapture log;
  rig.manager.triggerPause(5);
  EXPECT_TRUE(rig.manager.isPaused());
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 300);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("💤 Pause : Fermeture logicielle du miroir")});

  rig.scheduler.advance(299s);
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 1);
  rig.scheduler.advance(3s);
  EXPECT_TRUE(rig.manager.isPaused()) << "the overlay stays while the camera wakes";
  rig.scheduler.advance(1s);
  EXPECT_FALSE(rig.manager.isPaused());
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 1) << "the last value shown stays";

  const std::vector<Posted> expected = {
      {"cameraShouldSleep", 0s}, {"cameraShouldWake", 300s}, {"liveViewShouldRestart", 302s}};
  EXPECT_EQ(rig.posted, expected);
}

TEST(SystemPauseManagerTest, APauseOfNoMinutesEndsOnTheFirstTick) {
  Rig rig;
  rig.manager.triggerPause(0);
  rig.scheduler.advance(1s);
  EXPECT_EQ(rig.posted.back(), (Posted{"cameraShouldWake", 1s}));
}

TEST(SystemPauseManagerTest, NoPauseStartsWhileTheAdminPanelIsOpen) {
  Rig rig;
  rig.manager.setIsAdminMode(true);
  rig.manager.triggerPause(5);
  EXPECT_FALSE(rig.manager.isPaused());
  EXPECT_TRUE(rig.posted.empty());
}

TEST(SystemPauseManagerTest, RestartingTheWorkCycleCutsAPauseWithoutWakingTheCamera) {
  Rig rig;
  rig.manager.triggerPause(5);
  rig.manager.restartWorkCycle();
  rig.scheduler.advance(1h);
  EXPECT_FALSE(rig.manager.isPaused());
  EXPECT_EQ(rig.posted, (std::vector<Posted>{{"cameraShouldSleep", 0s}}));
}

TEST(SystemPauseManagerTest, IntervalModePausesAfterTheWorkingTimeCountedFromTheLastRestart) {
  Rig rig;
  rig.configure(PauseMode::interval);
  rig.scheduler.advance(60min);
  rig.manager.restartWorkCycle();
  rig.scheduler.advance(89min);
  EXPECT_FALSE(rig.manager.isPaused());
  rig.scheduler.advance(1min);
  EXPECT_TRUE(rig.manager.isPaused());
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 300);

  rig.scheduler.advance(303s);
  EXPECT_FALSE(rig.manager.isPaused());
  rig.scheduler.advance(90min);
  EXPECT_TRUE(rig.manager.isPaused()) << "the end of a pause re-arms the next one";
}

TEST(SystemPauseManagerTest, WithoutAutomaticPausesNothingStartsByItself) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "automatic pauses off" : "no configuration yet");
    Rig rig;
    if (configured) {
      EventConfig config;
      config.enableAutoPause = false;
      config.pauseIntervalMinutes = 1;
      rig.manager.updateConfig(config);
    }
    rig.manager.restartWorkCycle();
    rig.scheduler.advance(24h);
    EXPECT_TRUE(rig.posted.empty());
    EXPECT_EQ(rig.scheduler.pendingCount(), 0u);
  }
}

TEST(SystemPauseManagerTest, AScheduledPauseStartsInItsMinuteForItsDuration) {
  Rig rig(localTime(14, 29, 20));
  rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10), pauseAt(16, 0, 3)});
  rig.scheduler.advance(30s);
  EXPECT_FALSE(rig.manager.isPaused()) << "14:29:50";
  rig.scheduler.advance(30s);
  EXPECT_TRUE(rig.manager.isPaused()) << "14:30:20";
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 600);
}

TEST(SystemPauseManagerTest, AScheduledPauseEndedWithinItsMinuteDoesNotStartAgain) {
  Rig rig(localTime(14, 30, 5));
  rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10)});
  ASSERT_TRUE(rig.manager.isPaused()) << "re-applying the configuration checks at once";
  rig.manager.endPause();
  rig.scheduler.advance(50s);
  EXPECT_FALSE(rig.manager.isPaused());
}

TEST(SystemPauseManagerTest, TwoScheduledPausesInOneMinuteStartInListOrder) {
  Rig rig(localTime(14, 30, 5));
  rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10), pauseAt(14, 30, 3)});
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 600);
  rig.manager.endPause();
  rig.scheduler.advance(3s);
  EXPECT_TRUE(rig.manager.isPaused()) << "the second one, once the first has ended";
  EXPECT_EQ(rig.manager.remainingPauseSeconds(), 180);
}

}  // namespace
}  // namespace lumora
