#pragma once

#include "core/Scheduler.h"

#include <functional>

namespace lumora {

// The idle countdown of an animation's result screen: the seconds left, a
// bar that empties over the whole time, a warning with 5 s left, then the
// expiry. While `held` says so (a publication runs) a restart shows the bar
// full and counts nothing.
class ResultIdleCountdown {
 public:
  struct Hooks {
    std::function<void()> changed;
    std::function<void()> expired;
    std::function<bool()> held;
  };

  static constexpr int warningSeconds = 5;

  ResultIdleCountdown(Scheduler& scheduler, int seconds, Hooks hooks);
  ~ResultIdleCountdown();
  ResultIdleCountdown(const ResultIdleCountdown&) = delete;
  ResultIdleCountdown& operator=(const ResultIdleCountdown&) = delete;

  // The result switched in: full time shown, counted from its screen's
  // first frame (screenDrawn), or from `firstFrameWait` on without one.
  void awaitScreen();
  // Restarts a countdown that waits or runs; a held or stopped one stays so.
  void screenDrawn();
  void restart();
  void cancel();
  void dismissWarning() { setWarning(false); }

  int remaining() const { return remaining_; }
  double progress() const { return progress_; }
  bool warning() const { return warning_; }

 private:
  void tick();
  void setRemaining(int value);
  void setProgress(double value);
  void setWarning(bool value);

  Scheduler& scheduler_;
  const int seconds_;
  Hooks hooks_;
  int remaining_;
  double progress_ = 1.0;
  bool warning_ = false;
  // The ticks, or their start while the screen has not drawn yet.
  Scheduler::TaskId ticks_ = 0;
  Scheduler::TaskId barStart_ = 0;
};

}  // namespace lumora
