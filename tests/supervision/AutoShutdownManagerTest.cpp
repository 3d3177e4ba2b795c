/*
 * Drives the scheduled power-off with a virtual scheduler and a clock set by hand, and counts the
 * orders sent to the camera and to the computer. Starting the monitoring arms a periodic check
 * that compares the present hour and minute with the active event's. A match sends the camera's
 * order at once and the computer's after a delay, and ends the checks until monitoring is started
 * again. The last test sends the camera's order through a pseudo-terminal to read the bytes that
 * leave.
 */
#include "supervision/AutoShutdownManager.h"

#include "core/Log.h"
#include "devices/serial/ArduinoController.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/PseudoTerminal.h"
#include "support/RecordingPowerControl.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// A moment in December 2026, in local time, as QDateTime assumes when no zone is given.
Instant at(int day, int hour, int minute, int second = 0) {
  return Instant::fromDateTime(QDateTime(QDate(2026, 12, day), QTime(hour, minute, second)));
}

class AutoShutdownManagerTest : public ::testing::Test {
 protected:
  void schedule(bool enabled, Instant time) {
    settings.updateActiveEvent([&](BoothEvent& e) {
      e.config.enableScheduledShutdown = enabled;
      e.config.scheduledShutdownTime = time;
    });
  }
  // The next check, taken at `now`.
  void checkAt(Instant now) {
    // Advancing the scheduler does not move the clock, so the clock must be set first: the check
    // runs inside the advance and reads it there.
    clock.set(now);
    scheduler.advance(AutoShutdownManager::checkInterval);
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  test::VirtualScheduler scheduler;
  test::FixedClock clock{at(14, 12, 0)};
  int cameraOffs = 0;
  // Called through the manager's own lambda at the moment of the order, so a test can replace it
  // after the manager is built.
  std::function<void()> cameraPowerOff = [this] { ++cameraOffs; };
  test::RecordingPowerControl computer;
  // Declared last because it uses the members above, and so is destroyed before them.
  AutoShutdownManager manager{{scheduler, clock, [this] { cameraPowerOff(); }, computer}};
};

TEST_F(AutoShutdownManagerTest, FiresOnceWithinTheEventsMinute) {
  struct Case {
    const char* shows;
    bool enabled;
    Instant time;
    QList<Instant> checks;
    int shutdowns;
  };
  // Only the hour and minute count: 23:00 stored on the 1st fires on the 14th at 23:00:20. There
  // is no catching up, so a first check at 23:01 does nothing.
  const Case cases[] = {
      {"switched off, nothing fires even in the minute", false, at(14, 23, 0), {at(14, 23, 0), at(14, 23, 0, 30)}, 0},
      {"00:00 fires just after midnight", true, at(14, 0, 0), {at(14, 23, 59, 50), at(15, 0, 0, 20)}, 1},
      {"a time stored days ago counts by its hour and minute", true, at(1, 23, 0), {at(14, 22, 59, 50), at(14, 23, 0, 20)}, 1},
      {"two checks in the minute fire once", true, at(14, 23, 0), {at(14, 23, 0, 5), at(14, 23, 0, 35)}, 1},
      {"a minute already past waits for tomorrow", true, at(14, 23, 0), {at(14, 23, 1), at(14, 23, 1, 30)}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    cameraOffs = 0;
    computer.requests.clear();
    schedule(c.enabled, c.time);
    // Also arms the checks again after a case that fired and ended them.
    manager.startMonitoring(settings);
    for (const Instant& now : c.checks) checkAt(now);
    scheduler.advance(AutoShutdownManager::computerDelay);
    EXPECT_EQ(cameraOffs, c.shutdowns);
    EXPECT_EQ(computer.requests.size(), c.shutdowns);
  }
}

TEST_F(AutoShutdownManagerTest, AChangedTimeCountsAtTheNextCheck) {
  schedule(true, at(14, 23, 0));
  manager.startMonitoring(settings);
  checkAt(at(14, 22, 0, 10));
  // Monitoring is not restarted, so the 22:00:40 check must read the settings anew. Changing the
  // time does not fire by itself.
  schedule(true, at(14, 22, 0));
  EXPECT_EQ(cameraOffs, 0);
  checkAt(at(14, 22, 0, 40));
  EXPECT_EQ(cameraOffs, 1);
}

TEST_F(AutoShutdownManagerTest, ARefusedPowerOffIsLoggedAndTheHomeScreenReArmsTheCheck) {
  computer.accepts = false;
  schedule(true, at(14, 23, 0));
  manager.startMonitoring(settings);
  LogCapture log;
  checkAt(at(14, 23, 0, 1));
  scheduler.advance(AutoShutdownManager::computerDelay);
  EXPECT_EQ(computer.requests, QStringList{QStringLiteral("powerOff")});
  EXPECT_TRUE(log.lines().contains(QStringLiteral("❌ Extinction programmée : l'ordinateur a refusé de s'éteindre")));
  checkAt(at(14, 23, 0, 31));
  EXPECT_EQ(cameraOffs, 1) << "the checks stop once the sequence started";

  manager.startMonitoring(settings);  // the home screen shows again
  // Still in the minute that fired before: a new start keeps no memory of it, so the sequence runs
  // a second time.
  checkAt(at(14, 23, 0, 55));
  scheduler.advance(AutoShutdownManager::computerDelay);
  EXPECT_EQ(cameraOffs, 2);
  EXPECT_EQ(computer.requests.size(), 2);
}

TEST_F(AutoShutdownManagerTest, ShowingTheHomeScreenAgainRestartsTheThirtySeconds) {
  schedule(true, at(14, 23, 0));
  clock.set(at(14, 23, 0));
  manager.startMonitoring(settings);
  scheduler.advance(20s);
  manager.startMonitoring(settings);
  // The first start would have checked 30 seconds in. Here 20 s plus almost 30 s have passed and
  // nothing fired, so the second start replaced that timer.
  scheduler.advance(AutoShutdownManager::checkInterval - 1ms);
  EXPECT_EQ(cameraOffs, 0);
  scheduler.advance(1ms);
  EXPECT_EQ(cameraOffs, 1);
  EXPECT_EQ(scheduler.pendingCount(), 1u) << "only the computer's power-off is left";
}

TEST_F(AutoShutdownManagerTest, TheComputerGoesOffFiveSecondsAfterTheCameraPowerOrderLeft) {
  test::PseudoTerminal device;
  ASSERT_TRUE(device.isOpen());
  ArduinoController arduino(defaults, scheduler);
  arduino.connect(device.slavePath());
  // The connection needs real time and a running event loop, which the virtual scheduler does not
  // provide.
  ASSERT_TRUE(QTest::qWaitFor([&] { return arduino.isConnected(); }, 2000));
  cameraPowerOff = [&] { arduino.turnOff(); };

  LogCapture log;
  // Monitoring was never started, so this path depends on neither the schedule nor the clock.
  manager.executeShutdown();  // a remote order, whatever the schedule says
  EXPECT_EQ(device.readExactly(9), "M2:39,41\n");
  EXPECT_TRUE(log.lines().contains(
      QStringLiteral("🌙 Extinction programmée : arrêt de l'appareil photo puis de l'ordinateur")));
  // Stopping one millisecond short and then taking that step pins the delay exactly.
  scheduler.advance(AutoShutdownManager::computerDelay - 1ms);
  EXPECT_TRUE(computer.requests.isEmpty());
  scheduler.advance(1ms);
  EXPECT_EQ(computer.requests, QStringList{QStringLiteral("powerOff")});
}

}  // namespace
}  // namespace lumora
