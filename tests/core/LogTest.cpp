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

TEST(LogTest, AnOutsideTextOfAnyLengthIsCutInItsLine) {
  LogCapture capture;
  const QString prefix = QStringLiteral("🔍 Tentative de connexion directe à l'IP : ");
  const QString address(1024 * 1024, QLatin1Char('9'));
  logLine(prefix + address);
  logLine(QString(maxLogLineLength, QLatin1Char('a')));
  const QStringList lines = capture.lines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_LE(lines[0].size(), maxLogLineLength + 40);
  EXPECT_TRUE(lines[0].startsWith(prefix + QStringLiteral("999")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("[coupé : %1 caractères]").arg(prefix.size() + address.size())));
  EXPECT_EQ(lines[1], QString(maxLogLineLength, QLatin1Char('a'))) << "a line at the bound stays whole";
}

TEST(LogTest, ControlCharactersFromOutsideTextCannotSplitOrForgeALine) {
  struct Case {
    const char* shows;
    QString name;
    QString logged;
  };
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

}  // namespace
}  // namespace lumora
