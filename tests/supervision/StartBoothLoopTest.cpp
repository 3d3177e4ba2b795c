#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace lumora {
namespace {

// scripts/start-booth.sh with a stand-in booth that writes down, at each
// start, its process id, the status it was told to ask a new run with, the
// bus it was given and whether that bus answers; then it ends with the status
// its run list names (the last one for every later start).
struct LoopRun {
  QTemporaryDir home;

  QString path(const char* name) const { return home.filePath(QString::fromLatin1(name)); }

  QString standIn(const QByteArray& statuses) const {
    const QString file = path("stand-in");
    QFile script(file);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "#!/usr/bin/env bash\n"
        "statuses=(" +
        statuses +
        ")\n"
        "runs=$(wc -l <\"$HOME/starts\" 2>/dev/null || echo 0)\n"
        "answers=no\n"
        "dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \\\n"
        "  org.freedesktop.DBus.GetId >/dev/null 2>&1 && answers=yes\n"
        "echo \"$$ ${LUMORA_RELAUNCH_STATUS:-none} $DBUS_SESSION_BUS_ADDRESS $answers\" >>\"$HOME/starts\"\n"
        // Held, it answers a stop as a booth asking a new run would.
        "[ -z \"${HOLD:-}\" ] || { trap 'exit 75' TERM; touch \"$HOME/holding\"; sleep 30 & wait; }\n"
        "last=$(( ${#statuses[@]} - 1 ))\n"
        "exit \"${statuses[$(( runs < last ? runs : last ))]}\"\n");
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    return file;
  }

  QProcessEnvironment environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("LUMORA_RELAUNCH_STATUS"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    // A backend elsewhere: no development backend is started.
    env.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("backend.invalid"));
    env.insert(QStringLiteral("LUMORA_BOOTH_PID_FILE"), path("booth.pid"));
    return env;
  }

  void start(QProcess& script, const QByteArray& statuses, bool hold = false) const {
    QProcess::execute(QStringLiteral("mkdir"), {QStringLiteral("-m"), QStringLiteral("700"), path("run")});
    QProcessEnvironment env = environment();
    if (hold) env.insert(QStringLiteral("HOLD"), QStringLiteral("1"));
    script.setProcessEnvironment(env);
    script.start(QStringLiteral("bash"), {QStringLiteral(LUMORA_START_BOOTH_SCRIPT), standIn(statuses)});
    ASSERT_TRUE(script.waitForStarted());
  }

  // Each start's words: pid, relaunch status, bus address, whether it answered.
  QList<QStringList> starts() const {
    QFile file(path("starts"));
    QList<QStringList> lines;
    if (!file.open(QIODevice::ReadOnly)) return lines;
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) lines.append(QString::fromUtf8(line).split(u' '));
    return lines;
  }
  QString pidFile() const {
    QFile file(path("booth.pid"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
  }
};

bool busAnswers(const QString& address) {
  QProcess send;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);
  send.setProcessEnvironment(env);
  send.start(
      QStringLiteral("dbus-send"),
      {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
       QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.GetId")});
  return send.waitForFinished(5000) && send.exitStatus() == QProcess::NormalExit && send.exitCode() == 0;
}

// A booth that asks twice for a new run is started three times on one bus,
// each start's process id in the pid file; its final status is the script's,
// and the bus goes with the script. A crash's status is not a relaunch.
TEST(StartBoothLoopTest, RelaunchStatusStartsTheBoothAgainOnTheSameBus) {
  struct Case {
    const char* what;
    QByteArray statuses;
    int starts;
    int exitCode;
  };
  const Case cases[] = {
      {"twice a new run, then a quit", "75 75 0", 3, 0},
      {"a new run, then a crash", "75 1", 2, 1},
      {"a quit", "0", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoopRun run;
    QProcess script;
    run.start(script, c.statuses);
    ASSERT_TRUE(script.waitForFinished(60'000));
    const QByteArray output = script.readAllStandardError() + script.readAllStandardOutput();
    EXPECT_EQ(script.exitCode(), c.exitCode) << output.toStdString();
    const QList<QStringList> starts = run.starts();
    ASSERT_EQ(starts.size(), c.starts) << output.toStdString();
    for (const QStringList& start : starts) {
      ASSERT_EQ(start.size(), 4);
      EXPECT_EQ(start[1], QStringLiteral("75")) << "the booth is told its relaunch status";
      EXPECT_EQ(start[2], starts.first()[2]) << "one bus for every start";
      EXPECT_EQ(start[3], QStringLiteral("yes")) << "the bus still answers";
    }
    EXPECT_EQ(run.pidFile(), starts.last()[0]) << "the pid file names the live booth";
    EXPECT_FALSE(busAnswers(starts.first()[2])) << "the bus went with the script";
    EXPECT_EQ(output.count("asked for a new run"), c.starts - 1) << output.toStdString();
    EXPECT_EQ(output.count("started a session bus"), 1) << output.toStdString();
  }
}

// A stop reaches the booth the pid file names, and a booth that answers it with
// the relaunch status is not started again.
TEST(StartBoothLoopTest, AStopIsNotUndoneByARelaunch) {
  LoopRun run;
  QProcess script;
  run.start(script, "0", /*hold=*/true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(run.path("holding")); }, 30'000));
  ASSERT_EQ(run.pidFile(), run.starts().value(0).value(0));
  ::kill(static_cast<pid_t>(script.processId()), SIGTERM);
  ASSERT_TRUE(script.waitForFinished(30'000));
  EXPECT_EQ(run.starts().size(), 1) << script.readAllStandardError().toStdString();
  EXPECT_EQ(script.exitCode(), 75) << "the booth's own status";
}

}  // namespace
}  // namespace lumora
