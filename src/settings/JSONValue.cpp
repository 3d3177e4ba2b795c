/*
 * Merges stored settings into a default tree and traces decoding errors to their key.
 */
#include "settings/JSONValue.h"

#include <QJsonObject>

namespace lumora {

JSONValue overlaid(const JSONValue& base, const JSONValue& stored) {
  // A stored null also replaces the default.
  if (!base.isObject() || !stored.isObject()) return stored;
  QJsonObject merged = base.toObject();
  const QJsonObject over = stored.toObject();
  for (auto it = over.begin(); it != over.end(); ++it) {
    const auto existing = merged.constFind(it.key());
    // {"a":{"b":1,"c":2}} overlaid with {"a":{"b":5}} gives {"a":{"b":5,"c":2}}.
    merged.insert(it.key(), existing == merged.constEnd() ? it.value() : overlaid(*existing, it.value()));
  }
  return merged;
}

std::optional<QString> topLevelKey(const DecodeError& error, qsizetype depth) {
  if (error.path().size() <= depth) return std::nullopt;
  return error.path().at(depth);
}

}  // namespace lumora
