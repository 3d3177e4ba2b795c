#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace lumora {

// The booth's persistent key-value settings, keys exactly as the booth names
// them. Every write reaches the disk before the call returns, so a
// crash right after a write loses nothing.
class UserDefaults {
 public:
  // A store in the file at `filePath` (tests use a temporary directory).
  explicit UserDefaults(const QString& filePath);

  // The booth's own store under the user's configuration folder, or the file
  // named by LUMORA_SETTINGS_FILE when that variable is set.
  static UserDefaults& shared();

  QString filePath() const;

  bool contains(const QString& key) const;
  QVariant value(const QString& key, const QVariant& fallback = {}) const;
  QByteArray data(const QString& key) const;
  QString string(const QString& key) const;
  bool boolValue(const QString& key, bool fallback = false) const;
  double doubleValue(const QString& key, double fallback = 0) const;
  qint64 integer(const QString& key, qint64 fallback = 0) const;

  void setValue(const QString& key, const QVariant& value);
  void remove(const QString& key);
  // False when the file could not be written.
  bool sync();

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace lumora
