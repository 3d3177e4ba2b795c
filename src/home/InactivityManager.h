#pragma once

#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "home/WakingGesture.h"
#include "settings/EventConfig.h"

#include <QObject>

#include <functional>

namespace lumora {

// Decides when the booth is idle: no left-button press, mouse move, key press
// or touch reached the application for `timeout` seconds. When the active
// event has both the screensaver and the Canon mirror-down option on, it also
// closes the camera's mirror while idle and opens it at the first activity.
// A capture, a countdown or a recording under way counts as activity, so the
// mirror never drops in the middle of a shot or a clip.
class InactivityManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isInactive READ isInactive NOTIFY isInactiveChanged)
  Q_PROPERTY(double timeout READ timeout NOTIFY timeoutChanged)

 public:
  struct Collaborators {
    Scheduler& scheduler;
    NotificationCenter& notifications;
    // The active event's configuration at the moment it is read.
    std::function<EventConfig()> activeConfig;
    // True while a camera takes a photo or records a clip: the booth is not idle then.
    std::function<bool()> captureUnderWay;
  };

  explicit InactivityManager(Collaborators collaborators, QObject* parent = nullptr);
  ~InactivityManager() override;

  // The root view's idle detector, reading the settings store's active event.
  static InactivityManager& shared();

  bool isInactive() const { return isInactive_; }
  // The event rests the Canon's mirror while the screensaver shows.
  bool mirrorFollowsIdleness() const;
  double timeout() const { return timeout_; }

  static constexpr int minimumTimeoutSeconds = 10;

  // Takes the idle delay in whole seconds (raised to the minimum, with a log
  // line, when shorter), installs the application-wide input filter once, and
  // restarts the delay.
  Q_INVOKABLE void startMonitoring(int requestedSeconds);
  // Ends the idle state if it is on and restarts the idle delay.
  Q_INVOKABLE void resetTimer();
  // Whether the screensaver covers the screen, as the root view decides. The
  // touch that ends the idle state under it only wakes the booth: it reaches
  // nothing, since the screensaver leaves as it lands.
  void setScreensaverShown(std::function<bool()> shown) { screensaverShown_ = std::move(shown); }

 signals:
  void isInactiveChanged();
  void timeoutChanged();

 protected:
  // Watches the input and passes every event on unchanged, but for the
  // screensaver's waking touch.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void becomeIdle();

  Collaborators c_;
  bool isInactive_ = false;
  double timeout_ = 60;
  bool isMonitoring_ = false;
  Scheduler::TaskId idleDelay_ = 0;
  std::function<bool()> screensaverShown_;
  WakingGesture wakingGesture_;
};

}  // namespace lumora
