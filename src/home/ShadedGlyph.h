#pragma once

#include "home/GlyphShading.h"

#include <QQuickItem>

#include <memory>

namespace lumora {

// A dock icon's glyph, shaded (see GlyphShading), filling the icon-sized
// item. Unturned it is one kept picture; the envelope keeps one for each of
// its two symbols and shows one or the other. Only while the glyph is turned
// is its picture made again, once for each step of the turn, in the frame
// that shows the step.
class ShadedGlyph : public QQuickItem {
  Q_OBJECT
  // A system symbol name (see SymbolFont).
  Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
  // Shown instead of `symbol` while `alt` holds; none when empty.
  Q_PROPERTY(QString altSymbol READ altSymbol WRITE setAltSymbol NOTIFY altSymbolChanged)
  Q_PROPERTY(bool alt READ alt WRITE setAlt NOTIFY altChanged)
  Q_PROPERTY(bool bold READ bold WRITE setBold NOTIFY boldChanged)
  // The symbol font's pixel size.
  Q_PROPERTY(qreal glyphSize READ glyphSize WRITE setGlyphSize NOTIFY glyphSizeChanged)
  // Degrees, clockwise, about the icon's centre.
  Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY angleChanged)
  // Where the ink of the symbol (and of the other one) lies in the item.
  Q_PROPERTY(QRectF ink READ ink NOTIFY inkChanged)

 public:
  explicit ShadedGlyph(QQuickItem* parent = nullptr);

  QString symbol() const { return symbol_; }
  void setSymbol(const QString& symbol);
  QString altSymbol() const { return altSymbol_; }
  void setAltSymbol(const QString& symbol);
  bool alt() const { return alt_; }
  void setAlt(bool alt);
  bool bold() const { return bold_; }
  void setBold(bool bold);
  qreal glyphSize() const { return glyphSize_; }
  void setGlyphSize(qreal size);
  qreal angle() const { return angle_; }
  void setAngle(qreal degrees);
  QRectF ink() const;

 signals:
  void symbolChanged();
  void altSymbolChanged();
  void altChanged();
  void boldChanged();
  void glyphSizeChanged();
  void angleChanged();
  void inkChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void componentComplete() override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void reshade();
  // Has the pool start on the shadings this item will show.
  void prepare() const;
  // False while there is nothing to shade.
  bool shade() const;
  std::shared_ptr<const GlyphShading> shadingOf(const QString& symbol) const;
  QFont fontOf() const;
  qreal scale() const;

  QString symbol_;
  QString altSymbol_;
  bool alt_ = false;
  bool bold_ = false;
  qreal glyphSize_ = 40;
  qreal angle_ = 0;

  mutable bool stale_ = true;
  mutable std::shared_ptr<const GlyphShading> first_;
  mutable std::shared_ptr<const GlyphShading> second_;
  bool texturesStale_ = true;
};

}  // namespace lumora
