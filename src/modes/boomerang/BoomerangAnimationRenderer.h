#pragma once

#include "settings/PrintDesign.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace lumora {

// Draws the boomerang's animation frames: the template at a small width,
// each photo slot filled with the matching shot's frame.
class BoomerangAnimationRenderer {
 public:
  static constexpr int targetWidth = 600;
  static constexpr double frameDelay = 1.0 / 12;

  // One frame of the template with `photos[k]` in the slots of shot k + 1,
  // `targetWidth` pixels wide. Elements go in ascending zIndex, hidden ones
  // too; a slot without its shot is light grey, QR code areas stay as drawn
  // beneath. Empty when the template has no size.
  static QImage fastRenderMultiAnimationInRAM(const PrintDesign& design, const QList<QImage>& photos,
                                              int targetWidth);

  // The size in pixels the animation draws shot `shotIndex` at: that of the
  // first slot it fills. Empty when no slot shows it or the template has no size.
  static QSize shotFrameSize(const PrintDesign& design, int shotIndex);

  // Frame j holds frame j of every shot; as many frames as the shortest
  // shot has. Empty without shots or with a shot that has no frame.
  static QList<QImage> composeAnimation(const PrintDesign& design, const QList<QList<QImage>>& shots);

  // "#FF8000", " ff8000\n": surrounding blanks and every "#" dropped, the
  // rest read as hexadecimal RGB; an unreadable text is black.
  static QColor colorFromHex(const QString& text);
};

}  // namespace lumora
