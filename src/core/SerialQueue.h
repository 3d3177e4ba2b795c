#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace lumora {

// One worker thread that runs its tasks one after another in the order they
// were queued. Destroying the queue runs what is already queued, then joins.
class SerialQueue {
 public:
  explicit SerialQueue(QString label);
  ~SerialQueue();
  SerialQueue(const SerialQueue&) = delete;
  SerialQueue& operator=(const SerialQueue&) = delete;

  const QString& label() const { return label_; }

  void async(std::function<void()> task);
  // Runs `task` on the queue and waits for it; must not be called from the queue itself.
  void sync(const std::function<void()>& task);
  bool isCurrent() const;

  // The label of the queue running the calling code, empty outside any queue.
  static QString currentLabel();

  // Hands `task` to the main thread's event loop.
  static void toMain(std::function<void()> task);

 private:
  void run();

  QString label_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace lumora
