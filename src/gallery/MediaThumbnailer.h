#pragma once

#include <QByteArray>
#include <QImage>
#include <QSet>
#include <QString>

#include <optional>

namespace lumora {

// Makes the gallery's thumbnails and keeps them as small files in a cache
// folder, named after the file's path, size and modification time: a listing
// of an unchanged folder decodes nothing again, and no thumbnail stays in
// memory. The screens decode a thumbnail file only while it is shown.
// Used from one thread at a time.
class MediaThumbnailer {
 public:
  static constexpr int maxSide = 300;

  enum class Kind { image, video, animatedGif };

  struct Thumbnails {
    QString stillFile;  // empty when the file yields no still thumbnail
    QByteArray animated;
  };

  // Thumbnails go below `cacheFolder`, in one folder per listed event folder.
  explicit MediaThumbnailer(QString cacheFolder);

  // Starts a listing of `eventFolder`: what follows is cached in its own folder.
  void startListing(const QString& eventFolder);
  // The thumbnails of `path` made earlier for its size and modification time,
  // without decoding anything; none when they are still to be made. A file
  // that yielded none, or that is gone, gives empty thumbnails.
  std::optional<Thumbnails> cached(const QString& path, Kind kind);
  // Makes the thumbnails of `path` and keeps them in the cache. A file that
  // yields none gives empty thumbnails, and is not tried again until it changes.
  Thumbnails make(const QString& path, Kind kind);
  // Removes every cached thumbnail of the listing's folder not named since it
  // started, so the cache follows the folder instead of growing with every
  // file ever listed.
  void dropUnused();

  static QImage stillImage(const QString& path);
  static QImage videoFrame(const QString& path);
  static QByteArray animatedGif(const QString& path);

 private:
  // A file's two possible cache files: its thumbnail, and the mark of a file
  // that yielded none. Both empty when the file is gone.
  struct Entry {
    QString made;
    QString none;
  };
  Entry entry(const QString& path, Kind kind);
  static Thumbnails fromFile(const QString& made, Kind kind);

  QString cacheFolder_;
  QString listingFolder_;
  QSet<QString> used_;
};

}  // namespace lumora
