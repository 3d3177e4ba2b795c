#include "supervision/WatchdogManager.h"

#include <QSaveFile>

#include <cmath>

namespace lumora {

namespace {
void writeFile(const QString& path, const QByteArray& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return;
  file.write(content);
  file.commit();
}
}  // namespace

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
  writeFile(c_.sentinelPath, {});
}

void WatchdogManager::writeHeartbeat() {
  const auto unixSeconds =
      static_cast<qint64>(std::floor(c_.clock.now().secondsSinceReferenceDate)) + Instant::referenceDateUnixSeconds;
  writeFile(c_.heartbeatPath, QByteArray::number(unixSeconds));
}

}  // namespace lumora
