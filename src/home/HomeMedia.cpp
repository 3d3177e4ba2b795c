/*
 * Turns a configured path into a local file URL with its kind, or into an empty value when it
 * names no readable regular file by absolute path, or no image Qt can read.
 */
#include "home/HomeMedia.h"

#include <QFileInfo>
#include <QImageReader>

namespace lumora {

namespace {

// A device node or a pipe named in the configuration must never be opened.
bool isRegularFile(const QString& path) {
  if (path.isEmpty()) return false;
  const QFileInfo info(path);
  return info.isAbsolute() && info.isFile() && info.isReadable();
}

}  // namespace

bool HomeMedia::hasVideoExtension(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("mp4") || suffix == QLatin1String("mov");
}

HomeMedia HomeMedia::of(const QString& path) {
  // The extension alone decides for a video, whose content is not checked; a missing .mov stops
  // here and is not tried as an image.
  if (hasVideoExtension(path)) {
    if (!isRegularFile(path)) return {};
    return {Kind::video, QUrl::fromLocalFile(path)};
  }
  return image(path);
}

HomeMedia HomeMedia::image(const QString& path) {
  if (!isRegularFile(path)) return {};
  QImageReader reader(path);
  if (!reader.canRead()) return {};
  return {Kind::image, QUrl::fromLocalFile(path)};
}

}  // namespace lumora
