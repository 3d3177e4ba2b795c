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

void printReport(const QString& reason) {
  std::fprintf(stderr, "REPORT[%s]\n", reason.toUtf8().constData());
}

TEST(CrashGuardDeathTest, UncaughtExceptionIsReportedOnceBeforeTheProcessEnds) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("fatal-signal"));
  EXPECT_DEATH(
      {
        CrashGuard::install(marker, printReport);
        try {
          throw std::out_of_range("index 7");
        } catch (...) {
          std::terminate();
        }
      },
      R"(REPORT\[std::out_of_range: index 7\])");

  // The abort that follows is part of the same crash: the next launch knows it
  // is reported and sends nothing more.
  const CrashGuard::PreviousCrash previous = CrashGuard::takePreviousCrash(marker);
  EXPECT_EQ(previous.kind, CrashGuard::PreviousCrash::Kind::alreadyReported);
  QStringList reports;
  CrashGuard::reportPreviousCrash(previous, [&](const QString& reason) { reports << reason; });
  EXPECT_TRUE(reports.isEmpty());
  EXPECT_FALSE(QFile::exists(marker));
}

TEST(CrashGuardDeathTest, FatalSignalLeavesAMarkerTheNextLaunchReports) {
  QTemporaryDir dir;
  const QString marker = dir.filePath(QStringLiteral("fatal-signal"));
  EXPECT_DEATH(
      {
        CrashGuard::install(marker, printReport);
        std::raise(SIGSEGV);
      },
      "");
  ASSERT_TRUE(QFile::exists(marker));

  QStringList reports;
  LogCapture log;
  const auto report = [&](const QString& reason) { reports << reason; };
  CrashGuard::reportPreviousCrash(CrashGuard::takePreviousCrash(marker), report);
  EXPECT_EQ(reports, QStringList{QStringLiteral("Signal fatal: SIGSEGV")});
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🔴 Fin anormale de la session précédente : Signal fatal: SIGSEGV")});
  EXPECT_FALSE(QFile::exists(marker)) << "reported once";
  CrashGuard::reportPreviousCrash(CrashGuard::takePreviousCrash(marker), report);
  EXPECT_EQ(reports.size(), 1);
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
