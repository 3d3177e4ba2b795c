#include "core/UserDefaults.h"

#include "core/Log.h"

#include <QDir>
#include <QStandardPaths>

namespace lumora {

UserDefaults::UserDefaults(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {
  if (settings_->status() == QSettings::FormatError)
    logLine(QStringLiteral("⚠️ Fichier de réglages illisible : %1").arg(filePath));
}

UserDefaults& UserDefaults::shared() {
  static UserDefaults defaults([] {
    const QString overridden = qEnvironmentVariable("LUMORA_SETTINGS_FILE");
    if (!overridden.isEmpty()) return overridden;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/settings.ini");
  }());
  return defaults;
}

QString UserDefaults::filePath() const {
  return settings_->fileName();
}

bool UserDefaults::contains(const QString& key) const {
  return settings_->contains(key);
}

QVariant UserDefaults::value(const QString& key, const QVariant& fallback) const {
  return settings_->value(key, fallback);
}

QByteArray UserDefaults::data(const QString& key) const {
  return value(key).toByteArray();
}

QString UserDefaults::string(const QString& key) const {
  return value(key).toString();
}

bool UserDefaults::boolValue(const QString& key, bool fallback) const {
  return value(key, fallback).toBool();
}

double UserDefaults::doubleValue(const QString& key, double fallback) const {
  bool ok = false;
  const double number = value(key).toDouble(&ok);
  return ok ? number : fallback;
}

qint64 UserDefaults::integer(const QString& key, qint64 fallback) const {
  bool ok = false;
  const qint64 number = value(key).toLongLong(&ok);
  return ok ? number : fallback;
}

void UserDefaults::setValue(const QString& key, const QVariant& value) {
  settings_->setValue(key, value);
  sync();
}

void UserDefaults::remove(const QString& key) {
  settings_->remove(key);
  sync();
}

bool UserDefaults::sync() {
  settings_->sync();
  if (settings_->status() == QSettings::AccessError) {
    logLine(QStringLiteral("⚠️ Réglages non enregistrés : %1").arg(settings_->fileName()));
    return false;
  }
  return true;
}

}  // namespace lumora
