#include "supervision/WatchdogManager.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::FixedClock;
using test::VirtualScheduler;

QByteArray contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

Instant unixTime(double seconds) {
  return Instant{seconds - Instant::referenceDateUnixSeconds};
}

struct Rig {
  QTemporaryDir dir;
  VirtualScheduler scheduler;
  FixedClock clock{unixTime(1'760'000'000.75)};
  QString heartbeatPath = dir.filePath(QStringLiteral("lumora_heartbeat"));
  QString sentinelPath = dir.filePath(QStringLiteral("lumora_no_restart"));
  WatchdogManager watchdog{{scheduler, clock, heartbeatPath, sentinelPath}};
};

TEST(WatchdogManagerTest, HeartbeatWritesWholeUnixSecondsNowAndEveryFiveSeconds) {
  Rig rig;
  rig.watchdog.startHeartbeat();
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000000");

  rig.clock.set(unixTime(1'760'000'004.9));
  rig.scheduler.advance(4'999ms);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000000");
  rig.scheduler.advance(1ms);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000004");

  rig.watchdog.stopHeartbeat();
  rig.clock.set(unixTime(1'760'000'060));
  rig.scheduler.advance(1min);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000004");
  EXPECT_EQ(rig.scheduler.pendingCount(), 0u);
}

TEST(WatchdogManagerTest, StartingTwiceKeepsOneTimer) {
  Rig rig;
  rig.watchdog.startHeartbeat();
  rig.watchdog.startHeartbeat();
  EXPECT_EQ(rig.scheduler.pendingCount(), 1u);
}

TEST(WatchdogManagerTest, PreventRestartLeavesAnEmptyStopMarker) {
  Rig rig;
  QFile stale(rig.sentinelPath);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write("left over");
  stale.close();

  rig.watchdog.preventRestart();
  EXPECT_EQ(contents(rig.sentinelPath), QByteArray());
}

TEST(WatchdogManagerTest, AnUnwritableHeartbeatIsLoggedOnceNotEveryBeat) {
  VirtualScheduler scheduler;
  FixedClock clock{unixTime(1'760'000'000)};
  WatchdogManager watchdog{{scheduler, clock, QStringLiteral("/nonexistent-folder/lumora_heartbeat"),
                            QStringLiteral("/nonexistent-folder/lumora_no_restart")}};
  LogCapture log;
  watchdog.startHeartbeat();
  scheduler.advance(1min);
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(
      QStringLiteral("⚠️ Watchdog : écriture impossible de /nonexistent-folder/lumora_heartbeat")));
}

TEST(WatchdogManagerTest, FilesLiveInTheUsersRuntimeFolder) {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) GTEST_SKIP() << "no XDG_RUNTIME_DIR in this session";
  EXPECT_EQ(WatchdogManager::defaultHeartbeatPath(), runtime + QStringLiteral("/lumora_heartbeat"));
  EXPECT_EQ(WatchdogManager::defaultSentinelPath(), runtime + QStringLiteral("/lumora_no_restart"));
}

TEST(WatchdogManagerTest, AFallbackRuntimeFolderIsLoggedOnce) {
  QTemporaryDir open;
  QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
  const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", open.path().toUtf8());
  LogCapture log;
  const QString heartbeat = WatchdogManager::defaultHeartbeatPath();
  const QString sentinel = WatchdogManager::defaultSentinelPath();
  qputenv("XDG_RUNTIME_DIR", previous);

  EXPECT_FALSE(heartbeat.startsWith(open.path())) << "a folder others can read is not used";
  ASSERT_EQ(log.lines().size(), 1);
  const QString folder = QFileInfo(heartbeat).path();
  EXPECT_EQ(log.lines().first(),
            QStringLiteral("⚠️ Watchdog : $XDG_RUNTIME_DIR inutilisable (« %1 »), fichiers du watchdog dans %2")
                .arg(open.path(), folder));
  EXPECT_EQ(QFileInfo(sentinel).path(), folder);
}

}  // namespace
}  // namespace lumora
