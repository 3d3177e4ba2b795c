/*
 * Tests the webcam controller on a synthetic camera: which device a start keeps or picks, the
 * frames and the hold on system sleep, rests, refused access, time-outs, runtime errors, stills
 * and the end of a recording. The controller works on a session queue and answers on the main
 * thread, so a test makes its calls, settles the rig and only then reads the results. Device
 * time-outs run on virtual time, while the patience given to settle() is real time.
 */
#include "LiveViewRig.h"

#include "devices/recording/ClipOutcomes.h"

#include <QTemporaryDir>

#include <QThread>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using video::VideoDevice;

const VideoDevice integrated{QStringLiteral("usb-0000:00:14.0-5"), QStringLiteral("Integrated Camera")};
const VideoDevice camLink{QStringLiteral("usb-0000:00:14.0-2"), QStringLiteral("Cam Link 4K")};
const VideoDevice c920{QStringLiteral("usb-0000:00:14.0-3"), QStringLiteral("HD Pro Webcam C920")};

// Each case may first attach a camera, then makes one more start and checks which camera is
// attached and how often that happened. The count tells a kept input from the same camera attached
// again, which the ID alone cannot show.
TEST(LiveViewManagerTest, TheKeepRuleAndTheDeviceChoice) {
  struct Case {
    const char* name;
    QList<VideoDevice> devices;
    const char* first;  // the camera of a first start; none when the session has no input yet
    QString requested;
    bool force;
    QString attached;  // the camera attached afterwards
    int attaches;      // attachments in all
  };
  // The Cam Link is second in the list, so picking it shows that it is preferred and not merely
  // found first.
  const QList<VideoDevice> all{integrated, camLink, c920};
  const Case cases[] = {
      {"empty ID with an input: kept", all, "usb-0000:00:14.0-3", {}, false, c920.uniqueID, 1},
      {"empty ID without an input: the Cam Link", all, nullptr, {}, false, camLink.uniqueID, 1},
      {"empty ID without an input or Cam Link: the first",
       {integrated, c920},
       nullptr,
       {},
       false,
       integrated.uniqueID,
       1},
      {"same ID: kept", all, "usb-0000:00:14.0-3", c920.uniqueID, false, c920.uniqueID, 1},
      {"same ID forced: attached again", all, "usb-0000:00:14.0-3", c920.uniqueID, true, c920.uniqueID, 2},
      {"another ID", all, "usb-0000:00:14.0-3", integrated.uniqueID, false, integrated.uniqueID, 2},
      {"an ID differing in case is no match", all, nullptr, QStringLiteral("USB-0000:00:14.0-3"), false,
       camLink.uniqueID, 1},
      {"an unknown ID: the Cam Link", all, nullptr, QStringLiteral("gone"), false, camLink.uniqueID, 1},
      {"no camera at all", {}, nullptr, QStringLiteral("gone"), false, QString(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveViewRig rig(c.devices);
    // Without a first camera the session has no input, so the keep rule has nothing to keep and a
    // device must be chosen.
    if (c.first) {
      rig.manager->startPreview(QString::fromLatin1(c.first), false);
      ASSERT_TRUE(rig.settle());
    }
    // A case with a first camera has already counted one start, so the check below compares with
    // this number and not with 1.
    const int startsBefore = rig.sessionStarts();
    rig.manager->startPreview(c.requested, c.force);
    ASSERT_TRUE(rig.settle());
    EXPECT_EQ(rig.backend.attachedDeviceID(), c.attached);
    EXPECT_EQ(rig.backend.attachCount(), c.attaches);
    EXPECT_TRUE(rig.backend.isRunning()) << "the session runs, with or without a camera";
    EXPECT_EQ(rig.sessionStarts(), startsBefore + 1) << "stopped and started again on every start";
    EXPECT_EQ(rig.manager->availableDevices(), c.devices);
    EXPECT_THAT(rig.log.lines(), IsEmpty());
  }
}

TEST(LiveViewManagerTest, ThePreviewFramesFlowWhileTheSessionRunsAndKeepTheSystemAwake) {
  LiveViewRig rig;
  rig.manager->checkPermissionAndStart(QStringLiteral("lumora-test-pattern"));
  ASSERT_TRUE(rig.settle());
  EXPECT_TRUE(rig.manager->isAuthorized());
  EXPECT_EQ(rig.sessionStarts(), 1);
  EXPECT_THAT(rig.inhibitor.reasons, ElementsAre("Lumora: le live preview caméra doit rester actif en permanence"));
  rig.run(1s);
  // Fifteen frames in one virtual second, about one every 66 ms. The same count after the stop
  // shows that no more arrive.
  EXPECT_EQ(rig.frameCount, 15);
  EXPECT_EQ(rig.firstFrame.size(), QSize(1280, 720));
  EXPECT_NE(rig.firstFrame, rig.lastFrame) << "the picture moves within a second";

  rig.manager->stopPreview();
  ASSERT_TRUE(rig.settle());
  rig.run(1s);
  EXPECT_EQ(rig.frameCount, 15);
  EXPECT_FALSE(rig.inhibitor.held);

  rig.manager->startPreview(QString(), false);
  // Two starts without settling in between. Neither is merged into the other: with the one at the
  // top of the test they make three session starts.
  rig.manager->startPreview(QString(), true);
  ASSERT_TRUE(rig.settle());
  EXPECT_EQ(rig.sessionStarts(), 3) << "one notice per start of the session";
  EXPECT_TRUE(rig.inhibitor.held);
  // The first start took the hold and the stop released it. Of the two later starts, only one
  // takes it again.
  EXPECT_EQ(rig.inhibitor.reasons.size(), 2) << "held once while it lasts";
}

// The screensaver's rest stops the frames but keeps the booth awake; the
// rest ends with the session running again only if it ran before, and a stop
// or start asked meanwhile replaces it.
TEST(LiveViewManagerTest, ARestStopsTheFramesKeepsTheBoothAwakeAndResumesOnlyWhatRan) {
  LiveViewRig rig;
  rig.manager->startPreview(QString(), false);
  ASSERT_TRUE(rig.settle());
  rig.run(1s);
  const int framesBefore = rig.frameCount;

  rig.manager->pausePreview();
  ASSERT_TRUE(rig.settle());
  rig.run(1s);
  EXPECT_FALSE(rig.backend.isRunning());
  EXPECT_EQ(rig.frameCount, framesBefore) << "no frame while resting";
  EXPECT_TRUE(rig.inhibitor.held) << "the booth stays awake under the screensaver";

  rig.manager->resumePreview();
  ASSERT_TRUE(rig.settle());
  rig.run(1s);
  EXPECT_TRUE(rig.backend.isRunning());
  EXPECT_GT(rig.frameCount, framesBefore);
  EXPECT_EQ(rig.backend.attachCount(), 1) << "the same camera, not attached again";

  rig.manager->pausePreview();
  // All three calls are queued before the rig settles. The stop cancels what the rest would have
  // resumed, so the resume after it finds nothing to start.
  rig.manager->stopPreview();
  rig.manager->resumePreview();
  ASSERT_TRUE(rig.settle());
  EXPECT_FALSE(rig.backend.isRunning()) << "a stop asked during the rest holds";

  // The session is already stopped here, so this rest has no running session to remember.
  rig.manager->pausePreview();
  rig.manager->resumePreview();
  ASSERT_TRUE(rig.settle());
  EXPECT_FALSE(rig.backend.isRunning()) << "a session that was not running is not started by the rest's end";
}

TEST(LiveViewManagerTest, RefusedCameraAccessStartsNothingAndSaysNothing) {
  LiveViewRig rig;
  // Both ways in are tried with access refused: the start that checks permission and a direct,
  // forced one. Neither may reach the backend.
  rig.backend.setCameraAccessGranted(false);
  rig.manager->checkPermissionAndStart(QString());
  rig.manager->startPreview(QString(), true);
  ASSERT_TRUE(rig.settle());
  EXPECT_FALSE(rig.manager->isAuthorized());
  EXPECT_EQ(rig.backend.startRequests(), 0);
  EXPECT_THAT(rig.inhibitor.reasons, IsEmpty());
  EXPECT_THAT(rig.log.lines(), IsEmpty());
}

// A forced start makes the controller wait for a device that does not answer, and a still is
// queued behind it. The still must neither overtake the start nor be lost: it is answered once the
// time-out frees the queue.
TEST(LiveViewManagerTest, AHungDeviceHoldsTheQueueForAtMostItsTimeOutAndTheJobsKeepTheirOrder) {
  struct Case {
    const char* name;
    // Decides which wait is reached. A running session is stopped first, which may take 5 s; one
    // that is not running goes straight to its start, which may take 10 s.
    bool runningBefore;
    std::chrono::milliseconds timeout;
    const char* line;
  };
  const Case cases[] = {
      {"a stop never reported", true, 5s, "⚠️ LiveView: Timeout attente arrêt session (5.0s)"},
      {"a start never reported", false, 10s, "⚠️ LiveView: Timeout attente démarrage session (10.0s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveViewRig rig;
    if (c.runningBefore) rig.startPreview();
    // Set after the preview is up, so the first start is still answered and only the forced one
    // hangs.
    rig.backend.setAnswersSessionChanges(false);
    QList<QImage> stills;
    rig.manager->startPreview(QString(), true);
    rig.manager->captureSinglePhoto([&](const QImage& photo) { stills << photo; });

    // The queue is expected to be blocked, so the patience is short: each failed settle costs this
    // much real time.
    EXPECT_FALSE(rig.settle(100ms));
    EXPECT_FALSE(rig.advance(c.timeout - 1ms, 100ms));
    EXPECT_THAT(rig.log.lines(), IsEmpty());
    EXPECT_THAT(stills, IsEmpty()) << "the still waits its turn";
    // The last millisecond completes the time-out: 4999 ms and 1 ms for the stop, 9999 ms and 1 ms
    // for the start.
    EXPECT_TRUE(rig.advance(1ms));
    EXPECT_THAT(rig.log.lines(), ElementsAre(c.line));
    ASSERT_EQ(stills.size(), 1);
    EXPECT_FALSE(stills[0].isNull()) << "the camera itself answers stills";
  }
}

TEST(LiveViewManagerTest, ARuntimeErrorRestartsTheSessionOnlyWhenItStopped) {
  LiveViewRig rig;
  rig.startPreview();
  // The last argument says whether the session stopped with the error. Here it goes on running, so
  // the error is logged and nothing is restarted.
  rig.backend.raiseRuntimeError(QStringLiteral("Périphérique occupé"), -11814, false);
  ASSERT_TRUE(rig.settle());
  EXPECT_THAT(rig.log.lines(),
              ElementsAre("⚠️ LiveView: Erreur runtime VIDÉO -> Périphérique occupé (code -11814)"));
  EXPECT_EQ(rig.sessionStarts(), 1);

  rig.log.clear();
  // An error without a text is logged as "inconnue". This one stops the session, and its restart
  // counts as the second start.
  rig.backend.raiseRuntimeError(QString(), 0, true);
  ASSERT_TRUE(rig.settle());
  EXPECT_THAT(rig.log.lines(), ElementsAre("⚠️ LiveView: Erreur runtime VIDÉO -> inconnue (code 0)",
                                           "🔄 LiveView: Session VIDÉO relancée après erreur runtime."));
  EXPECT_TRUE(rig.backend.isRunning());
  EXPECT_EQ(rig.sessionStarts(), 2);
}

TEST(LiveViewManagerTest, AStillAnswersOnceOnTheMainThreadAndALateAnswerNeverReachesANewerRequest) {
  LiveViewRig rig;
  QList<QImage> first, second;
  bool onMain = true;
  // Makes a callback that stores the photo in the given list. The shared flag turns false at the
  // first answer off the main thread and stays false, so one check at the end covers all requests.
  auto collect = [&](QList<QImage>& into) {
    return [&into, &onMain](const QImage& photo) {
      onMain = onMain && QThread::currentThread() == qApp->thread();
      into << photo;
    };
  };

  rig.manager->captureSinglePhoto(collect(first));
  ASSERT_TRUE(rig.settle());
  ASSERT_EQ(first.size(), 1);
  EXPECT_TRUE(first[0].isNull()) << "no camera attached yet";

  rig.startPreview();
  rig.manager->captureSinglePhoto(collect(first));
  ASSERT_TRUE(rig.settle());
  ASSERT_EQ(first.size(), 2);
  EXPECT_EQ(first[1].size(), QSize(1280, 720));

  // From here on the backend keeps its photos back until answerHeldPhoto() lets them go one at a
  // time, oldest first.
  rig.backend.setHoldsPhotos(true);
  rig.manager->captureSinglePhoto(collect(first));
  ASSERT_TRUE(rig.settle());
  rig.advance(9999ms);
  EXPECT_EQ(first.size(), 2);
  rig.advance(1ms);
  ASSERT_EQ(first.size(), 3);
  EXPECT_TRUE(first[2].isNull()) << "no answer within 10 s";
  EXPECT_TRUE(rig.logged("⚠️ LiveView: Timeout capture photo (10.0s)"));

  rig.manager->captureSinglePhoto(collect(second));
  ASSERT_TRUE(rig.settle());
  // Two photos are held now: that of the request that timed out and that of the new one. This
  // releases the older, which must reach neither list; the next call releases the newer, which
  // goes to second.
  rig.backend.answerHeldPhoto();
  ASSERT_TRUE(rig.settle());
  EXPECT_EQ(first.size(), 3) << "the late answer is dropped";
  EXPECT_THAT(second, IsEmpty());
  rig.backend.answerHeldPhoto();
  ASSERT_TRUE(rig.settle());
  ASSERT_EQ(second.size(), 1);
  EXPECT_FALSE(second[0].isNull());
  EXPECT_TRUE(onMain);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// Each recording must report exactly one outcome on the main thread, however it ends. The first
// case ends with an error from the platform and still hands over its file. In the second the end
// is held back, so the controller gives up after 10 s and reports an error without a file.
TEST(LiveViewManagerRecordingTest, APlatformErrorComesWithTheFileAndAnEndNeverReportedFailsOnce) {
  struct Case {
    const char* name;
    const char* platformError;
    bool holdsEnd;
    bool file;
    const char* error;
  };
  const Case cases[] = {
      {"ended with a platform error", "Espace disque insuffisant", false, true, "Espace disque insuffisant"},
      {"end never reported", nullptr, true, false, "L'enregistrement vidéo ne s'est pas terminé."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveViewRig rig;
    rig.startPreview();
    QTemporaryDir dir;
    ClipOutcomes outcomes;
    // Arranged before the recording starts, because it applies to the next one.
    if (c.platformError) rig.backend.failNextRecording(QString::fromUtf8(c.platformError));
    rig.backend.setHoldsRecordingEnds(c.holdsEnd);
    rig.manager->startRecording(dir.filePath("clip.mp4"), outcomes.completion());
    rig.run(500ms);
    rig.manager->stopRecording();
    if (c.holdsEnd) {
      // The queue is blocked waiting for the end of the recording. Nothing is reported up to 9999
      // ms, and the millisecond after that brings the time-out.
      EXPECT_FALSE(rig.settle(100ms));
      EXPECT_FALSE(rig.advance(9999ms, 100ms));
      EXPECT_EQ(outcomes.count(), 0);
      EXPECT_TRUE(rig.advance(1ms));
      EXPECT_TRUE(rig.logged("⚠️ LiveView: Timeout attente fin d'enregistrement (10.0s)"));
      // Now the backend delivers the end it held back. The outcome has already been reported as a
      // failure, so the count below must stay at one.
      rig.backend.setHoldsRecordingEnds(false);
      rig.backend.stopRecording();
    }
    ASSERT_TRUE(rig.settle());
    ASSERT_EQ(outcomes.count(), 1) << "a late end is not reported again";
    EXPECT_TRUE(outcomes.last().onMainThread);
    EXPECT_EQ(outcomes.last().file.isEmpty(), !c.file);
    EXPECT_EQ(outcomes.last().errorText(), QString::fromUtf8(c.error));
  }
}

}  // namespace
}  // namespace lumora::test
