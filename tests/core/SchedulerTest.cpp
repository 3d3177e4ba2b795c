/*
 * Runs the Scheduler interface in two forms. VirtualScheduler has a clock that moves only through
 * advance(), so the tests can compare exact times and orders without waiting; QtScheduler runs on
 * real timers inside an event loop, so its test checks only lower bounds and counts. Together they
 * cover one-shot and repeating tasks, tasks scheduled from inside others, and cancelling from
 * outside and from within a task.
 */
#include "core/QtScheduler.h"
#include "support/VirtualScheduler.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::VirtualScheduler;
using Duration = Scheduler::Duration;

struct Step {
  QString name;
  Duration at;
  bool operator==(const Step&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so a failed comparison prints steps such as
// tick@250ms rather than raw bytes.
void PrintTo(const Step& step, std::ostream* os) {
  *os << step.name.toStdString() << "@" << step.at.count() << "ms";
}

TEST(SchedulerTest, ChainedStepsAndRepeatingTimerInterleaveInVirtualTime) {
  VirtualScheduler scheduler;
  std::vector<Step> steps;
  auto record = [&](const char* name) { steps.push_back({QString::fromUtf8(name), scheduler.elapsed()}); };

  // Each step schedules the next, as a countdown or an idle time-out does.
  scheduler.after(300ms, [&] {
    record("a");
    scheduler.after(500ms, [&] {
      record("b");
      scheduler.after(0ms, [&] { record("c"); });
    });
  });
  scheduler.every(250ms, [&] { record("tick"); });

  // The chain gives a at 300, b at 300 + 500 = 800 and c at 800 + 0, still within this same call.
  // Ticks fall at 250, 500 and 750; the one due at 1000 stays pending.
  scheduler.advance(900ms);

  const std::vector<Step> expected = {
      {"tick", 250ms}, {"a", 300ms}, {"tick", 500ms}, {"tick", 750ms}, {"b", 800ms}, {"c", 800ms},
  };
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(scheduler.elapsed(), 900ms);
  EXPECT_EQ(scheduler.pendingCount(), 1u) << "only the repeating timer is left";
}

TEST(SchedulerTest, AdvancingInSmallStepsGivesTheSameTimes) {
  VirtualScheduler scheduler;
  std::vector<Duration> ticks;
  scheduler.every(20'000ms, [&] { ticks.push_back(scheduler.elapsed()); });
  // No single step spans the 20 s interval, so progress has to add up across calls. The 61 steps
  // end at 61 s, just past the third tick.
  for (int i = 0; i < 61; ++i) scheduler.advance(1'000ms);
  EXPECT_EQ(ticks, (std::vector<Duration>{20'000ms, 40'000ms, 60'000ms}));
}

TEST(SchedulerTest, CancelledTasksNeverRun) {
  VirtualScheduler scheduler;
  int oneShotRuns = 0;
  int repeatingRuns = 0;
  const auto oneShot = scheduler.after(100ms, [&] { ++oneShotRuns; });
  const auto repeating = scheduler.every(100ms, [&] { ++repeatingRuns; });

  scheduler.cancel(oneShot);
  // Long enough for the repeating task to run at 100 and 200 ms, which gives the 2 expected below.
  scheduler.advance(250ms);
  scheduler.cancel(repeating);
  scheduler.advance(1'000ms);
  scheduler.cancel(repeating);  // a second cancel is harmless

  EXPECT_EQ(oneShotRuns, 0);
  EXPECT_EQ(repeatingRuns, 2);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(SchedulerTest, RepeatingTaskCanCancelItselfFromInside) {
  VirtualScheduler scheduler;
  int runs = 0;
  // Captured by reference, since the id is known only after every() returns; no task runs before
  // advance(), so the handler sees the real one.
  Scheduler::TaskId id = 0;
  id = scheduler.every(10ms, [&] {
    if (++runs == 3) scheduler.cancel(id);
  });
  scheduler.advance(100ms);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// The production scheduler over QTimer, in real (short) time.
TEST(SchedulerTest, QtSchedulerFiresOneShotAndRepeatingTimers) {
  QtScheduler scheduler;
  QEventLoop loop;
  QTimer guard;
  guard.setSingleShot(true);
  // Without this guard a timer that never fires would leave exec() waiting for good.
  QObject::connect(&guard, &QTimer::timeout, &loop, [&] { loop.exit(1); });
  guard.start(5s);

  bool oneShotRan = false;
  Duration oneShotAt{};
  int ticks = 0;
  Scheduler::TaskId repeating = 0;
  scheduler.after(10ms, [&] {
    oneShotRan = true;
    oneShotAt = scheduler.elapsed();
  });
  repeating = scheduler.every(10ms, [&] {
    if (++ticks == 3) {
      scheduler.cancel(repeating);
      // One more interval lets a timer that was not really stopped show itself.
      scheduler.after(30ms, [&] { loop.quit(); });
    }
  });

  ASSERT_EQ(loop.exec(), 0) << "timers did not fire within 5 s";
  EXPECT_TRUE(oneShotRan);
  // Only a lower bound: a real timer may fire late on a busy machine.
  EXPECT_GE(oneShotAt, 10ms);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace lumora
