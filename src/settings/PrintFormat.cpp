/*
 * Works out the canvas size of a print format in three steps: a portrait size at 300 dpi, a swap
 * of the sides for landscape formats, then the resolution's factor on both sides. Landscape 5x15
 * in high quality goes from 620 x 1843 to 1843 x 620, then 3686 x 1240.
 */
#include "settings/PrintFormat.h"

namespace lumora {

namespace {

// Portrait size at 300 dpi: the 10x15 and strip sizes are fixed pixel counts
// (half of 1240 for the strip's short side), the others come from millimetres.
QSizeF portraitSize(PrintFormat format) {
  switch (format) {
    case PrintFormat::landscape10x15:
    case PrintFormat::portrait10x15:
    // PrintDesign comes here for a custom format only when one of its two millimetre sides is
    // unset, so the page falls back to the 10x15 size.
    case PrintFormat::custom: return {1240, 1843};
    case PrintFormat::strip5x15:
    case PrintFormat::landscape5x15: return {620, 1843};
    case PrintFormat::portrait13x18:
    // 130 mm gives 130 / 25.4 * 300, about 1535.43 pixels, and the fraction is kept.
    case PrintFormat::landscape13x18: return {pixelsAt300Dpi(130), pixelsAt300Dpi(180)};
    case PrintFormat::portrait15x20:
    case PrintFormat::landscape15x20: return {pixelsAt300Dpi(150), pixelsAt300Dpi(200)};
    case PrintFormat::portrait20x25:
    case PrintFormat::landscape20x25: return {pixelsAt300Dpi(200), pixelsAt300Dpi(250)};
    case PrintFormat::portrait20x30:
    case PrintFormat::landscape20x30: return {pixelsAt300Dpi(200), pixelsAt300Dpi(300)};
  }
  return {1240, 1843};
}

bool isLandscape(PrintFormat format) {
  switch (format) {
    case PrintFormat::landscape10x15:
    case PrintFormat::landscape5x15:
    case PrintFormat::landscape13x18:
    case PrintFormat::landscape15x20:
    case PrintFormat::landscape20x25:
    case PrintFormat::landscape20x30: return true;
    // Custom lands here too, so its fallback size stays portrait.
    default: return false;
  }
}

}  // namespace

QSizeF sizeInPixels(PrintFormat format, PrintResolution resolution) {
  const QSizeF portrait = portraitSize(format);
  const QSizeF oriented = isLandscape(format) ? portrait.transposed() : portrait;
  return oriented * multiplier(resolution);
}

int copiesPerSheet(PrintFormat format) {
  return format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15 ? 2 : 1;
}

}  // namespace lumora
