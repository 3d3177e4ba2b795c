/*
 * Counts the live holds and emits freed() when the last one goes; moving a hold hands over its
 * share without changing the count.
 */
#include "core/BoothBusy.h"

#include <utility>

namespace lumora {

BoothBusy& BoothBusy::instance() {
  static BoothBusy busy;
  return busy;
}

BoothBusy::Hold::Hold() {
  ++instance().holds_;
}

BoothBusy::Hold::~Hold() {
  release();
}

BoothBusy::Hold::Hold(Hold&& other) noexcept : held_(std::exchange(other.held_, false)) {}

BoothBusy::Hold& BoothBusy::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    release();
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

void BoothBusy::Follower::follow(bool busy) {
  if (!busy)
    hold_.reset();
  else if (!hold_)
    hold_.emplace();
}

void BoothBusy::Hold::release() {
  // A moved-from or already released hold stops here, so each share is subtracted once.
  if (!std::exchange(held_, false)) return;
  BoothBusy& busy = instance();
  if (--busy.holds_ == 0) emit busy.freed();
}

}  // namespace lumora

#include "moc_BoothBusy.cpp"
