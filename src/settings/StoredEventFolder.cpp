/*
 * Keeps one document per event plus an order document in a folder of the settings store, and skips
 * writes that would change nothing. The skipping relies on an in-memory copy of what the files
 * hold, which loading code fills through the two remember methods and each write updates. With a
 * and b remembered, storing an unchanged a and a new c writes c, removes b and rewrites the order.
 */
#include "settings/StoredEventFolder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

namespace lumora {

namespace {

const QString eventsFolder = QStringLiteral("events");
const QString orderName = QStringLiteral("order.json");
const QString eventPrefix = QStringLiteral("event-");
const QString jsonSuffix = QStringLiteral(".json");

// A file name made of the text's unreserved characters and escapes, or of its
// hash when that would be too long for the file system.
QString safeName(const QString& text) {
  // Escaping turns a slash into %2F, so an id cannot add a folder level; the result is plain
  // ASCII, which Latin-1 carries without loss.
  const QByteArray escaped = QUrl::toPercentEncoding(text);
  if (escaped.size() <= 160) return QString::fromLatin1(escaped);
  // SHA-256 in hex is 64 characters whatever the id's length, and the same id gives the same name
  // again, which removal depends on.
  return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

QString StoredEventFolder::forAccount(const QString& accountID) {
  return eventsFolder + QStringLiteral("/account-") + safeName(accountID);
}

QString StoredEventFolder::forNoAccount() {
  return eventsFolder + QStringLiteral("/local");
}

QString StoredEventFolder::fileName(const QString& eventID) {
  return eventPrefix + safeName(eventID) + jsonSuffix;
}

QList<StoredEventFolder::File> StoredEventFolder::eventFiles() const {
  QList<File> files;
  // The order document lacks the event prefix, so it is not listed as an event.
  for (const QString& name : defaults_->documentNames(folder_))
    if (name.startsWith(eventPrefix) && name.endsWith(jsonSuffix))
      files.append({name, defaults_->document(folder_, name)});
  return files;
}

QStringList StoredEventFolder::order() const {
  const QJsonArray ids =
      QJsonDocument::fromJson(defaults_->document(folder_, orderName).value_or(QByteArray())).array();
  QStringList order;
  for (const QJsonValue& id : ids)
    if (id.isString()) order.append(id.toString());
  return order;
}

void StoredEventFolder::remember(const QString& id, const QByteArray& json) {
  stored_.insert(id, json);
}

void StoredEventFolder::rememberOrder(const QStringList& ids) {
  storedOrder_ = ids;
}

void StoredEventFolder::store(const QList<std::pair<QString, std::optional<QByteArray>>>& events) {
  QStringList order;
  QSet<QString> kept;
  for (const auto& [id, json] : events) {
    order.append(id);
    // An event without JSON still counts as kept, otherwise the loop below would delete its file.
    kept.insert(id);
    if (json) storeEvent(id, *json);
  }
  for (auto entry = stored_.begin(); entry != stored_.end();) {
    if (kept.contains(entry.key())) {
      ++entry;
      continue;
    }
    defaults_->removeDocument(folder_, fileName(entry.key()));
    // erase returns the next entry, so the loop advances only by hand for kept ones.
    entry = stored_.erase(entry);
  }
  if (order == storedOrder_) return;
  defaults_->setDocument(folder_, orderName,
                         QJsonDocument(QJsonArray::fromStringList(order)).toJson(QJsonDocument::Compact));
  storedOrder_ = order;
}

void StoredEventFolder::storeEvent(const QString& id, const QByteArray& json) {
  const auto stored = stored_.constFind(id);
  // The check that an entry exists comes first, as the end iterator must not be dereferenced.
  if (stored != stored_.cend() && *stored == json) return;
  defaults_->setDocument(folder_, fileName(id), json);
  stored_.insert(id, json);
}

void StoredEventFolder::removeFile(const QString& name) {
  defaults_->removeDocument(folder_, name);
}

void StoredEventFolder::removeAll() {
  for (const File& file : eventFiles()) defaults_->removeDocument(folder_, file.name);
  defaults_->removeDocument(folder_, orderName);
  // Both copies are emptied with the files; otherwise storing the same events again would be
  // skipped as already written.
  stored_.clear();
  storedOrder_.clear();
}

}  // namespace lumora
