#pragma once

#include "settings/PrintDesign.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace lumora {

// Where the live template capture view draws a template in the space it is
// offered, and how it zooms on the slot being filled: the template fills 95 %
// of the limiting side; zoomed, the current slot's centre moves to the
// template's centre and the slot fills 80 % of the limiting side.
struct LiveTemplateLayout {
  QSizeF renderedSize{100, 100};
  double scale = 1;
  QPointF zoomOffset;  // applied before the zoom, in view pixels
  double zoom = 1;

  static LiveTemplateLayout compute(const PrintDesign& design, QSizeF offered, qint64 currentIndex);

  // A template element's frame in the rendered template.
  QRectF frameOf(const CanvasElement& element) const;
};

// The shot shown in slot `slotNumber`: the last of the captured shots whose
// position, counted round the template's shots, lands on that slot.
std::optional<int> shotIndexForSlot(qint64 slotNumber, int capturedCount, int numberOfShots);

}  // namespace lumora
