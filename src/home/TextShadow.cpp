/*
 * Paints the words in black, blurs their coverage and colours the result, all on the CPU, then
 * hands the picture to a scene graph node. Setters, a new size or a new pixel ratio only mark the
 * picture stale and ask for a frame; updatePaintNode() then rebuilds it once, however many changes
 * came before. Qt Quick holds the GUI thread during that call, so stale_ and the properties need
 * no lock.
 */
#include "home/TextShadow.h"

#include "home/CoveragePlane.h"
#include "home/KeptPictureNode.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace lumora {
namespace {

// The blur of the booth's soft shadows: nine taps across its radius.
constexpr int kTaps = 4;
// The shadow's colour reaches full strength a little before full coverage.
constexpr float kThickness = 0.98f;

}  // namespace

// Without this flag Qt Quick does not call updatePaintNode().
TextShadow::TextShadow(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void TextShadow::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  redraw();
  emit textChanged();
}

void TextShadow::setFont(const QFont& font) {
  if (font_ == font) return;
  font_ = font;
  redraw();
  emit fontChanged();
}

void TextShadow::setColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  redraw();
  emit colorChanged();
}

void TextShadow::setRadius(qreal radius) {
  if (qFuzzyCompare(radius_, radius)) return;
  radius_ = radius;
  redraw();
  emit radiusChanged();
}

void TextShadow::setVerticalOffset(qreal offset) {
  if (qFuzzyCompare(verticalOffset_, offset)) return;
  verticalOffset_ = offset;
  redraw();
  emit verticalOffsetChanged();
}

void TextShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // A mere move keeps the picture; only the size affects wrapping and centring.
  if (newGeometry.size() != oldGeometry.size()) redraw();
}

void TextShadow::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemDevicePixelRatioHasChanged) redraw();
}

void TextShadow::redraw() {
  stale_ = true;
  update();
}

PlacedPicture TextShadow::shadow(qreal scale) const {
  const float radius = float(std::max<qreal>(radius_ * scale, 0));
  const int reach = CoveragePlane::reachOf(radius);
  const QSize words(int(std::ceil(width() * scale)), int(std::ceil(height() * scale)));
  if (text_.isEmpty() || words.isEmpty()) return {};

  // The margin of `reach` on each side gives the blur room. At scale 2, a 100 by 20 item with a
  // reach of 8 needs 216 by 56 pixels.
  QImage drawn(words.width() + 2 * reach, words.height() + 2 * reach, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  {
    QFont font(font_);
    // pixelSize() is -1 for a font set in points, which is then scaled by its point size.
    if (font.pixelSize() > 0) font.setPixelSize(int(std::lround(font.pixelSize() * scale)));
    else font.setPointSizeF(font.pointSizeF() * scale);
    QPainter painter(&drawn);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(QPointF(reach, reach), QSizeF(words)), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     text_);
  }
  const CoveragePlane coverage = CoveragePlane::alphaOf(drawn);
  const CoveragePlane blurred = coverage.blurred(coverage.covered(), radius, kTaps);

  const QColor colour = color_.toRgb();
  QImage picture(drawn.size(), QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < picture.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      // A coverage of 0.49 gives half the colour's opacity; from 0.98 up it gives all of it.
      const float alpha = float(colour.alphaF()) * std::clamp(blurred.at(x, y) / kThickness, 0.0f, 1.0f);
      // The format is premultiplied, so each channel is multiplied by alpha; part(1) is alpha
      // itself. Adding 0.5 rounds: full red at half alpha is stored as 128.
      const auto part = [alpha](float channel) { return int(channel * alpha * 255 + 0.5f); };
      row[x] = qRgba(part(float(colour.redF())), part(float(colour.greenF())), part(float(colour.blueF())), part(1));
    }
  }
  // Moving back by the margin puts the words over the item's own origin again.
  return {picture, QPoint(-reach, -reach + int(std::round(verticalOffset_ * scale)))};
}

QSGNode* TextShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<KeptPictureNode*>(old);
  // Returning the old node keeps its picture on screen.
  if (!stale_) return node;
  stale_ = false;
  const qreal scale = window()->effectiveDevicePixelRatio();
  const PlacedPicture picture = shadow(scale);
  if (picture.image.isNull()) {
    // With nothing to draw, the old node is deleted here, and null tells Qt Quick that the item
    // has none.
    delete node;
    return nullptr;
  }
  if (node == nullptr) node = new KeptPictureNode(*window());
  node->keep(0, picture, scale);
  node->show(0);
  return node;
}

}  // namespace lumora

#include "moc_TextShadow.cpp"
