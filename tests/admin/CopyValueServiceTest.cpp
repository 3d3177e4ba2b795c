/*
 * Copies a value to the real clipboard and follows its "copied" mark on a virtual clock, so the
 * two seconds pass without waiting.
 */
#include "admin/CopyValueService.h"
#include "support/VirtualScheduler.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(CopyValueServiceTest, CopiesTheExactValueAndMarksItForTwoSecondsFromTheFirstPress) {
  test::VirtualScheduler scheduler;
  CopyValueService copies{scheduler};
  QGuiApplication::clipboard()->setText(QStringLiteral("earlier text"));
  copies.copy(QStringLiteral("https://push.example/ä topic"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://push.example/ä topic"));
  EXPECT_EQ(copies.copiedValues(), QStringList{QStringLiteral("https://push.example/ä topic")});

  // The second press comes at 1500 ms, the checks at 1999 and 2000 ms: the mark ends with the
  // first press's delay, and the repeat does not extend it.
  scheduler.advance(1500ms);
  copies.copy(QStringLiteral("https://push.example/ä topic"));
  scheduler.advance(499ms);
  EXPECT_FALSE(copies.copiedValues().isEmpty());
  scheduler.advance(1ms);
  EXPECT_TRUE(copies.copiedValues().isEmpty()) << "the first press's reset ends the mark";
  scheduler.advance(5s);
  EXPECT_TRUE(copies.copiedValues().isEmpty());

  // An empty value leaves both the clipboard and the marks as they were.
  copies.copy(QString());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("https://push.example/ä topic")) << "nothing to copy";
  EXPECT_TRUE(copies.copiedValues().isEmpty());
}

}  // namespace
}  // namespace lumora
