#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMovie>
#include <QQuickPaintedItem>

#include <memory>

namespace lumora {

// Draws a gallery thumbnail held in memory: a still picture, or a small GIF
// that plays by itself. Filled and cropped to the item, or fitted whole.
class MediaThumbnailView : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
  Q_PROPERTY(QByteArray animatedData READ animatedData WRITE setAnimatedData NOTIFY animatedDataChanged)
  Q_PROPERTY(bool crops READ crops WRITE setCrops NOTIFY cropsChanged)
  Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)

 public:
  explicit MediaThumbnailView(QQuickItem* parent = nullptr);

  QImage image() const { return image_; }
  void setImage(const QImage& image);
  QByteArray animatedData() const { return animatedData_; }
  void setAnimatedData(const QByteArray& data);
  bool crops() const { return crops_; }
  void setCrops(bool crops);
  bool hasPicture() const { return !current().isNull(); }

  void paint(QPainter* painter) override;

 signals:
  void imageChanged();
  void animatedDataChanged();
  void cropsChanged();
  void hasPictureChanged();

 private:
  QImage current() const;

  QImage image_;
  QByteArray animatedData_;
  bool crops_ = true;
  QBuffer buffer_;
  std::unique_ptr<QMovie> movie_;
};

}  // namespace lumora
