#include "supervision/WatchdogManager.h"

#include "core/Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <cmath>

namespace lumora {

namespace {

// Qt falls back to a folder of its own under /tmp when $XDG_RUNTIME_DIR is
// unset or unusable (wrong owner or permissions): the watchdog's files are
// then not where an operator looks for them, so the log says where they went,
// once per folder.
QString runtimeFolder() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  const QString announced = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!announced.isEmpty() && QFileInfo(announced).canonicalFilePath() == QFileInfo(folder).canonicalFilePath())
    return folder;
  static QMutex mutex;
  static QSet<QString> reported;
  const QMutexLocker lock(&mutex);
  if (!reported.contains(folder)) {
    reported.insert(folder);
    logLine(QStringLiteral("⚠️ Watchdog : $XDG_RUNTIME_DIR inutilisable (« %1 »), fichiers du watchdog dans %2")
                .arg(announced, folder));
  }
  return folder;
}

QString runtimeFile(const QString& name) {
  return runtimeFolder() + u'/' + name;
}

}  // namespace

QString WatchdogManager::defaultHeartbeatPath() {
  return runtimeFile(QStringLiteral("lumora_heartbeat"));
}

QString WatchdogManager::defaultSentinelPath() {
  return runtimeFile(QStringLiteral("lumora_no_restart"));
}

WatchdogManager& WatchdogManager::shared() {
  static WatchdogManager manager({Scheduler::shared(), Clock::system()});
  return manager;
}

WatchdogManager::WatchdogManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)) {}

WatchdogManager::~WatchdogManager() {
  stopHeartbeat();
}

void WatchdogManager::startHeartbeat() {
  stopHeartbeat();
  writeHeartbeat();
  heartbeatTimer_ = c_.scheduler.every(heartbeatInterval, [this] { writeHeartbeat(); });
}

void WatchdogManager::stopHeartbeat() {
  if (heartbeatTimer_ == 0) return;
  c_.scheduler.cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

void WatchdogManager::preventRestart() {
  write(c_.sentinelPath, {});
}

void WatchdogManager::writeHeartbeat() {
  const auto unixSeconds =
      static_cast<qint64>(std::floor(c_.clock.now().secondsSinceReferenceDate)) + Instant::referenceDateUnixSeconds;
  write(c_.heartbeatPath, QByteArray::number(unixSeconds));
}

void WatchdogManager::write(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  const bool written = file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
  if (written) {
    failedPaths_.remove(path);
    return;
  }
  if (failedPaths_.contains(path)) return;
  failedPaths_.insert(path);
  logLine(QStringLiteral("⚠️ Watchdog : écriture impossible de %1 (%2)").arg(path, file.errorString()));
}

}  // namespace lumora
