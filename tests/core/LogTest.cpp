#include "core/Log.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <thread>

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
  EXPECT_EQ(outer.lines(), (QStringList{QStringLiteral("avant"), QStringLiteral("après")}));
}

}  // namespace
}  // namespace lumora
