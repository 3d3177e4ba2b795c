#pragma once

#include "core/BoothBusy.h"
#include "core/Scheduler.h"
#include "core/StepGenerations.h"

#include <functional>
#include <optional>

namespace lumora {

// What leads up to every shot of a capture sequence, the same in each mode:
// the live camera appears in the template's slot, the view zooms into it,
// the countdown runs with a border blink on every number, and at zero the
// mode takes over (a flash and a still, or the start of a clip).
//
// Its delayed steps belong to the owner's current run of `StepGenerations`:
// when the owner advances it (a cancel, an error, a screen left), every step
// still pending here is dropped with the owner's own.
class ShotLeadIn {
 public:
  using Duration = Scheduler::Duration;

  struct Hooks {
    // Any published value here changed.
    std::function<void()> changed;
    // The owner still captures: a zoom timed earlier may go ahead.
    std::function<bool()> capturing;
    // The countdown's first number for the first shot and for the others.
    std::function<qint64()> firstCountdown;
    std::function<qint64()> nextCountdown;
    // The countdown reached zero: the mode's own capture begins.
    std::function<void()> reachedZero;
  };

  static constexpr Duration liveCameraDelay{500};
  static constexpr Duration firstZoomDelay{2200};
  static constexpr Duration nextZoomDelay{1200};
  static constexpr Duration tickInterval{1000};
  static constexpr Duration blinkLength{400};

  // `totalShots` is what shows before the first sequence starts.
  ShotLeadIn(Scheduler& scheduler, const StepGenerations& steps, int totalShots, Hooks hooks);
  ~ShotLeadIn();
  ShotLeadIn(const ShotLeadIn&) = delete;
  ShotLeadIn& operator=(const ShotLeadIn&) = delete;

  // The first of `totalShots`: the slot shows the camera half a second
  // later, the zoom and countdown follow.
  void start(int totalShots);
  // The following shot: the camera is in its slot at once, the zoom and
  // countdown follow sooner.
  void prepareNextShot();
  // The shot is in: the view leaves the slot.
  void leaveSlot();
  // Stops the countdown.
  void stop();
  // Stops, back at the first shot, and nothing of this lead-in stays on screen.
  void reset();

  int currentShotIndex() const { return currentShotIndex_; }
  int totalShots() const { return totalShots_; }
  bool hasMoreShots() const { return currentShotIndex_ < totalShots_; }
  int countdownValue() const { return countdownValue_; }
  bool borderBlink() const { return borderBlink_; }
  bool isZoomedIntoSlot() const { return isZoomedIntoSlot_; }
  bool showLiveCameraInSlot() const { return showLiveCameraInSlot_; }

 private:
  template <class T>
  void set(T& field, const T& value);
  void later(Duration delay, std::function<void()> task);
  void clear();
  void zoomAndCount();
  void runCountdown();
  void countdownTick();
  void triggerBorderBlink();

  Scheduler& scheduler_;
  const StepGenerations& steps_;
  Hooks hooks_;
  int currentShotIndex_ = 1;
  int totalShots_;
  int countdownValue_ = 0;
  bool borderBlink_ = false;
  bool isZoomedIntoSlot_ = false;
  bool showLiveCameraInSlot_ = false;
  Scheduler::TaskId timer_ = 0;
  // A running countdown keeps the booth from going idle.
  std::optional<BoothBusy::Hold> counting_;
};

}  // namespace lumora
