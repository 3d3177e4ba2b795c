#pragma once

#include <QString>
#include <QUrl>

namespace lumora {

// What an operator's media path gives the home screen: a looping video, a
// still image, or nothing (empty path, no such file, not a regular file, not
// an image), in which case the place stays clear.
struct HomeMedia {
  enum class Kind { none, image, video };

  Kind kind = Kind::none;
  QUrl source;  // a local file URL; empty for none

  static HomeMedia of(const QString& path);
  // An image that can be drawn, or nothing.
  static HomeMedia image(const QString& path);

  // "mp4" or "mov", whatever the case.
  static bool hasVideoExtension(const QString& path);
};

}  // namespace lumora
