#pragma once

#include "core/Scheduler.h"

#include <chrono>
#include <functional>

namespace lumora {

// Keeps a result on screen while its QR popup tells the guest that the file
// is being sent: a guest waiting for the code gets it. The hold ends when the
// popup no longer shows the sending (the code came, the network went, the
// upload was refused, the popup closed) or after `longestWait`, once per
// result: then the result's idle countdown runs as before.
class SendingHold {
 public:
  static constexpr std::chrono::seconds longestWait{60};

  // `changed` runs whenever holds() turns.
  SendingHold(Scheduler& scheduler, std::function<void()> changed);
  ~SendingHold();
  SendingHold(const SendingHold&) = delete;
  SendingHold& operator=(const SendingHold&) = delete;

  // Whether the open popup shows the file being sent, told whenever the popup
  // or the upload moves.
  void follow(bool popupShowsSending);
  // The result left or a new one came: no hold, told to nobody, and the next
  // wait is counted afresh.
  void reset();
  bool holds() const { return waitEnd_ != 0; }

 private:
  void release();

  Scheduler& scheduler_;
  std::function<void()> changed_;
  Scheduler::TaskId waitEnd_ = 0;
  bool spent_ = false;
};

}  // namespace lumora
