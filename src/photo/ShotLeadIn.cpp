/*
 * Times the steps before each shot. start() or prepareNextShot() schedules zoomAndCount(), which
 * starts a repeating tick that counts down and ends in the reachedZero hook. Delayed steps and
 * ticks alike pass through the guard of the owner's step generations, and the published fields
 * change through set(), which calls the changed hook only when a value differs.
 */
#include "photo/ShotLeadIn.h"

#include <algorithm>
#include <climits>

namespace lumora {

ShotLeadIn::ShotLeadIn(Scheduler& scheduler, const StepGenerations& steps, int totalShots, Hooks hooks)
    : scheduler_(scheduler), steps_(steps), hooks_(std::move(hooks)), totalShots_(totalShots) {}

ShotLeadIn::~ShotLeadIn() {
  scheduler_.cancel(timer_);
}

template <class T>
void ShotLeadIn::set(T& field, const T& value) {
  if (field == value) return;
  field = value;
  hooks_.changed();
}

void ShotLeadIn::later(Duration delay, std::function<void()> task) {
  scheduler_.after(delay, steps_.guard<>(std::move(task)));
}

void ShotLeadIn::start(int totalShots) {
  set(totalShots_, totalShots);
  set(currentShotIndex_, 1);
  clear();
  later(liveCameraDelay, [this] { set(showLiveCameraInSlot_, true); });
  later(firstZoomDelay, [this] { zoomAndCount(); });
}

void ShotLeadIn::prepareNextShot() {
  set(currentShotIndex_, currentShotIndex_ + 1);
  set(showLiveCameraInSlot_, true);
  later(nextZoomDelay, [this] { zoomAndCount(); });
}

void ShotLeadIn::leaveSlot() {
  set(isZoomedIntoSlot_, false);
  set(showLiveCameraInSlot_, false);
}

// Only the repeating tick ends here; steps queued by later() are dropped when the owner advances
// its step generations.
void ShotLeadIn::stop() {
  scheduler_.cancel(timer_);
  timer_ = 0;
  counting_.reset();
}

void ShotLeadIn::reset() {
  stop();
  set(currentShotIndex_, 1);
  clear();
}

// A run dropped mid-countdown leaves its number and blink behind, their
// next steps gone with it: a new lead-in must not open on them.
void ShotLeadIn::clear() {
  set(countdownValue_, 0);
  set(borderBlink_, false);
  leaveSlot();
}

void ShotLeadIn::zoomAndCount() {
  if (!hooks_.capturing()) return;
  set(isZoomedIntoSlot_, true);
  runCountdown();
}

void ShotLeadIn::runCountdown() {
  const qint64 start = currentShotIndex_ == 1 ? hooks_.firstCountdown() : hooks_.nextCountdown();
  set(countdownValue_, int(std::clamp<qint64>(start, INT_MIN, INT_MAX)));
  triggerBorderBlink();
  // A ticker left from an earlier countdown would otherwise count the same number down alongside
  // the new one.
  scheduler_.cancel(timer_);
  counting_.emplace();
  timer_ = scheduler_.every(tickInterval, steps_.guard<>([this] { countdownTick(); }));
}

void ShotLeadIn::countdownTick() {
  // From 3, the ticks show 2, then 1, and the third reaches zero; a start of 1 or less ends on the
  // first tick. Timer and busy hold are given up before the hook runs.
  if (countdownValue_ < 2) {
    set(countdownValue_, 0);
    scheduler_.cancel(timer_);
    timer_ = 0;
    counting_.reset();
    hooks_.reachedZero();
    return;
  }
  set(countdownValue_, countdownValue_ - 1);
  triggerBorderBlink();
}

void ShotLeadIn::triggerBorderBlink() {
  set(borderBlink_, true);
  later(blinkLength, [this] { set(borderBlink_, false); });
}

}  // namespace lumora
