/*
 * Checks the sizes computed for the guestbook preparation step, first as a struct for four window
 * areas, then as the name-to-number map built from a width and a height.
 */
#include "modes/video/GuestbookPrepLayout.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The microphone zone fits 0.58 × (height - 130), kept between 0 and 580: a height of 500 gives
// 0.58 × 370 = 214.6. The card gets what is left after a further 16, but at least 160: 1080 - 130
// - 551 - 16 = 383, while a height of 500 would leave 139.4 and so gets 160.
TEST(GuestbookPrepLayoutTest, TheStepScalesWithItsAreaUpToItsCaps) {
  using Metrics = GuestbookPrepLayout::Metrics;
  const struct {
    const char* shows;
    QSizeF area;
    Metrics expected;
  } cases[] = {
      {"a 1080p screen stays under most caps",
       {1920, 1080},
       {551, 383, 33.48, 14.04, 77.76, 25.92, 45, 22.68, 50, 16.2}},
      {"a tall screen reaches every cap and keeps a card", {1920, 1600}, {580, 874, 34, 16, 88, 26, 45, 26, 50, 18}},
      {"a small window keeps the card's 160 pt floor", {800, 500}, {214.6, 160, 15.5, 6.5, 36, 12, 32, 10.5, 32, 7.5}},
      {"a window shorter than the top bar and margins leaves no room for the microphone",
       {300, 100},
       {0, 160, 3.1, 1.3, 7.2, 2.4, 12, 2.1, 12, 1.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    const Metrics m = GuestbookPrepLayout::forArea(c.area);
    const Metrics& e = c.expected;
    EXPECT_NEAR(m.micZoneSize, e.micZoneSize, 1e-9);
    EXPECT_NEAR(m.cardMaxHeight, e.cardMaxHeight, 1e-9);
    EXPECT_NEAR(m.textSize, e.textSize, 1e-9);
    EXPECT_NEAR(m.cardSpacing, e.cardSpacing, 1e-9);
    EXPECT_NEAR(m.meterHeight, e.meterHeight, 1e-9);
    EXPECT_NEAR(m.startButtonFontSize, e.startButtonFontSize, 1e-9);
    EXPECT_NEAR(m.cardHorizontalInset, e.cardHorizontalInset, 1e-9);
    EXPECT_NEAR(m.cardVerticalInset, e.cardVerticalInset, 1e-9);
    EXPECT_NEAR(m.startButtonHorizontalInset, e.startButtonHorizontalInset, 1e-9);
    EXPECT_NEAR(m.startButtonVerticalInset, e.startButtonVerticalInset, 1e-9);
  }
}

TEST(GuestbookPrepLayoutTest, TheScreenReadsTheSameNumbersByName) {
  const QVariantMap map = GuestbookPrepLayout().metrics(1920, 1080);
  // The count makes a metric added to or dropped from the map show up here. A misspelt name would
  // read as 0, because a missing key gives an invalid QVariant.
  EXPECT_EQ(map.size(), 10);
  EXPECT_NEAR(map.value(QStringLiteral("micZoneSize")).toDouble(), 551, 1e-9);
  EXPECT_NEAR(map.value(QStringLiteral("cardMaxHeight")).toDouble(), 383, 1e-9);
  EXPECT_NEAR(map.value(QStringLiteral("startButtonVerticalInset")).toDouble(), 16.2, 1e-9);
}

}  // namespace
}  // namespace lumora
