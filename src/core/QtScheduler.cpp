/*
 * Runs delayed and repeating tasks on Qt timers, each found by its id in one table. Both after and
 * every go through start, and cancel takes the timer out of the table.
 */
#include "core/QtScheduler.h"

#include <QTimer>

namespace lumora {

Scheduler& Scheduler::shared() {
  static QtScheduler scheduler;
  return scheduler;
}

QtScheduler::QtScheduler() {
  clock_.start();
}

QtScheduler::~QtScheduler() {
  qDeleteAll(timers_);
}

Scheduler::TaskId QtScheduler::after(Duration delay, std::function<void()> task) {
  return start(delay, false, std::move(task));
}

Scheduler::TaskId QtScheduler::every(Duration interval, std::function<void()> task) {
  return start(interval, true, std::move(task));
}

Scheduler::TaskId QtScheduler::start(Duration delay, bool repeating, std::function<void()> task) {
  const TaskId id = nextId_++;
  auto* timer = new QTimer(this);
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(!repeating);
  timer->setInterval(delay);
  connect(timer, &QTimer::timeout, this, [this, id, repeating, task = std::move(task)] {
    // A one-shot leaves the table before its task runs, so the task sees its own id as already
    // finished.
    if (!repeating) cancel(id);
    task();
  });
  timers_.insert(id, timer);
  timer->start();
  return id;
}

void QtScheduler::cancel(TaskId id) {
  if (QTimer* timer = timers_.take(id)) {
    timer->stop();
    // A task may cancel its own timer: deleting it at once would destroy the closure still
    // running.
    timer->deleteLater();
  }
}

Scheduler::Duration QtScheduler::elapsed() const {
  return Duration(clock_.elapsed());
}

}  // namespace lumora
