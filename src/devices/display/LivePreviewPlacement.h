#pragma once

#include <QRectF>
#include <QTransform>

namespace lumora {

// The admin slider's range of the live view's zoom.
constexpr double minimumPreviewZoom = 1.0;
constexpr double maximumPreviewZoom = 1.5;

// How the live view sits in its view: the booth's orientation, the mirror, the
// zoom, and whether the frame fills (cropping) or fits its bounds.
struct LivePreviewSettings {
  double zoom = 1.0;
  bool isPortrait = false;
  bool isCameraInverted = false;  // only matters in portrait
  bool isMirrorEffectEnabled = false;
  bool fillScreen = true;
};

// Where a frame is drawn: `frameRect` fills or fits `bounds` keeping the
// frame's aspect ratio, then `transform` scales (negative x when mirrored) and
// turns it about the centre of the bounds. A zoom that is not a positive
// number draws as 1; others are brought into the slider's range.
struct LivePreviewPlacement {
  QRectF frameRect;
  QTransform transform;
  double rotationDegrees = 0;  // clockwise on screen
};

LivePreviewPlacement placePreviewFrame(const QSizeF& bounds, const QSizeF& frame, const LivePreviewSettings& settings);

}  // namespace lumora
