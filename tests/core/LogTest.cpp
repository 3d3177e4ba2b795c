/*
 * Checks the path of a log line from logLine() to a reader, and from BoothLog to the system
 * journal or a file. LogCapture takes the lines that logLine() produces while it is alive, which
 * lets the first tests look at threading, nesting, length and escaping. The BoothLog tests write
 * to it directly and choose its destination through the paths they pass: a socket bound by the
 * test plays the journal, and a path with nothing behind it forces the file. All sockets and files
 * live in a temporary directory.
 */
#include "core/Log.h"

#include "core/BoothLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora {
namespace {

TEST(LogTest, CaptureCollectsWholeLinesFromSeveralThreads) {
  constexpr int perThread = 200;
  LogCapture capture;
  auto writer = [](const QString& area) {
    for (int i = 0; i < perThread; ++i) logLine(QStringLiteral("%1 ligne %2").arg(area).arg(i));
  };
  std::thread camera(writer, QStringLiteral("📷"));
  std::thread printer(writer, QStringLiteral("🖨️"));
  camera.join();
  printer.join();

  // The lines are read after both joins, so no writer is still adding to them.
  const QStringList lines = capture.lines();
  ASSERT_EQ(lines.size(), 2 * perThread);
  // Lines interleave between threads but each thread's own lines keep their order, whole.
  for (const QString& area : {QStringLiteral("📷"), QStringLiteral("🖨️")}) {
    const QStringList own = lines.filter(area + u' ');
    ASSERT_EQ(own.size(), perThread);
    for (int i = 0; i < perThread; ++i) EXPECT_EQ(own[i], QStringLiteral("%1 ligne %2").arg(area).arg(i));
  }
}

TEST(LogTest, InnerCaptureTakesLinesUntilItEnds) {
  LogCapture outer;
  logLine(QStringLiteral("avant"));
  {
    LogCapture inner;
    logLine(QStringLiteral("pendant"));
    EXPECT_EQ(inner.lines(), QStringList{QStringLiteral("pendant")});
  }
  logLine(QStringLiteral("après"));
  // "pendant" is missing here because a line goes to the innermost capture alone; once that one is
  // destroyed, the outer capture receives lines again.
  EXPECT_EQ(outer.lines(), (QStringList{QStringLiteral("avant"), QStringLiteral("après")}));
}

TEST(LogTest, AnOutsideTextOfAnyLengthIsCutInItsLine) {
  LogCapture capture;
  const QString prefix = QStringLiteral("🔍 Tentative de connexion directe à l'IP : ");
  const QString address(1024 * 1024, QLatin1Char('9'));
  logLine(prefix + address);
  logLine(QString(maxLogLineLength, QLatin1Char('a')));
  const QStringList lines = capture.lines();
  ASSERT_EQ(lines.size(), 2);
  // The 40 extra characters leave room for the closing note, which stays shorter than that even
  // with a seven-digit count.
  EXPECT_LE(lines[0].size(), maxLogLineLength + 40);
  EXPECT_TRUE(lines[0].startsWith(prefix + QStringLiteral("999")));
  // The count is the length of the whole line before the cut, prefix included.
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[coupé : %1 caractères]").arg(prefix.size() + address.size())));
  EXPECT_EQ(lines[1], QString(maxLogLineLength, QLatin1Char('a'))) << "a line at the bound stays whole";
}

TEST(LogTest, ControlCharactersFromOutsideTextCannotSplitOrForgeALine) {
  struct Case {
    const char* shows;
    QString name;
    QString logged;
  };
  // Escapes come out as visible text: a newline becomes a backslash and an n, so an outside name
  // cannot start a line of its own that looks like a success message. The NUL row passes its
  // length of 8 because fromUtf16 would otherwise stop at the NUL.
  const Case cases[] = {
      {"newline", QStringLiteral("Fête\n✅ Impression envoyée"), QStringLiteral("Fête\\n✅ Impression envoyée")},
      {"carriage return and tab", QStringLiteral("a\rb\tc"), QStringLiteral("a\\rb\\tc")},
      {"NUL and escape", QString::fromUtf16(u"a\u0000b\u001b[2Jc", 8), QStringLiteral("a\\u0000b\\u001b[2Jc")},
      {"unicode line separator", QString::fromUtf16(u"a\u2028b"), QStringLiteral("a\\u2028b")},
      {"plain text untouched", QStringLiteral("Soirée d'été 🎉"), QStringLiteral("Soirée d'été 🎉")},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    logLine(QStringLiteral("📁 Dossier : ") + c.name);
    EXPECT_EQ(capture.lines(), QStringList{QStringLiteral("📁 Dossier : ") + c.logged}) << c.shows;
  }
}

// A datagram socket where the journal's would be.
class JournalStandIn {
 public:
  explicit JournalStandIn(const QString& path) {
    // A datagram socket keeps message boundaries, so one recv returns one log entry.
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    EXPECT_EQ(::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  }
  ~JournalStandIn() { ::close(fd_); }

  // Does not wait: with nothing queued it returns an empty array, so a line that never came fails
  // the comparison instead of hanging the test.
  QByteArray next() {
    char buffer[4096];
    const ssize_t size = ::recv(fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
    return size < 0 ? QByteArray() : QByteArray(buffer, size);
  }

 private:
  int fd_ = -1;
};

// A file that cannot be opened reads as empty, so a missing file shows up in the content checks.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(BoothLogTest, LinesGoToTheJournalUnderTheBoothsNameWithTheirLevel) {
  QTemporaryDir dir;
  const QString socket = dir.filePath(QStringLiteral("journal"));
  // Bound before the first write, since the log finds the journal by this path.
  JournalStandIn journal(socket);
  BoothLog log({socket, dir.filePath(QStringLiteral("data/lumora.log"))});
  log.write(QStringLiteral("🚀 Lumora démarre (processus 42)"));
  log.write(QStringLiteral("⚠️ Watchdog : écriture impossible"));
  log.write(QStringLiteral("❌ Fenêtre principale introuvable"));
  // The symbol that opens the line sets the syslog priority: 🚀 gives 6 (informational), ⚠️ gives 4
  // (warning) and ❌ gives 3 (error). The symbol stays in the message.
  EXPECT_EQ(journal.next(), "PRIORITY=6\nSYSLOG_IDENTIFIER=lumora\nMESSAGE=🚀 Lumora démarre (processus 42)\n");
  EXPECT_EQ(journal.next(), "PRIORITY=4\nSYSLOG_IDENTIFIER=lumora\nMESSAGE=⚠️ Watchdog : écriture impossible\n");
  EXPECT_EQ(journal.next(), "PRIORITY=3\nSYSLOG_IDENTIFIER=lumora\nMESSAGE=❌ Fenêtre principale introuvable\n");
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("data/lumora.log")))) << "the journal keeps them";
}

// Where no journal runs, the lines go to a file that never grows past its
// bound: the older half moves aside, replacing the one before. A file the
// watchdog's loop moved aside meanwhile is followed by a new one at the path.
TEST(BoothLogTest, WithoutAJournalLinesGoToAFileOfBoundedSize) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("data/lumora.log"));
  BoothLog log({dir.filePath(QStringLiteral("no journal")), file, 100});
  // Each line takes 38 bytes: 20 for the time stamp, 17 of text and a newline. Two fit in 100
  // bytes and a third would make 114, so 30 lines force the file aside many times. Nothing here
  // creates the "data" directory, so the log has to.
  for (int i = 0; i < 30; ++i) log.write(QStringLiteral("ligne %1 ........").arg(i, 2, 10, QLatin1Char('0')));
  const QByteArray current = contentOf(file);
  const QByteArray older = contentOf(file + QStringLiteral(".1"));
  EXPECT_LE(current.size(), 100);
  EXPECT_LE(older.size(), 100);
  EXPECT_TRUE(current.endsWith("ligne 29 ........\n")) << current.toStdString();
  EXPECT_TRUE(older.endsWith("\n"));
  EXPECT_FALSE(QFile::exists(file + QStringLiteral(".2")));

  // Writing on through a handle kept open would follow the renamed file, and nothing would appear
  // at the path.
  ASSERT_TRUE(QFile::rename(file, dir.filePath(QStringLiteral("moved"))));
  const QDateTime before = QDateTime::currentDateTime();
  log.write(QStringLiteral("après"));
  const QDateTime after = QDateTime::currentDateTime();
  const QByteArray written = contentOf(file);
  // The second may change during the write, so the stamp taken just before or just after it is
  // accepted.
  EXPECT_TRUE(written == BoothLog::timeStamp(before) + "après\n" || written == BoothLog::timeStamp(after) + "après\n")
      << written.toStdString();
}

// A line in the file starts with the local time to the second: an operator
// reading the night's file sees when the booth crashed or refused a command.
TEST(BoothLogTest, AFileLineStartsWithTheLocalTimeToTheSecond) {
  // The 999 milliseconds are dropped, not rounded up to 06, and single digits are padded with a
  // zero. The trailing space separates the stamp from the text.
  EXPECT_EQ(BoothLog::timeStamp(QDateTime(QDate(2026, 7, 14), QTime(3, 4, 5, 999), Qt::LocalTime)),
            "2026-07-14 03:04:05 ");
}

}  // namespace
}  // namespace lumora
