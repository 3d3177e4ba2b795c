/*
 * Keeps small values in an INI file through QSettings and documents in files beside it. A change
 * is held in memory first, then `scheduleSync` queues one `sync` for the turn, which writes the
 * documents before the settings. Document reads look at the pending changes before the disk, so
 * they agree with what was last set. A document that fails to write stays pending, and
 * `lastSyncFailed_` keeps a lasting failure from filling the log.
 */
#include "core/UserDefaults.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <cmath>
#include <cstdio>

namespace lumora {

namespace {

// Qt reports the owner's rights under both the Owner and the User flags, so the mask names both;
// with one set missing, a private file would look too open.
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
  // Masking only takes rights away: 0644 becomes 0600, and 0444 becomes 0400.
  if (file.exists() && (file.permissions() & ~ownerOnly)) file.setPermissions(file.permissions() & ownerOnly);
}

// A folder also needs the execute right, or its owner could not reach the files inside.
constexpr QFileDevice::Permissions ownerOnlyFolder = ownerOnly | QFileDevice::ExeOwner | QFileDevice::ExeUser;

// Each folder on the way from `base` is made private as it is created: the
// documents hold PIN codes as the settings file does.
bool makeOwnerOnlyFolder(const QString& base, const QString& folder) {
  // With base "/a" and folder "/b/c", this makes "/a/b" and then "/a/b/c". A folder already there
  // keeps its permissions, and the first failure stops the walk.
  QString path = base;
  for (const QString& part : folder.split(u'/', Qt::SkipEmptyParts)) {
    path += u'/' + part;
    if (QFileInfo(path).isDir()) continue;
    if (!QDir().mkdir(path) || !QFile::setPermissions(path, ownerOnlyFolder)) return false;
  }
  return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // Narrowed before any byte goes in. The bytes go to a temporary file that replaces `path` only
  // on `commit`, so a failed write leaves the old document whole.
  file.setPermissions(ownerOnly);
  return file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)),
      syncContext_(std::make_unique<QObject>()) {
  makeOwnerOnly(filePath);
  if (settings_->status() == QSettings::FormatError)
    logLine(QStringLiteral("⚠️ Fichier de réglages illisible : %1").arg(filePath));
}

UserDefaults::~UserDefaults() {
  // The queued write would vanish with `syncContext_`, so it is done here. Documents left by a
  // failed sync are retried only if a later change scheduled another one.
  if (syncScheduled_) sync();
}

UserDefaults& UserDefaults::shared() {
  // The path is chosen once, on the first call; changing the variable afterwards has no effect.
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

// Text other than "", "0" or "false" reads as true; the fallback serves only an absent key.
bool UserDefaults::boolValue(const QString& key, bool fallback) const {
  return value(key, fallback).toBool();
}

double UserDefaults::doubleValue(const QString& key, double fallback) const {
  bool ok = false;
  // An absent key and a value that is not a number both end in the fallback.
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
  // Sent after the store holds the new value, so a receiver that reads the key at once gets it. It
  // is sent even when the value did not change.
  emit notifier_.valueChanged(key);
}

void UserDefaults::remove(const QString& key) {
  settings_->remove(key);
  scheduleSync();
  emit notifier_.valueChanged(key);
}

QString UserDefaults::folderPath(const QString& folder) const {
  return QFileInfo(filePath()).absolutePath() + u'/' + folder;
}

QString UserDefaults::documentPath(const QString& folder, const QString& name) const {
  return folderPath(folder) + u'/' + name;
}

QStringList UserDefaults::documentNames(const QString& folder) const {
  QStringList names = QDir(folderPath(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  const QString prefix = folderPath(folder) + u'/';
  // The map is ordered by path, so the entries of this folder form one run starting at
  // `lowerBound`.
  for (auto pending = pendingDocuments_.lowerBound(prefix);
       pending != pendingDocuments_.cend() && pending.key().startsWith(prefix); ++pending) {
    const QString name = pending.key().mid(prefix.size());
    // A further slash means the document belongs to a subfolder.
    if (name.contains(u'/')) continue;
    // A pending removal hides a file that is still on the disk.
    if (!pending.value())
      names.removeAll(name);
    else if (!names.contains(name))
      names.append(name);
  }
  // Pending names were appended after those from the disk.
  names.sort();
  return names;
}

std::optional<QByteArray> UserDefaults::document(const QString& folder, const QString& name) const {
  const QString path = documentPath(folder, name);
  const auto pending = pendingDocuments_.constFind(path);
  // For a pending removal this is none, even while the file still exists.
  if (pending != pendingDocuments_.cend()) return *pending;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

void UserDefaults::setDocument(const QString& folder, const QString& name, const QByteArray& bytes) {
  // Replaces an earlier pending change to the same path: a document set and then removed in one
  // turn is only removed.
  pendingDocuments_.insert(documentPath(folder, name), bytes);
  scheduleSync();
}

void UserDefaults::removeDocument(const QString& folder, const QString& name) {
  pendingDocuments_.insert(documentPath(folder, name), std::nullopt);
  scheduleSync();
}

std::optional<QString> UserDefaults::keepDocumentAside(const QString& folder, const QString& name, const Instant& now) {
  const double unixSeconds = now.secondsSinceReferenceDate + Instant::referenceDateUnixSeconds;
  const QString from = documentPath(folder, name);
  const QString to =
      from + QStringLiteral("_unreadable_") + QString::number(static_cast<qint64>(std::floor(unixSeconds)));
  // Moves the file on the disk only; a pending write still goes to the original path at the next
  // sync.
  if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) return std::nullopt;
  return to;
}

QString UserDefaults::keepAside(const QString& key, const Instant& now) {
  const double unixSeconds = now.secondsSinceReferenceDate + Instant::referenceDateUnixSeconds;
  const QString backupKey =
      key + QStringLiteral("_unreadable_") + QString::number(static_cast<qint64>(std::floor(unixSeconds)));
  // The original key keeps its bytes: this is a copy, written and announced like any other value.
  setValue(backupKey, data(key));
  return backupKey;
}

// Without an event loop on this thread nothing would run the deferred write:
// the write then happens at once.
void UserDefaults::scheduleSync() {
  // The call already queued will write this change too.
  if (syncScheduled_) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) {
    sync();
    return;
  }
  syncScheduled_ = true;
  QMetaObject::invokeMethod(
      syncContext_.get(), [this] { sync(); }, Qt::QueuedConnection);
}

bool UserDefaults::sync() {
  // Cleared first, so that a change made from here on schedules a write of its own.
  syncScheduled_ = false;
  const bool documentsWritten = writeDocuments();
  settings_->sync();
  const bool settingsWritten = settings_->status() != QSettings::AccessError;
  if (!settingsWritten && !lastSyncFailed_)
    logLine(QStringLiteral("⚠️ Réglages non enregistrés : %1").arg(settings_->fileName()));
  // Updated last, since `writeDocuments` and the check above both compare with the previous sync's
  // outcome to log only a first failure.
  lastSyncFailed_ = !documentsWritten || !settingsWritten;
  return !lastSyncFailed_;
}

// Writes before removals: a sync cut short leaves a removed document behind
// rather than a written one missing.
bool UserDefaults::writeDocuments() {
  const QString base = QFileInfo(filePath()).absolutePath();
  QStringList failed;
  for (const bool removals : {false, true}) {
    for (auto pending = pendingDocuments_.begin(); pending != pendingDocuments_.end();) {
      // Skips the other pass's entries: the first pass takes those with bytes, the second those
      // without.
      if (pending.value().has_value() == removals) {
        ++pending;
        continue;
      }
      const QString& path = pending.key();
      // A file already absent counts as removed; otherwise a document that never reached the disk
      // would stay pending for good.
      const bool done = removals ? QFile::remove(path) || !QFileInfo::exists(path)
                                 : makeOwnerOnlyFolder(base, QFileInfo(path).absolutePath().mid(base.size())) &&
                                       writeFile(path, *pending.value());
      if (done) {
        pending = pendingDocuments_.erase(pending);
      } else {
        failed.append(path);
        ++pending;
      }
    }
  }
  if (!failed.isEmpty() && !lastSyncFailed_)
    logLine(QStringLiteral("⚠️ Réglages non enregistrés : %1").arg(failed.join(QStringLiteral(", "))));
  return failed.isEmpty();
}

}  // namespace lumora
