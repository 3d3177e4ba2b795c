#pragma once

#include "core/Clock.h"
#include "core/UserDefaults.h"

#include <QHash>
#include <QObject>
#include <QVariantMap>

namespace lumora {

// Sheets printed of each media file, keyed by the path text its caller uses,
// kept across restarts under "Lumora_PrintCounts". The print pop-ups cap
// reprints per guest session with it. Main thread only.
class PrintTracker : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantMap counts READ countsMap NOTIFY countsChanged)

 public:
  // One stored member that is not a whole number costs that member only;
  // stored bytes that lose anything are kept aside once, with a log line.
  explicit PrintTracker(UserDefaults& defaults, Clock& clock = Clock::system(), QObject* parent = nullptr);

  static PrintTracker& shared();

  static inline const QString defaultsKey = QStringLiteral("Lumora_PrintCounts");

  const QHash<QString, qint64>& counts() const { return counts_; }
  QVariantMap countsMap() const;
  // Replaces the whole map and stores it; the empty map removes the stored key.
  void setCounts(const QHash<QString, qint64>& counts);

  Q_INVOKABLE qint64 getCount(const QString& path) const { return counts_.value(path, 0); }
  // Adds `count` (which may be 0 or negative) and stores the whole map.
  Q_INVOKABLE void addCount(const QString& path, qint64 count);
  // The counts of the files in a folder moved on disk follow them (absolute
  // paths); stored when any did.
  void repointFolder(const QString& oldFolder, const QString& newFolder);

 signals:
  void countsChanged();

 private:
  void store();

  UserDefaults& defaults_;
  QHash<QString, qint64> counts_;
};

}  // namespace lumora
