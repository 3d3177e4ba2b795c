// The idle guard and whole video sessions, in virtual time: the countdown,
// the take, its processing and the result are the booth at work for the
// guest, not an idle booth.
#include "home/InactivityManager.h"

#include "modes/video/VideoRig.h"
#include "support/IdleWatch.h"

#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

TEST(IdleDuringASessionTest, AThirtySecondVideoMessageNeverPutsTheCameraToSleep) {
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

  // The take ended with no clip: the error step is no session, and the full
  // delay runs from the take's end.
  rig.settle();
  rig.scheduler.advance(9s);
  EXPECT_TRUE(sleeps.empty());
  rig.scheduler.advance(1s);
  EXPECT_EQ(sleeps.size(), 1u);
}

// From "Enregistrer" to the result's 30 s and home: the camera stays awake,
// and the screensaver comes one delay after home shows.
TEST(IdleDuringASessionTest, AVideoMessageAndItsResultKeepTheCameraAwakeUntilHome) {
  test::VideoRig rig;
  rig.configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  test::IdleWatch idle(rig.scheduler, [&] { return rig.settings.activeEvent().config; });
  auto visit = rig.newVisit(rig.gallery);
  visit->introAppeared();
  visit->startCountdown();
  rig.scheduler.advance(3s + 12s);
  ASSERT_TRUE(QTest::qWaitFor([&] { return visit->currentStep() == VideoViewModel::VideoStep::result; }, 30000))
      << visit->errorMessage().toStdString();
  visit->startResultTimer();
  rig.scheduler.advance(30s);
  ASSERT_EQ(rig.homes, 1);
  idle.expectAwakeUntilHome(rig.scheduler.elapsed(), [&](Scheduler::Duration span) { rig.scheduler.advance(span); });
}

TEST(IdleDuringASessionTest, AGuestbookMessageAndItsThanksKeepTheCameraAwakeUntilHome) {
  test::VideoRig rig;
  test::IdleWatch idle(rig.scheduler, [&] { return rig.settings.activeEvent().config; });
  auto visit = rig.newGuestbookVisit();
  visit->viewAppeared();
  visit->setGuestName(QStringLiteral("LEA"));
  ASSERT_TRUE(visit->commitName());
  visit->prepAppeared();
  // The guest's tap on the start is the last input of the visit.
  idle.manager.resetTimer();
  visit->startCountdown();
  rig.scheduler.advance(3s + 30s);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return visit->currentStep() == VideoGuestbookViewModel::VideoGuestbookStep::result; }, 30000))
      << visit->errorMessage().toStdString();
  rig.scheduler.advance(8s);
  ASSERT_EQ(rig.homes, 1);
  idle.expectAwakeUntilHome(rig.scheduler.elapsed(), [&](Scheduler::Duration span) { rig.scheduler.advance(span); });
}

}  // namespace
}  // namespace lumora
