#include "devices/display/LivePreviewPlacement.h"

#include "settings/CaptureTurn.h"

#include <algorithm>
#include <cmath>

namespace lumora {

LivePreviewPlacement placePreviewFrame(const QSizeF& bounds, const QSizeF& frame, const LivePreviewSettings& settings) {
  LivePreviewPlacement placement;
  if (frame.isEmpty() || bounds.isEmpty()) return placement;

  // Turned as the shot it frames will be, then filling or fitting the bounds.
  const CaptureTurn turn = captureTurn(frame, settings.isPortrait, settings.isCameraInverted, settings.isUprightSource,
                                       settings.isMirrorEffectEnabled);
  const QSizeF shown = turn.turnedSize(frame);
  const double widthScale = bounds.width() / shown.width();
  const double heightScale = bounds.height() / shown.height();
  const double scale = settings.fillScreen ? std::max(widthScale, heightScale) : std::min(widthScale, heightScale);
  const QSizeF drawn = frame * scale;
  placement.frameRect =
      QRectF(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2), drawn);
  placement.rotationDegrees = turn.clockwiseDegrees();

  // The zoom is stored as a remote command sent it: drawn, it stays within the
  // admin slider's range, as the exports keep it.
  const double zoom = std::isfinite(settings.zoom) && settings.zoom > 0
                          ? std::clamp(settings.zoom, minimumPreviewZoom, maximumPreviewZoom)
                          : 1.0;
  const QPointF centre(bounds.width() / 2, bounds.height() / 2);
  placement.transform.translate(centre.x(), centre.y());
  placement.transform.scale(turn.mirrored ? -zoom : zoom, zoom);
  placement.transform.rotate(placement.rotationDegrees);
  placement.transform.translate(-centre.x(), -centre.y());
  return placement;
}

}  // namespace lumora
