/*
 * Rewrites paths under a moved folder: with /a/b moved to /c, /a/b/x becomes /c/x and /a/bc gives
 * none.
 */
#include "core/MovedFolder.h"

namespace lumora {

std::optional<QString> MovedFolder::follow(const QString& path) const {
  if (from.isEmpty()) return std::nullopt;
  if (path == from) return to;
  if (path.size() > from.size() && path.startsWith(from) && path[from.size()] == u'/')
    return to + path.mid(from.size());
  return std::nullopt;
}

}  // namespace lumora
