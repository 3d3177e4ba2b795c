#pragma once

#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "settings/EventConfig.h"

#include <QDate>
#include <QHash>
#include <QObject>
#include <QUuid>

#include <chrono>
#include <optional>

namespace lumora {

class ArduinoController;

// Takes the booth out of service for cooling pauses: after a working time
// (interval mode), at fixed times of day (scheduled mode) or on request. A pause
// cuts the camera's power through the hardware controller (or closes its mirror
// when the operator chose that method), counts its seconds down for the overlay,
// then brings the camera back, restarts the live view and re-arms the next pause.
class SystemPauseManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isPaused READ isPaused NOTIFY isPausedChanged)
  Q_PROPERTY(qint64 remainingPauseSeconds READ remainingPauseSeconds NOTIFY remainingPauseSecondsChanged)
  // The remaining time as the overlay shows it: "05:00", "00:59", "100:00".
  Q_PROPERTY(QString countdownText READ countdownText NOTIFY remainingPauseSecondsChanged)
  Q_PROPERTY(bool isAdminMode READ isAdminMode WRITE setIsAdminMode NOTIFY isAdminModeChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    // Scheduled pauses match the local hour and minute of this clock.
    Clock& clock;
    // Read at each pause: the cooling method and whether the power controller is in use.
    UserDefaults& defaults;
    ArduinoController& arduino;
  };

  static inline const QString coolingMethodKey = QStringLiteral("coolingMethod");

  // Connects the power controller at once when it is in use.
  explicit SystemPauseManager(Collaborators collaborators, QObject* parent = nullptr);
  ~SystemPauseManager() override;

  static SystemPauseManager& shared();

  bool isPaused() const { return isPaused_; }
  // Keeps its last value after a pause.
  qint64 remainingPauseSeconds() const { return remainingPauseSeconds_; }
  QString countdownText() const { return countdownText(remainingPauseSeconds_); }
  static QString countdownText(qint64 seconds);
  bool isAdminMode() const { return isAdminMode_; }
  // While the admin panel is open no pause starts and no scheduled slot is used up.
  void setIsAdminMode(bool adminMode);

  // Takes the active event's configuration. Outside a pause, a change of the
  // pause settings re-arms the schedule from now; the same settings again keep
  // the working time already counted. During a pause the new settings wait for
  // its end: a pause is never cut without bringing the camera back.
  void updateConfig(const EventConfig& config);
  // While a guest's session runs (the booth is busy for a guest) the pause
  // waits and starts as the session ends.
  Q_INVOKABLE void triggerPause(qint64 durationMinutes);
  enum class PauseRequest { started, keptForAdminExit, refused };
  // A pause the operator asks for from the admin panel, where no pause may
  // start: it is kept and starts as the panel closes, so the request is not
  // lost. Outside the panel it starts at once. A later request replaces a kept one.
  PauseRequest requestPause(qint64 durationMinutes);
  // Brings the camera back, then clears the pause and re-arms the next one.
  // Runs whether or not a pause runs, but never twice at once.
  Q_INVOKABLE void endPause();

  static constexpr std::chrono::milliseconds scheduleCheckInterval{30'000};

 signals:
  void isPausedChanged();
  void remainingPauseSecondsChanged();
  void isAdminModeChanged();

 private:
  bool usesPowerPath() const;
  bool sameSchedule(const EventConfig& config) const;
  void restartWorkCycle();
  void checkScheduledPauses();
  void countDown();
  void setIsPaused(bool paused);
  void setRemainingPauseSeconds(qint64 seconds);
  void cancelTimers();

  Collaborators c_;
  bool isPaused_ = false;
  bool isWaking_ = false;
  qint64 remainingPauseSeconds_ = 0;
  bool isAdminMode_ = false;
  std::optional<qint64> keptPauseMinutes_;
  std::optional<EventConfig> config_;
  // The local day on which each scheduled slot last started a pause.
  QHash<QUuid, QDate> slotFiredOn_;
  Scheduler::TaskId workTimer_ = 0;
  Scheduler::TaskId pauseTimer_ = 0;
  Scheduler::TaskId clockTimer_ = 0;
};

}  // namespace lumora
