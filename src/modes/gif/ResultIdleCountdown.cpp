/*
 * Drives a result screen's idle time from two scheduler tasks: one-second ticks that lower the
 * remaining count, and a short delay after which the bar starts to empty. The setters fire the
 * changed hook on a real change, so repeated resets stay silent. ticks_ first holds the wait for
 * the first frame and later the ticks, and non-zero means a countdown is waiting or running.
 */
#include "modes/gif/ResultIdleCountdown.h"

#include "core/FirstFrameWait.h"

namespace lumora {

using namespace std::chrono_literals;

ResultIdleCountdown::ResultIdleCountdown(Scheduler& scheduler, int seconds, Hooks hooks)
    : scheduler_(scheduler), seconds_(seconds), hooks_(std::move(hooks)), remaining_(seconds) {}

ResultIdleCountdown::~ResultIdleCountdown() {
  scheduler_.cancel(ticks_);
  scheduler_.cancel(barStart_);
}

void ResultIdleCountdown::awaitScreen() {
  cancel();
  setWarning(false);
  setProgress(1.0);
  setRemaining(seconds_);
  ticks_ = scheduler_.after(firstFrameWait, [this] { restart(); });
}

void ResultIdleCountdown::screenDrawn() {
  // After cancel or a held restart ticks_ is zero, so a late frame cannot revive the countdown.
  if (ticks_ != 0) restart();
}

void ResultIdleCountdown::restart() {
  cancel();
  setWarning(false);
  setProgress(1.0);
  if (hooks_.held()) return;
  setRemaining(seconds_);
  // The bar is drawn full first, then empties over the whole time.
  barStart_ = scheduler_.after(100ms, [this] {
    barStart_ = 0;
    if (!hooks_.held()) setProgress(0.0);
  });
  ticks_ = scheduler_.every(1s, [this] { tick(); });
}

void ResultIdleCountdown::cancel() {
  scheduler_.cancel(ticks_);
  scheduler_.cancel(barStart_);
  ticks_ = barStart_ = 0;
}

void ResultIdleCountdown::tick() {
  setRemaining(remaining_ - 1);
  if (remaining_ == warningSeconds) setWarning(true);
  if (remaining_ > 0) return;
  // Stopped before the hook runs, so expiry is reported once per countdown. From 10 seconds, the
  // fifth tick raises the warning and the tenth expires.
  cancel();
  hooks_.expired();
}

void ResultIdleCountdown::setRemaining(int value) {
  if (remaining_ == value) return;
  remaining_ = value;
  hooks_.changed();
}

void ResultIdleCountdown::setProgress(double value) {
  if (progress_ == value) return;
  progress_ = value;
  hooks_.changed();
}

void ResultIdleCountdown::setWarning(bool value) {
  if (warning_ == value) return;
  warning_ = value;
  hooks_.changed();
}

}  // namespace lumora
