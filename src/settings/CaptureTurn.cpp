#include "settings/CaptureTurn.h"

namespace lumora {

QSizeF CaptureTurn::turnedSize(QSizeF picture) const {
  return clockwiseQuarterTurns % 2 ? picture.transposed() : picture;
}

QTransform CaptureTurn::transform(QSizeF picture) const {
  const QSizeF turned = turnedSize(picture);
  // Read from the last step up: centred on the picture, turned, mirrored on
  // screen, then set in the turned picture's frame.
  QTransform t;
  t.translate(turned.width() / 2, turned.height() / 2);
  if (mirrored) t.scale(-1, 1);
  t.rotate(clockwiseDegrees());
  t.translate(-picture.width() / 2, -picture.height() / 2);
  return t;
}

CaptureTurn captureTurn(QSizeF picture, bool wantsPortrait, bool isCameraInverted, bool isUprightSource, bool mirror) {
  CaptureTurn turn;
  turn.mirrored = mirror;
  if ((picture.height() > picture.width()) != wantsPortrait)
    turn.clockwiseQuarterTurns = isCameraInverted ? 3 : 1;
  else if (isCameraInverted && !isUprightSource)
    turn.clockwiseQuarterTurns = 2;
  return turn;
}

bool isUprightSource(const QString& photoSource) {
  return photoSource == QLatin1String("canon") || photoSource == QLatin1String("sony");
}

}  // namespace lumora
