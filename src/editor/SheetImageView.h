#pragma once

#include <QImage>
#include <QQuickPaintedItem>

namespace lumora {

// A rendered page held in memory, stretched over the item.
class SheetImageView : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)

 public:
  explicit SheetImageView(QQuickItem* parent = nullptr);

  QImage image() const { return image_; }
  void setImage(const QImage& image);
  void paint(QPainter* painter) override;

 signals:
  void imageChanged();

 private:
  QImage image_;
};

}  // namespace lumora
