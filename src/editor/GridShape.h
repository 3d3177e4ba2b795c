#pragma once

#include <QColor>
#include <QQuickPaintedItem>

namespace lumora {

// Lines every `spacing` points over the paper, from its top-left corner;
// nothing when they would crowd closer than 10 points.
class GridShape : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
  Q_PROPERTY(QColor lineColor MEMBER lineColor_ NOTIFY spacingChanged)
  Q_PROPERTY(double lineWidth MEMBER lineWidth_ NOTIFY spacingChanged)

 public:
  explicit GridShape(QQuickItem* parent = nullptr);

  double spacing() const { return spacing_; }
  void setSpacing(double spacing);
  void paint(QPainter* painter) override;

 signals:
  void spacingChanged();

 private:
  double spacing_ = 100;
  QColor lineColor_ = Qt::gray;
  double lineWidth_ = 1;
};

}  // namespace lumora
