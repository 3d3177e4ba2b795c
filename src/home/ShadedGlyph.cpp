/*
 * Shows a symbol as a shaded picture, optionally swapped for a second symbol or turned by an
 * angle. Setters that change the shading go through `reshade`, which marks both the shadings and
 * the textures stale, while `setAlt` and `setAngle` only ask for a repaint. `shade` renews the
 * shadings on demand, for `ink` or for `updatePaintNode`, which then uploads the pictures and
 * picks the slot to show.
 */
#include "home/ShadedGlyph.h"

#include "home/KeptPictureNode.h"
#include "home/SymbolGlyphs.h"

#include <QQuickWindow>

#include <cmath>

namespace lumora {
namespace {

// What the glyph's node keeps: the unturned pictures, and the step of a turn.
enum Slot { kStill, kAltStill, kTurned };

}  // namespace

ShadedGlyph::ShadedGlyph(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void ShadedGlyph::setSymbol(const QString& symbol) {
  if (symbol_ == symbol) return;
  symbol_ = symbol;
  reshade();
  emit symbolChanged();
}

void ShadedGlyph::setAltSymbol(const QString& symbol) {
  if (altSymbol_ == symbol) return;
  altSymbol_ = symbol;
  reshade();
  emit altSymbolChanged();
}

void ShadedGlyph::setAlt(bool alt) {
  if (alt_ == alt) return;
  alt_ = alt;
  // Both unturned pictures are already kept, so a switch needs no new shading. Without a second
  // symbol nothing on screen changes.
  if (!altSymbol_.isEmpty()) update();
  emit altChanged();
}

void ShadedGlyph::setBold(bool bold) {
  if (bold_ == bold) return;
  bold_ = bold;
  reshade();
  emit boldChanged();
}

void ShadedGlyph::setGlyphSize(qreal size) {
  if (qFuzzyCompare(glyphSize_, size)) return;
  glyphSize_ = size;
  reshade();
  emit glyphSizeChanged();
}

void ShadedGlyph::setAngle(qreal degrees) {
  if (qFuzzyCompare(angle_, degrees)) return;
  angle_ = degrees;
  update();
  emit angleChanged();
}

QRectF ShadedGlyph::ink() const {
  // Its sizes are still being bound while it is made: shading it then would
  // only be thrown away.
  if (!isComponentComplete() || !shade()) return {};
  const qreal scale = first_->scale();
  QRect ink = first_->ink();
  // The union covers both symbols, so the ink stays the same when `alt` switches. At scale 2, ink
  // of 100 by 80 pixels at (10, 4) is reported as 50 by 40 at (5, 2).
  if (second_ != nullptr) ink = ink.united(second_->ink());
  return QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
}

void ShadedGlyph::componentComplete() {
  QQuickItem::componentComplete();
  // The setters' earlier calls to `prepare` returned at once, as the item was incomplete, so the
  // work is asked for here.
  prepare();
  emit inkChanged();
}

void ShadedGlyph::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  // Shadings are made from the width alone; a change of height or position leaves them valid.
  if (newGeometry.width() != oldGeometry.width()) reshade();
}

void ShadedGlyph::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  // Another window or screen may have another pixel ratio, which `scale` feeds into the shading.
  if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) reshade();
}

void ShadedGlyph::reshade() {
  stale_ = true;
  texturesStale_ = true;
  prepare();
  update();
  emit inkChanged();
}

QFont ShadedGlyph::fontOf() const {
  QFont font(symbolFontFamily());
  font.setPixelSize(int(std::lround(glyphSize_)));
  font.setBold(bold_);
  return font;
}

qreal ShadedGlyph::scale() const { return window() != nullptr ? window()->effectiveDevicePixelRatio() : 1; }

std::shared_ptr<const GlyphShading> ShadedGlyph::shadingOf(const QString& symbol) const {
  return GlyphShading::shared(symbolGlyph(symbol), fontOf(), width(), scale());
}

// While it is made the item's sizes are still being bound, and shading for
// them would only be thrown away.
void ShadedGlyph::prepare() const {
  if (!isComponentComplete() || window() == nullptr || symbol_.isEmpty() || width() <= 0 || glyphSize_ <= 0) return;
  // The arguments must stay the same as in `shadingOf`, or what is prepared here is not what is
  // later asked for.
  for (const QString& symbol : {symbol_, altSymbol_})
    if (!symbol.isEmpty()) GlyphShading::prepare(symbolGlyph(symbol), fontOf(), width(), scale());
}

bool ShadedGlyph::shade() const {
  if (symbol_.isEmpty() || width() <= 0 || glyphSize_ <= 0) return false;
  // `ink` may clear `stale_` before the next paint, so `texturesStale_` is a flag of its own: the
  // shadings can be current while the node still holds the old pictures.
  if (stale_) {
    first_ = shadingOf(symbol_);
    second_ = altSymbol_.isEmpty() ? nullptr : shadingOf(altSymbol_);
    stale_ = false;
  }
  return true;
}

// Qt calls this on the render thread while the GUI thread is blocked, so the item's members can be
// read here.
QSGNode* ShadedGlyph::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<KeptPictureNode*>(old);
  if (!shade()) {
    delete node;
    return nullptr;
  }
  if (node == nullptr) {
    node = new KeptPictureNode(*window());
    // A new node has empty slots, even if the shadings have not changed since the last upload.
    texturesStale_ = true;
  }
  const qreal scale = first_->scale();
  if (texturesStale_) {
    node->keep(kStill, first_->still(), scale);
    if (second_ != nullptr) node->keep(kAltStill, second_->still(), scale);
    texturesStale_ = false;
  }
  // Once the second symbol is removed its slot may still hold the old picture; the test of
  // `second_` keeps it from being shown.
  const bool showsAlt = alt_ && second_ != nullptr;
  // Whole turns such as 0, 360 or -720 reuse the kept picture. Any other angle is shaded anew at
  // each paint, into one slot that is overwritten.
  if (std::fmod(angle_, 360) == 0) {
    node->show(showsAlt ? kAltStill : kStill);
  } else {
    node->keep(kTurned, (showsAlt ? second_ : first_)->shaded(angle_), scale);
    node->show(kTurned);
  }
  return node;
}

}  // namespace lumora

#include "moc_ShadedGlyph.cpp"
