/*
 * Checks the arithmetic of a touch scrollbar without any widget: how long the thumb is, where it
 * sits for a target item, and which item a finger height picks.
 */
#include "gallery/TouchScrollbarMetrics.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The proportional length is raised to a twentieth of the track, then to at least 44. For 1000
// items, 600 * 12 / 1000 is 7.2, raised to 30, then to 44.
TEST(TouchScrollbarMetricsTest, TheThumbShowsHowMuchOfTheListFits) {
  struct Case {
    const char* what;
    int items;
    double length;
  };
  const Case cases[] = {
      {"an empty list fills the track", 0, 600},
      {"twelve items fit: the whole track", 12, 600},
      {"a hundred: twelve hundredths", 100, 72},
      {"a thousand: raised to a twentieth, then to a finger", 1000, 44},
      {"two hundred: a twentieth", 200, 44},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbLength(600, c.items, 12), c.length) << c.what;
  EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbLength(2000, 1000, 12), 100) << "a twentieth of a long track";
}

// The thumb travels the track less its own length, 600 - 72 = 528, spread over the 99 steps
// between 100 items.
TEST(TouchScrollbarMetricsTest, TheThumbSitsWhereTheTargetLies) {
  EXPECT_NEAR(TouchScrollbarMetrics::thumbOffset(600, 100, 12, 50), 528.0 * 50 / 99, 1e-9);
  EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbOffset(600, 100, 12, 99), 528);
  EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbOffset(600, 100, 12, -1), 0) << "no target: the top";
  EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbOffset(600, 12, 12, 11), 0) << "a full-length thumb never moves";
  EXPECT_DOUBLE_EQ(TouchScrollbarMetrics::thumbOffset(600, 1, 12, 0), 0);
}

// Height maps onto the last index, not the item count: 300 / 600 * 3 is 1.5, giving 2.
TEST(TouchScrollbarMetricsTest, AFingerPicksTheItemAtItsHeight) {
  struct Case {
    const char* what;
    double y;
    int items;
    int picked;
  };
  const Case cases[] = {
      {"the very top: the first", 0, 100, 0},
      {"the very bottom: the last", 600, 100, 99},
      {"above the track: still the first", -80, 100, 0},
      {"below the track: still the last", 900, 100, 99},
      {"half-way on four: 1.5 rounds up", 300, 4, 2},
      {"an empty list: nothing", 300, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(TouchScrollbarMetrics::itemAt(c.y, 600, c.items), c.picked) << c.what;
  EXPECT_EQ(TouchScrollbarMetrics::itemAt(10, 0, 10), -1) << "a track not yet laid out picks nothing";
}

}  // namespace
}  // namespace lumora
