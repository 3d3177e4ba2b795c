#include "core/Log.h"
#include "settings/EventConfig.h"
#include "settings/JSONValue.h"

#include <QSet>

namespace lumora {

namespace {

const QString designsKey = QStringLiteral("designs");

// Drops the stored templates that cannot be read, so that one broken template
// does not cost the event all the others. When none can be read the key is
// left to the ordinary reset.
void dropUnreadableDesigns(QJsonObject& merged, const CodingContext& context) {
  const QJsonValue stored = merged.value(designsKey);
  if (!stored.isArray()) return;
  const QJsonArray designs = stored.toArray();
  QJsonArray readable;
  QStringList dropped;
  for (qsizetype i = 0; i < designs.size(); ++i) {
    const CodingContext item = context.key(designsKey).index(i);
    try {
      decodeJson<PrintDesign>(designs[i], item);
      readable.append(designs[i]);
    } catch (const DecodeError&) {
      dropped.append(codingPathText(item.path));
    }
  }
  if (dropped.isEmpty() || readable.isEmpty()) return;
  for (const QString& path : dropped) logLine(QStringLiteral("⚠️ Modèle d'impression illisible ignoré : %1").arg(path));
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
      logLine(QStringLiteral("⚠️ Réglage illisible remis par défaut : %1").arg(*key));
      if (defaultsObject.contains(*key))
        merged.insert(*key, defaultsObject.value(*key));
      else
        merged.remove(*key);
    }
  }
}

}  // namespace lumora
