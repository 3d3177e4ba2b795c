#include "settings/StoredEventReader.h"

#include "core/RecoveringJsonReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QSet>

namespace lumora {

namespace {

const QString configKey = QStringLiteral("config");
const QString designsKey = QStringLiteral("designs");

// The list position a path element names ("[3]" → 3), or -1.
qsizetype positionIn(const QString& element) {
  if (!element.startsWith(u'[') || !element.endsWith(u']')) return -1;
  bool ok = false;
  const qsizetype index = element.mid(1, element.size() - 2).toLongLong(&ok);
  return ok ? index : -1;
}

// The list position a dropped path starts with, or -1.
qsizetype entryIndex(const QStringList& path) {
  return path.isEmpty() ? -1 : positionIn(path.first());
}

// The template a dropped path lies in ("[0]", "config", "designs", "[3]", …), or -1.
qsizetype templateIndex(const QStringList& path) {
  if (path.size() < 4 || path[1] != configKey || path[2] != designsKey) return -1;
  return positionIn(path[3]);
}

// A template with an unreadable value inside is unreadable as a whole, and
// only it: it is left for the tolerant loading to drop, as any template it
// cannot read, while the operator's other templates stay.
QJsonValue withUnreadableTemplates(const QJsonValue& entry, const QSet<qsizetype>& templates) {
  QJsonObject event = entry.toObject();
  QJsonObject config = event.value(configKey).toObject();
  QJsonArray designs = config.value(designsKey).toArray();
  for (const qsizetype index : templates)
    if (index < designs.size()) designs[index] = QJsonValue::Null;
  config.insert(designsKey, designs);
  event.insert(configKey, config);
  return event;
}

// A setting with an unreadable value inside loses the whole setting: half an
// object or a list with a hole would pass for what the operator set.
QJsonValue withoutSettings(const QJsonValue& entry, const QStringList& keys) {
  QJsonObject event = entry.toObject();
  QJsonObject config = event.value(configKey).toObject();
  for (const QString& key : keys) config.remove(key);
  event.insert(configKey, config);
  return event;
}

}  // namespace

StoredEventReader::List StoredEventReader::readList(const QByteArray& bytes) {
  const RecoveredJson read = readJsonRecovering(bytes);
  if (!read.value || !read.value->isArray()) return {};

  QSet<qsizetype> droppedEvents;
  QMap<qsizetype, QStringList> lostSettings;
  QMap<qsizetype, QSet<qsizetype>> unreadableTemplates;
  for (const QStringList& path : read.droppedPaths) {
    const qsizetype index = entryIndex(path);
    if (index < 0) return {};
    if (const qsizetype design = templateIndex(path); design >= 0)
      unreadableTemplates[index].insert(design);
    else if (path.size() >= 3 && path[1] == configKey)
      lostSettings[index].append(path[2]);
    else
      droppedEvents.insert(index);
  }

  const qsizetype droppedTemplatesBefore = notes_.droppedPaths.size();
  const qsizetype resetsBefore = notes_.resetPaths.size();
  const QJsonArray entries = read.value->toArray();
  CodingContext context;
  context.notes = &notes_;
  QList<BoothEvent> events;
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const CodingContext item = context.index(i);
    if (droppedEvents.contains(i)) {
      notes_.record.clear();
      item.log(QStringLiteral("⚠️ Événement illisible ignoré : %1").arg(codingPathText(item.path)));
      continue;
    }
    const QStringList lost = lostSettings.value(i);
    QJsonValue entry = lost.isEmpty() ? entries[i] : withoutSettings(entries[i], lost);
    if (unreadableTemplates.contains(i) && !lost.contains(designsKey))
      entry = withUnreadableTemplates(entry, unreadableTemplates.value(i));
    try {
      events.append(decodeJson<BoothEvent>(entry, item));
    } catch (const DecodeError&) {
      return {};
    }
    for (const QString& key : lost) {
      item.log(QStringLiteral("⚠️ Réglage illisible remis par défaut : %1").arg(key));
      notes_.resetPaths.append(codingPathText(item.key(configKey).key(key).path));
    }
  }

  StoredLoss loss = StoredLoss::none;
  if (!droppedEvents.isEmpty())
    loss = StoredLoss::events;
  else if (notes_.resetPaths.size() > resetsBefore)
    loss = StoredLoss::settings;
  else if (notes_.droppedPaths.size() > droppedTemplatesBefore)
    loss = StoredLoss::templates;
  return {events, loss};
}

StoredEventReader::Single StoredEventReader::readEvent(const QByteArray& bytes) {
  const List read = readList('[' + bytes + ']');
  if (!read.events || read.events->size() != 1) return {};
  return {read.events->first(), read.loss};
}

}  // namespace lumora
