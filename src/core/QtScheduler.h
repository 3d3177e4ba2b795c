#pragma once

#include "core/Scheduler.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>

class QTimer;

namespace lumora {

// Scheduler over QTimer; lives on the thread that created it (the main thread).
class QtScheduler final : public QObject, public Scheduler {
 public:
  QtScheduler();
  ~QtScheduler() override;

  TaskId after(Duration delay, std::function<void()> task) override;
  TaskId every(Duration interval, std::function<void()> task) override;
  void cancel(TaskId id) override;
  Duration elapsed() const override;

 private:
  TaskId start(Duration delay, bool repeating, std::function<void()> task);

  QHash<TaskId, QTimer*> timers_;
  TaskId nextId_ = 1;
  QElapsedTimer clock_;
};

}  // namespace lumora
