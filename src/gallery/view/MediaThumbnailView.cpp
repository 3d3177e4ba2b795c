/*
 * Paints one picture, which current() chooses: the movie's frame when there is a valid movie,
 * otherwise the still image. Each setter stores its value, signals the change and asks for a
 * repaint. The two picture setters compare hasPicture() before and after, so hasPictureChanged
 * fires only when it really flips.
 */
#include "gallery/view/MediaThumbnailView.h"

#include <QPainter>

namespace lumora {

MediaThumbnailView::MediaThumbnailView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void MediaThumbnailView::setImage(const QImage& image) {
  const bool had = hasPicture();
  image_ = image;
  emit imageChanged();
  if (had != hasPicture()) emit hasPictureChanged();
  update();
}

void MediaThumbnailView::setAnimatedData(const QByteArray& data) {
  if (data == animatedData_) return;
  const bool had = hasPicture();
  // The movie reads from buffer_, so it must go before the buffer is closed and given new bytes.
  movie_.reset();
  buffer_.close();
  animatedData_ = data;
  if (!data.isEmpty()) {
    buffer_.setData(animatedData_);
    buffer_.open(QIODevice::ReadOnly);
    movie_ = std::make_unique<QMovie>(&buffer_, "gif");
    connect(movie_.get(), &QMovie::frameChanged, this, [this] { update(); });
    // Undecodable bytes leave the cell as it was: the movie simply has no frame.
    if (movie_->isValid()) movie_->start();
  }
  emit animatedDataChanged();
  if (had != hasPicture()) emit hasPictureChanged();
  update();
}

void MediaThumbnailView::setCrops(bool crops) {
  if (crops == crops_) return;
  crops_ = crops;
  emit cropsChanged();
  update();
}

QImage MediaThumbnailView::current() const {
  if (movie_ && movie_->isValid()) return movie_->currentImage();
  return image_;
}

void MediaThumbnailView::paint(QPainter* painter) {
  const QImage picture = current();
  if (picture.isNull()) return;
  const QSizeF area = size();
  // A 300 by 200 picture in a 100 by 100 item becomes 150 by 100 when cropped, starting at x =
  // -25; fitted, it is about 100 by 67.
  const QSizeF scaled =
      QSizeF(picture.size()).scaled(area, crops_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  const QRectF target((area.width() - scaled.width()) / 2, (area.height() - scaled.height()) / 2, scaled.width(),
                      scaled.height());
  // Unsmoothed for pictures whose sharp edges matter, such as QR codes.
  painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
  // A cropped picture is larger than the item, and would otherwise spill over its neighbours.
  painter->setClipRect(QRectF(QPointF(0, 0), area));
  painter->drawImage(target, picture);
}

}  // namespace lumora

#include "moc_MediaThumbnailView.cpp"
