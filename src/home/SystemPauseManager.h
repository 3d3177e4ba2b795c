#pragma once

#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "settings/EventConfig.h"

#include <QObject>
#include <QUuid>

#include <chrono>
#include <optional>

namespace lumora {

// Takes the booth out of service for cooling pauses: after a working time
// (interval mode), at fixed times of day (scheduled mode) or on request. A pause
// closes the camera's mirror, counts its seconds down for the overlay, then
// wakes the camera, restarts the live view and re-arms the next pause.
//
// Only the software cooling path exists: the hardware controller that cuts the
// camera's power is not part of this booth yet.
class SystemPauseManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isPaused READ isPaused NOTIFY isPausedChanged)
  Q_PROPERTY(qint64 remainingPauseSeconds READ remainingPauseSeconds NOTIFY remainingPauseSecondsChanged)
  Q_PROPERTY(bool isAdminMode READ isAdminMode WRITE setIsAdminMode NOTIFY isAdminModeChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    // Scheduled pauses match the local hour and minute of this clock.
    Clock& clock;
  };

  explicit SystemPauseManager(Collaborators collaborators, QObject* parent = nullptr);
  ~SystemPauseManager() override;

  static SystemPauseManager& shared();

  bool isPaused() const { return isPaused_; }
  // Keeps its last value after a pause.
  qint64 remainingPauseSeconds() const { return remainingPauseSeconds_; }
  bool isAdminMode() const { return isAdminMode_; }
  // While the admin panel is open no pause starts.
  void setIsAdminMode(bool adminMode);

  // Replaces the configuration the manager works from; nothing else.
  void updateConfig(const EventConfig& config);
  // Stops the pause timers and clears isPaused (a running pause is cut without
  // waking the camera), then arms the schedule when automatic pauses are on.
  Q_INVOKABLE void restartWorkCycle();
  Q_INVOKABLE void triggerPause(qint64 durationMinutes);
  // Wakes the camera now, restarts the live view 2 s later, and 1 s after that
  // clears the pause and restarts the work cycle. Runs whether or not a pause runs.
  Q_INVOKABLE void endPause();

  static constexpr std::chrono::milliseconds scheduleCheckInterval{30'000};

 signals:
  void isPausedChanged();
  void remainingPauseSecondsChanged();
  void isAdminModeChanged();

 private:
  void checkScheduledPauses();
  void countDown();
  void setIsPaused(bool paused);
  void setRemainingPauseSeconds(qint64 seconds);
  void cancelTimers();

  Collaborators c_;
  bool isPaused_ = false;
  qint64 remainingPauseSeconds_ = 0;
  bool isAdminMode_ = false;
  std::optional<EventConfig> config_;
  // In memory only: a slot fires at most once in a row, so its own minute
  // cannot start it again after it ended.
  std::optional<QUuid> lastTriggeredPauseID_;
  Scheduler::TaskId workTimer_ = 0;
  Scheduler::TaskId pauseTimer_ = 0;
  Scheduler::TaskId clockTimer_ = 0;
};

}  // namespace lumora
