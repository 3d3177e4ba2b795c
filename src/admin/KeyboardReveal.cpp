/*
 * Works out how far content moves to clear the on-screen keyboard, how wide that is drawn and
 * which touches dismiss it. keyboardRevealShift() holds the basic rule, and both keyboardLift()
 * forms rest on it.
 */
#include "admin/KeyboardReveal.h"

#include <QLineF>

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
  // Field 600 to 640, keyboard at 500, view top 0: 156 is covered and 584 is free above, so 156. A
  // field from 100 to 640 stops at 84.
  return std::min(covered, g.fieldTop - highestTop);
}

double keyboardLift(double fieldTop, double fieldBottom, double keyboardTop) {
  return std::max(0.0, keyboardRevealShift({fieldTop, fieldBottom, 0, keyboardTop}));
}

double keyboardLift(double fieldTop, double fieldBottom, const QList<KeyboardEnclosure>& enclosures, double keyboardTop,
                    std::optional<KeyboardEnclosure> kept) {
  const auto fits = [&](const KeyboardEnclosure& area) { return area.bottom - area.top + 2 * margin <= keyboardTop; };
  const auto withKept = [&](const KeyboardEnclosure& area) {
    return kept ? KeyboardEnclosure{std::min(area.top, kept->top), std::max(area.bottom, kept->bottom)} : area;
  };
  if (kept && !fits(withKept({fieldTop, fieldBottom}))) kept.reset();
  KeyboardEnclosure shown = withKept({fieldTop, fieldBottom});
  for (const KeyboardEnclosure& around : enclosures) {
    // Enclosures run outwards, so the search ends at the first that does not fit.
    if (!fits(withKept(around))) break;
    shown = withKept(around);
  }
  // The field's own lift is the minimum, whatever the enclosure asks for.
  return std::max(keyboardLift(fieldTop, fieldBottom, keyboardTop), keyboardLift(shown.top, shown.bottom, keyboardTop));
}

double keyboardWidth(double windowWidth, double windowHeight) {
  return std::min(windowWidth, windowHeight * 1.2);
}

bool touchPutsKeyboardAway(const KeyboardTouch& touch, double dragDistance) {
  if (touch.typingMoved || QLineF(touch.pressed, touch.lifted).length() > dragDistance) return false;
  const auto on = [&](const QRectF& area) { return area.contains(touch.pressed) || area.contains(touch.lifted); };
  return !on(touch.keyboard) && !on(touch.field);
}

}  // namespace lumora
