#include "devices/display/LivePreviewPlacement.h"

#include <algorithm>
#include <cmath>

namespace lumora {

LivePreviewPlacement placePreviewFrame(const QSizeF& bounds, const QSizeF& frame, const LivePreviewSettings& settings) {
  LivePreviewPlacement placement;
  if (frame.isEmpty() || bounds.isEmpty()) return placement;

  const double widthScale = bounds.width() / frame.width();
  const double heightScale = bounds.height() / frame.height();
  const double scale = settings.fillScreen ? std::max(widthScale, heightScale) : std::min(widthScale, heightScale);
  const QSizeF drawn = frame * scale;
  placement.frameRect =
      QRectF(QPointF((bounds.width() - drawn.width()) / 2, (bounds.height() - drawn.height()) / 2), drawn);

  // The booth's portrait mount turns the picture a quarter turn anticlockwise;
  // a camera mounted upside down turns it the other way. Landscape never turns.
  if (settings.isPortrait) placement.rotationDegrees = settings.isCameraInverted ? 90 : 270;

  // The zoom is stored as a remote command sent it: drawn, it stays within the
  // admin slider's range, as the exports keep it.
  const double zoom = std::isfinite(settings.zoom) && settings.zoom > 0
                          ? std::clamp(settings.zoom, minimumPreviewZoom, maximumPreviewZoom)
                          : 1.0;
  const QPointF centre(bounds.width() / 2, bounds.height() / 2);
  placement.transform.translate(centre.x(), centre.y());
  placement.transform.rotate(placement.rotationDegrees);
  placement.transform.scale(settings.isMirrorEffectEnabled ? -zoom : zoom, zoom);
  placement.transform.translate(-centre.x(), -centre.y());
  return placement;
}

}  // namespace lumora
