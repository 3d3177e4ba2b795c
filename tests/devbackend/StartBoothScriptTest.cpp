/*
 * Runs the booth start script under bash with a small stub program as the booth, then judges it by
 * the stub's report, the exit status and what is left on disk. Each run gets its own home folder
 * and port, and the inherited settings that could change the outcome are cleared. One test lets
 * the script start the backend itself, the other occupies the port first. The report is written
 * while the stub runs, so it shows the backend's state during the booth's life, whereas the later
 * connection check shows it afterwards.
 */
#include "devbackend/SqliteDevBackendStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::dev {
namespace {

// scripts/start-booth.sh with a stub in place of the booth: the stub writes
// down the cloud addresses it was given and whether the backend answered.
struct ScriptRun {
  QTemporaryDir home;
  quint16 port = 0;

  // Listening on port 0 makes the system pick a free port. The probe closes when the constructor
  // returns, which frees the port for the backend.
  ScriptRun() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    port = probe.serverPort();
  }

  QString stub() const {
    const QString path = home.filePath(QStringLiteral("stub-booth"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // ${!key:-} reads the variable whose name is in key, and gives nothing if it is unset.
    // /dev/tcp is a bash feature, and opening it succeeds once something listens on the port. The
    // status 3 is unusual enough to show that the script passes the booth's own status on.
    file.write(
        "#!/usr/bin/env bash\n"
        "{ for key in SUPABASE_HOST SITE_HOST PROBE_HOST IP_ECHO_HOST_2 PUSH_SERVER_URL; do\n"
        "    echo \"$key=${!key:-}\"; done\n"
        "  (exec 3<>/dev/tcp/127.0.0.1/" +
        QByteArray::number(port) +
        ") 2>/dev/null && echo answered\n"
        "} >\"$HOME/report\"\n"
        "exit 3\n");
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return path;
  }

  struct Outcome {
    int exitCode = -1;
    QStringList report;
    QByteArray output;
  };
  Outcome run() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values from the developer's shell would otherwise reach the stub and hide what the script
    // sets.
    for (const char* key : {"SUPABASE_ANON_KEY", "SITE_HOST", "PROBE_HOST", "IP_ECHO_HOST_1", "IP_ECHO_HOST_2",
                            "IP_ECHO_HOST_3", "PUSH_SERVER_URL"})
      env.remove(QLatin1String(key));
    // Home, data and config all point into the temporary folder, so a run leaves the user's real
    // files alone.
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("127.0.0.1:%1").arg(port));
    env.insert(QStringLiteral("LUMORA_DEV_BACKEND"), QStringLiteral(LUMORA_DEV_BACKEND_PROGRAM));
    QProcess script;
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {QStringLiteral(LUMORA_START_BOOTH_SCRIPT), stub()});
    EXPECT_TRUE(script.waitForFinished(60000));
    QFile report(home.filePath(QStringLiteral("report")));
    EXPECT_TRUE(report.open(QIODevice::ReadOnly));
    return {script.exitCode(), QString::fromUtf8(report.readAll()).split(u'\n', Qt::SkipEmptyParts), script.readAll()};
  }
  // A completed connection is enough; no request is sent.
  bool answers() const {
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    return socket.waitForConnected(2000);
  }
  QString dataFolder() const { return home.filePath(QStringLiteral("data/lumora-dev-backend")); }
};

TEST(StartBoothScriptTest, StartsTheDevelopmentBackendBesideTheBoothAndStopsItAfter) {
  ScriptRun run;
  const ScriptRun::Outcome outcome = run.run();
  EXPECT_EQ(outcome.exitCode, 3) << "the booth's status" << outcome.output.toStdString();
  const QString host = QStringLiteral("127.0.0.1:%1").arg(run.port);
  // The lines follow the order of the stub's loop. Only SUPABASE_HOST was given, so the script
  // must have derived the other addresses from it.
  EXPECT_EQ(outcome.report, (QStringList{QStringLiteral("SUPABASE_HOST=") + host, QStringLiteral("SITE_HOST=") + host,
                                         QStringLiteral("PROBE_HOST=") + host, QStringLiteral("IP_ECHO_HOST_2=") + host,
                                         QStringLiteral("PUSH_SERVER_URL=http://") + host + QStringLiteral("/ntfy"),
                                         QStringLiteral("answered")}))
      << outcome.output.toStdString();
  // Checked before the store is opened below, so that the test does not share the data folder with
  // a running backend.
  EXPECT_FALSE(run.answers()) << "stopped with the booth";
  SqliteDevBackendStore store(run.dataFolder());
  EXPECT_TRUE(store.userByEmail(QStringLiteral("dev@lumora.local")).has_value()) << "the development account";
}

TEST(StartBoothScriptTest, UsesABackendAlreadyAnsweringAndStartsNone) {
  ScriptRun run;
  // This listener never accepts or replies. The system completes connections to a listening socket
  // by itself, which is all the stub's check needs.
  QTcpServer already;
  ASSERT_TRUE(already.listen(QHostAddress::LocalHost, run.port));
  const ScriptRun::Outcome outcome = run.run();
  EXPECT_EQ(outcome.exitCode, 3);
  EXPECT_TRUE(outcome.report.contains(QStringLiteral("answered")));
  EXPECT_FALSE(outcome.output.contains("listening on")) << outcome.output.toStdString();
  // A backend started by the script would have made its data folder, so its absence backs up the
  // missing "listening on" line.
  EXPECT_FALSE(QDir(run.dataFolder()).exists());
}

}  // namespace
}  // namespace lumora::dev
