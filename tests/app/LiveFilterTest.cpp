/*
 * Runs fixed colours through the effects chosen for a filter and the force-BW flag, then checks
 * that the normal filter yields exactly the default effects.
 */
#include "app/LiveFilter.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(LiveFilterTest, ReferenceColoursThroughEachFilter) {
  struct Case {
    PhotoFilterType filter;
    bool forceBW;
    QColor in;
    QColor out;
  };
  const QColor orange(230, 120, 40);
  // Expected greys are weighted sums: pure red gives 0.2126 × 255 ≈ 54, pure green 0.7152 × 255 ≈
  // 182. The second chrome row ends at 255 and 0, the limits of a channel.
  const Case cases[] = {
      {PhotoFilterType::normal, false, orange, orange},
      {PhotoFilterType::bw, false, QColor(255, 0, 0), QColor(54, 54, 54)},
      {PhotoFilterType::sepia, true, QColor(0, 255, 0), QColor(182, 182, 182)},  // forceBW wins: plain grey
      {PhotoFilterType::sepia, false, QColor(128, 128, 128), QColor(134, 124, 114)},
      {PhotoFilterType::chrome, false, QColor(128, 128, 128), QColor(128, 128, 128)},
      {PhotoFilterType::chrome, false, QColor(200, 100, 50), QColor(255, 78, 0)},
      {PhotoFilterType::fade, false, QColor(0, 0, 0), QColor(45, 45, 45)},
      {PhotoFilterType::fade, false, QColor(255, 255, 255), QColor(236, 236, 236)},
  };
  for (const Case& c : cases) {
    const QColor out = applyLiveFilter(c.in, liveFilterEffects(c.filter, c.forceBW));
    SCOPED_TRACE(rawValue(c.filter).toStdString() + (c.forceBW ? " forced BW" : ""));
    // One step of tolerance per channel absorbs rounding, as with 54.2 against 54.
    EXPECT_NEAR(out.red(), c.out.red(), 1);
    EXPECT_NEAR(out.green(), c.out.green(), 1);
    EXPECT_NEAR(out.blue(), c.out.blue(), 1);
  }
}

TEST(LiveFilterTest, NormalIsNeutral) {
  // Exact equality, so changing a default member value affects this too.
  EXPECT_EQ(liveFilterEffects(PhotoFilterType::normal, false), LiveFilterEffects{});
}

}  // namespace
}  // namespace lumora
