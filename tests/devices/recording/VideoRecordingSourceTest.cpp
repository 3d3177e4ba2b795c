/*
 * Holds the Canon recorder and the webcam controller to one recording contract by running the same
 * typed tests on both. Each harness offers the same calls: source() is the recorder under test,
 * film() feeds pictures, wait() lets time pass and settle() lets queued work finish. A test starts
 * a clip, films, stops, settles and then waits on before it counts completions and probes the file
 * written.
 */
#include "devices/canon/CameraNotifications.h"
#include "devices/canon/CanonEvfRecorder.h"
#include "devices/recording/ClipOutcomes.h"
#include "devices/webcam/LiveViewRig.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;
using media::MediaInfo;
using media::MediaProbe;
using media::MediaStreamInfo;

// The Canon recorder fed with live-view frames posted as the controller does.
class CanonHarness {
 public:
  // The flag is there because the tests build both harnesses the same way. Here frames come from
  // film() alone, so a test without a picture just never calls it.
  explicit CanonHarness(bool /*withPicture*/) {}

  VideoRecordingSource& source() { return recorder; }

  // The empty task waits its turn on the write queue, then the event loop delivers what was posted
  // to this thread. Either can give the other more work, hence several rounds.
  void settle() {
    for (int round = 0; round < 4; ++round) {
      recorder.writeQueue().sync([] {});
      QCoreApplication::processEvents();
    }
  }

  // Live-view frames for `span`, about 15 a second, in virtual time.
  void film(Duration span) {
    QImage frame(960, 640, QImage::Format_RGB32);
    // Frames go out at 0, 66, 132 ms and so on while below the span: 16 for one second, 10 for 600
    // ms.
    for (Duration done{0}; done < span; done += 66ms) {
      frame.fill(QColor(int(done.count() / 4 % 256), 120, 80));
      notifications.post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, frame}});
      // Settling before the clock moves lets the work this frame caused run at the frame's own
      // virtual time.
      settle();
      scheduler.advance(66ms);
    }
    settle();
  }

  // Time passes with no picture at all.
  void wait(Duration span) {
    scheduler.advance(span);
    settle();
  }

  // The recorder is built from the scheduler and the notification center, so both are declared
  // before it and destroyed after it.
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  CanonEvfRecorder recorder{scheduler, notifications};
};

// The webcam controller on the synthetic camera, its preview running, or
// with no camera connected.
class WebcamHarness {
 public:
  // An empty device list stands for no camera connected; the preview is started either way.
  explicit WebcamHarness(bool withPicture)
      : rig(withPicture ? QList{video::SyntheticVideoBackend::testPatternDevice()} : QList<video::VideoDevice>{}) {
    rig.startPreview();
  }

  VideoRecordingSource& source() { return *rig.manager; }
  void settle() { rig.settle(); }
  void film(Duration span) {
    rig.run(span);
    rig.settle();
  }
  void wait(Duration span) { rig.advance(span); }

  LiveViewRig rig;
};

// The base class depends on the template parameter, so the tests must reach its members through
// this->.
template <typename Harness>
class VideoRecordingSourceTest : public ::testing::Test {
 public:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  // Counts the timestamps of the first video stream. A file that can't be probed, has no video or
  // isn't H.264 counts as 0, so the lower bounds in the tests also check the format.
  static int framesIn(const QString& file) {
    const std::optional<MediaInfo> info = MediaProbe::probe(file);
    const MediaStreamInfo* video = info ? info->first(MediaStreamInfo::Kind::video) : nullptr;
    return video && video->codec == "h264" ? int(video->pts.size()) : 0;
  }

  QTemporaryDir dir;
  ClipOutcomes outcomes;
};

using Recorders = ::testing::Types<CanonHarness, WebcamHarness>;
TYPED_TEST_SUITE(VideoRecordingSourceTest, Recorders);

TYPED_TEST(VideoRecordingSourceTest, WritesOneH264ClipInPlaceOfAnyFileAtTheDestination) {
  TypeParam harness(true);
  const QString file = this->path("clip.mp4");
  // The destination already holds bytes that are no video, so the frame count below is reached
  // only if the recorder replaces them.
  QFile old(file);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("an older clip that must not survive");
  old.close();

  harness.source().startRecording(file, this->outcomes.completion());
  harness.film(1s);
  harness.source().stopRecording();
  harness.settle();
  // Time runs on well after the stop, so a second, late completion would be counted too.
  harness.wait(11s);

  ASSERT_EQ(this->outcomes.count(), 1);
  EXPECT_TRUE(this->outcomes.last().onMainThread);
  EXPECT_EQ(this->outcomes.last().file, file);
  EXPECT_EQ(this->outcomes.last().error, std::nullopt);
  EXPECT_GE(this->framesIn(file), 10);
}

TYPED_TEST(VideoRecordingSourceTest, ASecondStartFirstEndsTheRunningClip) {
  TypeParam harness(true);
  ClipOutcomes second;
  harness.source().startRecording(this->path("first.mp4"), this->outcomes.completion());
  harness.film(600ms);
  // There is no stop in between: this start itself has to finish the first clip and report it to
  // the first collector.
  harness.source().startRecording(this->path("second.mp4"), second.completion());
  harness.film(600ms);
  harness.source().stopRecording();
  harness.settle();
  harness.wait(11s);

  ASSERT_EQ(this->outcomes.count(), 1);
  ASSERT_EQ(second.count(), 1);
  EXPECT_EQ(this->outcomes.last().file, this->path("first.mp4"));
  EXPECT_EQ(second.last().file, this->path("second.mp4"));
  const int firstFrames = this->framesIn(this->path("first.mp4"));
  const int secondFrames = this->framesIn(this->path("second.mp4"));
  EXPECT_GE(firstFrames, 5);
  // The Canon harness posts 10 frames in 600 ms, so 11 leaves room for one more, while both clips
  // together would make 20.
  EXPECT_LE(firstFrames, 11) << "no frame of the second clip lands in the first";
  EXPECT_GE(secondFrames, 5);
}

TYPED_TEST(VideoRecordingSourceTest, WithoutAPictureSourceTheClipFailsOnceWithItsReason) {
  TypeParam harness(false);
  harness.source().startRecording(this->path("none.mp4"), this->outcomes.completion());
  harness.wait(2500ms);
  harness.source().stopRecording();
  harness.settle();
  harness.wait(11s);

  // One outcome after both the wait and the stop: the failure is reported once, and the stop adds
  // nothing to it.
  ASSERT_EQ(this->outcomes.count(), 1);
  EXPECT_TRUE(this->outcomes.last().onMainThread);
  EXPECT_EQ(this->outcomes.last().file, QString());
  EXPECT_EQ(this->outcomes.last().errorText(), "Connexion vidéo introuvable.");
  EXPECT_FALSE(QFile::exists(this->path("none.mp4")));
}

TYPED_TEST(VideoRecordingSourceTest, StoppingWithNothingRecordingReportsNothing) {
  TypeParam harness(true);
  harness.source().stopRecording();
  harness.settle();
  harness.wait(11s);
  EXPECT_EQ(this->outcomes.count(), 0);
}

}  // namespace
}  // namespace lumora::test
