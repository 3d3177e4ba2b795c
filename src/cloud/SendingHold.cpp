/*
 * Runs one timed wait whose task id doubles as the state: non-zero while the result is held, and
 * zeroed before changed_ runs, so that the callback already reads the new state.
 */
#include "cloud/SendingHold.h"

namespace lumora {

SendingHold::SendingHold(Scheduler& scheduler, std::function<void()> changed)
    : scheduler_(scheduler), changed_(std::move(changed)) {}

SendingHold::~SendingHold() {
  // The scheduled task captures this, so it must not outlive the object.
  scheduler_.cancel(waitEnd_);
}

void SendingHold::follow(bool popupShowsSending) {
  if (!popupShowsSending) return release();
  // A wait under way is not restarted, and one that ran out blocks another until reset().
  if (holds() || spent_) return;
  waitEnd_ = scheduler_.after(longestWait, [this] {
    waitEnd_ = 0;
    spent_ = true;
    changed_();
  });
  changed_();
}

void SendingHold::reset() {
  scheduler_.cancel(waitEnd_);
  waitEnd_ = 0;
  spent_ = false;
}

void SendingHold::release() {
  if (!holds()) return;
  scheduler_.cancel(waitEnd_);
  waitEnd_ = 0;
  changed_();
}

}  // namespace lumora
