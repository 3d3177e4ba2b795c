#include "supervision/AutoShutdownManager.h"

#include "core/Log.h"

namespace lumora {

AutoShutdownManager::AutoShutdownManager(Collaborators collaborators) : c_(std::move(collaborators)) {}

AutoShutdownManager::~AutoShutdownManager() {
  c_.scheduler.cancel(timer_);
}

void AutoShutdownManager::startMonitoring(const AppSettings& settings) {
  c_.scheduler.cancel(timer_);
  timer_ = c_.scheduler.every(checkInterval, [this, &settings] { check(settings); });
}

void AutoShutdownManager::check(const AppSettings& settings) {
  const EventConfig& config = settings.activeEvent().config;
  if (!config.enableScheduledShutdown || shuttingDown_) return;
  const QTime now = c_.clock.now().toDateTime().toLocalTime().time();
  const QTime planned = config.scheduledShutdownTime.toDateTime().toLocalTime().time();
  if (now.hour() != planned.hour() || now.minute() != planned.minute()) return;
  shuttingDown_ = true;
  logLine(QStringLiteral("🌙 Extinction programmée : arrêt de l'appareil photo puis de l'ordinateur"));
  c_.cameraPowerOff();
  c_.scheduler.after(computerDelay, c_.shutDownComputer);
}

}  // namespace lumora
