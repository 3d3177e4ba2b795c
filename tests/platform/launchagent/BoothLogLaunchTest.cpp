/*
 * Starts the built program through the watchdog's loop inside a temporary folder and follows where
 * its first lines go: to the log file when no journal socket answers, or to a socket the test has
 * opened in the journal's place. startBooth prepares the environment and returns while the
 * processes start, so each test polls the file or the socket until the line it needs is there.
 * TearDown ends the loop before the program.
 */
#include "LoopRig.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora::launchagent {
namespace {

using namespace std::chrono_literals;

// The real booth, started by the watchdog's loop as a service starts it (its
// output thrown away), under a name of its own so that no other booth of this
// user is taken for it. It keeps its lines where docs/8-watchdog-and-log.md says to read them.
class BoothLogLaunchTest : public test::LoopRig {
 protected:
  void TearDown() override {
    // The loop goes first, as it would start the booth again once that had quit.
    loop.kill();
    loop.waitForFinished();
    QProcess::execute(QStringLiteral("pkill"), {QStringLiteral("-TERM"), QStringLiteral("-x"), processName});
    // A booth that quits cleanly first.
    static_cast<void>(QTest::qWaitFor([&] { return !boothRuns(); }, 30'000));
    // Runs even when the booth has not quit within 30 s, since the result of the wait is dropped.
    LoopRig::TearDown();
  }

  // "~/.local/share/Lumora/Lumora/lumora.log", with the data folder moved.
  QString readmeLogFile() const { return root.filePath(QStringLiteral("data/Lumora/Lumora/lumora.log")); }

  void startBooth(const QString& journalSocket) {
    // The loop is given this path, while the booth works it out from XDG_DATA_HOME below; the two
    // must agree for both to write in one file.
    parameters.logFilePath = readmeLogFile();
    QTcpServer free;
    // Port 0 lets the system pick a free one. The listener ends with this function, so the backend
    // address names a local port and no outside service.
    free.listen(QHostAddress::LocalHost, 0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LUMORA_SETTINGS_FILE"), root.filePath(QStringLiteral("config/settings.ini")));
    env.insert(QStringLiteral("SUPABASE_HOST"), QStringLiteral("127.0.0.1:%1").arg(free.serverPort()));
    env.insert(QStringLiteral("SUPABASE_ANON_KEY"), QStringLiteral("lumora-local-development-key"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LUMORA_JOURNAL_SOCKET"), journalSocket);
    // systemd sets this for a process whose output goes to the journal; a value inherited from the
    // tests' own service would not be true of the booth.
    env.remove(QStringLiteral("JOURNAL_STREAM"));
    startLoop(QStringLiteral(LUMORA_BINARY), QStringLiteral("lbl"), {QStringLiteral("--windowed")}, env);
  }

  // Empty while the file does not exist yet, so it can be polled from the start.
  QByteArray logFile() const {
    QFile file(readmeLogFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(BoothLogLaunchTest, WithoutAJournalTheBoothAndTheLoopWriteInTheBoothsLogFile) {
  // Nothing listens at this path, so the lines have to go to the file.
  startBooth(root.filePath(QStringLiteral("no journal")));
  // The backend line comes after the two checked below, so both are complete once it shows.
  ASSERT_TRUE(QTest::qWaitFor([&] { return logFile().contains("☁️ Backend"); }, 120'000))
      << logFile().toStdString();
  const QStringList lines = QString::fromUtf8(logFile()).split(u'\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  // Each line after the local time to the second: the loop's first start, then the booth's.
  const QString time = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ");
  EXPECT_TRUE(lines.at(0).contains(QRegularExpression(time + QStringLiteral("borne absente - relance$"))))
      << lines.at(0).toStdString();
  EXPECT_TRUE(lines.at(1).contains(QRegularExpression(time + QStringLiteral("🚀 Lumora démarre \\(processus "))))
      << lines.at(1).toStdString();
}

TEST_F(BoothLogLaunchTest, WithAJournalTheBoothsLinesGoThereUnderItsName) {
  const QString socketPath = root.filePath(QStringLiteral("journal"));
  // Each datagram is one journal entry, so one recv gives one whole message. SOCK_CLOEXEC keeps
  // the socket out of the programs started here.
  const int journal = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(socketPath);
  // The ending zero is not copied; it is there because address starts out zeroed.
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  // Bound before the booth starts, or its first line would find no journal.
  ASSERT_EQ(::bind(journal, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  startBooth(socketPath);

  QByteArray first;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        char buffer[4096];
        // Returns at once when nothing has come, which leaves the waiting and the time limit to
        // qWaitFor.
        const ssize_t size = ::recv(journal, buffer, sizeof(buffer), MSG_DONTWAIT);
        if (size > 0) first = QByteArray(buffer, size);
        return !first.isEmpty();
      },
      120'000));
  ::close(journal);
  // The journal's own format, one NAME=value to a line; priority 6 is syslog's level for
  // information.
  EXPECT_TRUE(first.startsWith("PRIORITY=6\nSYSLOG_IDENTIFIER=lumora\nMESSAGE=🚀 Lumora démarre (processus "))
      << first.toStdString();
  // Looks for the booth's words only, as the loop may still write its own line in that file.
  EXPECT_FALSE(logFile().contains("Lumora démarre")) << "once, in the journal";
}

}  // namespace
}  // namespace lumora::launchagent
