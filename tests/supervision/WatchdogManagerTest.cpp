#include "supervision/WatchdogManager.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"

#include "platform/launchagent/ProcessCommandRunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::FixedClock;
using test::VirtualScheduler;

// The "<missing>" text keeps an absent file distinct from an empty one, which matters for the stop
// marker, whose right content is nothing.
QByteArray contents(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  return file.readAll();
}

// Keeps the permission bits only. A file that cannot be examined gives 0, which matches none of
// the expected modes.
mode_t mode(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return 0;
  return status.st_mode & 0777;
}

Instant unixTime(double seconds) {
  // Instant counts from its own reference date, so that date's Unix time is taken off.
  return Instant{seconds - Instant::referenceDateUnixSeconds};
}

struct Rig {
  QTemporaryDir dir;
  VirtualScheduler scheduler;
  // The fraction shows that seconds are cut, not rounded: .75 must still be written as 1760000000.
  FixedClock clock{unixTime(1'760'000'000.75)};
  QString heartbeatPath = dir.filePath(QStringLiteral("lumora_heartbeat"));
  QString sentinelPath = dir.filePath(QStringLiteral("lumora_no_restart"));
  // Comes last because it is built from the scheduler, clock and paths above, and so is destroyed
  // before them.
  WatchdogManager watchdog{{scheduler, clock, heartbeatPath, sentinelPath}};
};

TEST(WatchdogManagerTest, HeartbeatWritesWholeUnixSecondsNowAndEveryFiveSeconds) {
  Rig rig;
  rig.watchdog.startHeartbeat();
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000000");

  // The clock moves to 4.9 s past the first whole second while the beat falls due at 5 s. The file
  // then reads 1760000004, which shows that the time comes from the clock at the beat and is cut
  // down.
  rig.clock.set(unixTime(1'760'000'004.9));
  rig.scheduler.advance(4'999ms);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000000");
  rig.scheduler.advance(1ms);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000004");

  rig.watchdog.stopHeartbeat();
  rig.clock.set(unixTime(1'760'000'060));
  // A minute would hold twelve beats if the timer were still running.
  rig.scheduler.advance(1min);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000004") << "no heartbeat after the stop";
}

// A second start replaces the timer and its phase: the first one's beats stop.
TEST(WatchdogManagerTest, StartingAgainReplacesTheTimer) {
  Rig rig;
  rig.watchdog.startHeartbeat();
  rig.scheduler.advance(2s);
  rig.watchdog.startHeartbeat();
  // With the file gone, its mere presence shows a beat. The first timer would have fired at 5 s,
  // the second is due at 2 + 5 = 7 s, and the two advances stop at exactly those moments.
  QFile::remove(rig.heartbeatPath);
  rig.clock.set(unixTime(1'760'000'007));
  rig.scheduler.advance(3s);
  EXPECT_FALSE(QFile::exists(rig.heartbeatPath)) << "the first timer's beat is gone";
  rig.scheduler.advance(2s);
  EXPECT_EQ(contents(rig.heartbeatPath), "1760000007") << "one interval after the second start, one heartbeat";
}

TEST(WatchdogManagerTest, PreventRestartLeavesAnEmptyStopMarker) {
  Rig rig;
  QFile stale(rig.sentinelPath);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  // Old content shows that the marker is emptied and not merely left in place.
  stale.write("left over");
  stale.close();

  rig.watchdog.preventRestart();
  EXPECT_EQ(contents(rig.sentinelPath), QByteArray());
}

TEST(WatchdogManagerTest, AnUnwritableHeartbeatIsLoggedOnceNotEveryBeat) {
  VirtualScheduler scheduler;
  FixedClock clock{unixTime(1'760'000'000)};
  // The parent folder does not exist, so each write fails: one at the start and twelve more during
  // the minute. Only the first may reach the log.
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
  // Gives others read and search access, which makes the folder unfit as a private runtime folder
  // although it exists and the owner can write to it.
  QFile::setPermissions(open.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                         QFileDevice::ReadOther | QFileDevice::ExeOther);
  const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
  qputenv("XDG_RUNTIME_DIR", open.path().toUtf8());
  LogCapture log;
  const QString heartbeat = WatchdogManager::defaultHeartbeatPath();
  // The second path takes the same fallback, so a single log line for both calls shows the message
  // is not repeated.
  const QString sentinel = WatchdogManager::defaultSentinelPath();
  // The override ends before the first check, so a failed assertion cannot leave the temporary
  // folder in the environment for later tests.
  qputenv("XDG_RUNTIME_DIR", previous);

  EXPECT_FALSE(heartbeat.startsWith(open.path())) << "a folder others can read is not used";
  ASSERT_EQ(log.lines().size(), 1);
  const QString folder = QFileInfo(heartbeat).path();
  EXPECT_EQ(log.lines().first(),
            QStringLiteral("⚠️ Watchdog : $XDG_RUNTIME_DIR inutilisable (« %1 »), fichiers du watchdog dans %2")
                .arg(open.path(), folder));
  EXPECT_EQ(QFileInfo(sentinel).path(), folder);
}

// The user's service manager played by a `systemctl` of our own on PATH: it
// records each call and answers `is-active` from a file the test writes.
struct InstallRig {
  InstallRig() {
    QDir().mkpath(bin);
    QFile fake(bin + QStringLiteral("/systemctl"));
    fake.open(QIODevice::WriteOnly);
    // Each call adds its arguments as one line to "calls". The first argument is --user, so the
    // command is the second. Without a "state" file the answer is "inactive".
    fake.write(
        "#!/bin/bash\n"
        "echo \"$*\" >> \"$(dirname \"$0\")/calls\"\n"
        "if [ \"$2\" = is-active ]; then cat \"$(dirname \"$0\")/state\" 2>/dev/null || echo inactive; fi\n");
    fake.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    fake.close();
    qputenv("PATH", (bin + u':' + savedPath).toUtf8());
  }
  ~InstallRig() { qputenv("PATH", savedPath.toUtf8()); }

  // The result refers to this rig's scheduler, clock and runner, so a watchdog made from it must
  // be destroyed before the rig; the tests declare it afterwards. Background work runs at once on
  // the calling thread, which leaves no thread to wait for.
  WatchdogManager::Collaborators collaborators(QString unitFolder) {
    return {.scheduler = scheduler,
            .clock = clock,
            .heartbeatPath = dir.filePath(QStringLiteral("lumora_heartbeat")),
            .sentinelPath = dir.filePath(QStringLiteral("lumora_no_restart")),
            .runner = &runner,
            .unitFolder = std::move(unitFolder),
            .scriptPath = dir.filePath(QStringLiteral("share/lumora/loop.sh")),
            .logPath = dir.filePath(QStringLiteral("state/lumora/lumora_watchdog.log")),
            .processName = QStringLiteral("lumora"),
            .launchCommand = {QStringLiteral("/opt/lumora/bin/lumora")},
            .inBackground = [](std::function<void()> work) { work(); }};
  }

  QStringList calls() const {
    QFile file(bin + QStringLiteral("/calls"));
    // No file means systemctl was never called, or not since clearCalls(); both give an empty
    // list.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  void clearCalls() { QFile::remove(bin + QStringLiteral("/calls")); }
  void answer(const QByteArray& state) {
    QFile file(bin + QStringLiteral("/state"));
    // Opening for writing alone empties the file, so a new answer replaces the previous one.
    file.open(QIODevice::WriteOnly);
    file.write(state + '\n');
  }

  QTemporaryDir dir;
  QString bin = dir.filePath(QStringLiteral("bin"));
  QString savedPath = qEnvironmentVariable("PATH");
  VirtualScheduler scheduler;
  FixedClock clock{unixTime(1'760'000'000)};
  launchagent::ProcessCommandRunner runner;
};

TEST(WatchdogManagerTest, InstallWritesTheUnitAndLoopThenEnablesAndRefreshes) {
  InstallRig rig;
  // Set before install(), since the unit records the values of that moment.
  qputenv("DISPLAY", ":7");
  qputenv("SUPABASE_HOST", "backend.example.org");
  const QString unitFolder = rig.dir.filePath(QStringLiteral("config/systemd/user"));
  WatchdogManager watchdog(rig.collaborators(unitFolder));
  // Must come before install(), whose last systemctl call already asks for the state.
  rig.answer("active");

  ASSERT_EQ(watchdog.install(), std::nullopt) << "a fresh account gets its unit folder";
  // Runs what install() may have left queued on the event loop, so that the files, calls and state
  // below are final.
  QCoreApplication::processEvents();

  const QString unitPath = unitFolder + QStringLiteral("/ch.lumora.app.watchdog.service");
  EXPECT_EQ(watchdog.unitPath(), unitPath);
  const QString unit = QString::fromUtf8(contents(unitPath));
  // Compares whole lines, so a setting with extra text before or after it does not pass.
  for (const QString& line :
       {QStringLiteral("ExecStart=/bin/bash \"%1\"").arg(rig.dir.filePath(QStringLiteral("share/lumora/loop.sh"))),
        QStringLiteral("Restart=always"), QStringLiteral("RestartSec=5"), QStringLiteral("KillMode=process"),
        QStringLiteral("Environment=\"DISPLAY=:7\""),
        // A booth whose backend came from its environment finds it again after a relaunch.
        QStringLiteral("Environment=\"SUPABASE_HOST=backend.example.org\""),
        QStringLiteral("StandardOutput=append:") + watchdog.logPath(),
        QStringLiteral("StandardError=append:") + watchdog.logPath(), QStringLiteral("WantedBy=default.target")})
    EXPECT_TRUE(unit.split(u'\n').contains(line)) << line.toStdString() << "\n" << unit.toStdString();
  EXPECT_TRUE(watchdog.logPath().contains(QStringLiteral("/state/")));
  EXPECT_TRUE(QFileInfo(watchdog.logPath()).dir().exists()) << "the log's folder is ready for the service";

  const QString script = QString::fromUtf8(contents(rig.dir.filePath(QStringLiteral("share/lumora/loop.sh"))));
  EXPECT_TRUE(script.contains(QStringLiteral("name='lumora'")));
  EXPECT_TRUE(script.contains(QStringLiteral("setsid '/opt/lumora/bin/lumora'")));
  EXPECT_TRUE(script.contains(QStringLiteral("limit=30")));
  // The loop script is for its owner alone, while the unit holds the usual mode of a readable file
  // that is not executable.
  EXPECT_EQ(mode(rig.dir.filePath(QStringLiteral("share/lumora/loop.sh"))), 0700);
  EXPECT_EQ(mode(unitPath), 0644);

  // The order matters: the service manager has to reload before it can enable a unit file it has
  // not seen, and the state is worth asking for only after that.
  EXPECT_EQ(rig.calls(), (QStringList{"--user daemon-reload", "--user enable --now ch.lumora.app.watchdog.service",
                                      "--user is-active ch.lumora.app.watchdog.service"}));
  EXPECT_TRUE(watchdog.isInstalled());
  EXPECT_TRUE(watchdog.isActive());

  rig.clearCalls();
  watchdog.uninstall();
  QCoreApplication::processEvents();
  // The service is stopped and disabled first; the reload afterwards lets the service manager drop
  // the deleted unit.
  EXPECT_EQ(rig.calls(), (QStringList{"--user disable --now ch.lumora.app.watchdog.service", "--user daemon-reload"}));
  EXPECT_FALSE(QFile::exists(unitPath));
  EXPECT_FALSE(QFile::exists(rig.dir.filePath(QStringLiteral("share/lumora/loop.sh"))));
  EXPECT_FALSE(watchdog.isInstalled());
  EXPECT_FALSE(watchdog.isActive());
  qunsetenv("DISPLAY");
  qunsetenv("SUPABASE_HOST");
}

// A kiosk the service starts again comes back as it was started: turned as
// cage was told, on the same Qt platform and Quick back end, at the same
// scale, on the display it was started on rather than the one cage made,
// which is gone with cage.
TEST(WatchdogManagerTest, TheUnitCarriesWhatTheKioskWasStartedWith) {
  InstallRig rig;
  // DISPLAY and WAYLAND_DISPLAY hold what cage made, and the two LUMORA_KIOSK_ variables hold what
  // was there before it. The unit must therefore carry DISPLAY=:0 instead of :1, and the empty
  // Wayland value must become an UnsetEnvironment line.
  const std::vector<std::pair<const char*, const char*>> kiosk = {{"LUMORA_CAGE_OPTIONS", "-r"},
                                                                  {"QT_QPA_PLATFORM", "wayland"},
                                                                  {"QT_QUICK_BACKEND", "software"},
                                                                  {"QT_SCALE_FACTOR", "1.5"},
                                                                  {"WLR_BACKENDS", "headless"},
                                                                  {"WAYLAND_DISPLAY", "wayland-1"},
                                                                  {"DISPLAY", ":1"},
                                                                  {"LUMORA_KIOSK_DISPLAY", ":0"},
                                                                  {"LUMORA_KIOSK_WAYLAND_DISPLAY", ""}};
  for (const auto& [name, value] : kiosk) qputenv(name, value);
  WatchdogManager::Collaborators collaborators = rig.collaborators(rig.dir.filePath(QStringLiteral("units")));
  // The rig leaves these two paths unset; here they are given so that their way into the loop
  // script can be checked.
  collaborators.runMarkerPath = rig.dir.filePath(QStringLiteral("config/lumora-run-marker"));
  collaborators.boothLogPath = rig.dir.filePath(QStringLiteral("data/lumora.log"));
  WatchdogManager watchdog(std::move(collaborators));
  ASSERT_EQ(watchdog.install(), std::nullopt);
  QCoreApplication::processEvents();
  // The unit is already written, so the variables can be cleared before its text is read and do
  // not reach later tests.
  for (const auto& [name, value] : kiosk) qunsetenv(name);

  const QStringList unit = QString::fromUtf8(contents(watchdog.unitPath())).split(u'\n');
  for (const QString& line :
       {QStringLiteral("Environment=\"LUMORA_CAGE_OPTIONS=-r\""),
        QStringLiteral("Environment=\"QT_QPA_PLATFORM=wayland\""),
        QStringLiteral("Environment=\"QT_QUICK_BACKEND=software\""),
        QStringLiteral("Environment=\"QT_SCALE_FACTOR=1.5\""), QStringLiteral("Environment=\"WLR_BACKENDS=headless\""),
        QStringLiteral("Environment=\"DISPLAY=:0\""), QStringLiteral("UnsetEnvironment=\"WAYLAND_DISPLAY\"")})
    EXPECT_TRUE(unit.contains(line)) << line.toStdString() << "\n" << unit.join(u'\n').toStdString();
  // Searches the whole text and not single lines, so cage's Wayland display may not appear under
  // any variable name.
  EXPECT_FALSE(unit.join(u'\n').contains(QStringLiteral("wayland-1"))) << "cage's display is gone with cage";
  EXPECT_FALSE(unit.contains(QStringLiteral("Environment=\"DISPLAY=:1\"")));

  const QString script = QString::fromUtf8(contents(rig.dir.filePath(QStringLiteral("share/lumora/loop.sh"))));
  // Both paths reach the script as single-quoted shell assignments, so the quotes are part of what
  // is compared.
  EXPECT_TRUE(script.contains(QStringLiteral("marker='") +
                              rig.dir.filePath(QStringLiteral("config/lumora-run-marker")) + u'\''));
  EXPECT_TRUE(
      script.contains(QStringLiteral("logfile='") + rig.dir.filePath(QStringLiteral("data/lumora.log")) + u'\''));
}

// The kiosk script hands the displays it was started on to the booth inside
// cage, an unset one as empty, and the cage options it was given.
TEST(WatchdogManagerTest, TheKioskScriptHandsOnTheDisplaysItWasStartedOn) {
  QTemporaryDir dir;
  const QString bin = dir.filePath(QStringLiteral("bin"));
  ASSERT_TRUE(QDir().mkpath(bin));
  QFile cage(bin + QStringLiteral("/cage"));
  ASSERT_TRUE(cage.open(QIODevice::WriteOnly));
  // Stands in for the compositor: it writes the environment it was given to a file and ends,
  // without starting the booth.
  cage.write("#!/bin/bash\nenv > \"$DUMP\"\n");
  cage.close();
  cage.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcess kiosk;
  // Changes a copy meant for the child process only, so nothing needs restoring in the test's own
  // environment.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("PATH"), bin + u':' + env.value(QStringLiteral("PATH")));
  env.insert(QStringLiteral("DUMP"), dir.filePath(QStringLiteral("env")));
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":0"));
  // Removed, not emptied, to check that the script turns an unset display into an empty variable.
  env.remove(QStringLiteral("WAYLAND_DISPLAY"));
  env.insert(QStringLiteral("LUMORA_CAGE_OPTIONS"), QStringLiteral("-r"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
  kiosk.setProcessEnvironment(env);
  // run-kiosk.sh is looked up in the folder of the start script whose path the build supplies.
  kiosk.start(QStringLiteral("/bin/bash"),
              {QFileInfo(QStringLiteral(LUMORA_START_BOOTH_SCRIPT)).dir().filePath(QStringLiteral("run-kiosk.sh")),
               QStringLiteral("/opt/lumora/bin/lumora")});
  ASSERT_TRUE(kiosk.waitForFinished(10'000));
  const QStringList seen = QString::fromUtf8(contents(dir.filePath(QStringLiteral("env")))).split(u'\n');
  EXPECT_TRUE(seen.contains(QStringLiteral("LUMORA_KIOSK_DISPLAY=:0")));
  // An exact line with nothing after the equals sign: the variable must be present and empty,
  // which tells the booth inside cage that there was no outer Wayland display.
  EXPECT_TRUE(seen.contains(QStringLiteral("LUMORA_KIOSK_WAYLAND_DISPLAY=")));
  EXPECT_TRUE(seen.contains(QStringLiteral("LUMORA_CAGE_OPTIONS=-r")));
}

// A booth the start script started comes back through it, with its arguments.
TEST(WatchdogManagerTest, TheLoopStartsTheBoothTheWayItWasStarted) {
  QTemporaryDir dir;
  const QString script = dir.filePath(QStringLiteral("start-booth.sh"));
  // An empty file is enough, because only the script's existence counts here; the last check names
  // one that does not exist and gets the plain command back.
  QFile(script).open(QIODevice::WriteOnly);
  const QString booth = QStringLiteral("/opt/lumora/bin/lumora");
  const QStringList windowed{QStringLiteral("--windowed")};
  EXPECT_EQ(WatchdogManager::launchCommandFor(booth, windowed, script),
            (QStringList{QStringLiteral("/bin/bash"), script, booth, QStringLiteral("--windowed")}));
  EXPECT_EQ(WatchdogManager::launchCommandFor(booth, windowed, QString()),
            (QStringList{booth, QStringLiteral("--windowed")}))
      << "started otherwise";
  // The service does not run in the folder the booth was started from, so a relative script path
  // is passed over and the booth is launched directly.
  EXPECT_EQ(WatchdogManager::launchCommandFor(booth, {}, QStringLiteral("start-booth.sh")), QStringList{booth})
      << "a relative path names no script the service would find";
  EXPECT_EQ(WatchdogManager::launchCommandFor(booth, {}, dir.filePath(QStringLiteral("gone.sh"))), QStringList{booth});
}

TEST(WatchdogManagerTest, RefreshTellsAPresentUnitFromARunningOne) {
  InstallRig rig;
  const QString unitFolder = rig.dir.filePath(QStringLiteral("units"));
  WatchdogManager watchdog(rig.collaborators(unitFolder));
  // With no unit file, refresh() settles both answers without running systemctl.
  watchdog.refresh();
  EXPECT_FALSE(watchdog.isInstalled());
  EXPECT_TRUE(rig.calls().isEmpty()) << "no unit, nothing to ask";

  QDir().mkpath(unitFolder);
  // An empty unit file will do: being installed is judged by the file's presence, being active by
  // the answer from systemctl.
  QFile unit(watchdog.unitPath());
  ASSERT_TRUE(unit.open(QIODevice::WriteOnly));
  unit.close();
  rig.answer("inactive");
  watchdog.refresh();
  EXPECT_TRUE(watchdog.isInstalled());
  EXPECT_FALSE(watchdog.isActive());
}

TEST(WatchdogManagerTest, AnUnwritableUnitFolderIsAnErrorAndEnablesNothing) {
  InstallRig rig;
  // A plain file stands where the "config" folder is needed, so creating the path below it fails
  // whatever rights the test runs with.
  QFile blocker(rig.dir.filePath(QStringLiteral("config")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  WatchdogManager watchdog(rig.collaborators(rig.dir.filePath(QStringLiteral("config/systemd/user"))));
  LogCapture log;

  // The failure is reported twice, as the returned text that names the folder and as one log line.
  // It comes before any systemctl call, so nothing is enabled for a unit that was not written.
  const std::optional<QString> error = watchdog.install();
  QCoreApplication::processEvents();
  ASSERT_TRUE(error.has_value());
  EXPECT_TRUE(error->contains(QStringLiteral("config/systemd/user"))) << error->toStdString();
  EXPECT_TRUE(rig.calls().isEmpty());
  EXPECT_FALSE(watchdog.isInstalled());
  ASSERT_EQ(log.lines().size(), 1);
  EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("❌ Watchdog : installation impossible")));
}

}  // namespace
}  // namespace lumora
