/*
 * Blocks a thread until the first answer or expiry; the done flag also covers an end that comes
 * before the wait starts.
 */
#include "devices/webcam/BoundedWait.h"

namespace lumora {

bool BoundedWait::wait() {
  std::unique_lock lock(mutex_);
  ended_.wait(lock, [this] { return done_; });
  return answered_;
}

void BoundedWait::end(bool answered) {
  {
    std::lock_guard lock(mutex_);
    if (done_) return;
    done_ = true;
    answered_ = answered;
  }
  ended_.notify_all();
}

}  // namespace lumora
