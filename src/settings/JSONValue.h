#pragma once

#include "core/DecodeError.h"

#include <QJsonValue>

#include <optional>

namespace lumora {

// A generic JSON tree, used to lay stored settings over the defaults.
using JSONValue = QJsonValue;

// `base` with `stored` laid over it: objects merge member by member,
// recursively (members only in `stored` are kept); anything else is replaced whole.
JSONValue overlaid(const JSONValue& base, const JSONValue& stored);

// The configuration key a decoding failure belongs to: the first component of
// its path below `depth` (a missing top-level key is its own path), none when
// the path ends there.
std::optional<QString> topLevelKey(const DecodeError& error, qsizetype depth = 0);

}  // namespace lumora
