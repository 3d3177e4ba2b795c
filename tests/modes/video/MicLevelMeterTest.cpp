/*
 * Checks the two calculations behind the microphone meter: decibels to a level between 0 and 1,
 * and that level to the heights of a row of bars.
 */
#include "modes/video/MicLevelMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace lumora {
namespace {

TEST(MicLevelMeterTest, DecibelsBecomeAFactorFromSilenceToFull) {
  const struct {
    float decibels;
    double level;
  } cases[] = {
      {-60, 0}, {-50, 0}, {-25, 0.5}, {0, 1}, {6, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(MicLevelMeter::normalizedMicLevel(c.decibels), c.level) << c.decibels;
}

TEST(MicLevelMeterTest, ThirtyBarsPeakAtTheSixteenthAndRestOnTheirFloor) {
  const struct {
    const char* shows;
    double level;
    double ends, second, peak, beforeLast;
  } cases[] = {
      {"silence", 0, 10, 10, 20, 10},
      {"half level", 0.5, 10, 10, 70, 10},
      {"full level", 1, 12, 12, 120, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shows);
    const QList<double> heights = MicLevelMeter::barHeights(c.level, 30);
    ASSERT_EQ(heights.size(), 30);
    EXPECT_DOUBLE_EQ(heights[0], c.ends);
    EXPECT_DOUBLE_EQ(heights[1], c.second) << "bar 1 is on the floor too";
    EXPECT_DOUBLE_EQ(heights[29], c.ends);
    EXPECT_DOUBLE_EQ(heights[28], c.beforeLast) << "the trailing side leaves its floor one bar sooner";
    EXPECT_DOUBLE_EQ(heights[15], c.peak);
    EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), c.peak);
    // Bar 0 has no partner: 15 bars stand left of the peak and only 14 right of it.
    for (int i = 1; i < 15; ++i) EXPECT_DOUBLE_EQ(heights[15 - i], heights[15 + i]) << i;
  }
}

}  // namespace
}  // namespace lumora
