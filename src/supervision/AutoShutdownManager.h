#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "settings/AppSettings.h"

#include <functional>

namespace lumora {

// The event's scheduled shutdown: every 30 s it compares the local hour and
// minute with the event's shutdown time, and when they match it switches the
// camera off, then the computer 5 s later.
class AutoShutdownManager {
 public:
  struct Collaborators {
    Scheduler& scheduler;
    Clock& clock;
    std::function<void()> cameraPowerOff;
    std::function<void()> shutDownComputer;
  };

  explicit AutoShutdownManager(Collaborators collaborators);
  ~AutoShutdownManager();
  AutoShutdownManager(const AutoShutdownManager&) = delete;
  AutoShutdownManager& operator=(const AutoShutdownManager&) = delete;

  static AutoShutdownManager& shared();

  // Replaces the previous timer; the settings are read at each tick.
  void startMonitoring(const AppSettings& settings);

  static constexpr Scheduler::Duration checkInterval{30'000};
  static constexpr Scheduler::Duration computerDelay{5'000};

 private:
  void check(const AppSettings& settings);

  Collaborators c_;
  Scheduler::TaskId timer_ = 0;
  // Two ticks fall in the shutdown minute: the second must not start it again.
  bool shuttingDown_ = false;
};

}  // namespace lumora
