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
  bool isCameraInverted = false;
  bool isMirrorEffectEnabled = false;
  bool fillScreen = true;
  // The shot being framed comes from a camera body, which stands its pictures
  // upright by itself (isUprightSource).
  bool isUprightSource = false;
};

// Where a frame is drawn: turned and mirrored as the shot it frames will be
// (captureTurn), it fills or fits `bounds` keeping its aspect ratio. `frameRect`
// is the unturned frame's place, centred in the bounds; `transform` turns,
// mirrors and zooms it about the centre of the bounds. A zoom that is not a
// positive number draws as 1; others are brought into the slider's range.
struct LivePreviewPlacement {
  QRectF frameRect;
  QTransform transform;
  double rotationDegrees = 0;  // clockwise on screen
};

LivePreviewPlacement placePreviewFrame(const QSizeF& bounds, const QSizeF& frame, const LivePreviewSettings& settings);

}  // namespace lumora
