#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

namespace lumora {

// The one way code schedules delayed steps, repeating timers and time-outs on
// the main thread. The app runs QtScheduler; tests drive a virtual one, so a
// long time-out is checked in microseconds. A delayed step re-checks the state
// it belongs to before acting: cancelling is for tidiness, not for safety.
class Scheduler {
 public:
  using Duration = std::chrono::milliseconds;
  using TaskId = quint64;

  virtual ~Scheduler() = default;

  // Runs `task` once after `delay`.
  virtual TaskId after(Duration delay, std::function<void()> task) = 0;
  // Runs `task` every `interval`, first after one interval, until cancelled.
  virtual TaskId every(Duration interval, std::function<void()> task) = 0;
  // Cancelling an id that already ran or was cancelled does nothing.
  virtual void cancel(TaskId id) = 0;
  // Monotonic time since the scheduler started.
  virtual Duration elapsed() const = 0;

  static Scheduler& shared();
};

}  // namespace lumora
