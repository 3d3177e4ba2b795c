#pragma once

#include "core/Instant.h"
#include "core/UserDefaultsNotifier.h"

#include <QMap>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace lumora {

// The booth's persistent key-value settings, keys exactly as the booth names
// them. A write is visible to readers at once and reaches the disk at the end
// of the current event-loop turn, so the several writes of one operator gesture
// cost one file write. The file is readable by its owner only: it holds the
// booth's PIN codes.
class UserDefaults {
 public:
  // A store in the file at `filePath` (tests use a temporary directory).
  explicit UserDefaults(const QString& filePath);
  ~UserDefaults();
  UserDefaults(const UserDefaults&) = delete;
  UserDefaults& operator=(const UserDefaults&) = delete;

  // The booth's own store under the user's configuration folder, or the file
  // named by LUMORA_SETTINGS_FILE when that variable is set.
  static UserDefaults& shared();

  QString filePath() const;
  // Announces every `setValue` and `remove`, with its key.
  UserDefaultsNotifier& notifier() { return notifier_; }

  bool contains(const QString& key) const;
  QStringList keys() const;
  QVariant value(const QString& key, const QVariant& fallback = {}) const;
  QByteArray data(const QString& key) const;
  QString string(const QString& key) const;
  bool boolValue(const QString& key, bool fallback = false) const;
  double doubleValue(const QString& key, double fallback = 0) const;
  qint64 integer(const QString& key, qint64 fallback = 0) const;

  void setValue(const QString& key, const QVariant& value);
  void remove(const QString& key);
  // Copies the bytes stored under `key`, which could not be read in full, to
  // "<key>_unreadable_<Unix seconds of `now`>" so that the next write cannot
  // lose them; returns that key.
  QString keepAside(const QString& key, const Instant& now);

  // Documents: files of their own in folders next to the settings file, for
  // values that would otherwise make every write of it grow with their number
  // (one stored event each), so a change rewrites only its own file. Like the
  // keys, a write is visible to readers at once and reaches the disk, atomically
  // and readable by its owner only, at the end of the turn. `folder` is
  // relative to the settings file's folder.
  QString documentPath(const QString& folder, const QString& name) const;
  // The names in `folder`, pending writes included, in name order.
  QStringList documentNames(const QString& folder) const;
  // None when the document is absent or cannot be read.
  std::optional<QByteArray> document(const QString& folder, const QString& name) const;
  void setDocument(const QString& folder, const QString& name, const QByteArray& bytes);
  void removeDocument(const QString& folder, const QString& name);
  // Moves a stored document that could not be read in full to
  // "<name>_unreadable_<Unix seconds of `now`>" in its folder, out of the way of
  // the next write; returns that path, or none when the move failed.
  std::optional<QString> keepDocumentAside(const QString& folder, const QString& name, const Instant& now);

  // Writes what is pending now, documents first. False when a file could not
  // be written; the first failure after a success is logged, not every one.
  bool sync();

 private:
  void scheduleSync();
  QString folderPath(const QString& folder) const;
  bool writeDocuments();

  std::unique_ptr<QSettings> settings_;
  // Receives the end-of-turn write; gone with the store, so a late call is dropped.
  std::unique_ptr<QObject> syncContext_;
  bool syncScheduled_ = false;
  bool lastSyncFailed_ = false;
  // By path; none: to remove. A write that failed stays for the next sync.
  QMap<QString, std::optional<QByteArray>> pendingDocuments_;
  UserDefaultsNotifier notifier_;
};

}  // namespace lumora
