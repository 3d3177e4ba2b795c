/*
 * Keeps a print count per file path in memory and mirrors the counts as one JSON object in the
 * user defaults. The constructor reads that object back; later changes update counts_, emit
 * countsChanged() and only then write, so a directly connected slot runs before the new counts are
 * stored.
 */
#include "photo/PrintTracker.h"

#include "core/Log.h"
#include "core/MovedFolder.h"
#include "core/SharedInstances.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumora {

namespace {

struct DecodedCounts {
  QHash<QString, qint64> counts;
  bool lostSome = false;
};

// Each member that is not a whole number is dropped on its own; data that is
// not a JSON object at all reads as nothing.
DecodedCounts decodeCounts(const QByteArray& data) {
  // Nothing stored yet is no loss, so no copy is set aside for it.
  if (data.isEmpty()) return {};
  const QJsonDocument document = QJsonDocument::fromJson(data);
  if (!document.isObject()) return {{}, true};
  DecodedCounts decoded;
  const QJsonObject object = document.object();
  for (auto it = object.begin(); it != object.end(); ++it) {
    // The 0.5 fallback is not whole, so a text or null member fails the comparison below too; 3
    // passes, 2.5 is dropped.
    const double number = it.value().toDouble(0.5);
    if (!it.value().isDouble() || number != static_cast<double>(static_cast<qint64>(number))) {
      decoded.lostSome = true;
      continue;
    }
    decoded.counts.insert(it.key(), static_cast<qint64>(number));
  }
  return decoded;
}

}  // namespace

PrintTracker& PrintTracker::shared() {
  static PrintTracker& tracker =
      SharedInstances::keep(std::unique_ptr<PrintTracker>(new PrintTracker(UserDefaults::shared())));
  return tracker;
}

PrintTracker::PrintTracker(UserDefaults& defaults, Clock& clock, QObject* parent)
    : QObject(parent), defaults_(defaults) {
  DecodedCounts decoded = decodeCounts(defaults.data(defaultsKey));
  counts_ = std::move(decoded.counts);
  // The copy is made now because the next store() writes just the counts that survived decoding.
  if (decoded.lostSome)
    logLine(QStringLiteral("⚠️ Compteurs d'impression illisibles ignorés, copie conservée sous ") +
            defaults.keepAside(defaultsKey, clock.now()));
}

QVariantMap PrintTracker::countsMap() const {
  QVariantMap map;
  for (auto it = counts_.begin(); it != counts_.end(); ++it) map.insert(it.key(), it.value());
  return map;
}

void PrintTracker::setCounts(const QHash<QString, qint64>& counts) {
  counts_ = counts;
  emit countsChanged();
  // An empty set removes the key instead of storing an empty object.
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

void PrintTracker::repointFolder(const QString& oldFolder, const QString& newFolder) {
  const MovedFolder moved{oldFolder, newFolder};
  // Built apart, since inserting into counts_ during the loop could invalidate its iterators.
  // Summing makes the hash's arbitrary order harmless: 3 under the old path and 2 under the new
  // give 5 either way.
  QHash<QString, qint64> followed;
  bool changed = false;
  for (auto it = counts_.cbegin(); it != counts_.cend(); ++it) {
    const std::optional<QString> path = moved.follow(it.key());
    changed = changed || path.has_value();
    // A count already kept under the new path (a file printed from there) adds up.
    followed[path.value_or(it.key())] += it.value();
  }
  // When no key was inside the moved folder, listeners and the stored data are left alone.
  if (!changed) return;
  counts_ = std::move(followed);
  emit countsChanged();
  store();
}

void PrintTracker::store() {
  QJsonObject object;
  for (auto it = counts_.begin(); it != counts_.end(); ++it) object.insert(it.key(), it.value());
  defaults_.setValue(defaultsKey, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

}  // namespace lumora

#include "moc_PrintTracker.cpp"
