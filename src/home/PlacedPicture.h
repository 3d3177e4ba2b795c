#pragma once

#include <QImage>
#include <QPoint>

namespace lumora {

// A picture drawn on the CPU for an item, and where its top-left pixel lies
// in the item (it may reach past the item's edges, as a shadow does); both in
// pixels. A null image is nothing to show.
struct PlacedPicture {
  QImage image;
  QPoint at;
};

}  // namespace lumora
