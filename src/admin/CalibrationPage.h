#pragma once

#include "settings/PrintFormat.h"

#include <QImage>
#include <QSizeF>

#include <optional>

class QPainter;

namespace lumora {

// A page at 300 dpi that shows how a printer places and crops a page: a gray
// band at the page edge, a dashed red safe area, a dashed blue centre cross,
// "HAUT" and "BAS", and millimetre rulers. `sizeOverride` (pixels) replaces
// the format's own size. None when no bitmap could be had.
std::optional<QImage> generateCalibrationGabarit(PrintFormat format, std::optional<QSizeF> sizeOverride);

// The six millimetre rulers of the page: along the four edges and both
// centre lines, a tick every 5 mm and a label every 10 mm. Ticks are solid.
void drawRulers(QPainter& painter, QSizeF printSize, bool isStrip);

// The sample the printer page's preview passes through page preparation: the
// design zone of a portrait strip or of a portrait 10x15 page.
QImage previewSample(PrintFormat format);

}  // namespace lumora
