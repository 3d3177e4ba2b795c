#include "core/UserDefaults.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QStandardPaths>

#include <cmath>

namespace lumora {

namespace {

constexpr QFileDevice::Permissions ownerOnly =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;

// Created empty and private before QSettings first writes it; its atomic
// rewrites keep the permissions of the file they replace. An existing file
// loses only what others could read: a file made read-only stays read-only.
void makeOwnerOnly(const QString& filePath) {
  QFile file(filePath);
  if (!file.exists()) {
    if (file.open(QIODevice::WriteOnly)) file.close();
  }
  if (file.exists() && (file.permissions() & ~ownerOnly)) file.setPermissions(file.permissions() & ownerOnly);
}

}  // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)), syncContext_(std::make_unique<QObject>()) {
  makeOwnerOnly(filePath);
  if (settings_->status() == QSettings::FormatError)
    logLine(QStringLiteral("⚠️ Fichier de réglages illisible : %1").arg(filePath));
}

UserDefaults::~UserDefaults() {
  if (syncScheduled_) sync();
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

QStringList UserDefaults::keys() const {
  return settings_->allKeys();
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
  scheduleSync();
  emit notifier_.valueChanged(key);
}

void UserDefaults::remove(const QString& key) {
  settings_->remove(key);
  scheduleSync();
  emit notifier_.valueChanged(key);
}

QString UserDefaults::keepAside(const QString& key, const Instant& now) {
  const double unixSeconds = now.secondsSinceReferenceDate + Instant::referenceDateUnixSeconds;
  const QString backupKey =
      key + QStringLiteral("_unreadable_") + QString::number(static_cast<qint64>(std::floor(unixSeconds)));
  setValue(backupKey, data(key));
  return backupKey;
}

// Without an event loop on this thread nothing would run the deferred write:
// the write then happens at once.
void UserDefaults::scheduleSync() {
  if (syncScheduled_) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) {
    sync();
    return;
  }
  syncScheduled_ = true;
  QMetaObject::invokeMethod(syncContext_.get(), [this] { sync(); }, Qt::QueuedConnection);
}

bool UserDefaults::sync() {
  syncScheduled_ = false;
  settings_->sync();
  const bool failed = settings_->status() == QSettings::AccessError;
  if (failed && !lastSyncFailed_) logLine(QStringLiteral("⚠️ Réglages non enregistrés : %1").arg(settings_->fileName()));
  lastSyncFailed_ = failed;
  return !failed;
}

}  // namespace lumora
