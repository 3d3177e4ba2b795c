#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

namespace lumora {

// One listed file of the event: a design, a GIF or a video message.
struct GalleryMedia {
  QUuid id;  // new on every listing, so two listings never compare equal
  QString url;
  bool isGif = false;
  bool isVideo = false;
  QDateTime date;  // when the file was made; the listing's moment when that cannot be read
  QString thumbnailFile;  // a JPEG of at most 300 pixels on the longer side in the cache folder; empty when none
  QByteArray animatedThumbnailData;  // a small looping GIF, for GIFs when animated thumbnails are on
  bool thumbnailPending = false;     // listed before its thumbnail was made: it comes later

  bool operator==(const GalleryMedia&) const = default;
};

}  // namespace lumora
