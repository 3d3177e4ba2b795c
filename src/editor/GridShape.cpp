/*
 * Draws evenly spaced lines across the whole item, at the positions editor::gridLines returns.
 */
#include "editor/GridShape.h"

#include "editor/EditorGeometry.h"

#include <QPainter>

namespace lumora {

GridShape::GridShape(QQuickItem* parent) : QQuickPaintedItem(parent) {
  // Colour and line width are MEMBER properties without a setter here; they share this signal, so
  // one connection repaints for all three.
  connect(this, &GridShape::spacingChanged, this, [this] { update(); });
}

void GridShape::setSpacing(double spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  emit spacingChanged();
}

void GridShape::paint(QPainter* painter) {
  painter->setPen(QPen(lineColor_, lineWidth_));
  for (double x : editor::gridLines(width(), spacing_)) painter->drawLine(QPointF(x, 0), QPointF(x, height()));
  for (double y : editor::gridLines(height(), spacing_)) painter->drawLine(QPointF(0, y), QPointF(width(), y));
}

}  // namespace lumora

#include "moc_GridShape.cpp"
