/*
 * Runs the camera controller deterministically on a simulated body. Work alternates between the
 * controller's camera queue and the main thread, and settling drains both, while virtual time
 * moves only when a test runs it. The controller is built on the current body, so it must be
 * destroyed before that body is audited or replaced.
 */
#include "CanonTestRig.h"

#include "devices/canon/CameraNotifications.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace lumora::test {

using namespace std::chrono_literals;

void CanonTestRig::start() {
  manager = std::make_unique<CanonCameraManager>(
      CanonCameraManager::Collaborators{*body, scheduler, notifications, alerts, webcam, [this] { return event; },
                                        [this](Duration wait) {
                                          // The wait is reported from the controller's side while
                                          // a test may read the list from its own thread, hence
                                          // the lock.
                                          std::lock_guard lock(pauseMutex_);
                                          pauses_.push_back(wait);
                                        }});
  settle();
}

void CanonTestRig::settle() {
  // Each round drains the queue, then runs what it handed back to the main
  // thread; a hand-back may queue more camera work, hence a few rounds.
  for (int round = 0; round < 6; ++round) {
    if (manager) manager->cameraQueue().sync([] {});
    QCoreApplication::processEvents();
  }
}

void CanonTestRig::run(Duration span) {
  for (Duration done{0}; done < span; done += 10ms) {
    // The last step is cut to what remains: 25 ms runs as 10, 10 and 5.
    scheduler.advance(std::min<Duration>(10ms, span - done));
    settle();
  }
}

std::vector<CanonTestRig::Duration> CanonTestRig::pauses() const {
  std::lock_guard lock(pauseMutex_);
  return pauses_;
}

void CanonTestRig::observeFrames() {
  notifications.addObserver(CameraNotification::canonEvfFrame, &observer, [this](const QVariantMap& payload) {
    frames << payload.value(CameraNotification::imageKey).value<QImage>();
  });
}

void CanonTestRig::TearDown() {
  manager.reset();
  QCoreApplication::processEvents();
  EXPECT_THAT(body->audit(), ::testing::IsEmpty());
}

// Scheduler time, recorded pauses, received frames and the event carry over; the caller must call
// start() again.
void CanonTestRig::freshRig() {
  TearDown();
  log.clear();
  alerts = RecordingAlerts();
  body = std::make_unique<canon::SimulatedCanonSdk>();
}

}  // namespace lumora::test
