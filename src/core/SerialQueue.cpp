/*
 * Runs queued tasks one at a time on a worker thread owned by the queue. async appends under the
 * mutex and wakes the worker; sync wraps its task in async and blocks until it has finished. A
 * thread-local pointer, set when run starts, tells code which queue it is on.
 */
#include "core/SerialQueue.h"

#include <QCoreApplication>

#include <pthread.h>

namespace lumora {

namespace {
thread_local const SerialQueue* runningQueue = nullptr;
}

SerialQueue::SerialQueue(QString label) : label_(std::move(label)) {
  // Started in the body, once the members that run uses are built.
  worker_ = std::thread([this] { run(); });
}

SerialQueue::~SerialQueue() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  worker_.join();
}

void SerialQueue::async(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& task) {
  std::mutex doneMutex;
  std::condition_variable doneSignal;
  bool done = false;
  async([&] {
    task();
    std::lock_guard lock(doneMutex);
    done = true;
    // Signalled with the lock held: the caller cannot return and destroy these locals until the
    // lock is released.
    doneSignal.notify_one();
  });
  std::unique_lock lock(doneMutex);
  doneSignal.wait(lock, [&] { return done; });
}

bool SerialQueue::isCurrent() const {
  return runningQueue == this;
}

QString SerialQueue::currentLabel() {
  return runningQueue ? runningQueue->label_ : QString();
}

void SerialQueue::toMain(std::function<void()> task) {
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(task), Qt::QueuedConnection);
}

void SerialQueue::run() {
  runningQueue = this;
  // Thread names are limited to 15 bytes; keep the most telling end of the label.
  pthread_setname_np(pthread_self(), label_.right(15).toUtf8().constData());
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // The wait ends with no tasks only when stopping_ is set, so queued work is finished first.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Run without the lock, so a task may queue more work here.
    task();
  }
}

}  // namespace lumora
