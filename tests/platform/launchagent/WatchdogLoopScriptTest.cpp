#include "platform/launchagent/WatchdogLoopScript.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <vector>

namespace lumora::launchagent {
namespace {

using namespace std::chrono_literals;

// A whole line of the loop: the local time to the second, then `pattern`.
QString timed(const QString& pattern) {
  return QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ") + pattern + u'$';
}

// The loop at a tenth of its pace, watching a copy of `sleep` under a name of
// its own, so nothing else of this user is ever matched or killed. Every file
// sits in a folder whose name a shell would expand if it were not quoted.
class WatchdogLoopScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A booth started by hand outlives its launcher; it must come back to this
    // test when it ends, since the machine's first process may never reap it,
    // and a zombie still answers to its name.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ASSERT_TRUE(root.isValid());
    folder = root.filePath(QStringLiteral("it's a $HOME `x` \"dir\""));
    ASSERT_TRUE(QDir().mkpath(folder));
    static int serial = 0;
    processName = QStringLiteral("lwd%1_%2").arg(::getpid() % 100000).arg(++serial);
    ASSERT_LE(processName.toUtf8().size(), 15);
    program = folder + u'/' + processName;
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("sleep")), program));

    parameters.freezeThreshold = 3s;
    parameters.checkPause = 300ms;
    parameters.stopMarkerPause = 3s;
    parameters.afterLaunchPause = 1200ms;
    parameters.afterKillPause = 500ms;
    parameters.sentinelPath = folder + QStringLiteral("/no restart");
    parameters.heartbeatPath = folder + QStringLiteral("/heart beat");
    parameters.processName = processName;
    parameters.launchCommand = {program, QStringLiteral("600")};
    parameters.shortRun = 6s;
    parameters.firstBackOff = 1s;
    parameters.maxBackOff = 4s;
    parameters.journalSocket = folder + QStringLiteral("/no journal");
    logPath = folder + QStringLiteral("/watchdog.log");
  }

  // The booth's stand-in as a script under the same name, living as many
  // seconds as the file `life` says when it starts.
  void useBoothThatLives(const QByteArray& seconds) {
    lifePath = folder + QStringLiteral("/life");
    setLife(seconds);
    QFile::remove(program);
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/bash\nsleep \"$(cat " + shellQuoted(lifePath).toUtf8() + ")\"\n");
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    parameters.launchCommand = {program};
  }

  void setLife(const QByteArray& seconds) {
    QFile life(lifePath);
    ASSERT_TRUE(life.open(QIODevice::WriteOnly));
    life.write(seconds);
  }

  void TearDown() override {
    loop.kill();
    loop.waitForFinished();
    QProcess::execute(QStringLiteral("pkill"), {QStringLiteral("-KILL"), QStringLiteral("-x"), processName});
  }

  // `pgrep` as the loop finds it first on its PATH: the real one, after `before`.
  void putPgrepFirst(const QByteArray& before) {
    const QString bin = folder + QStringLiteral("/bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile stand(bin + QStringLiteral("/pgrep"));
    ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
    stand.write("#!/bin/bash\n" + before + "\nexec " +
                QStandardPaths::findExecutable(QStringLiteral("pgrep")).toUtf8() + " \"$@\"\n");
    stand.close();
    stand.setPermissions(stand.permissions() | QFileDevice::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin + u':' + env.value(QStringLiteral("PATH")));
    loop.setProcessEnvironment(env);
  }

  void startLoop() {
    const QString scriptPath = folder + QStringLiteral("/loop.sh");
    QFile script(scriptPath);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(watchdogLoopScript(parameters).toUtf8());
    script.close();
    loop.setStandardOutputFile(logPath, QIODevice::Append);
    loop.setProcessChannelMode(QProcess::MergedChannels);
    loop.start(QStringLiteral("/bin/bash"), {scriptPath});
    ASSERT_TRUE(loop.waitForStarted());
  }

  // The booth's stand-in started by hand, as a booth already running.
  qint64 startProgram() {
    qint64 pid = 0;
    EXPECT_TRUE(QProcess::startDetached(program, {QStringLiteral("600")}, {}, &pid));
    return pid;
  }

  QList<qint64> running() const {
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), processName});
    pgrep.waitForFinished();
    QList<qint64> pids;
    for (const QByteArray& line : pgrep.readAllStandardOutput().split('\n')) {
      if (line.trimmed().isEmpty()) continue;
      const auto pid = static_cast<pid_t>(line.trimmed().toLongLong());
      if (::waitpid(pid, nullptr, WNOHANG) != pid) pids.append(pid);
    }
    return pids;
  }

  QStringList logLines() const {
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  // Real processes in real time: polls until `done` or the limit.
  static bool within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < limit.count()) {
      if (done()) return true;
      QThread::msleep(50);
    }
    return done();
  }

  static void kill(qint64 pid) {
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    ::waitpid(static_cast<pid_t>(pid), nullptr, 0);
  }

  void writeHeartbeat(std::chrono::seconds age) {
    QFile file(parameters.heartbeatPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1");
    ASSERT_TRUE(file.flush());
    ASSERT_TRUE(
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age.count()), QFileDevice::FileModificationTime));
  }

  QTemporaryDir root;
  QString folder;
  QString processName;
  QString program;
  QString logPath;
  QString lifePath;
  WatchdogLoopParameters parameters;
  QProcess loop;
};

TEST_F(WatchdogLoopScriptTest, AKilledBoothIsRelaunchedWithinOneCheck) {
  const qint64 first = startProgram();
  startLoop();
  QThread::msleep(600);
  ASSERT_EQ(running(), QList<qint64>{first});

  kill(first);
  ASSERT_TRUE(within(1500ms, [&] { return !running().isEmpty() && running().first() != first; }));
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines.first().contains(QRegularExpression(timed(QStringLiteral("borne disparue - relance")))))
      << lines.first().toStdString();
}

TEST_F(WatchdogLoopScriptTest, AMissingHeartbeatWithTheBoothAliveChangesNothing) {
  const qint64 booth = startProgram();
  startLoop();
  QThread::msleep(1500);
  EXPECT_EQ(running(), QList<qint64>{booth});
  EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(WatchdogLoopScriptTest, AStaleHeartbeatKillsAndRelaunchesOnlyABoothOlderThanTheLimit) {
  const qint64 frozen = startProgram();
  writeHeartbeat(100s);
  startLoop();
  // Still younger than the limit: it may not have written its first heartbeat yet.
  QThread::msleep(1500);
  EXPECT_EQ(running(), QList<qint64>{frozen});
  EXPECT_TRUE(logLines().isEmpty());

  ASSERT_TRUE(within(4s, [&] { return !running().isEmpty() && !running().contains(frozen); }));
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines.first().contains(
      QRegularExpression(timed(QStringLiteral("freeze detecte \\(10[0-9]s sans heartbeat\\) - SIGKILL")))))
      << lines.first().toStdString();
}

TEST_F(WatchdogLoopScriptTest, AStopMarkerIsConsumedAndTheLoopStandsBackBeforeRelaunching) {
  QFile marker(parameters.sentinelPath);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  startLoop();
  ASSERT_TRUE(within(1s, [&] { return !QFile::exists(parameters.sentinelPath); }));
  QThread::msleep(2000);
  EXPECT_TRUE(running().isEmpty()) << "the loop stands back after a normal quit";

  ASSERT_TRUE(within(2500ms, [&] { return running().size() == 1; }));
  const QStringList lines = logLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines.first().contains(QRegularExpression(timed(QStringLiteral("arret propre - relance")))))
      << lines.first().toStdString();
}

// A clean quit that lands after the loop looked for the marker and before it
// looked for the booth: the booth is not relaunched, and the marker is taken
// as a stop at once rather than blinding the loop after a relaunch.
TEST_F(WatchdogLoopScriptTest, AQuitBetweenTheMarkerAndTheProcessLooksIsNoCrash) {
  // The booth's clean quit lands just before the first look for it: the
  // marker appears then, and the look finds nothing.
  const QByteArray marker = shellQuoted(parameters.sentinelPath).toUtf8();
  const QByteArray done = shellQuoted(folder + QStringLiteral("/quit done")).toUtf8();
  putPgrepFirst("if [ \"$1\" = -u ] && [ \"$3\" = -x ] && [ ! -e " + done + " ]; then touch " + marker + " " + done +
                "; fi");
  startLoop();
  ASSERT_TRUE(within(1500ms, [&] { return QFile::exists(folder + QStringLiteral("/quit done")); }));
  ASSERT_TRUE(within(1s, [&] { return !QFile::exists(parameters.sentinelPath); })) << "the marker is taken";
  QThread::msleep(1500);
  EXPECT_TRUE(running().isEmpty()) << "a clean quit is not relaunched";
  EXPECT_TRUE(logLines().isEmpty()) << logLines().join(u'\n').toStdString();

  ASSERT_TRUE(within(2500ms, [&] { return running().size() == 1; })) << "the loop looks again after its pause";
}

// A booth that ends within its first minute again and again (it crashes as
// it starts) is not relaunched every 15 s for ever: the wait doubles, up to
// its bound, and the log says so. One that ran a while comes back at once.
TEST_F(WatchdogLoopScriptTest, ABoothThatKeepsEndingAtStartIsBackedOffAndOneThatRanComesBackAtOnce) {
  useBoothThatLives("0.1");
  startLoop();
  // Six ends: 11 s of waits, and for each end the loop's look and a start,
  // which take seconds more on a busy machine.
  ASSERT_TRUE(within(45s, [&] { return logLines().size() >= 6; })) << logLines().join(u'\n').toStdString();
  const QStringList lines = logLines().mid(0, 6);
  const QStringList expected = {
      QStringLiteral("borne absente - relance"),
      QStringLiteral("borne disparue - relance"),
      QStringLiteral("borne disparue - relance dans 1s \\(2 fins de suite dans la premiere minute\\)"),
      QStringLiteral("borne disparue - relance dans 2s \\(3 fins de suite dans la premiere minute\\)"),
      QStringLiteral("borne disparue - relance dans 4s \\(4 fins de suite dans la premiere minute\\)"),
      QStringLiteral("borne disparue - relance dans 4s \\(5 fins de suite dans la premiere minute\\)"),
  };
  for (int i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(lines.at(i).contains(QRegularExpression(timed(expected.at(i))))) << lines.at(i).toStdString();

  // It now runs longer than its first minute, then ends once: back at once.
  setLife("7");
  const auto steadyBooth = [&] {
    const QList<qint64> now = running();
    if (now.size() != 1) return false;
    QThread::msleep(1000);
    return running() == now;
  };
  ASSERT_TRUE(within(10s, steadyBooth));
  const qsizetype before = logLines().size();
  ASSERT_TRUE(within(12s, [&] { return logLines().size() > before; }));
  EXPECT_TRUE(logLines().at(before).contains(QRegularExpression(timed(QStringLiteral("borne disparue - relance")))))
      << logLines().at(before).toStdString();
}

// Before it kills a frozen booth, the loop says so in the booth's marker, so
// the next run tells a freeze rather than a mere kill. Its lines, where no
// journal runs, go to the booth's log file too.
TEST_F(WatchdogLoopScriptTest, AFreezeIsWrittenInTheBoothsMarkerAndTheLinesInItsLogFile) {
  parameters.runMarkerPath = folder + QStringLiteral("/run marker");
  parameters.logFilePath = folder + QStringLiteral("/data/lumora.log");
  QFile marker(parameters.runMarkerPath);
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.write("running\n");
  marker.close();
  const qint64 frozen = startProgram();
  writeHeartbeat(100s);
  startLoop();
  ASSERT_TRUE(within(6s, [&] { return !running().isEmpty() && !running().contains(frozen); }));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), "freeze\n");

  QFile file(parameters.logFilePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList inFile = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(inFile, logLines());
  ASSERT_EQ(inFile.size(), 1);
  EXPECT_TRUE(inFile.first().contains(QStringLiteral("freeze detecte"))) << inFile.first().toStdString();
}

// The line a relaunch writes says how the booth ended, as its run marker
// tells: a clean quit (no marker) is no crash.
TEST_F(WatchdogLoopScriptTest, TheRelaunchLineSaysHowTheBoothEnded) {
  struct Case {
    const char* marker;  // none: the booth quit, or relaunched itself, clean
    QString line;
  };
  const std::vector<Case> cases = {
      {nullptr, QStringLiteral("arret propre - relance")},
      {"running\n", QStringLiteral("fin inattendue \\(SIGKILL ou coupure\\) - relance")},
      {"11\n", QStringLiteral("crash detecte \\(SIGSEGV\\) - relance")},
      {"6\n", QStringLiteral("crash detecte \\(SIGABRT\\) - relance")},
      {"exception\nstd::runtime_error: boom", QStringLiteral("crash detecte \\(exception\\) - relance")},
  };
  parameters.runMarkerPath = folder + QStringLiteral("/run marker");
  parameters.shortRun = 0ms;  // no back-off: each end is relaunched at once
  startProgram();
  startLoop();
  QList<qint64> killed;
  const auto liveBooth = [&] {
    QList<qint64> now = running();
    now.removeIf([&](qint64 pid) { return killed.contains(pid); });
    return now;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    ASSERT_TRUE(within(5s, [&] { return liveBooth().size() == 1; }));
    const qint64 booth = liveBooth().first();
    QThread::msleep(500);  // the loop has seen it run
    QFile::remove(parameters.runMarkerPath);
    if (c.marker) {
      QFile marker(parameters.runMarkerPath);
      ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
      marker.write(c.marker);
    }
    const qsizetype before = logLines().size();
    kill(booth);  // reaped here when this test is its parent, else by the loop
    killed << booth;
    // The loop's own lines; bash may tell of the job it lost in between.
    const auto added = [&] { return logLines().mid(before).filter(QRegularExpression(timed(QStringLiteral(".*")))); };
    ASSERT_TRUE(within(5s, [&] { return !added().isEmpty(); }));
    ASSERT_EQ(added().size(), 1) << added().join(u'\n').toStdString();
    EXPECT_TRUE(added().first().contains(QRegularExpression(timed(c.line)))) << added().first().toStdString();
  }
}

// The service manager appends the loop's output to a file it keeps open: the
// loop bounds it as the booth's log, the older lines in "<file>.1".
TEST_F(WatchdogLoopScriptTest, TheLoopsOwnOutputFileStaysBounded) {
  useBoothThatLives("0.05");
  parameters.shortRun = 0ms;  // no back-off: a line at every end
  parameters.outputFilePath = logPath;
  parameters.maxLogBytes = 200;
  startLoop();
  ASSERT_TRUE(
      within(30s, [&] { return QFile::exists(logPath + QStringLiteral(".1")) && QFileInfo(logPath).size() > 0; }));
  ASSERT_TRUE(within(10s, [&] {
    QFile older(logPath + QStringLiteral(".1"));
    return older.open(QIODevice::ReadOnly) && older.readAll().count('\n') >= 4;
  }));
  EXPECT_LE(QFileInfo(logPath).size(), 200 + 100) << "one line past the bound at most";
  EXPECT_LE(QFileInfo(logPath + QStringLiteral(".1")).size(), 200 + 100);
  EXPECT_TRUE(logLines().first().contains(QRegularExpression(timed(QStringLiteral("borne disparue - relance")))))
      << "the file starts afresh on a whole line: " << logLines().first().toStdString();
}

}  // namespace
}  // namespace lumora::launchagent
