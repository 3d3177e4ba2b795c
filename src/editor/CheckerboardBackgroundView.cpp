/*
 * Covers the item in white and lays grey tiles over every other cell; a new tile size triggers a
 * repaint.
 */
#include "editor/CheckerboardBackgroundView.h"

#include <QPainter>

#include <cmath>

namespace lumora {

CheckerboardBackgroundView::CheckerboardBackgroundView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void CheckerboardBackgroundView::setTileSize(double size) {
  // Zero and negative sizes are ignored, because paint divides by the tile size.
  if (size == tileSize_ || size <= 0) return;
  tileSize_ = size;
  emit tileSizeChanged();
  update();
}

void CheckerboardBackgroundView::paint(QPainter* painter) {
  painter->fillRect(boundingRect(), Qt::white);
  const QColor grey = QColor::fromRgbF(0.9f, 0.9f, 0.9f);
  const int columns = static_cast<int>(std::ceil(width() / tileSize_));
  const int rows = static_cast<int>(std::ceil(height() / tileSize_));
  // Odd rows start one tile in: row 0 greys columns 0 and 2, row 1 columns 1 and 3.
  for (int r = 0; r < rows; ++r)
    for (int c = r % 2; c < columns; c += 2)
      painter->fillRect(QRectF(c * tileSize_, r * tileSize_, tileSize_, tileSize_), grey);
}

}  // namespace lumora

#include "moc_CheckerboardBackgroundView.cpp"
