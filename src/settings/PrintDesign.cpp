#include "settings/PrintDesign.h"

#include <algorithm>
#include <numeric>
#include <vector>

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

// Sorting positions rather than the elements themselves moves no element
// around: a stable sort of the elements rotates whole runs of them, a copy
// per element moved, and gcc then reads their optional and variant members
// as possibly uninitialised.
QList<CanvasElement> PrintDesign::elementsInDrawingOrder() const {
  std::vector<qsizetype> order(static_cast<std::size_t>(elements.size()));
  std::iota(order.begin(), order.end(), qsizetype{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](qsizetype a, qsizetype b) { return elements[a].zIndex < elements[b].zIndex; });
  QList<CanvasElement> sorted;
  sorted.reserve(elements.size());
  for (const qsizetype index : order) sorted.append(elements[index]);
  return sorted;
}

}  // namespace lumora
