#pragma once

namespace lumora {

// Where a text field and the on-screen keyboard stand, in window coordinates.
struct KeyboardRevealGeometry {
  double fieldTop = 0;
  double fieldBottom = 0;
  // The top of the scroll view holding the field: the field never goes above it.
  double viewTop = 0;
  double keyboardTop = 0;
};

// How far the field's scroll view moves its content up (positive) or down so
// the field stands in sight with a finger's margin above the keyboard; zero
// when it already does. A field taller than the room left keeps its top in
// sight, where typing starts.
double keyboardRevealShift(const KeyboardRevealGeometry& g);

}  // namespace lumora
