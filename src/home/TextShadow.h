#pragma once

#include "home/PlacedPicture.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>

namespace lumora {

// The soft shadow of a text's words, for a text item to hold under itself
// (z: -1) with its own text, font and size. The lines are wrapped at word
// breaks to the item's width and centred, as the dock's captions are. Worked
// out once on the CPU and kept as one picture: a layer's blur would take
// off-screen passes on the first frame.
class TextShadow : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  // How far the blur reaches round the words.
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
  Q_PROPERTY(qreal verticalOffset READ verticalOffset WRITE setVerticalOffset NOTIFY verticalOffsetChanged)

 public:
  explicit TextShadow(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  QFont font() const { return font_; }
  void setFont(const QFont& font);
  QColor color() const { return color_; }
  void setColor(const QColor& color);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);
  qreal verticalOffset() const { return verticalOffset_; }
  void setVerticalOffset(qreal offset);

  // The shadow as drawn, in pixels `scale` to a unit.
  PlacedPicture shadow(qreal scale) const;

 signals:
  void textChanged();
  void fontChanged();
  void colorChanged();
  void radiusChanged();
  void verticalOffsetChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void redraw();

  QString text_;
  QFont font_;
  QColor color_ = Qt::black;
  qreal radius_ = 4;
  qreal verticalOffset_ = 0;
  bool stale_ = true;
};

}  // namespace lumora
