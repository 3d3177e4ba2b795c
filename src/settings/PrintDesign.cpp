#include "settings/PrintDesign.h"

#include <algorithm>

namespace lumora {

int PrintDesign::numberOfShots() const {
  return static_cast<int>(std::count_if(elements.cbegin(), elements.cend(),
                                        [](const CanvasElement& element) { return element.type.isPhoto(); }));
}

QSizeF PrintDesign::canvasSizeInPixels() const {
  if (format == PrintFormat::custom && customWidthMM && customHeightMM)
    return QSizeF(pixelsAt300Dpi(*customWidthMM), pixelsAt300Dpi(*customHeightMM)) * multiplier(resolution);
  return sizeInPixels(format, resolution);
}

}  // namespace lumora
