/*
 * Runs the start script with a small probe program, once to store a secret and once to read it
 * back. Each run is a new bash process with a bare environment, and the two share only the
 * temporary home. The second run can therefore answer only from what the first one left on disk,
 * which is why both go through the same ConsoleStart.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The booth as an operator starts it from a console: no session bus, a home
// of its own, and scripts/start-booth.sh bringing up the bus and the keyring.
struct ConsoleStart {
  QTemporaryDir home;

  // A default QProcessEnvironment is empty, so nothing is inherited from the test's own session,
  // such as its bus address. PATH alone is copied, so that the script still finds its tools.
  QProcessEnvironment environment() const {
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("run")));
    return env;
  }

  struct Outcome {
    int exitCode = -1;
    QByteArray output;
  };

  Outcome run(const QStringList& probeArguments) const {
    // On the second run the directory already exists, which mkpath accepts.
    QDir().mkpath(home.filePath(QStringLiteral("run")));
    QFile::setPermissions(home.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess booth;
    booth.setProcessEnvironment(environment());
    booth.start(QStringLiteral("bash"), QStringList{QStringLiteral(LUMORA_START_BOOTH_SCRIPT),
                                                    QStringLiteral(LUMORA_SECRET_PROBE)} +
                                            probeArguments);
    // A bash that cannot start fails here too, as does a run longer than 30 seconds.
    EXPECT_TRUE(booth.waitForFinished(30000)) << booth.readAllStandardError().toStdString();
    return {booth.exitCode(), booth.readAllStandardOutput()};
  }
};

TEST(BoothKeyringTest, AConsoleStartKeepsASecretAcrossRestarts) {
  ConsoleStart start;
  EXPECT_EQ(start.run({QStringLiteral("store"), QStringLiteral("ig_token_event"), QStringLiteral("jeton-42")}).exitCode,
            0);
  const QString keyring = start.home.filePath(QStringLiteral("data/keyrings/login.keyring"));
  ASSERT_TRUE(QFile::exists(keyring)) << "the login keyring is made at the first start";
  EXPECT_EQ(QFile::permissions(keyring) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
      << "only the booth's user reads it";

  const ConsoleStart::Outcome again = start.run({QStringLiteral("read"), QStringLiteral("ig_token_event")});
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_EQ(again.output, "jeton-42");
}

}  // namespace
}  // namespace lumora
