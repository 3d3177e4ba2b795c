#include "home/SystemPauseManager.h"

#include "core/Log.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace lumora {

namespace {
using namespace std::chrono_literals;

const QString cameraShouldSleep = QStringLiteral("cameraShouldSleep");
const QString cameraShouldWake = QStringLiteral("cameraShouldWake");
const QString liveViewShouldRestart = QStringLiteral("liveViewShouldRestart");

// Minutes as the countdown's seconds, kept where the arithmetic cannot overflow.
qint64 secondsOf(qint64 minutes) {
  return std::clamp<qint64>(minutes, 0, std::numeric_limits<qint32>::max() / 60) * 60;
}

QTime localHourMinute(const Instant& instant) {
  const QTime time = instant.toDateTime().toLocalTime().time();
  return QTime(time.hour(), time.minute());
}
}  // namespace

SystemPauseManager& SystemPauseManager::shared() {
  static SystemPauseManager manager({Scheduler::shared(), NotificationCenter::shared(), Clock::system()});
  return manager;
}

SystemPauseManager::SystemPauseManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(collaborators) {}

SystemPauseManager::~SystemPauseManager() {
  cancelTimers();
}

void SystemPauseManager::setIsAdminMode(bool adminMode) {
  if (adminMode == isAdminMode_) return;
  isAdminMode_ = adminMode;
  emit isAdminModeChanged();
}

void SystemPauseManager::updateConfig(const EventConfig& config) {
  config_ = config;
}

void SystemPauseManager::restartWorkCycle() {
  cancelTimers();
  setIsPaused(false);
  if (!config_ || !config_->enableAutoPause) return;

  if (config_->pauseMode == PauseMode::scheduled) {
    clockTimer_ = c_.scheduler.every(scheduleCheckInterval, [this] { checkScheduledPauses(); });
    checkScheduledPauses();
    return;
  }
  const qint64 duration = config_->pauseDurationMinutes;
  workTimer_ = c_.scheduler.after(std::chrono::seconds(secondsOf(config_->pauseIntervalMinutes)), [this, duration] {
    workTimer_ = 0;
    triggerPause(duration);
  });
}

void SystemPauseManager::checkScheduledPauses() {
  if (!config_ || config_->pauseMode != PauseMode::scheduled || isPaused_) return;
  const QTime now = localHourMinute(c_.clock.now());
  for (const ScheduledPause& pause : config_->scheduledPauses) {
    if (localHourMinute(pause.time) != now || pause.id == lastTriggeredPauseID_) continue;
    lastTriggeredPauseID_ = pause.id;
    triggerPause(pause.durationMinutes);
    return;
  }
}

void SystemPauseManager::triggerPause(qint64 durationMinutes) {
  if (isAdminMode_) return;
  logLine(QStringLiteral("💤 Pause : Fermeture logicielle du miroir"));
  c_.notifications.post(cameraShouldSleep);

  setRemainingPauseSeconds(secondsOf(durationMinutes));
  setIsPaused(true);
  c_.scheduler.cancel(pauseTimer_);
  pauseTimer_ = c_.scheduler.every(1s, [this] { countDown(); });
}

void SystemPauseManager::countDown() {
  if (remainingPauseSeconds_ > 1) {
    setRemainingPauseSeconds(remainingPauseSeconds_ - 1);
    return;
  }
  endPause();
}

void SystemPauseManager::endPause() {
  c_.scheduler.cancel(pauseTimer_);
  pauseTimer_ = 0;
  c_.notifications.post(cameraShouldWake);
  // Each call runs its whole wake-up sequence, as long as the manager lives.
  const QPointer<SystemPauseManager> self(this);
  c_.scheduler.after(2s, [self] {
    if (self) self->c_.notifications.post(liveViewShouldRestart);
  });
  c_.scheduler.after(3s, [self] {
    if (!self) return;
    self->setIsPaused(false);
    self->restartWorkCycle();
  });
}

void SystemPauseManager::cancelTimers() {
  for (Scheduler::TaskId* timer : {&workTimer_, &pauseTimer_, &clockTimer_}) {
    c_.scheduler.cancel(*timer);
    *timer = 0;
  }
}

void SystemPauseManager::setIsPaused(bool paused) {
  if (paused == isPaused_) return;
  isPaused_ = paused;
  emit isPausedChanged();
}

void SystemPauseManager::setRemainingPauseSeconds(qint64 seconds) {
  if (seconds == remainingPauseSeconds_) return;
  remainingPauseSeconds_ = seconds;
  emit remainingPauseSecondsChanged();
}

}  // namespace lumora
