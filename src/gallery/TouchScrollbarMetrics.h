#pragma once

namespace lumora {

// The maths of the gallery's finger-sized scrollbar: the thumb shows how much
// of the list fits on screen and where the scroll target lies; a touch on the
// track names the item at that height.
struct TouchScrollbarMetrics {
  static constexpr double minimumThumb = 44;

  // Thumb length on a track `trackHeight` high for `itemCount` items, about
  // `visibleItems` of which fit at once.
  static double thumbLength(double trackHeight, int itemCount, int visibleItems);
  // Distance of the thumb from the top when the target is item `targetIndex`
  // (-1 when there is none: the top).
  static double thumbOffset(double trackHeight, int itemCount, int visibleItems, int targetIndex);
  // The item under a finger at `y` on the track; -1 when there is nothing to pick.
  static int itemAt(double y, double trackHeight, int itemCount);
};

}  // namespace lumora
