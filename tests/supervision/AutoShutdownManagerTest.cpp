#include "supervision/AutoShutdownManager.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

Instant at(int hour, int minute, int second = 0) {
  return Instant::fromDateTime(QDateTime(QDate(2026, 12, 14), QTime(hour, minute, second)));
}

TEST(AutoShutdownManagerTest, ShutsDownOnceAtTheEventsTime) {
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  test::InMemorySecureStore keyring;
  AppSettings settings(defaults, keyring);
  test::VirtualScheduler scheduler;
  test::FixedClock clock(at(22, 58, 50));
  QStringList calls;
  AutoShutdownManager manager(
      {scheduler, clock, [&] { calls << QStringLiteral("camera"); }, [&] { calls << QStringLiteral("computer"); }});
  settings.updateActiveEvent([](BoothEvent& e) { e.config.scheduledShutdownTime = at(23, 0); });
  manager.startMonitoring(settings);
  manager.startMonitoring(settings);  // replaces the timer rather than adding one
  EXPECT_EQ(scheduler.pendingCount(), 1u);

  clock.set(at(23, 0, 10));
  scheduler.advance(AutoShutdownManager::checkInterval);
  EXPECT_TRUE(calls.isEmpty()) << "the scheduled shutdown is off";

  settings.updateActiveEvent([](BoothEvent& e) { e.config.enableScheduledShutdown = true; });
  clock.set(at(22, 59, 40));
  scheduler.advance(AutoShutdownManager::checkInterval);
  EXPECT_TRUE(calls.isEmpty());
  clock.set(at(23, 0, 10));
  scheduler.advance(AutoShutdownManager::checkInterval);
  EXPECT_EQ(calls, QStringList{QStringLiteral("camera")});
  clock.set(at(23, 0, 40));
  scheduler.advance(AutoShutdownManager::computerDelay);
  EXPECT_EQ(calls, (QStringList{"camera", "computer"}));
  scheduler.advance(AutoShutdownManager::checkInterval);
  EXPECT_EQ(calls.size(), 2) << "the second tick of the minute starts nothing again";
}

}  // namespace
}  // namespace lumora
