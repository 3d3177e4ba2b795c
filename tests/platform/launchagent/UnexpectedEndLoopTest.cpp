#include "LoopRig.h"
#include "core/Instant.h"
#include "support/LoopbackHttpServer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

namespace lumora::launchagent {
namespace {

using namespace std::chrono_literals;

// The watchdog's loop, at a tenth of its pace, keeps relaunching a stand-in
// booth that crashes; the stand-in tells each previous end as the booth does,
// to a push server on loopback, with a clock the test sets.
class UnexpectedEndLoopTest : public test::LoopRig {
 protected:
  void SetUp() override {
    setClock(1'000'000);
    parameters.firstBackOff = 1s;
    parameters.maxBackOff = 4s;
    ASSERT_TRUE(QDir().mkpath(root.filePath(QStringLiteral("config"))));
  }

  void setClock(double seconds) {
    QFile file(root.filePath(QStringLiteral("clock")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(seconds, 'f', 0));
  }

  void startLoop(const char* crash) {
    // Without a journal, the stand-in's lines and the loop's go to the booth's log file.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("LUMORA_JOURNAL_SOCKET"), root.filePath(QStringLiteral("no journal")));
    env.remove(QStringLiteral("JOURNAL_STREAM"));
    parameters.logFilePath = logFilePath();
    parameters.runMarkerPath = root.filePath(QStringLiteral("config/lumora-run-marker"));
    LoopRig::startLoop(QStringLiteral(LUMORA_STAND_IN_BOOTH), QStringLiteral("lsb"),
                       {settings(), server.baseUrl(), root.filePath(QStringLiteral("clock")),
                        root.filePath(QStringLiteral("runs")), QString::fromLatin1(crash)},
                       env);
  }

  QString logFilePath() const { return root.filePath(QStringLiteral("data/Lumora/Lumora/lumora.log")); }

  QStringList logLines() const {
    QFile file(logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                          : QStringList();
  }

  QString settings() const { return root.filePath(QStringLiteral("config/settings.ini")); }

  int runs() const {
    QFile file(root.filePath(QStringLiteral("runs")));
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
  }

  QStringList bodies() const {
    QStringList all;
    for (const auto& request : server.requests()) all << QString::fromUtf8(request.body);
    return all;
  }

  lumora::test::LoopbackHttpServer server;
};

// A booth that segfaults again and again pushes once per quiet period, and
// the next push counts the crashes since the last one.
TEST_F(UnexpectedEndLoopTest, ABoothThatKeepsCrashingPushesOncePerQuietPeriodWithTheCount) {
  parameters.shortRun = 100ms;  // each run counts as a long one: no back-off here
  startLoop("running");
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 10'000));
  EXPECT_EQ(bodies().first(), QStringLiteral("Signal fatal: SIGSEGV"));
  EXPECT_EQ(QString::fromUtf8(server.requests().first().headers.value("title")),
            QStringLiteral("🔴 Lumora – Exception fatale"));
  const int firstPushRun = runs();
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs() >= firstPushRun + 3; }, 15'000));
  EXPECT_EQ(server.requests().size(), 1) << "held back within ten minutes";

  setClock(1'000'000 + 600);
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 2; }, 10'000));
  const QRegularExpressionMatch counted =
      QRegularExpression(
          QStringLiteral("^Signal fatal: SIGSEGV · (\\d+) redémarrages inattendus en 10 min \\((\\d+) SIGSEGV\\)$"))
          .match(bodies().last());
  ASSERT_TRUE(counted.hasMatch()) << bodies().last().toStdString();
  EXPECT_GE(counted.captured(1).toInt(), 3) << "the crashes held back since the first push, and this one";
  EXPECT_LE(counted.captured(1).toInt(), runs());
  EXPECT_EQ(counted.captured(2), counted.captured(1)) << "all of one kind";
}

// A booth that dies as it starts, before its first frame: its end is recorded
// and pushed once, and the loop backs off instead of relaunching it every 15 s.
TEST_F(UnexpectedEndLoopTest, ABoothThatDiesAsItStartsIsRecordedPushedOnceAndBackedOff) {
  parameters.shortRun = 6s;
  startLoop("at-start");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return logLines().join(u'\n').contains(QStringLiteral("relance dans 2s (3 fins de suite")); }, 20'000));
  EXPECT_EQ(bodies(), QStringList{QStringLiteral("Signal fatal: SIGSEGV")}) << "pushed once";
  QFile marker(root.filePath(QStringLiteral("config/lumora-run-marker")));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly)) << "recorded";
  EXPECT_EQ(marker.readAll(), "11\n");
}

// A booth that ends as it starts, after it has counted the previous end and
// before it could tell it, three times, and then lives: its one push counts
// all three ends with their kind, and the log file says each one with its time.
TEST_F(UnexpectedEndLoopTest, EndsBeforeTheReportAreAllCountedInTheNextPush) {
  parameters.shortRun = 100ms;  // each run counts as a long one: no back-off here
  startLoop("before-report");
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, 20'000))
      << logLines().join(u'\n').toStdString();
  EXPECT_EQ(runs(), 4);
  EXPECT_EQ(bodies(), QStringList{QStringLiteral("Signal fatal: SIGSEGV · 3 redémarrages inattendus (3 SIGSEGV)")});
  QTest::qWait(500);
  EXPECT_EQ(server.requests().size(), 1) << "the run that lives pushes once";

  const QString time = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d ");
  const QStringList lines = logLines();
  EXPECT_EQ(
      lines.filter(QRegularExpression(time + QStringLiteral("🔴 Fin inattendue de Lumora : Signal fatal: SIGSEGV$")))
          .size(),
      3)
      << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.filter(QRegularExpression(time + QStringLiteral("crash detecte \\(SIGSEGV\\) - relance$"))).size(), 3)
      << lines.join(u'\n').toStdString();
  EXPECT_EQ(lines.filter(QRegularExpression(time)).size(), lines.size()) << "every line says its time";
}

}  // namespace
}  // namespace lumora::launchagent
