#pragma once

#include "photo/ShotOrientation.h"
#include "settings/EventConfig.h"
#include "settings/PhotoFilterType.h"
#include "settings/PrintDesign.h"

#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace lumora {

// Turns one boomerang clip into the frames of its shot: 12 pictures a second
// fitted in 800 × 800, each cut to 3:2 around the centre with the live-view
// zoom, turned the way its slot stands and filtered, then played forwards
// and back.
class BoomerangClipProcessor {
 public:
  static constexpr int framesPerSecond = 12;
  static constexpr int maxFrameSide = 800;

  // Everything the work needs, read on the main thread before it starts.
  struct Settings {
    double maxSeconds = 3;
    ShotOrientation orientation;
    double zoom = 1;
    bool blackAndWhite = false;
    PhotoFilterType filter = PhotoFilterType::normal;
  };

  // How shot `shotIndex` must stand: the slot it fills decides, else the event.
  static ShotOrientation shotOrientation(const std::optional<PrintDesign>& design, int shotIndex,
                                         const EventConfig& event);

  // The shot's sequence; empty when the clip gives no picture. Any thread.
  static QList<QImage> process(const QString& clip, const Settings& settings);

  // Cuts the largest centred 3:2 rectangle of 1/zoom of the picture (a zoom
  // below 1 counts as 1), and turns it: a quarter clockwise for a portrait,
  // anticlockwise for an inverted portrait, a half turn for an inverted
  // landscape. A picture that cannot be redrawn comes back as it is.
  static QImage rotateImageToMatchOrientation(const QImage& image, bool isPortrait, bool isCameraInverted,
                                              double zoom);

  // f0 … fk−1 followed by fk−2 … f1; fewer than 3 frames stay as they are.
  static QList<QImage> backAndForth(const QList<QImage>& frames);
};

}  // namespace lumora
