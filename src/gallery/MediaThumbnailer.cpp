#include "gallery/MediaThumbnailer.h"

#include "platform/ffmpeg/GifEncoder.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QFileInfo>
#include <QImageReader>
#include <QList>

namespace lumora {

namespace {

QSize fitted(QSize size) { return size.scaled(MediaThumbnailer::maxSide, MediaThumbnailer::maxSide, Qt::KeepAspectRatio); }

}  // namespace

MediaThumbnailer::Thumbnails MediaThumbnailer::thumbnails(const QString& path, Kind kind) {
  const QFileInfo info(path);
  Entry& entry = entries_[path];
  entry.used = true;
  if (entry.size == info.size() && entry.modified == info.lastModified() && entry.kind == kind) return entry.thumbnails;

  Thumbnails made;
  switch (kind) {
    case Kind::image: made.still = stillImage(path); break;
    case Kind::video: made.still = videoFrame(path); break;
    case Kind::animatedGif: made.animated = animatedGif(path); break;
  }
  entry = Entry{info.size(), info.lastModified(), kind, made, true};
  return made;
}

void MediaThumbnailer::dropUnused() {
  entries_.removeIf([](const auto& item) { return !item.value().used; });
  for (Entry& entry : entries_) entry.used = false;
}

QImage MediaThumbnailer::stillImage(const QString& path) {
  // Decoded at reduced size where the format allows it, turned as the file says.
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > maxSide || size.height() > maxSide)) reader.setScaledSize(fitted(size));
  QImage image = reader.read();
  if (image.width() > maxSide || image.height() > maxSide)
    image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return image;
}

QImage MediaThumbnailer::videoFrame(const QString& path) { return media::MediaProbe::uprightFirstVideoFrame(path, maxSide); }

QByteArray MediaThumbnailer::animatedGif(const QString& path) {
  QImageReader reader(path);
  QList<media::GifFrame> frames;
  while (reader.canRead()) {
    const QImage frame = reader.read();
    if (frame.isNull()) break;
    // The GIF handler reports the delay of the frame it has just read.
    const int delayMs = reader.nextImageDelay();
    const QImage small = frame.width() > maxSide || frame.height() > maxSide
                             ? frame.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                             : frame;
    frames.append({small, delayMs / 1000.0});
  }
  return media::GifEncoder::encode(frames).value_or(QByteArray());
}

}  // namespace lumora
