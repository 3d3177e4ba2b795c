#include "photo/PrintTracker.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumora {

namespace {

// Undecodable data, or any member that is not a whole number, reads as nothing.
QHash<QString, qint64> decodeCounts(const QByteArray& data) {
  const QJsonDocument document = QJsonDocument::fromJson(data);
  if (!document.isObject()) return {};
  QHash<QString, qint64> counts;
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const double number = it.value().toDouble(0.5);
    if (!it.value().isDouble() || number != static_cast<double>(static_cast<qint64>(number))) return {};
    counts.insert(it.key(), static_cast<qint64>(number));
  }
  return counts;
}

}  // namespace

PrintTracker& PrintTracker::shared() {
  static PrintTracker tracker(UserDefaults::shared());
  return tracker;
}

PrintTracker::PrintTracker(UserDefaults& defaults, QObject* parent)
    : QObject(parent), defaults_(defaults), counts_(decodeCounts(defaults.data(defaultsKey))) {}

QVariantMap PrintTracker::countsMap() const {
  QVariantMap map;
  for (auto it = counts_.begin(); it != counts_.end(); ++it) map.insert(it.key(), it.value());
  return map;
}

void PrintTracker::setCounts(const QHash<QString, qint64>& counts) {
  counts_ = counts;
  emit countsChanged();
  if (counts_.isEmpty())
    defaults_.remove(defaultsKey);
  else
    store();
}

void PrintTracker::addCount(const QString& path, qint64 count) {
  counts_[path] = counts_.value(path, 0) + count;
  emit countsChanged();
  store();
}

void PrintTracker::store() {
  QJsonObject object;
  for (auto it = counts_.begin(); it != counts_.end(); ++it) object.insert(it.key(), it.value());
  defaults_.setValue(defaultsKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace lumora
