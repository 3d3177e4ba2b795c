#pragma once

#include <algorithm>

namespace lumora {

// The smallest control a finger hits reliably from a step away: about 9 mm,
// 60 px on a 1080 px booth screen, in proportion to the window's short side so
// that a smaller or rotated screen keeps the same physical target.
inline double minimumTouchTarget(double windowWidth, double windowHeight) {
  return 60.0 * std::min(windowWidth, windowHeight) / 1080.0;
}

}  // namespace lumora
