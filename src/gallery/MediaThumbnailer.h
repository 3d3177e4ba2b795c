#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QString>

namespace lumora {

// Makes the gallery's thumbnails and keeps them per file, so a listing of an
// unchanged folder decodes nothing again. Used from one thread at a time.
class MediaThumbnailer {
 public:
  static constexpr int maxSide = 300;

  enum class Kind { image, video, animatedGif };

  struct Thumbnails {
    QImage still;
    QByteArray animated;
  };

  // The thumbnails of `path`, taken from the cache while the file keeps its
  // size and modification time. A file that yields none gives empty thumbnails.
  Thumbnails thumbnails(const QString& path, Kind kind);
  // Forgets every file not named since the last call, so the cache follows
  // the folder instead of growing with every file ever listed.
  void dropUnused();

  static QImage stillImage(const QString& path);
  static QImage videoFrame(const QString& path);
  static QByteArray animatedGif(const QString& path);

 private:
  struct Entry {
    qint64 size = -1;
    QDateTime modified;
    Kind kind = Kind::image;
    Thumbnails thumbnails;
    bool used = true;
  };
  QHash<QString, Entry> entries_;
};

}  // namespace lumora
