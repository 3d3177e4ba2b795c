/*
 * Records posted live-view frames into MP4 files and checks the clips by probing them. Frames
 * enter through the notification centre, encoding runs on the recorder's write queue, and outcomes
 * come back to the main thread, so each step of a test ends by settling both. Time is virtual:
 * frame timestamps and both time-outs depend only on how far a test advances the scheduler. A
 * recording has to be started before its frames are posted, and its outcome is read only after
 * settling.
 */
#include "devices/canon/CanonEvfRecorder.h"

#include "core/NotificationCenter.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/recording/ClipOutcomes.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using media::MediaProbe;
using media::MediaStreamInfo;
using ::testing::ElementsAre;
using Duration = std::chrono::milliseconds;

class CanonEvfRecorderTest : public ::testing::Test {
 public:
  QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  void start(const QString& file) { recorder.startRecording(file, outcomes.completion()); }

  // Lets the write queue and the main thread hand work to each other until both are idle.
  void settle() {
    // An empty sync waits for the work queued ahead of it, and processEvents then runs what that
    // work sent to the main thread. The rounds are repeated because the main thread may queue
    // more, but a chain of over four such exchanges would not be finished here.
    for (int round = 0; round < 4; ++round) {
      recorder.writeQueue().sync([] {});
      QCoreApplication::processEvents();
    }
  }

  void post(const QImage& image) {
    notifications.post(CameraNotification::canonEvfFrame, {{CameraNotification::imageKey, image}});
    settle();
  }

  void advance(Duration span) {
    scheduler.advance(span);
    settle();
  }

  static QImage frame(QSize size, QColor colour = QColor(40, 180, 60)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
  }

  // Frames every `step` for `count` frames, starting now.
  void postFrames(int count, Duration step, QSize size = {640, 360}) {
    // The first frame is posted without a wait, so five frames at 100 ms span 400 ms. Anything
    // posted straight afterwards shares the last frame's instant unless the caller advances time
    // first.
    for (int i = 0; i < count; ++i) {
      if (i) advance(step);
      post(frame(size));
    }
  }

  // Returns a copy, so the result outlives a probe passed in as a temporary. A failed probe or a
  // file with no video gives an empty description, which makes the caller's comparison fail
  // instead of dereferencing null.
  static MediaStreamInfo videoOf(const std::optional<media::MediaInfo>& info) {
    const MediaStreamInfo* video = info ? info->first(MediaStreamInfo::Kind::video) : nullptr;
    return video ? *video : MediaStreamInfo();
  }

  QTemporaryDir dir;
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  // Built from the scheduler and the notification centre, so it must stay declared after them; it
  // is then also destroyed before them.
  CanonEvfRecorder recorder{scheduler, notifications};
  ClipOutcomes outcomes;
};

TEST_F(CanonEvfRecorderTest, AnOddFirstFrameMakesAnEvenH264ClipWithEveryFrameScaledIntoIt) {
  start(path("odd.mp4"));
  postFrames(5, 100ms, QSize(1281, 721));
  // No time passes before this frame, so it falls on the fifth frame's instant and adds no
  // timestamp to the clip.
  post(frame(QSize(640, 480)));
  recorder.stopRecording();
  settle();

  ASSERT_EQ(outcomes.count(), 1);
  EXPECT_EQ(outcomes.last().file, path("odd.mp4"));
  EXPECT_EQ(outcomes.last().error, std::nullopt);
  EXPECT_TRUE(outcomes.last().onMainThread);
  const auto info = MediaProbe::probe(path("odd.mp4"));
  const MediaStreamInfo video = videoOf(info);
  EXPECT_EQ(video.codec, "h264");
  EXPECT_EQ(video.size, QSize(1280, 720));
  EXPECT_EQ(video.pts.size(), 5) << "the sixth frame came at the same instant as the fifth";
  // 1281x721 becomes 1280x720, which makes (1279, 719) the last pixel. The tolerance of 12 allows
  // for the loss of lossy encoding.
  const QColor first = MediaProbe::firstVideoFrame(path("odd.mp4")).pixelColor(1279, 719);
  EXPECT_NEAR(first.green(), 180, 12) << "the frame fills the clip to its corner";
}

TEST_F(CanonEvfRecorderTest, EachFrameIsTimedByItsArrivalSinceTheFirstInSixHundredthsOfASecond) {
  start(path("irregular.mp4"));
  // This wait comes before the first frame and must not count: the clip's first timestamp is still
  // 0.
  advance(700ms);
  post(frame({320, 240}));
  for (Duration gap : {500ms, 700ms, 100ms, 35ms}) {
    advance(gap);
    post(frame({320, 240}));
  }
  recorder.stopRecording();
  settle();

  ASSERT_EQ(outcomes.count(), 1);
  const MediaStreamInfo video = videoOf(MediaProbe::probe(outcomes.last().file));
  EXPECT_EQ(video.timeBaseNum, 1);
  EXPECT_EQ(video.timeBaseDen, 600);
  // Sums of the gaps at 600 units a second: 500 ms is 300, 1200 ms is 720, 1300 ms is 780 and 1335
  // ms is 801. The 35 ms gap gives 21 units, so timestamps are not tied to a fixed frame rate.
  EXPECT_THAT(video.pts, ElementsAre(0, 300, 720, 780, 801));
}

TEST_F(CanonEvfRecorderTest, FailuresAndTimeOutsEndTheClipOnceWithTheirReason) {
  struct Case {
    const char* name;
    std::function<void(CanonEvfRecorderTest&)> run;
    int frames;  // frames in the clip; none when no clip is made
    const char* error;
  };
  const Case cases[] = {
      {"no frame within 2.5 s",
       [](CanonEvfRecorderTest& t) {
         // Stops one millisecond short of the limit, then crosses it, which pins the time-out to
         // exactly 2.5 s.
         t.advance(2499ms);
         EXPECT_EQ(t.outcomes.count(), 0);
         t.advance(1ms);
       },
       0, "Connexion vidéo introuvable."},
      {"a first frame one pixel wide",
       [](CanonEvfRecorderTest& t) {
         t.post(frame({1, 720}));
       },
       0, "Impossible de démarrer l'enregistrement EVF."},
      {"frames stop for 4 s: the clip so far is kept",
       [](CanonEvfRecorderTest& t) {
         t.postFrames(3, 100ms);
         t.advance(3999ms);
         EXPECT_EQ(t.outcomes.count(), 0);
         t.advance(1ms);
         // The clip has already ended by time-out, so neither this frame nor the stop after it may
         // change the file or report a second outcome.
         t.post(frame({640, 360}));
         t.recorder.stopRecording();
         t.settle();
       },
       3, ""},
      {"stopped before the first frame",
       [](CanonEvfRecorderTest& t) {
         t.advance(1s);
         t.recorder.stopRecording();
         t.settle();
         // Runs past both the 2.5 s and the 4 s limit, to show that a stopped recording leaves no
         // timer that reports again.
         t.advance(5s);
       },
       0, "Aucune image reçue, aucun clip enregistré."},
      {"stopped twice",
       [](CanonEvfRecorderTest& t) {
         t.postFrames(2, 100ms);
         t.recorder.stopRecording();
         t.recorder.stopRecording();
         t.settle();
         t.advance(5s);
       },
       2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture is shared by all the cases, so earlier outcomes are dropped for the count of one
    // to hold in each.
    outcomes.list.clear();
    // Every case uses the same path. The clip kept by the third case must therefore be gone when
    // the fourth, which records nothing, is checked.
    const QString file = path("case.mp4");
    start(file);
    c.run(*this);
    ASSERT_EQ(outcomes.count(), 1);
    EXPECT_TRUE(outcomes.last().onMainThread);
    EXPECT_EQ(outcomes.last().errorText(), QString::fromUtf8(c.error));
    // The error is read only in cases that expect one, since a kept clip may carry none to
    // dereference.
    if (c.error[0]) {
      EXPECT_EQ(outcomes.last().error->domain, "CanonEvfRecorder");
      EXPECT_EQ(outcomes.last().error->code, 1);
    }
    EXPECT_EQ(outcomes.last().file, c.frames ? file : QString());
    EXPECT_EQ(QFile::exists(file), c.frames > 0);
    if (c.frames) {
      EXPECT_EQ(videoOf(MediaProbe::probe(file)).pts.size(), c.frames) << "frames after the end are ignored";
    }
  }
}

TEST_F(CanonEvfRecorderTest, StoppingWithNoClipOpenReportsNothing) {
  recorder.stopRecording();
  advance(5s);
  EXPECT_EQ(outcomes.count(), 0);
}

TEST_F(CanonEvfRecorderTest, AFileThatCannotBeCreatedFailsTheClipAtItsFirstFrame) {
  start(path("missing-folder/clip.mp4"));
  post(frame({640, 360}));
  // Outlasts both time-outs, so a count of one shows that the failure is not followed by a
  // time-out report.
  advance(5s);
  ASSERT_EQ(outcomes.count(), 1);
  EXPECT_EQ(outcomes.last().file, QString());
  EXPECT_EQ(outcomes.last().errorText(), "Impossible de démarrer l'enregistrement EVF.");
}

TEST_F(CanonEvfRecorderTest, ASecondStartFirstEndsTheRunningClipWithItsOwnFrames) {
  ClipOutcomes second;
  start(path("first.mp4"));
  postFrames(3, 100ms);
  recorder.startRecording(path("second.mp4"), second.completion());
  // Separates the second clip's first frame from the last frame of the first clip, which was
  // posted at the instant of the restart.
  advance(100ms);
  postFrames(4, 100ms);
  recorder.stopRecording();
  settle();

  ASSERT_EQ(outcomes.count(), 1);
  ASSERT_EQ(second.count(), 1);
  EXPECT_EQ(outcomes.last().file, path("first.mp4"));
  EXPECT_EQ(second.last().file, path("second.mp4"));
  EXPECT_EQ(videoOf(MediaProbe::probe(path("first.mp4"))).pts.size(), 3);
  EXPECT_EQ(videoOf(MediaProbe::probe(path("second.mp4"))).pts.size(), 4);
}

}  // namespace
}  // namespace lumora::test
