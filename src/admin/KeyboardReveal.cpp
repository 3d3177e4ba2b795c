#include "admin/KeyboardReveal.h"

#include <algorithm>

namespace lumora {

namespace {

constexpr double margin = 16;

}  // namespace

double keyboardRevealShift(const KeyboardRevealGeometry& g) {
  const double highestTop = g.viewTop + margin;
  if (g.fieldTop < highestTop) return g.fieldTop - highestTop;
  const double covered = g.fieldBottom + margin - g.keyboardTop;
  if (covered <= 0) return 0;
  return std::min(covered, g.fieldTop - highestTop);
}

}  // namespace lumora
