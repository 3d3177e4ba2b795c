/*
 * Runs the timed sequence before each shot, from live camera to zoom to countdown, on a virtual
 * clock. ShotLeadIn reports back through callbacks: one records a frame at each change, others
 * supply the capturing state and the countdown lengths, and the last takes the shot and prepares
 * the next. Tests advance the scheduler and then compare the recorded frames and the moments zero
 * was reached.
 */
#include "photo/ShotLeadIn.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <vector>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

// What the screen shows at one moment.
struct Frame {
  qint64 ms;
  int shot;
  int countdown;
  bool blink;
  bool zoomed;
  bool live;
  bool operator==(const Frame&) const = default;
};

// GoogleTest finds this by its name and argument type, and uses it to print frames when a
// comparison fails.
void PrintTo(const Frame& f, std::ostream* os) {
  *os << "{" << f.ms << "ms shot " << f.shot << " countdown " << f.countdown << (f.blink ? " blink" : "")
      << (f.zoomed ? " zoomed" : "") << (f.live ? " live" : "") << "}";
}

// A lead-in driven the way a mode drives it: at zero the shot is taken at
// once and the next one is prepared while shots are left.
class ShotLeadInTest : public ::testing::Test {
 protected:
  qint64 now() const { return scheduler.elapsed().count(); }

  Frame shown() const {
    return {now(),
            leadIn.currentShotIndex(),
            leadIn.countdownValue(),
            leadIn.borderBlink(),
            leadIn.isZoomedIntoSlot(),
            leadIn.showLiveCameraInSlot()};
  }

  // The last state seen at each moment a value changed.
  void record() {
    const Frame frame = shown();
    // Changes within one millisecond collapse into the last. At 5200 ms the first countdown ends
    // and the second shot is prepared, yet the test sees one frame.
    if (!frames.empty() && frames.back().ms == frame.ms)
      frames.back() = frame;
    else
      frames.push_back(frame);
  }

  void shotTaken() {
    zeros.push_back(now());
    leadIn.leaveSlot();
    if (leadIn.hasMoreShots()) leadIn.prepareNextShot();
  }

  void cancel() {
    // A cancel takes both halves: a new generation for the steps still scheduled, and a reset for
    // the values on show.
    steps.advance();
    leadIn.reset();
  }

  VirtualScheduler scheduler;
  StepGenerations steps;
  // Applies to the first shot alone; later ones count from the 2 returned by the callback below.
  qint64 firstCountdown = 3;
  bool capturing = true;
  std::vector<Frame> frames;
  std::vector<qint64> zeros;
  // Declared last because it is built from the scheduler and steps, and its callbacks use the
  // other members. It is therefore destroyed before them.
  ShotLeadIn leadIn{scheduler,
                    steps,
                    1,
                    {[this] { record(); }, [this] { return capturing; }, [this] { return firstCountdown; },
                     [] { return qint64(2); }, [this] { shotTaken(); }}};
};

TEST_F(ShotLeadInTest, EachShotShowsTheCameraZoomsAndCountsDownWithABlinkPerNumber) {
  leadIn.start(2);
  scheduler.advance(20s);

  // The camera shows at 500 ms and the zoom comes at 2200. Each number lasts a second and blinks
  // for its first 400 ms, so zero falls at 2200 + 3 x 1000 = 5200. The second shot keeps the
  // camera live and zooms 1200 ms later, at 6400, which puts its zero at 6400 + 2 x 1000 = 8400.
  const std::vector<Frame> expected{
      {0, 1, 0, false, false, false},  {500, 1, 0, false, false, true},   {2200, 1, 3, true, true, true},
      {2600, 1, 3, false, true, true}, {3200, 1, 2, true, true, true},    {3600, 1, 2, false, true, true},
      {4200, 1, 1, true, true, true},  {4600, 1, 1, false, true, true},   {5200, 2, 0, false, false, true},
      {6400, 2, 2, true, true, true},  {6800, 2, 2, false, true, true},   {7400, 2, 1, true, true, true},
      {7800, 2, 1, false, true, true}, {8400, 2, 0, false, false, false},
  };
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(zeros, (std::vector<qint64>{5200, 8400})) << "zero is reached once per shot";
  EXPECT_EQ(leadIn.totalShots(), 2);
  EXPECT_FALSE(leadIn.hasMoreShots());
  EXPECT_EQ(scheduler.pendingCount(), 0u) << "no timer outlives the last shot";
}

TEST_F(ShotLeadInTest, TheCountdownOpensOnItsNumberClampedAndOneOrLessLastsOneSecond) {
  struct Case {
    const char* name;
    qint64 first;
    int shown;
  };
  const Case cases[] = {
      {"zero", 0, 0}, {"one", 1, 1}, {"negative", -3, -3}, {"beyond an int", qint64(1) << 40, INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one lead-in, so the previous countdown has to be dropped. The virtual clock
    // runs on, which is why times are measured from start.
    cancel();
    frames.clear();
    zeros.clear();
    firstCountdown = c.first;
    const qint64 start = now();
    leadIn.start(1);
    scheduler.advance(2200ms);
    EXPECT_EQ(leadIn.countdownValue(), c.shown);
    // The clamped countdown is far too long to run out here; its opening number is all that is
    // checked.
    if (c.first > 1) continue;
    scheduler.advance(1s);
    EXPECT_EQ(zeros, std::vector<qint64>{start + 3200});
    EXPECT_EQ(leadIn.countdownValue(), 0);
  }
}

TEST_F(ShotLeadInTest, ACancelDropsEveryPendingStepAndClearsTheScreen) {
  struct Case {
    const char* name;
    std::chrono::milliseconds at;
  };
  // Measured on the timeline of the first test: 300 precedes the camera at 500, 1000 the zoom at
  // 2200, 3300 lies in the blink from 3200 to 3600, and 5500 falls between the first shot and the
  // zoom at 6400.
  const Case cases[] = {{"before the camera shows", 300ms},
                        {"before the zoom", 1s},
                        {"during a blink", 3300ms},
                        {"before the next shot's zoom", 5500ms}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cancel();
    leadIn.start(2);
    scheduler.advance(c.at);
    cancel();
    // Emptied after the cancel, so that changes made by the cancel itself do not count.
    frames.clear();
    zeros.clear();
    scheduler.advance(20s);
    EXPECT_TRUE(frames.empty()) << "nothing changes after the cancel";
    EXPECT_TRUE(zeros.empty());
    EXPECT_EQ(shown(), (Frame{now(), 1, 0, false, false, false}));
  }
}

TEST_F(ShotLeadInTest, AnOwnerNoLongerCapturingGetsNoZoomNorCountdown) {
  leadIn.start(1);
  scheduler.advance(1s);
  // The camera is already live at this point, but the zoom due at 2200 ms has yet to ask whether
  // the owner is still capturing.
  capturing = false;
  scheduler.advance(20s);
  EXPECT_FALSE(leadIn.isZoomedIntoSlot());
  EXPECT_EQ(leadIn.countdownValue(), 0);
  EXPECT_TRUE(zeros.empty());
}

}  // namespace
}  // namespace lumora::test
