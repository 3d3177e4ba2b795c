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
    LoopRig::startLoop(QStringLiteral(LUMORA_STAND_IN_BOOTH), QStringLiteral("lsb"),
                       {settings(), server.baseUrl(), root.filePath(QStringLiteral("clock")),
                        root.filePath(QStringLiteral("runs")), QString::fromLatin1(crash)});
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
      QRegularExpression(QStringLiteral("^Signal fatal: SIGSEGV · (\\d+) redémarrages inattendus en 10 min$"))
          .match(bodies().last());
  ASSERT_TRUE(counted.hasMatch()) << bodies().last().toStdString();
  EXPECT_GE(counted.captured(1).toInt(), 3) << "the crashes held back since the first push, and this one";
  EXPECT_LE(counted.captured(1).toInt(), runs());
}

// A booth that dies as it starts, before its first frame: its end is recorded
// and pushed once, and the loop backs off instead of relaunching it every 15 s.
TEST_F(UnexpectedEndLoopTest, ABoothThatDiesAsItStartsIsRecordedPushedOnceAndBackedOff) {
  parameters.shortRun = 6s;
  parameters.logFilePath = root.filePath(QStringLiteral("data/lumora.log"));
  startLoop("at-start");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        QFile log(parameters.logFilePath);
        return log.open(QIODevice::ReadOnly) && log.readAll().contains("relance dans 2s (3 fins de suite");
      },
      20'000));
  EXPECT_EQ(bodies(), QStringList{QStringLiteral("Signal fatal: SIGSEGV")}) << "pushed once";
  QFile marker(root.filePath(QStringLiteral("config/lumora-run-marker")));
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly)) << "recorded";
  EXPECT_EQ(marker.readAll(), "11\n");
}

}  // namespace
}  // namespace lumora::launchagent
