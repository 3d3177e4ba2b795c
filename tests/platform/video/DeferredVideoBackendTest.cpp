#include "platform/video/DeferredVideoBackend.h"

#include "platform/video/SyntheticVideoBackend.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <chrono>

namespace lumora::video {
namespace {

using namespace std::chrono_literals;

const VideoDevice kCamera{QStringLiteral("cam-1"), QStringLiteral("Webcam")};

std::unique_ptr<VideoBackend> standIn(test::VirtualScheduler& scheduler) {
  return std::make_unique<SyntheticVideoBackend>(scheduler);
}

// Asking whether it runs, records or holds a camera, or stopping it, makes
// nothing: the cameras are looked for at the first call that needs one.
TEST(DeferredVideoBackendTest, LooksForCamerasAtTheFirstCallThatNeedsOne) {
  test::VirtualScheduler scheduler;
  int looks = 0;
  DeferredVideoBackend backend(
      [&]() -> std::unique_ptr<VideoBackend> {
        ++looks;
        return std::make_unique<SyntheticVideoBackend>(scheduler, QList<VideoDevice>{kCamera});
      },
      standIn(scheduler));
  EXPECT_FALSE(backend.isRunning());
  EXPECT_FALSE(backend.isRecording());
  EXPECT_TRUE(backend.attachedDeviceID().isEmpty());
  backend.stopRunning();
  backend.stopRecording();
  backend.detach();
  EXPECT_EQ(looks, 0);

  ASSERT_EQ(backend.discoverDevices().size(), 1);
  ASSERT_TRUE(backend.attach(kCamera.uniqueID));
  EXPECT_EQ(backend.attachedDeviceID(), kCamera.uniqueID);
  EXPECT_EQ(looks, 1);
}

// The backend found, or the stand-in when there is no camera, answers; its
// events reach whoever listens at the time, and no one once the listener
// has gone.
TEST(DeferredVideoBackendTest, TheChosenBackendAnswersAndItsEventsReachTheListener) {
  for (const bool cameras : {true, false}) {
    SCOPED_TRACE(cameras ? "cameras" : "no camera");
    test::VirtualScheduler scheduler;
    DeferredVideoBackend backend(
        [&]() -> std::unique_ptr<VideoBackend> {
          if (!cameras) return nullptr;
          return std::make_unique<SyntheticVideoBackend>(scheduler, QList<VideoDevice>{kCamera});
        },
        standIn(scheduler));
    int starts = 0;
    int frames = 0;
    VideoBackend::Events events;
    events.sessionStarted = [&] { ++starts; };
    events.frame = [&](const QImage&) { ++frames; };
    backend.setEvents(events);

    const QString id = backend.discoverDevices().value(0).uniqueID;
    EXPECT_EQ(id, cameras ? kCamera.uniqueID : SyntheticVideoBackend::testPatternDevice().uniqueID);
    ASSERT_TRUE(backend.attach(id));
    backend.startRunning();
    EXPECT_TRUE(backend.isRunning());
    scheduler.advance(500ms);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(frames, 0);

    backend.setEvents({});
    const int seen = frames;
    scheduler.advance(500ms);
    EXPECT_EQ(frames, seen);
  }
}

}  // namespace
}  // namespace lumora::video
