/*
 * Turns gallery files into small thumbnails and finds them again on disk. A listing begins with
 * startListing, which picks the cache folder; then cached looks a file up, and make decodes it
 * when there is no answer yet. Both go through entry, which works out the file's cache names and
 * notes them in used_. dropUnused ends the listing by deleting whatever is not in used_, so it
 * must come after the lookups.
 */
#include "gallery/MediaThumbnailer.h"

#include "core/Log.h"
#include "platform/ffmpeg/GifEncoder.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QList>

#include <filesystem>
#include <system_error>

namespace lumora {

namespace {

// A small size would be enlarged too, so stillImage calls this only for pictures past maxSide:
// 4000 by 3000 becomes 300 by 225.
QSize fitted(QSize size) { return size.scaled(MediaThumbnailer::maxSide, MediaThumbnailer::maxSide, Qt::KeepAspectRatio); }

// Marks a file that yielded no thumbnail, so it is not decoded again at every listing.
const QString noThumbnailSuffix = QStringLiteral(".none");

// A new path, size, time or kind gives a new name, so a stale thumbnail is no longer found and
// dropUnused clears it.
QString cacheName(const QFileInfo& info, MediaThumbnailer::Kind kind) {
  const QByteArray identity = QFile::encodeName(info.absoluteFilePath()) + '\n' + QByteArray::number(info.size()) +
                              '\n' + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\n' +
                              QByteArray::number(int(kind));
  return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
}

// Written beside its place and renamed over it, so a reader never sees half a
// file; not synced to the disk: a cache file lost to a power cut is only made
// again, and one left empty is not taken for a thumbnail.
bool writeFile(const QString& path, const QByteArray& bytes) {
  const QString part = path + QStringLiteral(".part");
  QFile file(part);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
  file.close();
  std::error_code error;
  if (written)
    std::filesystem::rename(QFile::encodeName(part).toStdString(), QFile::encodeName(path).toStdString(), error);
  if (written && !error) return true;
  QFile::remove(part);
  return false;
}

QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A null image cannot be saved, so a failed decode also ends as empty bytes, which make takes to
// mean no thumbnail.
QByteArray jpegBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "JPG", 85)) return {};
  return bytes;
}

}  // namespace

MediaThumbnailer::MediaThumbnailer(QString cacheFolder) : cacheFolder_(std::move(cacheFolder)) {}

void MediaThumbnailer::startListing(const QString& eventFolder) {
  const QByteArray key = QCryptographicHash::hash(QFile::encodeName(eventFolder), QCryptographicHash::Sha1).toHex();
  listingFolder_ = QDir(cacheFolder_).filePath(QString::fromLatin1(key));
  used_.clear();
}

// Looking a file up also shields both its names from dropUnused, whether or not they exist yet. A
// file that is gone returns before that, leaving its old thumbnail to be dropped.
MediaThumbnailer::Entry MediaThumbnailer::entry(const QString& path, Kind kind) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  const QString name = cacheName(info, kind);
  Entry entry;
  entry.made = QDir(listingFolder_)
                   .filePath(name + (kind == Kind::animatedGif ? QStringLiteral(".gif") : QStringLiteral(".jpg")));
  entry.none = QDir(listingFolder_).filePath(name + noThumbnailSuffix);
  used_.insert(QFileInfo(entry.made).fileName());
  used_.insert(QFileInfo(entry.none).fileName());
  return entry;
}

MediaThumbnailer::Thumbnails MediaThumbnailer::fromFile(const QString& made, Kind kind) {
  Thumbnails thumbnails;
  if (kind == Kind::animatedGif)
    thumbnails.animated = readFile(made);
  else
    thumbnails.stillFile = made;
  return thumbnails;
}

std::optional<MediaThumbnailer::Thumbnails> MediaThumbnailer::cached(const QString& path, Kind kind) {
  const Entry found = entry(path, kind);
  if (found.made.isEmpty()) return Thumbnails{};
  // An absent file has size 0 too, so an empty one falls through just like one never made.
  if (QFileInfo(found.made).size() > 0) return fromFile(found.made, kind);
  if (QFileInfo::exists(found.none)) return Thumbnails{};
  return std::nullopt;
}

MediaThumbnailer::Thumbnails MediaThumbnailer::make(const QString& path, Kind kind) {
  const Entry found = entry(path, kind);
  if (found.made.isEmpty()) return {};
  QByteArray bytes;
  switch (kind) {
    case Kind::image: bytes = jpegBytes(stillImage(path)); break;
    case Kind::video: bytes = jpegBytes(videoFrame(path)); break;
    case Kind::animatedGif: bytes = animatedGif(path); break;
  }
  // Failing here leaves no mark, so the file is tried again next time; the same goes for a failed
  // write below.
  if (!QDir().mkpath(listingFolder_)) return {};
  if (bytes.isEmpty()) {
    // Only the mark's existence counts, so it holds nothing; if it cannot be written, the file is
    // just decoded again later.
    writeFile(found.none, {});
    return {};
  }
  if (!writeFile(found.made, bytes)) {
    logLine(QStringLiteral("⚠️ Galerie : vignette impossible à écrire dans ") + listingFolder_);
    return {};
  }
  return fromFile(found.made, kind);
}

void MediaThumbnailer::dropUnused() {
  if (listingFolder_.isEmpty()) return;
  const QDir folder(listingFolder_);
  // Leftover .part files are never in used_, so they go too.
  for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
    if (!used_.contains(name)) QFile::remove(folder.filePath(name));
  }
  // With used_ emptied, a second call before any new lookup would delete every file in the folder.
  used_.clear();
}

QImage MediaThumbnailer::stillImage(const QString& path) {
  // Decoded at reduced size where the format allows it, turned as the file says.
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // The size is taken before the turn, which makes no difference because the bounding box is
  // square.
  if (size.isValid() && (size.width() > maxSide || size.height() > maxSide)) reader.setScaledSize(fitted(size));
  QImage image = reader.read();
  // Catches formats that could not tell their size beforehand; a null image has width 0 and passes
  // through.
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
    // An unreadable frame ends the loop, but the frames read before it are still encoded.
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
