/*
 * Drives the video message view model without a screen, from the intro through countdown, take and
 * export to the result or an error, and checks what it saved, uploaded, reported and asked of the
 * shell. makeModel() starts a visit, recordTake() moves it through countdown and take in virtual
 * time, and waitForStep() waits in real time for the export queue to hand its result back. Because
 * the rig's counters and folders are shared by the visits of one test, looped cases compare with
 * values noted beforehand. Several tests step to one millisecond before a deadline and then onto
 * it, which pins down the exact moment.
 */
#include "modes/video/VideoViewModel.h"

#include "TestClips.h"
#include "VideoRig.h"
#include "core/Log.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/FirstFrameCases.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <cmath>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using media::MediaProbe;
using media::MediaStreamInfo;
using Step = VideoViewModel::VideoStep;
using ::testing::ElementsAre;

// Holds one visit at a time on top of the rig's devices, settings and gallery, which the visits of
// a test share.
class VideoViewModelTest : public ::testing::Test, protected VideoRig {
 protected:
  // The model goes first, then the queued work is run to its end. This body runs before the rig is
  // destroyed, so that work still finds its folders and devices.
  ~VideoViewModelTest() override {
    model.reset();
    settle();
  }

  // Replaces and destroys the previous visit, so a reference returned earlier must not be used
  // after another call. The intro is run as part of this, which already turns the servo and
  // prepares the microphone.
  VideoViewModel& makeModel(GalleryManager& store) {
    model = newVisit(store);
    model->introAppeared();
    return *model;
  }
  VideoViewModel& makeModel() { return makeModel(gallery); }

  // Allows up to 30 real seconds and keeps processing events, which is how results from the export
  // queue reach the model.
  bool waitForStep(Step step) {
    return QTest::qWaitFor([&] { return model->currentStep() == step; }, 30000);
  }

  // One take from "Enregistrer" to the end of the take, in virtual time.
  void recordTake() {
    model->startCountdown();
    scheduler.advance(3s);
    ASSERT_EQ(model->currentStep(), Step::recording);
    // The chosen length is in seconds, so 12 becomes 12000 ms. This only ends the take; the export
    // that follows still needs waitForStep().
    scheduler.advance(std::chrono::milliseconds(qint64(model->selectedDuration() * 1000)));
  }
  void recordToResult() {
    recordTake();
    ASSERT_TRUE(waitForStep(Step::result)) << model->errorMessage().toStdString();
  }

  // Lists the saved files by name. The list is also empty when the folder doesn't exist, as before
  // a first save.
  QStringList savedVideos() const {
    return QDir(gallery.eventDirectory() + QStringLiteral("/5_Videos")).entryList(QDir::Files);
  }
  QStringList leftoverTemporaryFiles() const {
    return temporary.files();
  }

  std::unique_ptr<VideoViewModel> model;
};

TEST_F(VideoViewModelTest, TheSliderStartsFromTheEventsLengthWhenItIsOffered) {
  struct Case {
    qint64 videoDuration;
    double expected;
  };
  // An event length of 12 is kept, while 3 and 45 both give 10: a length that isn't offered falls
  // back to a default instead of moving to the nearest limit.
  for (const Case c : {Case{12, 12}, Case{3, 10}, Case{45, 10}}) {
    SCOPED_TRACE(c.videoDuration);
    configure([&](EventConfig& config) { config.videoDuration = c.videoDuration; });
    EXPECT_EQ(makeModel().selectedDuration(), c.expected);
  }
  // The setter behaves differently from the event's value: 47 is brought down to the limit of 30,
  // and 7.4 becomes a whole 7 seconds.
  model->setSelectedDuration(47);
  EXPECT_EQ(model->selectedDuration(), 30);
  model->setSelectedDuration(7.4);
  EXPECT_EQ(model->selectedDuration(), 7);
  // Connected after the earlier changes, so that it counts signals from the next call alone.
  QSignalSpy changes(model.get(), &VideoViewModel::stateChanged);
  // Not-a-number compares false with any limit, so range checks alone don't catch it. It must
  // leave the value as it is and send no signal.
  model->setSelectedDuration(std::nan(""));
  EXPECT_EQ(model->selectedDuration(), 7) << "not a number is refused";
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(VideoViewModelTest, TheIntroTurnsTheServoOnlyWithPowerSwitchingAndOpensTheMicrophone) {
  makeModel();
  EXPECT_EQ(servoTurns, 1);
  EXPECT_THAT(mic.prepared, ElementsAre(QStringLiteral("usb-microphone")));
  // The model reads this when its intro runs, so the second visit must leave the servo count at 1.
  defaults.setValue(QStringLiteral("enableArduinoPower"), false);
  makeModel();
  EXPECT_EQ(servoTurns, 1);
}

TEST_F(VideoViewModelTest, TheCountdownShowsEachNumberASecondThenStartsTheTake) {
  struct Case {
    qint64 countdown;
    QList<int> shown;
    int blinks;
    std::chrono::milliseconds recordingAt;
  };
  // A countdown of 5 shows 5 to 1 for a second each and then 0 as the take starts. Zero and
  // negative values still give one blink and one full second before the take.
  const Case cases[] = {{5, {5, 4, 3, 2, 1, 0}, 5, 5s}, {1, {1, 0}, 1, 1s}, {0, {0}, 1, 1s}, {-2, {-2, 0}, 1, 1s}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countdown);
    configure([&](EventConfig& config) { config.firstPhotoCountdown = c.countdown; });
    VideoViewModel& view = makeModel();
    QList<int> shown;
    int blinks = 0;
    bool wasBlinking = false;
    // The signal covers any change of state, so repeated values are dropped and a blink is counted
    // only when the border goes from off to on.
    QObject::connect(&view, &VideoViewModel::stateChanged, [&] {
      if (shown.isEmpty() || shown.last() != view.countdownValue()) shown << view.countdownValue();
      if (view.borderBlink() && !wasBlinking) ++blinks;
      wasBlinking = view.borderBlink();
    });
    // Virtual time keeps adding up over the cases, so the length of this countdown is measured as
    // a difference.
    const auto start = scheduler.elapsed();
    const int startsBefore = webcam.starts;
    view.startCountdown();
    EXPECT_EQ(view.currentStep(), Step::countdown);
    // One millisecond early the take must not have started; the next millisecond must start it.
    scheduler.advance(c.recordingAt - 1ms);
    EXPECT_EQ(view.currentStep(), Step::countdown);
    scheduler.advance(1ms);
    EXPECT_EQ(view.currentStep(), Step::recording);
    EXPECT_EQ(webcam.starts, startsBefore + 1);
    EXPECT_EQ(scheduler.elapsed() - start, c.recordingAt);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(blinks, c.blinks);
    // Ends the running take before this round's local variables, which the signal handler holds by
    // reference, go out of scope.
    model->viewDisappeared();
    settle();
  }
}

TEST_F(VideoViewModelTest, CancelStopsTheCountdownAndRunsTheIntroAgain) {
  VideoViewModel& view = makeModel();
  view.setSelectedDuration(20);
  view.startCountdown();
  // Cancels halfway through the three second countdown, in the middle of a number.
  scheduler.advance(1500ms);
  view.cancelSequence();
  EXPECT_EQ(view.currentStep(), Step::intro);
  EXPECT_EQ(view.selectedDuration(), 12) << "the event's length again";
  EXPECT_FALSE(view.borderBlink());
  // The counts of 2 come from the first intro and the one that cancelling runs again.
  EXPECT_EQ(servoTurns, 2);
  EXPECT_EQ(mic.prepared.size(), 2);
  EXPECT_EQ(mic.stops, 1);
  // Cancelling stops the recorder even though no take had started, as the count of starts below
  // shows.
  EXPECT_EQ(webcam.stops, 1);
  // Long enough for the remaining 1.5 seconds of the old countdown to pass, had it survived.
  scheduler.advance(10s);
  EXPECT_EQ(view.currentStep(), Step::intro);
  EXPECT_EQ(webcam.starts, 0);
}

TEST_F(VideoViewModelTest, TheEventsRecorderIsUsedForTheWholeTake) {
  // This setting selects the other recorder. Both its start and its stop are counted, so a take
  // that began on one device and ended on the other would fail.
  configure([](EventConfig& c) { c.canonEvfEnabled = true; });
  makeModel();
  recordTake();
  EXPECT_EQ(canon.starts, 1);
  EXPECT_EQ(canon.stops, 1);
  EXPECT_EQ(webcam.starts, 0);
  EXPECT_EQ(mic.started, QStringList{QStringLiteral("usb-microphone")});
  EXPECT_EQ(mic.stopRecordings, 1);
  ASSERT_TRUE(waitForStep(Step::result));
}

TEST_F(VideoViewModelTest, EveryWayTheSoundArrivesGivesOneSavedUploadedReportedVideo) {
  struct Case {
    const char* name;
    QString microphone;
    ScriptedMicrophone::Ending ending;
    double toneSeconds;
    double expectedSound;  // seconds of sound in the saved file, 0 for none
  };
  // The clip lasts one second, which is why 2.0 seconds of tone must come out as 1.0 while 0.6
  // stays 0.6. The last two cases must still give a video, just without sound.
  const Case cases[] = {
      {"sound before the crop", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::whenStopped, 0.6, 0.6},
      {"sound after the crop, cut to the clip", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::byTest,
       2.0, 1.0},
      {"no microphone", QString(), ScriptedMicrophone::Ending::never, 0, 0},
      {"a microphone that never ends", QStringLiteral("usb-microphone"), ScriptedMicrophone::Ending::never, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configure([&](EventConfig& config) { config.audioInputDeviceID = c.microphone; });
    mic.ending = c.ending;
    mic.toneSeconds = c.toneSeconds;
    const int muxesBefore = mic.muxes;
    const qsizetype savedBefore = savedVideos().size();
    const qsizetype reportsBefore = reports.size();
    makeModel();
    recordTake();
    // Lets the crop finish and report back, so that from here on the sound is the only thing the
    // join can be waiting for.
    settle();
    // Picks the two cases where a microphone is in use but its sound hasn't arrived. One then gets
    // the sound from the test, the other runs out the grace period.
    if (!c.microphone.isEmpty() && c.ending != ScriptedMicrophone::Ending::whenStopped) {
      EXPECT_EQ(model->currentStep(), Step::processing) << "the join waits for the sound";
      if (c.ending == ScriptedMicrophone::Ending::byTest)
        mic.finishTake();
      else
        scheduler.advance(VideoViewModel::audioGracePeriod);
    }
    ASSERT_TRUE(waitForStep(Step::result)) << model->errorMessage().toStdString();
    settle();
    // With the result already there, the grace period is run out and the sound is delivered once
    // more. The counts below prove that neither leads to a second join, save or report.
    scheduler.advance(VideoViewModel::audioGracePeriod);
    mic.finishTake();
    settle();

    // The join runs exactly once even without a microphone, so a silent video takes the same path.
    EXPECT_EQ(mic.muxes, muxesBefore + 1);
    EXPECT_EQ(savedVideos().size(), savedBefore + 1);
    EXPECT_EQ(reports.size(), reportsBefore + 1);
    EXPECT_EQ(reports.last(), settings.activeEvent().safeFolderName());
    const QString saved = model->finalVideoURL();
    EXPECT_TRUE(saved.startsWith(gallery.eventDirectory() + QStringLiteral("/5_Videos/VIDEO_")));
    EXPECT_EQ(cloud.pendingUploads().last(), saved);

    const auto info = MediaProbe::probe(saved);
    ASSERT_TRUE(info);
    const MediaStreamInfo* video = info->first(MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->size, QSize(406, 270));
    EXPECT_NEAR(video->durationSeconds, 1.0, 0.05);
    // The result opens on the saved message's first picture, however short the message.
    expectCorners(model->firstFrame(), upright);
    // A video without sound must have no audio stream at all, rather than a silent one.
    const MediaStreamInfo* sound = info->first(MediaStreamInfo::Kind::audio);
    if (c.expectedSound > 0) {
      ASSERT_NE(sound, nullptr);
      EXPECT_NEAR(sound->durationSeconds, c.expectedSound, 0.05);
    } else {
      EXPECT_EQ(sound, nullptr);
    }
    EXPECT_EQ(leftoverTemporaryFiles(), QStringList{}) << "the take's pieces are gone once the gallery holds it";
  }
}

TEST_F(VideoViewModelTest, EachFailureShowsItsMessageAndLeavesNoTemporaryFile) {
  // An empty pictures folder leaves this gallery nowhere to save, which brings about the last
  // failure without touching the real one.
  GalleryManager noPictures{QString(), defaults, clock};
  struct Case {
    const char* name;
    ScriptedRecorder::Ending ending;
    GalleryManager* store;
    QString message;
  };
  // The cases fail at successive stages: during recording, when the recorder hands over nothing,
  // when the clip is read, and when the finished file is saved.
  const Case cases[] = {
      {"recorder error", ScriptedRecorder::Ending::error, &gallery,
       QStringLiteral("Erreur d'enregistrement : Connexion vidéo introuvable.")},
      {"recorder ends with nothing", ScriptedRecorder::Ending::nothing, &gallery,
       QStringLiteral("Erreur d'enregistrement : Aucune vidéo n'a été reçue.")},
      {"no picture in the clip", ScriptedRecorder::Ending::notAClip, &gallery,
       QStringLiteral("Impossible de lire la piste.")},
      {"gallery cannot save", ScriptedRecorder::Ending::clip, &noPictures, QStringLiteral("Erreur de sauvegarde.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    webcam.ending = c.ending;
    const qsizetype reportsBefore = reports.size();
    makeModel(*c.store);
    recordTake();
    ASSERT_TRUE(waitForStep(Step::error));
    EXPECT_EQ(model->errorMessage(), c.message);
    EXPECT_EQ(reports.size(), reportsBefore);
    // The visit is closed and the queue emptied before the folder is read, so that the cleanup has
    // had its chance to run.
    model->viewDisappeared();
    settle();
    QStringList left = leftoverTemporaryFiles();
    // A clip the gallery refused stays where it is, as nothing else holds it.
    left.removeIf([](const QString& name) { return name.startsWith(QStringLiteral("muxed_")); });
    EXPECT_EQ(left, QStringList{});
    model->resetAndGoHome();
  }
  // One call for each of the four resetAndGoHome() calls: showing an error doesn't go home by
  // itself.
  EXPECT_EQ(homes, 4);
  EXPECT_EQ(savedVideos(), QStringList{});
}

TEST_F(VideoViewModelTest, LeavingMidCountdownOrMidTakeSavesNothing) {
  makeModel();
  model->startCountdown();
  // Two seconds into a three second countdown, so the take hasn't begun.
  scheduler.advance(2s);
  model->viewDisappeared();
  scheduler.advance(40s);
  EXPECT_EQ(webcam.starts, 0);
  EXPECT_EQ(mic.stops, 1);

  makeModel();
  model->startCountdown();
  // Three seconds of countdown and two of a twelve second take.
  scheduler.advance(5s);
  ASSERT_EQ(model->currentStep(), Step::recording);
  // The first visit has already stopped the microphone, so the second is measured from here.
  const int micStops = mic.stops;
  model->viewDisappeared();
  EXPECT_EQ(webcam.stops, 1) << "the clip is stopped at once";
  EXPECT_EQ(mic.stops, micStops + 1);
  // First the stopped clip is given the chance to come back, then time runs past the planned end
  // of the take. Neither may move a visit that has been left.
  settle();
  scheduler.advance(40s);
  settle();
  // The step stays where it was, since a closed visit ignores what arrives afterwards.
  EXPECT_EQ(model->currentStep(), Step::recording);
  EXPECT_EQ(mic.muxes, 0);
  EXPECT_EQ(savedVideos(), QStringList{});
  EXPECT_EQ(reports, QStringList{});
  EXPECT_EQ(leftoverTemporaryFiles(), QStringList{});
}

TEST_F(VideoViewModelTest, LeavingWhileTheClipIsCroppedSavesNothing) {
  // Without a microphone there is no sound to wait for, so the processing step consists of the
  // work on the clip alone.
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  makeModel();
  recordTake();
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->currentStep() == Step::processing; }, 5000));
  // The model is destroyed outright while its export may still be under way. The queued work must
  // cope with that and remove its own files.
  model.reset();
  settle();
  EXPECT_EQ(savedVideos(), QStringList{});
  EXPECT_EQ(reports, QStringList{});
  EXPECT_EQ(leftoverTemporaryFiles(), QStringList{});
}

TEST_F(VideoViewModelTest, TheResultGoesHomeThirtySecondsAfterTheLastTouch) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  makeModel();
  recordToResult();
  model->startResultTimer();
  EXPECT_EQ(model->timeoutProgress(), 1.0);
  EXPECT_FALSE(model->timeoutBarRunning());
  scheduler.advance(100ms);
  // After 100 ms the progress goes from 1.0 to 0.0 in one step while the bar is marked as running:
  // the value is where the bar is heading, not how full it is at that moment.
  EXPECT_TRUE(model->timeoutBarRunning());
  EXPECT_EQ(model->timeoutProgress(), 0.0);
  // Together with the 100 ms above this makes 20 seconds, so the touch comes while the timer is
  // still running.
  scheduler.advance(19900ms);
  model->resetResultTimer();
  EXPECT_EQ(model->timeoutProgress(), 1.0) << "a touch fills the bar again";
  // The 30 seconds count from the touch. Without the reset the visit would have gone home 10
  // seconds from here.
  scheduler.advance(29999ms);
  EXPECT_EQ(homes, 0);
  scheduler.advance(1ms);
  EXPECT_EQ(homes, 1);

  model->startResultTimer();
  scheduler.advance(29999ms);
  EXPECT_EQ(homes, 1);
  scheduler.advance(1ms);
  EXPECT_EQ(homes, 2) << "without a touch, 30 s after the result came";
}

// The guest gets the whole 30 s from the result screen's first frame, however
// late it comes; a screen that never draws still lets the booth go home.
TEST_F(VideoViewModelTest, TheResultTimerStartsWithTheResultScreensFirstFrame) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  for (const FirstFrameCase& c : firstFrameCases) {
    SCOPED_TRACE(c.shows);
    makeModel();
    recordToResult();
    const int before = homes;
    drawFirstFrame(
        c, [&](Scheduler::Duration span) { scheduler.advance(span); }, [&] { model->resultScreenDrawn(); });
    // Brings the clock to 99 ms after the countdown begins, one short of the moment the bar starts
    // moving. When no frame ever comes, zero is subtracted and the whole wait is covered here.
    scheduler.advance(c.countdownStart() - c.firstFrame.value_or(0ms) + 99ms);
    EXPECT_FALSE(model->timeoutBarRunning()) << "the bar stays full unseen";
    scheduler.advance(1ms);
    EXPECT_TRUE(model->timeoutBarRunning());
    // The bar started at 100 ms, so this lands on 29999 ms after the countdown began, and the last
    // millisecond completes the 30 seconds.
    scheduler.advance(30s - 100ms - 1ms);
    EXPECT_EQ(homes, before);
    scheduler.advance(1ms);
    EXPECT_EQ(homes, before + 1);
  }
}

TEST_F(VideoViewModelTest, TheQrPopupNeverSpinsForAVideoThatWillNotCome) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  makeModel();
  recordToResult();
  EXPECT_TRUE(model->showsQRCodeButton());
  // This visit's video is the sole upload queued in the test, so the first job is the one to
  // remove.
  cloud.deleteJob(cloud.pendingJobs().value(0).id.toString());
  EXPECT_EQ(model->qrPanel(), QStringLiteral("refused")) << "taken off the queue: no link will come";
  // The rig's callback reads this flag each time it is asked, so the existing visit sees the
  // change.
  guest = true;
  EXPECT_FALSE(model->showsQRCodeButton()) << "a guest's video has nowhere to go";
}

TEST_F(VideoViewModelTest, APopupLeftOpenGoesHomeAndDeletesNothing) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  makeModel();
  recordToResult();
  model->startResultTimer();
  model->openQRCode();
  EXPECT_TRUE(model->showQRCode());
  EXPECT_EQ(model->qrPanel(), QStringLiteral("uploading"));
  model->closePopups();
  // The timer runs out with the confirmation still open. Leaving that way must not count as a yes,
  // so the file has to remain.
  model->openDeleteConfirmation();
  scheduler.advance(30s);
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(model->showQRCode());
  EXPECT_TRUE(QFile::exists(model->finalVideoURL()));
  EXPECT_EQ(savedVideos().size(), 1);
}

TEST_F(VideoViewModelTest, TheActionRowFollowsTheEvent) {
  makeModel();
  // The same visit is used for both values, so the buttons must follow the event's settings as
  // they change.
  for (const bool qr : {true, false}) {
    configure([&](EventConfig& c) {
      c.enableQRCode = qr;
      c.enableAirdrop = true;
    });
    EXPECT_EQ(model->showsQRCodeButton(), qr);
    EXPECT_EQ(model->showsDivider(), qr) << "AirDrop has no service here, so only the QR code brings the divider";
  }
}

TEST_F(VideoViewModelTest, ConfirmedDeletionRemovesTheVideoEverywhereAndGoesHome) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  makeModel();
  recordToResult();
  // Set to something other than normal, so that the reset made by the deletion can be seen.
  settings.setLivePreviewFilter(PhotoFilterType::sepia);
  // Copied now, because the deletion clears the model's own path and the checks below still need
  // it.
  const QString saved = model->finalVideoURL();
  ASSERT_TRUE(cloud.pendingUploads().contains(saved));
  // Started on purpose, so that the deletion has a running timer to stop.
  model->startResultTimer();
  model->openDeleteConfirmation();
  model->closePopups();
  EXPECT_TRUE(QFile::exists(saved)) << "Annuler keeps the video";
  model->openDeleteConfirmation();
  model->confirmDelete();
  EXPECT_FALSE(model->showDeleteConfirmation());
  EXPECT_FALSE(QFile::exists(saved));
  EXPECT_FALSE(cloud.pendingUploads().contains(saved));
  EXPECT_EQ(model->finalVideoURL(), QString());
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::normal);
  EXPECT_EQ(homes, 1);
  // Twice the 30 seconds of the result timer: had it survived, it would have gone home a second
  // time.
  scheduler.advance(60s);
  EXPECT_EQ(homes, 1) << "no result timer outlives the deletion";
}

}  // namespace
}  // namespace lumora::test
