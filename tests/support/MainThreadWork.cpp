/*
 * Counts events through one application-wide filter that the first live object installs and the
 * last one removes. Each object notes the count at its start, so overlapping ones measure their
 * own spans: from 7 to 9 means work ran.
 */
#include "support/MainThreadWork.h"

#include <QCoreApplication>
#include <QEvent>

namespace lumora::test {

namespace {

class WorkCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Timer && event->type() != QEvent::UpdateRequest) ++count;
    // False lets the event go on to its receiver.
    return false;
  }
  int count = 0;
  int users = 0;
};

WorkCounter* counter = nullptr;

}  // namespace

MainThreadWork::MainThreadWork() {
  if (!counter) {
    counter = new WorkCounter;
    QCoreApplication::instance()->installEventFilter(counter);
  }
  ++counter->users;
  before_ = counter->count;
}

MainThreadWork::~MainThreadWork() {
  if (--counter->users > 0) return;
  QCoreApplication::instance()->removeEventFilter(counter);
  delete counter;
  counter = nullptr;
}

bool MainThreadWork::ran() const {
  return counter->count != before_;
}

}  // namespace lumora::test
