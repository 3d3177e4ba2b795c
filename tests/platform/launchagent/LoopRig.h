#pragma once

#include "platform/launchagent/WatchdogLoopScript.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace lumora::launchagent::test {

// The watchdog's loop at a tenth of its pace, run for real, relaunching
// `target` under a name of its own, so that nothing else of this user is ever
// matched or killed. Its files sit in a folder of its own.
class LoopRig : public ::testing::Test {
 protected:
  void startLoop(const QString& target, const QString& prefix, const QStringList& arguments,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    using namespace std::chrono_literals;
    // A booth started by the loop outlives it: it must come back to this
    // test when it ends, since the machine's first process may never reap it.
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    ASSERT_TRUE(root.isValid());
    // A name of its own for each test: a zombie of an earlier one still answers to its name.
    static int serial = 0;
    processName = prefix + QStringLiteral("%1_%2").arg(::getpid() % 100000).arg(++serial);
    program = root.filePath(processName);
    ASSERT_TRUE(QFile::link(target, program));
    parameters.freezeThreshold = 3s;
    parameters.checkPause = 300ms;
    parameters.stopMarkerPause = 3s;
    parameters.afterLaunchPause = 1200ms;
    parameters.afterKillPause = 500ms;
    parameters.sentinelPath = root.filePath(QStringLiteral("no_restart"));
    parameters.heartbeatPath = root.filePath(QStringLiteral("heartbeat"));
    parameters.journalSocket = root.filePath(QStringLiteral("no journal"));
    parameters.processName = processName;
    parameters.launchCommand = QStringList{program} + arguments;
    QFile script(root.filePath(QStringLiteral("loop.sh")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(watchdogLoopScript(parameters).toUtf8());
    script.close();
    loop.setProcessEnvironment(environment);
    loop.setStandardOutputFile(QProcess::nullDevice());
    loop.start(QStringLiteral("/bin/bash"), {script.fileName()});
    ASSERT_TRUE(loop.waitForStarted());
  }

  // Whether a booth of the rig's name runs; one that ended is reaped first, as
  // this test is the reaper of what the loop started.
  bool boothRuns() const {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    QProcess pgrep;
    pgrep.start(QStringLiteral("pgrep"), {QStringLiteral("-x"), processName});
    pgrep.waitForFinished();
    return pgrep.exitCode() == 0;
  }

  void TearDown() override {
    loop.kill();
    loop.waitForFinished();
    if (processName.isEmpty()) return;
    QProcess::execute(QStringLiteral("pkill"), {QStringLiteral("-KILL"), QStringLiteral("-x"), processName});
    static_cast<void>(QTest::qWaitFor([&] { return !boothRuns(); }, 5'000));
  }

  QTemporaryDir root;
  QString processName;
  QString program;
  WatchdogLoopParameters parameters;
  QProcess loop;
};

}  // namespace lumora::launchagent::test
