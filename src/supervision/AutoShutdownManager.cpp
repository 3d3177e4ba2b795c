/*
 * Polls the active event's schedule on a repeating timer and, in the minute that matches, powers
 * the camera off and leaves the computer to a one-shot task. Both tasks capture this object, so
 * their ids are kept for the destructor to cancel.
 */
#include "supervision/AutoShutdownManager.h"

#include "core/Log.h"

namespace lumora {

AutoShutdownManager::AutoShutdownManager(Collaborators collaborators) : c_(std::move(collaborators)) {}

AutoShutdownManager::~AutoShutdownManager() {
  c_.scheduler.cancel(timer_);
  c_.scheduler.cancel(computerOff_);
}

void AutoShutdownManager::startMonitoring(const AppSettings& settings) {
  c_.scheduler.cancel(timer_);
  // The settings are captured by reference, so they must outlive the timer.
  timer_ = c_.scheduler.every(checkInterval, [this, &settings] { check(settings); });
}

void AutoShutdownManager::check(const AppSettings& settings) {
  const EventConfig& config = settings.activeEvent().config;
  if (!config.enableScheduledShutdown) return;
  const QTime now = c_.clock.now().toDateTime().toLocalTime().time();
  const QTime planned = config.scheduledShutdownTime.toDateTime().toLocalTime().time();
  // Seconds and date are ignored: with 23:30 planned, a check at 23:30:12 matches and one at
  // 23:31:00 does not.
  if (now.hour() != planned.hour() || now.minute() != planned.minute()) return;
  executeShutdown();
}

void AutoShutdownManager::executeShutdown() {
  // Stopping the checks keeps a second check in the same minute from starting
  // the sequence again.
  c_.scheduler.cancel(timer_);
  timer_ = 0;
  logLine(QStringLiteral("🌙 Extinction programmée : arrêt de l'appareil photo puis de l'ordinateur"));
  c_.cameraPowerOff();
  computerOff_ = c_.scheduler.after(computerDelay, [this] { shutDownComputer(); });
}

void AutoShutdownManager::shutDownComputer() {
  if (!c_.computer.powerOff()) {
    logLine(QStringLiteral("❌ Extinction programmée : l'ordinateur a refusé de s'éteindre"));
  }
}

}  // namespace lumora
