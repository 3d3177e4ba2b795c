#pragma once

namespace lumora::test {

// While a hold lives, the open Qt Quick windows draw no frames: a rig that
// steps virtual time in 10 ms steps still lets queued calls, timers and input
// run, but drawing a 1920 × 1080 window in software at every step costs far
// more than the work under test. Each window that asked for a frame meanwhile
// draws once when the outermost hold ends, so what a test taps next is laid
// out as the guest would see it; real waits between holds draw as usual.
class HeldFrames {
 public:
  HeldFrames();
  ~HeldFrames();
  HeldFrames(const HeldFrames&) = delete;
  HeldFrames& operator=(const HeldFrames&) = delete;
};

}  // namespace lumora::test
