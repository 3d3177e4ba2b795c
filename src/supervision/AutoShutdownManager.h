#pragma once

#include "core/Clock.h"
#include "core/Scheduler.h"
#include "platform/power/PowerControl.h"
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
    std::function<void()> cameraPowerOff;  // through the hardware controller
    power::PowerControl& computer;
  };

  explicit AutoShutdownManager(Collaborators collaborators);
  ~AutoShutdownManager();
  AutoShutdownManager(const AutoShutdownManager&) = delete;
  AutoShutdownManager& operator=(const AutoShutdownManager&) = delete;

  static AutoShutdownManager& shared();

  // Replaces the previous timer with one whose first check comes a full
  // interval from now; the settings are read at each check. This also re-arms
  // the check after a shutdown that did not happen.
  void startMonitoring(const AppSettings& settings);
  // Camera off now, computer off 5 s later, whatever the schedule says; ends
  // the checks until the next startMonitoring().
  void executeShutdown();

  static constexpr Scheduler::Duration checkInterval{30'000};
  static constexpr Scheduler::Duration computerDelay{5'000};

 private:
  void check(const AppSettings& settings);
  void shutDownComputer();

  Collaborators c_;
  Scheduler::TaskId timer_ = 0;
  Scheduler::TaskId computerOff_ = 0;
};

}  // namespace lumora
