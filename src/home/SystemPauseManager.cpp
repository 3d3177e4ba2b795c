/*
 * Drives the cooling pauses as a cycle of scheduler tasks. updateConfig() arms either a one-shot
 * work timer or a repeating check of the day's slots, and both lead to triggerPause(), which puts
 * the camera to rest and starts the countdown. endPause() brings the camera back in timed steps,
 * the last of which clears the pause and arms the next through restartWorkCycle(). A pause that
 * has to wait is held in a single slot, keptPauseMinutes_, until the admin panel closes or the
 * guest's session ends.
 */
#include "home/SystemPauseManager.h"

#include "core/BoothBusy.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "devices/serial/ArduinoController.h"

#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace lumora {

namespace {
using namespace std::chrono_literals;

const QString cameraShouldSleep = QStringLiteral("cameraShouldSleep");
const QString cameraShouldWake = QStringLiteral("cameraShouldWake");
const QString cameraShouldReconnect = QStringLiteral("cameraShouldReconnect");
const QString liveViewShouldRestart = QStringLiteral("liveViewShouldRestart");

// Minutes as the countdown's seconds, kept where the arithmetic cannot overflow.
qint64 secondsOf(qint64 minutes) {
  // The limit is 35,791,394 minutes, so the largest result, 2,147,483,640 seconds, still fits in
  // 32 bits; a negative length becomes 0.
  return std::clamp<qint64>(minutes, 0, std::numeric_limits<qint32>::max() / 60) * 60;
}

QDateTime localDateTime(const Instant& instant) {
  return instant.toDateTime().toLocalTime();
}

// Dropping the seconds lets a check made at 14:30:20 match a slot set for 14:30:00.
QTime hourMinute(const QDateTime& dateTime) {
  return QTime(dateTime.time().hour(), dateTime.time().minute());
}
}  // namespace

SystemPauseManager& SystemPauseManager::shared() {
  static SystemPauseManager& manager = SharedInstances::keep(std::unique_ptr<SystemPauseManager>(
      new SystemPauseManager({Scheduler::shared(), NotificationCenter::shared(), Clock::system(),
                              UserDefaults::shared(), ArduinoController::shared()})));
  return manager;
}

SystemPauseManager::SystemPauseManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(collaborators) {
  // A pause that came due during a guest's session starts once it ends.
  connect(&BoothBusy::instance(), &BoothBusy::freed, this, [this] {
    // The exchange empties the slot before triggerPause() runs, because that call may fill it
    // again. In admin mode the length stays kept, and setIsAdminMode() starts it.
    if (keptPauseMinutes_ && !isAdminMode_) triggerPause(*std::exchange(keptPauseMinutes_, std::nullopt));
  });
  if (!c_.defaults.boolValue(ArduinoController::enableArduinoPowerKey)) return;
  const QString port = c_.arduino.configuredPort();
  logLine(QStringLiteral("🤖 Initialisation de l'App : Connexion auto à l'Arduino sur ") + port);
  c_.arduino.connect(port);
}

SystemPauseManager::~SystemPauseManager() {
  // The timer callbacks hold a bare `this`, so they must not outlive the object. The wake steps of
  // endPause() have no stored id and check a QPointer instead.
  cancelTimers();
}

QString SystemPauseManager::countdownText(qint64 seconds) {
  // The width of 2 is a minimum: 6000 seconds keeps all three digits of its 100 minutes.
  return QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void SystemPauseManager::setIsAdminMode(bool adminMode) {
  if (adminMode == isAdminMode_) return;
  isAdminMode_ = adminMode;
  emit isAdminModeChanged();
  // If a guest's session is running as the panel closes, triggerPause() puts the length back in
  // the slot for the `freed` handler.
  if (!adminMode && keptPauseMinutes_) triggerPause(*std::exchange(keptPauseMinutes_, std::nullopt));
}

SystemPauseManager::PauseRequest SystemPauseManager::requestPause(qint64 durationMinutes) {
  if (isAdminMode_) {
    keptPauseMinutes_ = durationMinutes;
    return PauseRequest::keptForAdminExit;
  }
  triggerPause(durationMinutes);
  return isPaused_ ? PauseRequest::started : PauseRequest::refused;
}

bool SystemPauseManager::usesPowerPath() const {
  // An unset cooling method counts as "arduino", so the enable key alone is enough to choose the
  // power path.
  return c_.defaults.boolValue(ArduinoController::enableArduinoPowerKey) &&
         c_.defaults.value(coolingMethodKey, QStringLiteral("arduino")).toString() == QLatin1String("arduino");
}

bool SystemPauseManager::sameSchedule(const EventConfig& config) const {
  // Without a stored configuration this is false, so the first updateConfig() outside a pause goes
  // through restartWorkCycle().
  return config_ && config_->enableAutoPause == config.enableAutoPause && config_->pauseMode == config.pauseMode &&
         config_->pauseIntervalMinutes == config.pauseIntervalMinutes &&
         config_->pauseDurationMinutes == config.pauseDurationMinutes &&
         config_->scheduledPauses == config.scheduledPauses;
}

void SystemPauseManager::updateConfig(const EventConfig& config) {
  // Must be compared before config_ is overwritten, or every configuration would look unchanged.
  const bool unchanged = sameSchedule(config);
  config_ = config;
  if (isPaused_) return;
  const bool armed = workTimer_ != 0 || clockTimer_ != 0;
  // With an interval of 60 minutes and 40 already worked, the same settings leave the timer alone
  // and 20 remain; a changed interval starts again from zero.
  if (!unchanged || (config.enableAutoPause && !armed)) {
    restartWorkCycle();
    return;
  }
  if (armed) checkScheduledPauses();
}

void SystemPauseManager::restartWorkCycle() {
  cancelTimers();
  // Cleared before the early return, so that a pause also ends when automatic pauses were switched
  // off meanwhile, and before the slot check, which does nothing while paused.
  setIsPaused(false);
  if (!config_ || !config_->enableAutoPause) return;

  if (config_->pauseMode == PauseMode::scheduled) {
    clockTimer_ = c_.scheduler.every(scheduleCheckInterval, [this] { checkScheduledPauses(); });
    // Looks at once, since the first timed check comes only after 30 seconds.
    checkScheduledPauses();
    return;
  }
  const qint64 duration = config_->pauseDurationMinutes;
  workTimer_ = c_.scheduler.after(std::chrono::seconds(secondsOf(config_->pauseIntervalMinutes)), [this, duration] {
    // The one-shot has fired. A zero id tells updateConfig() that nothing is armed.
    workTimer_ = 0;
    triggerPause(duration);
  });
}

void SystemPauseManager::checkScheduledPauses() {
  // Leaving before any slot is marked keeps a slot available if the panel closes within its
  // minute.
  if (!config_ || config_->pauseMode != PauseMode::scheduled || isPaused_ || isAdminMode_) return;
  const QDateTime now = localDateTime(c_.clock.now());
  for (const ScheduledPause& pause : config_->scheduledPauses) {
    if (hourMinute(localDateTime(pause.time)) != hourMinute(now)) continue;
    // Checks at 14:30:05 and 14:30:35 both match a 14:30 slot; the stored date stops the second.
    if (slotFiredOn_.value(pause.id) == now.date()) continue;
    slotFiredOn_.insert(pause.id, now.date());
    triggerPause(pause.durationMinutes);
    return;
  }
}

void SystemPauseManager::triggerPause(qint64 durationMinutes) {
  if (isAdminMode_ || isWaking_) return;
  // The camera serves the guest until the session ends, and the pause waits for it.
  if (BoothBusy::instance().isBusy()) {
    if (!keptPauseMinutes_) logLine(QStringLiteral("⏸️ Pause reportée à la fin de la session en cours"));
    keptPauseMinutes_ = durationMinutes;
    return;
  }
  if (usesPowerPath()) {
    logLine(QStringLiteral("🔌 Pause : Coupure physique de l'alimentation (Arduino)"));
    c_.arduino.turnOff();
  } else {
    logLine(QStringLiteral("💤 Pause : Fermeture logicielle du miroir"));
    c_.notifications.post(cameraShouldSleep);
  }

  // Set before isPaused, so that listeners to isPausedChanged already read the new countdown.
  setRemainingPauseSeconds(secondsOf(durationMinutes));
  setIsPaused(true);
  // A trigger during a pause restarts the countdown; a second timer left running would take off
  // two seconds at a time.
  c_.scheduler.cancel(pauseTimer_);
  pauseTimer_ = c_.scheduler.every(1s, [this] { countDown(); });
}

void SystemPauseManager::countDown() {
  // From 300, 299 ticks lead down to 1 and the 300th ends the pause. A length of 0 ends at the
  // first tick.
  if (remainingPauseSeconds_ > 1) {
    setRemainingPauseSeconds(remainingPauseSeconds_ - 1);
    return;
  }
  endPause();
}

void SystemPauseManager::endPause() {
  if (isWaking_) return;
  isWaking_ = true;
  c_.scheduler.cancel(pauseTimer_);
  pauseTimer_ = 0;

  const QPointer<SystemPauseManager> self(this);
  auto post = [self](const QString& name) {
    return [self, name] {
      if (self) self->c_.notifications.post(name);
    };
  };
  auto finish = [self] {
    if (!self) return;
    // Must come before restartWorkCycle(), whose immediate slot check may call triggerPause(),
    // which refuses while waking.
    self->isWaking_ = false;
    self->restartWorkCycle();
  };
  // Offsets from the call: a powered camera needs time to boot before it is found again.
  std::vector<std::pair<Scheduler::Duration, std::function<void()>>> steps;
  if (usesPowerPath()) {
    logLine(QStringLiteral("🔌 Fin de Pause : Allumage physique de l'alimentation (Arduino)"));
    c_.arduino.turnOn();
    steps = {{5s, post(cameraShouldReconnect)},
             {7s, post(cameraShouldWake)},
             {9s, post(liveViewShouldRestart)},
             {10s, finish}};
  } else {
    c_.notifications.post(cameraShouldWake);
    steps = {{2s, post(liveViewShouldRestart)}, {3s, finish}};
  }
  // The delays all count from now and do not add up: on the power path the cycle restarts after 10
  // seconds, not 31.
  for (auto& [delay, step] : steps) c_.scheduler.after(delay, std::move(step));
}

void SystemPauseManager::cancelTimers() {
  for (Scheduler::TaskId* timer : {&workTimer_, &pauseTimer_, &clockTimer_}) {
    // Goes through pointers so that the members themselves are zeroed; updateConfig() reads 0 as
    // not armed.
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

#include "moc_SystemPauseManager.cpp"
