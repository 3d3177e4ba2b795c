/*
 * Fits a template page into the offered space and works out the shift and zoom that bring one
 * photo slot forward. Lengths computed from the page carry the fitted scale, so frameOf and
 * zoomOffset share the same view pixels.
 */
#include "photo/LiveTemplateLayout.h"

#include "photo/ShotOrientation.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace lumora {

LiveTemplateLayout LiveTemplateLayout::compute(const PrintDesign& design, QSizeF offered, qint64 currentIndex) {
  const QSizeF canvas = design.canvasSizeInPixels();
  LiveTemplateLayout layout;
  if (canvas.width() <= 0 || canvas.height() <= 0 || offered.width() <= 0 || offered.height() <= 0) return layout;
  layout.scale = std::min(offered.width() / canvas.width(), offered.height() / canvas.height()) * 0.95;
  layout.renderedSize = canvas * layout.scale;

  // Without a usable slot, the fitted size stands and the zoom stays at 1 with no offset.
  const std::optional<CanvasElement> slot = findPhotoSlot(design, currentIndex);
  if (!slot || slot->width <= 0 || slot->height <= 0) return layout;
  const double s = layout.scale;
  layout.zoomOffset = QPointF((canvas.width() / 2 - (slot->x + slot->width / 2)) * s,
                              (canvas.height() / 2 - (slot->y + slot->height / 2)) * s);
  const double zoom =
      std::min(offered.height() * 0.8 / (slot->height * s), offered.width() * 0.8 / (slot->width * s));
  layout.zoom = std::isfinite(zoom) ? zoom : 1;
  return layout;
}

QRectF LiveTemplateLayout::frameOf(const CanvasElement& element) const {
  return QRectF(element.x * scale, element.y * scale, element.width * scale, element.height * scale);
}

// Searching backwards lets a later round replace an earlier one: with 5 captured and 4 per round,
// slot 1 gives index 4, slot 2 index 1.
std::optional<int> shotIndexForSlot(qint64 slotNumber, int capturedCount, int numberOfShots) {
  const int cycle = std::max(numberOfShots, 1);
  for (int i = capturedCount - 1; i >= 0; --i)
    if (i % cycle + 1 == slotNumber) return i;
  return std::nullopt;
}

}  // namespace lumora
