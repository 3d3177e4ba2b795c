#pragma once

#include <QQuickPaintedItem>

namespace lumora {

// The paper under a template: grey and white squares from the top-left
// corner, the top-left one grey, drawn in one pass.
class CheckerboardBackgroundView : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(double tileSize READ tileSize WRITE setTileSize NOTIFY tileSizeChanged)

 public:
  explicit CheckerboardBackgroundView(QQuickItem* parent = nullptr);

  double tileSize() const { return tileSize_; }
  void setTileSize(double size);
  void paint(QPainter* painter) override;

 signals:
  void tileSizeChanged();

 private:
  double tileSize_ = 10;
};

}  // namespace lumora
