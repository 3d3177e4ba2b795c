#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

#include <optional>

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

// How far a screen with nothing to scroll moves up, whole, so the field
// stands in sight above the keyboard; `fieldTop` and `fieldBottom` are where
// the field stands with the screen in its place. Zero when the field is clear
// of the keyboard; never so far that the field's top leaves the window.
double keyboardLift(double fieldTop, double fieldBottom, double keyboardTop);

// Where an item around a field stands (a sheet, a card, the field's own row),
// in window coordinates with the screen in its place.
struct KeyboardEnclosure {
  double top = 0;
  double bottom = 0;
};

// How far a screen with nothing to scroll moves up, whole, so the field and
// the largest of the items around it that fits above the keyboard stand in
// sight: a sheet rises with its buttons, so "Créer et Ouvrir" is still at
// hand while the keys show. `enclosures` run from the field outwards; where
// none fits, the field alone. A form may name an item it keeps at hand
// (`kept`, its button) where it cannot rise whole: the field and that item
// then show together with as much around them as fits; where even the two
// do not fit, the field as without it.
double keyboardLift(double fieldTop, double fieldBottom, const QList<KeyboardEnclosure>& enclosures, double keyboardTop,
                    std::optional<KeyboardEnclosure> kept = std::nullopt);

// How wide the keyboard is drawn: the window's width, but on a wide screen no
// wider than its keys need to be a fingertip with room to spare, since the
// keyboard's height follows its width and would hide most of the panel.
double keyboardWidth(double windowWidth, double windowHeight);

// A finger's press and lift while the keyboard shows, in window coordinates.
struct KeyboardTouch {
  QPointF pressed;
  QPointF lifted;
  QRectF keyboard;
  // The field being typed in as the finger pressed; empty when no field took the text.
  QRectF field;
  // Whether the touch gave the focus to another field.
  bool typingMoved = false;
};

// Whether the touch puts the keyboard away: a tap, not a finger scrolling the
// panel, that lands neither on the keyboard nor on the field being typed in
// (a tap on another field moves the typing there, and the keyboard stays).
bool touchPutsKeyboardAway(const KeyboardTouch& touch, double dragDistance);

}  // namespace lumora
