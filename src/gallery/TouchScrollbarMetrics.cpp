/*
 * Turns list counts into thumb geometry and a touch height back into an item index, with no state
 * kept between calls.
 */
#include "gallery/TouchScrollbarMetrics.h"

#include <algorithm>
#include <cmath>

namespace lumora {

double TouchScrollbarMetrics::thumbLength(double trackHeight, int itemCount, int visibleItems) {
  const double ratio = double(visibleItems) / double(std::max(itemCount, 1));
  // On a track of 600, 10 of 100 items give 60; 10 of 1000 are held at 5 %, which is 30, then
  // raised to 44.
  const double length = trackHeight * std::clamp(ratio, 0.05, 1.0);
  return std::max(length, minimumThumb);
}

double TouchScrollbarMetrics::thumbOffset(double trackHeight, int itemCount, int visibleItems, int targetIndex) {
  // The last item gives 1, which puts the thumb's lower end at the track's end.
  const double progress = itemCount >= 2 ? double(std::max(targetIndex, 0)) / double(itemCount - 1) : 0;
  return (trackHeight - thumbLength(trackHeight, itemCount, visibleItems)) * progress;
}

int TouchScrollbarMetrics::itemAt(double y, double trackHeight, int itemCount) {
  if (trackHeight <= 0 || itemCount <= 0) return -1;
  const double r = std::clamp(y / trackHeight, 0.0, 1.0);
  return std::clamp(int(std::lround(double(itemCount - 1) * r)), 0, itemCount - 1);
}

}  // namespace lumora
