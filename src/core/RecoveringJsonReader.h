#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QList>
#include <QStringList>

#include <optional>

namespace lumora {

// JSON read as far as it can be. Qt's reader refuses a whole document for one
// value JSON cannot hold (1e400, NaN, a stray literal); stored settings must
// not lose every event for that. Where the whole text does not parse, each
// member of each object and array is read on its own and the unreadable ones
// are left out: an object loses the member, an array keeps a null in its place
// so that the positions of the others hold.
struct RecoveredJson {
  std::optional<QJsonValue> value;  // none when not even the outer structure reads
  QList<QStringList> droppedPaths;  // as coding paths: keys, and "[i]" for positions
};

RecoveredJson readJsonRecovering(const QByteArray& text);

}  // namespace lumora
