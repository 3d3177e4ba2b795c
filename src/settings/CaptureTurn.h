#pragma once

#include <QSizeF>
#include <QString>
#include <QTransform>

namespace lumora {

// How a camera picture is turned so that it stands the way the guest takes it
// home. The shot turned for its slot and the live picture that frames it both
// follow this one rule: what the guest sees while posing is what is saved and
// printed.
struct CaptureTurn {
  int clockwiseQuarterTurns = 0;  // on screen, 0 to 3
  bool mirrored = false;          // left and right swapped once turned
  bool operator==(const CaptureTurn&) const = default;

  double clockwiseDegrees() const { return 90.0 * clockwiseQuarterTurns; }
  QSizeF turnedSize(QSizeF picture) const;
  // Maps a point of the picture (y pointing down) to where it lands in the
  // turned picture, whose size is turnedSize().
  QTransform transform(QSizeF picture) const;
};

// A picture whose shape does not match the wanted orientation (portrait:
// taller than wide) gets a quarter turn, clockwise, or anticlockwise for an
// inverted camera. One whose shape matches is turned half-way for an inverted
// camera, unless its source stands its pictures upright by itself. The mirror
// swaps left and right of the turned picture.
CaptureTurn captureTurn(QSizeF picture, bool wantsPortrait, bool isCameraInverted, bool isUprightSource, bool mirror);

// A camera body (Canon, Sony) stands its own pictures upright when it is
// turned over; a webcam does not.
bool isUprightSource(const QString& photoSource);

}  // namespace lumora
