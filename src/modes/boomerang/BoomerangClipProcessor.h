#pragma once

#include "photo/ShotOrientation.h"
#include "settings/EventConfig.h"
#include "settings/PhotoFilterType.h"
#include "settings/PrintDesign.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace lumora {

// Turns one boomerang clip into the frames of its shot: 12 pictures a second
// fitted in 800 × 800, each cut to 3:2 around the centre with the live-view
// zoom (cut and scaled in one step), turned the way its slot stands and
// filtered, then played forwards and back.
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
    // When valid, every frame is made at this size, as it stands after the
    // turn: the size its slot has in the animation, so the picture is cut,
    // scaled and turned once and then drawn as it is. The 3:2 cut is
    // narrowed about its centre to that shape, as the slot's cover would.
    QSize frameSize;
  };

  // How shot `shotIndex` must stand: the slot it fills decides, else the event.
  static ShotOrientation shotOrientation(const std::optional<PrintDesign>& design, int shotIndex,
                                         const EventConfig& event);

  // The shot's sequence; empty when the clip gives no picture. Any thread.
  static QList<QImage> process(const QString& clip, const Settings& settings);

  // The largest centred 3:2 rectangle of 1/zoom of a picture of `size` (a
  // zoom below 1 counts as 1): the part of each clip picture a shot keeps.
  static QRectF centredCut(QSizeF size, double zoom);
  // The largest rectangle of `shape`'s proportions centred in `area`.
  static QRectF centredOfShape(const QRectF& area, QSizeF shape);
  // The clockwise quarter turns that make a shot stand as its slot does: one
  // for a portrait, three (one anticlockwise) for an inverted portrait, two
  // for an inverted landscape.
  static int clockwiseQuarterTurns(bool isPortrait, bool isCameraInverted);

  // f0 … fk−1 followed by fk−2 … f1; fewer than 3 frames stay as they are.
  static QList<QImage> backAndForth(const QList<QImage>& frames);
};

}  // namespace lumora
