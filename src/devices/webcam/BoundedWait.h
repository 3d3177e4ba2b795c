#pragma once

#include <condition_variable>
#include <mutex>

namespace lumora {

// A queue's wait for an answer from a device, ended by the answer or by a
// time-out that the owner's scheduler fires on the main thread: the queue
// blocks, the user interface does not, and tests end the wait in virtual time.
class BoundedWait {
 public:
  // Either call ends the wait; the first one decides.
  void answer() { end(true); }
  void expire() { end(false); }
  // Blocks until the wait has ended; true when it ended by an answer.
  bool wait();

 private:
  void end(bool answered);

  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  bool answered_ = false;
};

}  // namespace lumora
