#pragma once

#include "settings/EventConfig.h"
#include "settings/PrintDesign.h"

#include <QImage>

#include <optional>

namespace lumora {

// How a shot must stand to fill its slot.
struct ShotOrientation {
  bool isPortrait = false;
  bool isCameraInverted = false;
  bool operator==(const ShotOrientation&) const = default;
};

// The slot that shot number `index` fills: among the photo elements in
// ascending zIndex (ties in list order), the first with that number.
std::optional<CanvasElement> findPhotoSlot(const PrintDesign& design, qint64 index);

// The slot's expected orientation decides; "auto", none or an unknown text
// follow the slot's shape and the event's camera inversion.
ShotOrientation slotOrientation(const CanvasElement& slot, bool eventCameraInverted);

// Turns a shot to the wanted orientation by the rule the live picture in its
// slot follows too (captureTurn). A shot that cannot be redrawn comes back as
// it is.
QImage rotateImageToMatchOrientation(const QImage& image, ShotOrientation wanted, const QString& photoSource,
                                     bool mirror);

}  // namespace lumora
