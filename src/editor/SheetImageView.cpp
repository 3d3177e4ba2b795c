/*
 * Keeps one image and paints it over the whole item, whatever its proportions; a null image leaves
 * the item blank.
 */
#include "editor/SheetImageView.h"

#include <QPainter>

namespace lumora {

SheetImageView::SheetImageView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void SheetImageView::setImage(const QImage& image) {
  image_ = image;
  emit imageChanged();
  update();
}

void SheetImageView::paint(QPainter* painter) {
  if (image_.isNull()) return;
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(boundingRect(), image_);
}

}  // namespace lumora

#include "moc_SheetImageView.cpp"
