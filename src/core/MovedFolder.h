#pragma once

#include <QString>

#include <optional>

namespace lumora {

// A folder moved on disk: where a stored path under it now points.
struct MovedFolder {
  QString from;  // absolute paths, without a trailing "/"
  QString to;

  // The path's new place when it lies in `from` (or is `from`); none for any
  // other path, including a sibling whose name merely begins the same way.
  std::optional<QString> follow(const QString& path) const;
};

}  // namespace lumora
