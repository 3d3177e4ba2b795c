#pragma once

#include "core/Scheduler.h"

#include <map>

namespace lumora::test {

// A scheduler in virtual time: nothing runs until the test advances the clock,
// then every task due by the new time runs in time order (ties in the order
// they were scheduled), each seeing elapsed() at its own due time.
class VirtualScheduler final : public Scheduler {
 public:
  TaskId after(Duration delay, std::function<void()> task) override;
  TaskId every(Duration interval, std::function<void()> task) override;
  void cancel(TaskId id) override;
  Duration elapsed() const override { return now_; }

  void advance(Duration span);
  std::size_t pendingCount() const { return tasks_.size(); }

 private:
  struct Task {
    Duration due;
    Duration interval;  // zero for a one-shot task
    std::function<void()> run;
  };

  TaskId add(Duration delay, Duration interval, std::function<void()> task);

  std::map<TaskId, Task> tasks_;
  TaskId nextId_ = 1;
  Duration now_{0};
};

}  // namespace lumora::test
