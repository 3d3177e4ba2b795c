#pragma once

#include "core/Scheduler.h"

namespace lumora {

// A result's idle countdown starts from the first frame its screen has drawn,
// not from the switch to the result step: a loaded machine draws a new screen
// seconds after the switch, and the guest is owed the whole time on screen.
// A screen that never draws (no window, a stalled driver) must still not hold
// a result up for ever: after this long the countdown starts without it.
inline constexpr Scheduler::Duration firstFrameWait{30000};

}  // namespace lumora
