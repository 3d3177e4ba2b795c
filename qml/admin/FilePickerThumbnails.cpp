#include "FilePickerThumbnails.h"

#include "admin/FilePickerModel.h"
#include "gallery/MediaThumbnailer.h"

#include <QImageReader>
#include <QRunnable>

namespace lumora {

namespace {

QImage pictureAt(const QString& path, const QSize& size) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize full = reader.size();
  // Scaled while decoding where the format allows it: a camera's JPEG costs a fraction.
  if (full.isValid() && size.isValid() && (full.width() > size.width() || full.height() > size.height()))
    reader.setScaledSize(full.scaled(size, Qt::KeepAspectRatioByExpanding));
  return reader.read();
}

QImage thumbnailOf(const QString& path, const QSize& size) {
  QImage image = FilePickerModel::isVideoFile(path) ? MediaThumbnailer::videoFrame(path) : pictureAt(path, size);
  if (image.isNull()) {
    image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
  }
  return image;
}

// The work, apart from the response: the screen may drop a response whose
// row scrolled away while its thumbnail is still being made.
class ThumbnailJob : public QObject, public QRunnable {
  Q_OBJECT
 public:
  ThumbnailJob(QString path, QSize size) : path_(std::move(path)), size_(size) {}
  void run() override { emit made(thumbnailOf(path_, size_)); }

 signals:
  void made(const QImage& image);

 private:
  QString path_;
  QSize size_;
};

class ThumbnailResponse : public QQuickImageResponse {
 public:
  void take(const QImage& image) {
    image_ = image;
    emit finished();
  }
  QQuickTextureFactory* textureFactory() const override { return QQuickTextureFactory::textureFactoryForImage(image_); }

 private:
  QImage image_;
};

}  // namespace

FilePickerThumbnails::FilePickerThumbnails() {
  // A few at a time: the booth shares its processor with the live preview.
  pool_.setMaxThreadCount(2);
}

QQuickImageResponse* FilePickerThumbnails::requestImageResponse(const QString& id, const QSize& requestedSize) {
  auto* response = new ThumbnailResponse;
  auto* job = new ThumbnailJob(FilePickerModel::pathOfThumbnail(id), requestedSize);
  QObject::connect(job, &ThumbnailJob::made, response, &ThumbnailResponse::take, Qt::QueuedConnection);
  pool_.start(job);
  return response;
}

}  // namespace lumora

#include "FilePickerThumbnails.moc"
