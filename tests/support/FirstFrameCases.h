#pragma once

#include "core/FirstFrameWait.h"

#include <QList>

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>

namespace lumora::test {

// When a result screen draws its first frame after the switch to the result:
// at once, seconds later on a loaded machine, never (no window), or after the
// model stopped waiting for it.
struct FirstFrameCase {
  const char* shows;
  std::optional<Scheduler::Duration> firstFrame;  // after the switch; none: never drawn

  // When the idle countdown starts, after the switch.
  Scheduler::Duration countdownStart() const { return firstFrame.value_or(firstFrameWait); }
};

inline const FirstFrameCase firstFrameCases[] = {
    {"a frame at once", Scheduler::Duration(0)},
    {"a slow first frame", std::chrono::seconds(12)},
    {"no frame at all", std::nullopt},
    {"a frame later than the wait", firstFrameWait + std::chrono::seconds(4)},
};

// Moves virtual time on to the case's first frame and draws it there; a
// screen that never draws leaves the time where it was.
inline void drawFirstFrame(const FirstFrameCase& c, const std::function<void(Scheduler::Duration)>& runFor,
                           const std::function<void()>& draw) {
  if (!c.firstFrame) return;
  runFor(*c.firstFrame);
  draw();
}

// A result countdown of 20 s that started at `start`: nothing shows before,
// the warning 15 s on, home 20 s on and not a moment sooner.
inline void expectWarningThenHome(Scheduler::Duration start, const std::function<void(Scheduler::Duration)>& runTo,
                                  const std::function<bool()>& warning, const QList<Scheduler::Duration>& homes) {
  using namespace std::chrono_literals;
  runTo(start + 15s - 10ms);
  EXPECT_FALSE(warning()) << "nothing counts unseen";
  runTo(start + 15s);
  EXPECT_TRUE(warning());
  runTo(start + 20s - 10ms);
  EXPECT_THAT(homes, ::testing::IsEmpty());
  runTo(start + 20s);
  EXPECT_THAT(homes, ::testing::ElementsAre(start + 20s));
}

}  // namespace lumora::test
