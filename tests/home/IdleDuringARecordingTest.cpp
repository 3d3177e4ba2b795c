// The idle guard and a whole video message, in virtual time: the countdown
// and the take are the booth at work, not an idle booth.
#include "home/InactivityManager.h"

#include "modes/video/VideoRig.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(IdleDuringARecordingTest, AThirtySecondVideoMessageNeverPutsTheCameraToSleep) {
  test::VideoRig rig;
  rig.canon.ending = test::ScriptedRecorder::Ending::nothing;
  rig.webcam.ending = test::ScriptedRecorder::Ending::nothing;
  rig.configure([](EventConfig& c) {
    c.firstPhotoCountdown = 3;
    c.videoDuration = 30;
    c.screensaverEnabled = true;
    c.screensaverCanonMirrorDown = true;
  });
  NotificationCenter notifications;
  std::vector<Scheduler::Duration> sleeps;
  notifications.addObserver(QStringLiteral("cameraShouldSleep"), nullptr,
                            [&](const QVariantMap&) { sleeps.push_back(rig.scheduler.elapsed()); });
  InactivityManager idle({rig.scheduler, notifications, [&] { return rig.settings.activeEvent().config; }, [] {
                            return false;
                          }});
  idle.startMonitoring(10);

  auto visit = rig.newVisit(rig.gallery);
  visit->introAppeared();
  ASSERT_EQ(visit->selectedDuration(), 30);
  // The guest's tap on "Enregistrer" is the last input of the visit.
  idle.resetTimer();
  visit->startCountdown();
  const Scheduler::Duration tapped = rig.scheduler.elapsed();
  for (int second = 0; second < 33; ++second) rig.scheduler.advance(1s);
  EXPECT_TRUE(sleeps.empty()) << "asleep after " << (sleeps.front() - tapped).count() << " ms";
  EXPECT_FALSE(idle.isInactive());

  // The take is over: the full delay runs from its end.
  rig.settle();
  rig.scheduler.advance(9s);
  EXPECT_TRUE(sleeps.empty());
  rig.scheduler.advance(1s);
  EXPECT_EQ(sleeps.size(), 1u);
}

}  // namespace
}  // namespace lumora
