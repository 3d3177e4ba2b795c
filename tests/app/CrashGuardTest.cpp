#include "app/CrashGuard.h"
#include "app/QuitSignals.h"
#include "core/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace lumora {
namespace {

using Kind = UnexpectedEnd::Kind;

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content);
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(CrashGuardTest, TheMarkerAnEarlierRunLeftSaysHowItEnded) {
  struct Case {
    const char* what;
    std::optional<QByteArray> marker;
    std::optional<UnexpectedEnd> end;
  };
  const Case cases[] = {
      {"a quit or a relaunch leaves none", std::nullopt, std::nullopt},
      {"still running: a kill or a power loss", "running\n", UnexpectedEnd{Kind::killed, {}}},
      {"cut short as it was written", "", UnexpectedEnd{Kind::killed, {}}},
      {"killed by the watchdog for a freeze", UnexpectedEnd::frozenMarker, UnexpectedEnd{Kind::frozen, {}}},
      {"a fatal signal", "11\n", UnexpectedEnd{Kind::fatalSignal, QStringLiteral("Signal fatal: SIGSEGV")}},
      {"an abort", "06\n", UnexpectedEnd{Kind::fatalSignal, QStringLiteral("Signal fatal: SIGABRT")}},
      {"an exception not told yet", "exception\nstd::out_of_range: index 7",
       UnexpectedEnd{Kind::exception, QStringLiteral("std::out_of_range: index 7")}},
      {"an exception told as it happened", "reported\n", std::nullopt},
  };
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("marker"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.marker) writeFile(marker, *c.marker);
    EXPECT_EQ(CrashGuard::takePreviousEnd(marker), c.end);
    EXPECT_FALSE(QFile::exists(marker)) << "told once";
  }
}

// The marker is written before anything else of the booth runs, so a crash
// while it starts is known like any other.
TEST(CrashGuardDeathTest, AFatalSignalWhileStartingIsToldByTheNextRun) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("marker"));
  writeFile(marker, "running\n");
  EXPECT_DEATH(
      {
        const std::optional<UnexpectedEnd> previous = CrashGuard::start(marker);
        if (previous == UnexpectedEnd{Kind::killed, {}} && readFile(marker) == "running\n") std::raise(SIGSEGV);
      },
      "");
  EXPECT_EQ(CrashGuard::start(marker), (UnexpectedEnd{Kind::fatalSignal, QStringLiteral("Signal fatal: SIGSEGV")}));
  EXPECT_EQ(readFile(marker), "running\n") << "this run is watched in turn";
  CrashGuard::markCleanEnd();
  EXPECT_FALSE(QFile::exists(marker));
  CrashGuard::markRunning();
  EXPECT_EQ(readFile(marker), "running\n");
  CrashGuard::markCleanEnd();
}

TEST(CrashGuardDeathTest, AnUncaughtExceptionIsToldOnceByTheDyingRunOrTheNext) {
  for (const bool toldNow : {true, false}) {
    SCOPED_TRACE(toldNow ? "told as it happened" : "left to the next run");
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("marker"));
    EXPECT_DEATH(
        {
          CrashGuard::start(marker);
          CrashGuard::setExceptionReport([toldNow](const QString& reason) {
            std::fprintf(stderr, "REPORT[%s]\n", reason.toUtf8().constData());
            return toldNow;
          });
          try {
            throw std::out_of_range("index 7");
          } catch (...) {
            std::terminate();
          }
        },
        R"(REPORT\[std::out_of_range: index 7\])");
    // The abort that follows is part of the same crash: no fatal signal is told.
    EXPECT_EQ(CrashGuard::takePreviousEnd(marker),
              toldNow ? std::nullopt
                      : std::optional(UnexpectedEnd{Kind::exception, QStringLiteral("std::out_of_range: index 7")}));
  }
}

TEST(QuitSignalsTest, TerminationSignalQuitsThroughTheNormalPath) {
  QuitSignals signalsGuard;
  LogCapture log;
  QTimer::singleShot(0, [] { std::raise(SIGTERM); });
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🛑 Arrêt demandé par le système (signal %1)").arg(SIGTERM)});
}

}  // namespace
}  // namespace lumora
