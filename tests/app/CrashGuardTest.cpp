#include "app/CrashGuard.h"
#include "app/QuitSignals.h"
#include "core/Log.h"
#include "core/UnexpectedEndLedger.h"
#include "core/UserDefaults.h"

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

// The previous run's end is counted the moment its marker is read: a run
// that dies before it could tell it leaves it counted for the next, with its
// own end beside it.
TEST(CrashGuardDeathTest, AnEndIsCountedBeforeTheRunThatReadItCanEnd) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("marker"));
  const QString settings = dir.filePath(QStringLiteral("settings.ini"));
  writeFile(marker, "running\n");
  for (int run = 0; run < 3; ++run) {
    EXPECT_DEATH(
        {
          UserDefaults defaults(settings);
          CrashGuard::start(marker, [&](const UnexpectedEnd& end) { UnexpectedEndLedger(defaults).record(end); });
          std::raise(SIGSEGV);
        },
        "");
  }
  UserDefaults defaults(settings);
  const std::optional<UnexpectedEndLedger::Untold> untold = UnexpectedEndLedger(defaults).untold();
  ASSERT_TRUE(untold);
  EXPECT_EQ(untold->count, 3);
  EXPECT_EQ(UnexpectedEndLedger::countsText(untold->byKind), QStringLiteral("2 SIGSEGV, 1 SIGKILL"));
  EXPECT_EQ(untold->latest, (UnexpectedEnd{Kind::fatalSignal, QStringLiteral("Signal fatal: SIGSEGV")}));
  EXPECT_EQ(readFile(marker), "11\n") << "the third run's end waits for the next";
}

// The booth's devices end after its quit marked the run clean: a crash or a
// kill while they end is still an end the next run tells.
TEST(CrashGuardTest, WhatEndsAfterTheQuitIsPartOfTheRun) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("marker"));
  CrashGuard::start(marker);
  CrashGuard::markCleanEnd();
  QByteArray whileEnding;
  CrashGuard::whileEnding([&] { whileEnding = readFile(marker); });
  EXPECT_EQ(whileEnding, "running\n");
  EXPECT_FALSE(QFile::exists(marker));
  EXPECT_TRUE(CrashGuard::endsClean());

  CrashGuard::markRunning();
  CrashGuard::whileEnding([] {});
  EXPECT_EQ(readFile(marker), "running\n") << "a run that never quit stays unclean";
  EXPECT_FALSE(CrashGuard::endsClean());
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

// A stop asked for while the booth is being made, before its event loop
// runs, quits it as soon as the loop runs.
TEST(QuitSignalsTest, ASignalBeforeTheLoopRunsQuitsOnceItRuns) {
  QuitSignals::catchEarly();
  std::raise(SIGTERM);
  QuitSignals signalsGuard;
  LogCapture log;
  // A turn of events while the booth is made: the signal is read, and the
  // quit it asks for finds no loop yet.
  for (int turn = 0; turn < 100 && !signalsGuard.asked(); ++turn)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  ASSERT_TRUE(signalsGuard.asked());
  signalsGuard.quitOnceRunningIfAsked();
  QTimer::singleShot(5000, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🛑 Arrêt demandé par le système (signal %1)").arg(SIGTERM)});
}

}  // namespace
}  // namespace lumora
