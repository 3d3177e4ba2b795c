/*
 * Tries the lock file at once, then again for a limited time, and runs the booth only between
 * taking the lock and releasing it.
 */
#include "app/SingleInstanceLock.h"

#include "core/Log.h"

#include <QDir>
#include <QStandardPaths>

namespace lumora {

SingleInstanceLock::SingleInstanceLock(const QString& path) : lock_(path) {
  // A booth holds the lock for days: only a holder that has gone makes it stale.
  lock_.setStaleLockTime(0);
}

QString SingleInstanceLock::defaultPath() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  QDir().mkpath(folder);
  return folder + QStringLiteral("/lumora.lock");
}

int SingleInstanceLock::runExclusively(std::chrono::milliseconds wait, const std::function<int()>& booth) {
  if (!lock_.tryLock(0)) {
    logLine(QStringLiteral("⏳ Une autre instance de Lumora est ouverte : attente de sa fermeture"));
    // QLockFile counts in milliseconds, so the default of 30 seconds arrives as 30000. A negative
    // wait would make it block without limit.
    if (!lock_.tryLock(int(wait.count()))) {
      logLine(QStringLiteral("❌ Une autre instance de Lumora tient toujours la caméra : démarrage abandonné"));
      return 1;
    }
  }
  const int status = booth();
  lock_.unlock();
  return status;
}

}  // namespace lumora
