/*
 * Runs tasks on a clock that moves only in advance(), inside the caller's own call; after() and
 * every() just queue them, a zero interval marking a one-shot.
 */
#include "support/VirtualScheduler.h"

namespace lumora::test {

Scheduler::TaskId VirtualScheduler::after(Duration delay, std::function<void()> task) {
  return add(delay, Duration(0), std::move(task));
}

Scheduler::TaskId VirtualScheduler::every(Duration interval, std::function<void()> task) {
  // At least one tick, since a zero interval would run once and be erased.
  return add(interval, std::max(interval, Duration(1)), std::move(task));
}

Scheduler::TaskId VirtualScheduler::add(Duration delay, Duration interval, std::function<void()> task) {
  const TaskId id = nextId_++;
  tasks_.emplace(id, Task{now_ + std::max(delay, Duration(0)), interval, std::move(task)});
  return id;
}

void VirtualScheduler::cancel(TaskId id) {
  tasks_.erase(id);
}

void VirtualScheduler::advance(Duration span) {
  const Duration end = now_ + span;
  for (;;) {
    // Earliest due task; the lowest id wins a tie, so equal times keep scheduling order.
    auto next = tasks_.end();
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it)
      if (it->second.due <= end && (next == tasks_.end() || it->second.due < next->second.due)) next = it;
    if (next == tasks_.end()) break;
    now_ = next->second.due;
    // Copied, and the entry moved on or erased before the call, because the task may cancel
    // itself.
    std::function<void()> run = next->second.run;
    // Every 10 ticks from 0, advance(25) runs at 10 and 20, leaving 30 due.
    if (next->second.interval > Duration(0))
      next->second.due += next->second.interval;
    else
      tasks_.erase(next);
    run();
  }
  now_ = end;
}

}  // namespace lumora::test
