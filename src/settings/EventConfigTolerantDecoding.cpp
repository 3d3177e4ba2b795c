#include "settings/EventConfig.h"
#include "settings/JSONValue.h"

#include <QSet>

namespace lumora {

namespace {

const QString designsKey = QStringLiteral("designs");

// Drops the stored templates that cannot be read, so that one broken template
// does not cost the event all the others. When none can be read the key is
// left to the ordinary reset; either way the caller keeps the stored data aside.
void dropUnreadableDesigns(QJsonObject& merged, const CodingContext& context) {
  const QJsonValue stored = merged.value(designsKey);
  if (!stored.isArray()) return;
  const QJsonArray designs = stored.toArray();
  QJsonArray readable;
  QStringList dropped;
  for (qsizetype i = 0; i < designs.size(); ++i) {
    try {
      decodeJson<PrintDesign>(designs[i], context.key(designsKey).index(i));
      readable.append(designs[i]);
    } catch (const DecodeError&) {
      // Named within the event's configuration, the same wherever the event is stored.
      dropped.append(designsKey + QStringLiteral("[%1]").arg(i));
    }
  }
  if (dropped.isEmpty() || readable.isEmpty()) return;
  for (const QString& path : dropped) context.log(QStringLiteral("⚠️ Modèle d'impression illisible ignoré : %1").arg(path));
  if (context.notes) context.notes->droppedPaths.append(dropped);
  merged.insert(designsKey, readable);
}

}  // namespace

EventConfig EventConfig::tolerantlyDecoded(const JSONValue& stored, const CodingContext& context,
                                           ValueSources sources) {
  EventConfig defaults = makeDefault(sources);
  const QJsonValue defaultsTree = encodeJson(defaults, context);
  if (!defaultsTree.isObject() || !stored.isObject()) return defaults;

  QJsonObject merged = overlaid(defaultsTree, stored).toObject();
  dropUnreadableDesigns(merged, context);
  const QJsonObject defaultsObject = defaultsTree.toObject();
  QSet<QString> reset;
  for (;;) {
    try {
      return decodeJson<EventConfig>(merged, context);
    } catch (const DecodeError& error) {
      const std::optional<QString> key = topLevelKey(error, context.path.size());
      if (!key || reset.contains(*key)) throw;
      reset.insert(*key);
      context.log(QStringLiteral("⚠️ Réglage illisible remis par défaut : %1").arg(*key));
      if (context.notes) context.notes->resetPaths.append(codingPathText(context.key(*key).path));
      if (defaultsObject.contains(*key))
        merged.insert(*key, defaultsObject.value(*key));
      else
        merged.remove(*key);
    }
  }
}

}  // namespace lumora
