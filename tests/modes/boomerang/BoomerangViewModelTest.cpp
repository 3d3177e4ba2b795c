/*
 * Plays whole boomerang visits through the view model in virtual time, with scripted recorders in
 * place of real ones. A capture runs through its lead-in and countdown, starts a recorder, stops
 * it after the configured length, hands the clip to the media queue, and ends in an animation that
 * is saved, queued for upload and reported. The tests change the event, build a model, start the
 * capture and move the clock, then read the model and what the rig noted down. The recorders and
 * the rig's lists outlive each model, so tests that run several cases clear the ones they compare.
 */
#include "modes/boomerang/BoomerangViewModel.h"

#include "BoomerangRig.h"
#include "devices/canon/CameraNotifications.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/IdleWatch.h"

#include <QDir>
#include <QMovie>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString cameraLost =
    QStringLiteral("L'appareil photo s'est déconnecté inopinément. L'appareil va redémarrer automatiquement.");

// Every test starts with the camera running, a one-slot event on the webcam, a 5 s countdown, 1 s
// clips and a fresh model. Tests that need another event change it and call makeModel again.
class BoomerangViewModelTest : public BoomerangRig {
 protected:
  void SetUp() override {
    prepare();
    makeModel();
  }
};

// Pins the start of the recording to one 10 ms step, by finding nothing just before it and one
// start right after. A countdown of 5 moves the start from 3.2 s to 7.2 s, four seconds and not
// five, so the moment cannot be had by adding the countdown to a fixed lead-in.
TEST_F(BoomerangViewModelTest, CountdownsOfFiveAndZeroThenAClipOfTheConfiguredLength) {
  struct Case {
    int countdown;
    Duration recordingAt;
    QList<int> shown;
  };
  for (const Case& c : {Case{5, 7200ms, {5, 4, 3, 2, 1, 0}}, Case{0, 3200ms, {}}}) {
    SCOPED_TRACE(c.countdown);
    configure([&](EventConfig& config) {
      config.firstPhotoCountdown = c.countdown;
      config.boomerangDuration = 3;
    });
    makeModel();
    webcamRecorder.starts.clear();
    webcamRecorder.stops.clear();
    countdowns.clear();
    // The rig notes a countdown value only when it differs from the last one. Starting from 0
    // means a visit without a countdown notes nothing, while the final 0 after 1 still counts.
    lastCountdown = 0;
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    runFor(c.recordingAt - 10ms);
    EXPECT_TRUE(webcamRecorder.starts.isEmpty());
    runFor(10ms);
    ASSERT_EQ(webcamRecorder.starts.size(), 1);
    EXPECT_EQ(webcamRecorder.starts[0].at, begin + c.recordingAt);
    EXPECT_TRUE(model->isRecordingBoomerang());
    EXPECT_EQ(model->recordingSeconds(), 3.0);
    runFor(3s);
    EXPECT_THAT(webcamRecorder.stops, ElementsAre(begin + c.recordingAt + 3s)) << "stopped after boomerangDuration";
    EXPECT_THAT(countdowns, ::testing::ElementsAreArray(c.shown));
    // Ends the visit before the next case builds its model on the same recorders and clock.
    model->viewDisappeared();
  }
}

// Follows a sequence from its first clip to the saved file. A design without a slot still takes
// one shot, and three slots take three, with the clips numbered from 1 in shooting order.
TEST_F(BoomerangViewModelTest, OneClipPerSlotIntoAQueuedAndReportedLoopingGif) {
  struct Case {
    int slotTotal;
    QStringList names;
  };
  const QStringList one{QStringLiteral("temp_boomerang_1.mp4")};
  for (const Case& c : {Case{0, one}, Case{1, one},
                        Case{3,
                             {QStringLiteral("temp_boomerang_1.mp4"), QStringLiteral("temp_boomerang_2.mp4"),
                              QStringLiteral("temp_boomerang_3.mp4")}}}) {
    SCOPED_TRACE(c.slotTotal);
    configure([&](EventConfig& config) {
      PrintDesign design = sideBySide(c.slotTotal);
      config.designs = {design};
      config.firstPhotoCountdown = 0;
      config.nextPhotoCountdown = 0;
    });
    makeModel();
    webcamRecorder.starts.clear();
    reports.clear();
    model->initiateCaptureProcess();
    // The clips are read and assembled on the media queue, so the result is waited for and not
    // expected at a fixed time.
    ASSERT_TRUE(waitForStep(Step::result));
    EXPECT_EQ(model->totalShots(), std::max(1, c.slotTotal));
    EXPECT_EQ(startedNames(), c.names);
    QStringList folders;
    for (const auto& s : webcamRecorder.starts) {
      EXPECT_FALSE(QFile::exists(s.file)) << "the clip is deleted once read";
      folders << QFileInfo(s.file).absolutePath();
    }
    // After duplicates are removed, one path left means that the shots of a sequence shared a
    // folder.
    folders.removeDuplicates();
    EXPECT_EQ(folders.size(), 1) << "one folder per sequence";
    EXPECT_THAT(clipFoldersLeft(), IsEmpty()) << "the folder goes once its clips are read";
    // 1 s at 12 a second: 12 frames, played back: 22.
    EXPECT_EQ(model->finalGeneratedFrames().size(), 22);
    // A third of the 1800 × 1200 canvas in each direction, whatever the number of slots.
    EXPECT_EQ(model->finalGeneratedFrames()[0].size(), QSize(600, 400));
    EXPECT_EQ(model->finalGifURL(), model->savedLocalURL());
    EXPECT_THAT(reports, ElementsAre(settings.activeEvent().safeFolderName()));
    // The rig looks at the upload queue from inside the report callback, so this proves the order:
    // the file is queued first, then reported.
    EXPECT_TRUE(queuedBeforeReport);

    QMovie movie(model->finalGifURL());
    // QMovie gives -1 for an animation that repeats without end.
    EXPECT_EQ(movie.loopCount(), -1) << "loops forever";
    EXPECT_EQ(movie.frameCount(), 22);
    const std::optional<media::MediaInfo> gif = media::MediaProbe::probe(model->finalGifURL());
    ASSERT_TRUE(gif.has_value());
    const media::MediaStreamInfo* video = gif->first(media::MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    // The difference of two timestamps times the time base is the frame's duration in seconds. GIF
    // stores delays in hundredths, so 1/12 s, about 0.0833, cannot be exact: 0.08 is 0.0033 off
    // and passes, while 0.09 would be 0.0067 off and fail.
    EXPECT_NEAR(double(video->pts[1] - video->pts[0]) * video->timeBaseNum / video->timeBaseDen, 1.0 / 12, 0.005);
    model->viewDisappeared();
  }
}

// The screen's engine keeps the model until it collects it, which may be many
// sessions later: the clip's frames and the animation must not wait for that.
TEST_F(BoomerangViewModelTest, LeavingTheScreenLetsGoOfTheVisitsFrames) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  // These copies share their pixels with the model's own images, which lets the test see when the
  // model lets go of them.
  QImage frame = model->finalGeneratedFrames().value(0);
  QImage shot = model->capturedBoomerangs().value(0).value(0);
  // Without this check the later ones would prove nothing: a copy that was never shared is
  // detached from the start.
  ASSERT_FALSE(frame.isDetached() || shot.isDetached()) << "the model holds both";
  model->viewDisappeared();
  EXPECT_THAT(model->finalGeneratedFrames(), IsEmpty());
  EXPECT_EQ(model->capturedShotCount(), 0);
  EXPECT_EQ(model->capturedPhotoList()->count(), 0);
  // isDetached is true once this copy is the only holder of the pixels, so a reference left
  // anywhere, in the model or in a queued call, would make it fail.
  EXPECT_TRUE(frame.isDetached()) << "nothing else keeps the frame";
  EXPECT_TRUE(shot.isDetached()) << "nothing else keeps the clip's frame";
}

// The camera is checked when the capture is asked for: the error and the recovery come at the same
// virtual instant, before any countdown, and the return home follows 5 s later. A busy camera and
// an unplugged one give the same message.
TEST_F(BoomerangViewModelTest, AnAbsentOrBusyCanonStartsTheRecoveryAndGoesHomeAfterFiveSeconds) {
  configure([](EventConfig& config) { config.photoSource = QStringLiteral("canon"); });
  ASSERT_TRUE(manager->cameraConnected());
  // The first arrangement leaves the camera connected but marks it as taking a photo; the second
  // removes it and lets 200 ms pass.
  const std::function<void()> arrangements[] = {[this] { manager->setIsTakingPhoto(true); },
                                                [this] {
                                                  body->unplugCamera();
                                                  run(200ms);
                                                }};
  for (const auto& arrange : arrangements) {
    freshRig();
    start();
    makeModel();
    // The arrangement comes after the model is built, so the model meets a camera that was fine at
    // first.
    arrange();
    settle();
    // Cleared after the arrangement has settled, so that only what the capture itself triggers is
    // counted.
    recoveries.clear();
    homes.clear();
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), cameraLost);
    EXPECT_THAT(recoveries, ElementsAre(begin));
    runFor(5s - 10ms);
    EXPECT_THAT(homes, IsEmpty());
    runFor(10ms);
    EXPECT_THAT(homes, ElementsAre(begin + 5s));
    EXPECT_TRUE(webcamRecorder.starts.isEmpty() && canonRecorder.starts.isEmpty());
  }
}

// A recorder can fail in two ways, with an error or with neither file nor error. The first shows
// the error's own text, the second a fixed sentence.
TEST_F(BoomerangViewModelTest, RecorderFailuresEndInTheRecordingError) {
  struct Case {
    ScriptedRecorder::Outcome outcome;
    QString message;
  };
  for (const Case& c :
       {Case{ScriptedRecorder::Outcome::error, QStringLiteral("Erreur d'enregistrement : disque plein")},
        Case{ScriptedRecorder::Outcome::nothing, QStringLiteral("Erreur d'enregistrement : aucune vidéo reçue.")}}) {
    configure([](EventConfig& config) {
      config.canonEvfEnabled = true;
      config.firstPhotoCountdown = 0;
    });
    makeModel();
    homes.clear();
    // The scripted recorder reads its outcome when it is stopped, so setting it before the capture
    // is early enough.
    canonRecorder.outcome_ = c.outcome;
    model->initiateCaptureProcess();
    // Lead-in without a countdown, the 1 s clip, and 100 ms for the recorder's queued answer to
    // arrive.
    runFor(3200ms + 1s + 100ms);
    EXPECT_EQ(canonRecorder.starts.size(), 1) << "the Canon live-view recorder when the event asks for it";
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), c.message);
    // Ten seconds is twice the delay after which a lost camera sends the guest home; a recording
    // error stays on screen instead.
    runFor(10s);
    EXPECT_THAT(homes, IsEmpty()) << "no automatic return";
    EXPECT_THAT(clipFoldersLeft(), IsEmpty()) << "an error ends the sequence and its folder";
    canonRecorder.starts.clear();
  }
}

// Cancels once before the countdown and once in the middle of a clip, then restarts without
// letting any time pass, the case in which leftovers of the old sequence could reach the new one.
TEST_F(BoomerangViewModelTest, CancelsDropTheirSequenceAndAQuickRestartRunsWhole) {
  // In the lead-in: no countdown afterwards.
  model->initiateCaptureProcess();
  runFor(1s);
  model->cancelSequence();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  // Whatever the first cancel did to the recorder must not count in the exact list of stops below.
  webcamRecorder.stops.clear();
  runFor(10s);
  EXPECT_TRUE(webcamRecorder.starts.isEmpty());
  EXPECT_THAT(countdowns, IsEmpty());

  // While recording: the recorder stops, the late clip joins nothing.
  model->initiateCaptureProcess();
  // Recording starts at 7.2 s, so this is halfway through the 1 s clip.
  runFor(7200ms + 500ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 1);
  const Duration cancelled = scheduler.elapsed();
  model->cancelSequence();
  EXPECT_THAT(webcamRecorder.stops, ElementsAre(cancelled));
  // Restarted at once: the first clip's timed stop must not cut the second clip.
  model->initiateCaptureProcess();
  const Duration restart = scheduler.elapsed();
  runFor(7200ms + 1s + 200ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 2);
  // The first clip's own stop was due 0.5 s after the cancel. Exactly two entries, the cancel and
  // the second clip's end, show that it was dropped.
  EXPECT_THAT(webcamRecorder.stops, ElementsAre(cancelled, restart + 7200ms + 1s));
  // Both clips are named as shot 1, so only separate folders keep a late file of the cancelled
  // sequence from landing on the new one.
  EXPECT_NE(QFileInfo(webcamRecorder.starts[0].file).absolutePath(),
            QFileInfo(webcamRecorder.starts[1].file).absolutePath());
  ASSERT_TRUE(waitForStep(Step::result));
  // One shot and not two: the clip cut short by the cancel was handed back after the restart and
  // was ignored.
  EXPECT_EQ(model->capturedShotCount(), 1);
  EXPECT_THAT(clipFoldersLeft(), IsEmpty()) << "neither the cancelled sequence's folder nor the finished one's";
}

TEST_F(BoomerangViewModelTest, LeavingMidClipStopsTheRecorder) {
  model->initiateCaptureProcess();
  runFor(7200ms + 300ms);
  ASSERT_EQ(webcamRecorder.starts.size(), 1);
  model->viewDisappeared();
  EXPECT_EQ(webcamRecorder.stops.size(), 1);
  // Runs past the moment the 1 s clip would have been stopped; the count staying at 1 shows that
  // leaving also dropped the timed stop.
  runFor(2s);
  EXPECT_EQ(webcamRecorder.stops.size(), 1);
  EXPECT_EQ(model->capturedShotCount(), 0);
  EXPECT_THAT(clipFoldersLeft(), IsEmpty());
}

TEST_F(BoomerangViewModelTest, NoTemporaryFolderEndsInTheRecordingError) {
  // The parent folder does not exist either, so the sequence's folder cannot be made there. The
  // path is handed over when the model is built, so it is changed before makeModel.
  clipRoot = clips.filePath(QStringLiteral("gone/deeper"));
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  // The failure appears at the moment the recording would have begun, and the recorder is never
  // asked to start.
  runFor(3200ms);
  EXPECT_EQ(model->currentStep(), Step::error);
  EXPECT_TRUE(model->errorMessage().startsWith(QStringLiteral("Erreur d'enregistrement : ")));
  EXPECT_TRUE(webcamRecorder.starts.isEmpty());
}

// The clip itself succeeds in both passes and only the last stage fails: first the gallery has no
// folder to save into, then the event loses its design.
TEST_F(BoomerangViewModelTest, AssemblyFailuresQueueAndReportNothing) {
  GalleryManager unwritable{QString(), defaults, clock};
  // Each arrangement is made while the clip is being recorded.
  for (int which = 0; which < 2; ++which) {
    configure([](EventConfig& config) {
      config.designs = {sideBySide(1)};
      config.firstPhotoCountdown = 0;
    });
    // Chosen before makeModel, which hands the gallery to the model. The second pass goes back to
    // the rig's gallery, so no model built on the local one is left when the test returns.
    galleryInUse = which == 0 ? &unwritable : &gallery;
    makeModel();
    reports.clear();
    model->initiateCaptureProcess();
    // Half a second into the clip, so the capture has already begun with the design that is now
    // taken away.
    runFor(3200ms + 500ms);
    if (which == 1) configure([](EventConfig& config) { config.designs = {}; });
    ASSERT_TRUE(waitForStep(Step::error));
    EXPECT_EQ(model->errorMessage(), QStringLiteral("Erreur lors de l'assemblage final."));
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(cloud.pendingUploads(), IsEmpty());
  }
}

// The warning comes 15 s after the last reset of the idle timer and the return home 5 s later.
// Both are checked to the 10 ms step.
TEST_F(BoomerangViewModelTest, TheResultWarnsAtFifteenSecondsAndGoesHomeAtTwenty) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  // No virtual time passes between this reading and the reset below, so both count from the same
  // instant.
  const Duration shown = scheduler.elapsed();
  // waitForStep moves in 100 ms steps: count from the restart made here.
  model->resetIdleTimer();
  runFor(15s - 10ms);
  EXPECT_FALSE(model->showTimeoutWarning());
  runFor(10ms);
  EXPECT_TRUE(model->showTimeoutWarning());
  runFor(5s);
  EXPECT_THAT(homes, ElementsAre(shown + 20s));
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::normal);
}

// The countdown, the clip, its processing and the result are the booth at work
// for the guest: the camera stays awake throughout, and the idle delay runs
// from the return home.
TEST_F(BoomerangViewModelTest, ASessionLongerThanTheIdleDelayKeepsTheCameraAwakeUntilHome) {
  IdleWatch idle(scheduler, [this] { return settings.activeEvent().config; });
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  // No screen draws in this test, so the model is told by hand that the result is visible.
  model->resultScreenDrawn();
  // The result goes home by itself after 20 s. With 7.2 s before the clip and 1 s of recording,
  // the visit lasts over 28 s, well past the 15 s checked below.
  runFor(20s);
  ASSERT_EQ(homes.size(), 1);
  EXPECT_GT(homes.first(), 10s + 5s) << "longer than the idle delay, countdown included";
  idle.expectAwakeUntilHome(homes.first(), [&](Duration span) { runFor(span); });
}

// A clip's processing and the animation's assembly are the booth at work for
// the guest however long they take: held back here past the idle delay, they
// keep the camera awake.
TEST_F(BoomerangViewModelTest, ProcessingLongerThanTheIdleDelayKeepsTheCameraAwake) {
  struct Case {
    const char* stage;
    std::function<bool()> about;  // the stage is about to queue its work
    std::function<bool()> runs;   // the stage shows on screen
  };
  const Case cases[] = {
      {"the clip's processing", [&] { return model->isRecordingBoomerang(); },
       [&] { return model->isProcessingVideo(); }},
      {"the animation's assembly", [&] { return model->capturedShotCount() == model->totalShots(); },
       [&] { return model->currentStep() == Step::processing; }},
  };
  // Virtual time moves on while the work waits: nothing waits for the queue.
  const auto advanceHeld = [&](Duration span) {
    // runFor cannot be used while the gate is closed: it waits for the media queue at every step
    // and would never return.
    for (Duration done{0}; done < span; done += 10ms) {
      scheduler.advance(10ms);
      QCoreApplication::processEvents();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    makeModel();
    IdleWatch idle(scheduler, [this] { return settings.activeEvent().config; });
    model->initiateCaptureProcess();
    // Limits real time and not virtual time, so a stage that is never reached fails the test
    // instead of hanging it.
    const QDeadlineTimer deadline(60000);
    while (!c.about() && !deadline.hasExpired()) runFor(10ms);
    ASSERT_TRUE(c.about());
    // The semaphore starts empty, so the job queued next waits until it is released and holds back
    // the work queued behind it.
    QSemaphore gate;
    model->mediaQueue().async([&gate] { gate.acquire(); });
    // An assertion that fails returns from the test at once; the guard then opens the gate so the
    // queue is not left blocked. On the normal path this is a second release, which nothing waits
    // for.
    const auto openGate = qScopeGuard([&gate] { gate.release(); });
    // At most 1000 steps of 10 ms, thus 10 s of virtual time, for the stage to show; the rest of a
    // 1 s clip fits well within that.
    for (int step = 0; step < 1000 && !c.runs(); ++step) advanceHeld(10ms);
    ASSERT_TRUE(c.runs());
    advanceHeld(3 * IdleWatch::delay);
    EXPECT_TRUE(idle.sleeps.isEmpty()) << "the camera slept while the booth worked";
    EXPECT_FALSE(idle.manager.isInactive());
    // Opened before waitForStep, which goes through runFor and so waits for the queue.
    gate.release();
    EXPECT_TRUE(waitForStep(Step::result));
    model->viewDisappeared();
  }
}

// With lead capture on, finishing asks a question before going home. Starting another animation
// drops that question and the chosen filter but keeps the template.
TEST_F(BoomerangViewModelTest, LeadCaptureAsksAndAnotherAnimationStartsOver) {
  configure([](EventConfig& config) {
    config.firstPhotoCountdown = 0;
    config.leadCapture.isEnabled = true;
  });
  makeModel();
  model->chooseFilter(PhotoFilterType::sepia);
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->finish();
  EXPECT_TRUE(model->showB2BSessionPopup());
  EXPECT_THAT(homes, IsEmpty());
  model->anotherAnimation();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_EQ(model->selectedFilter(), PhotoFilterType::normal);
  EXPECT_EQ(model->selectedDesignID(), QStringLiteral("B1"));
  EXPECT_FALSE(model->finalGifURL().isEmpty()) << "kept, as the next capture replaces it";
  // Longer than the 20 s after which a result would have gone home.
  runFor(25s);
  EXPECT_THAT(homes, IsEmpty()) << "no idle countdown on the template step";

  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->finish();
  const Duration asked = scheduler.elapsed();
  // The 20 s count from the call to finish, not from when the result appeared.
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(asked + 20s)) << "an unanswered question ends as \"J'ai fini\"";
}

TEST_F(BoomerangViewModelTest, TheQrPopupNeverSpinsForABoomerangThatWillNotCome) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  EXPECT_TRUE(model->showQRCodeAction());
  // Removes the visit's upload while the result is still shown, which is the case where a popup
  // could wait for a link for ever.
  cloud.deleteJob(cloud.pendingJobs().value(0).id.toString());
  EXPECT_EQ(model->qrPanel(), QStringLiteral("refused")) << "taken off the queue: no link will come";
  // The model asks for the guest state through a callback at each check, so the change shows
  // without a new model.
  guest = true;
  EXPECT_FALSE(model->showQRCodeAction()) << "a guest's boomerang has nowhere to go";
}

TEST_F(BoomerangViewModelTest, QrPanelFollowsTheUploadQueue) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->openQRCode();
  EXPECT_TRUE(model->showQRCode());
  EXPECT_EQ(model->qrPanel(), QStringLiteral("uploading"));
  EXPECT_FALSE(model->showAirDropAction()) << "no AirDrop service here";

  // Deleting closes the popup, clears the saved path and goes home at once, with no virtual time
  // passing.
  model->deleteCurrentMedia();
  EXPECT_FALSE(model->showQRCode());
  EXPECT_TRUE(model->savedLocalURL().isEmpty());
  EXPECT_EQ(homes.size(), 1);
}

}  // namespace
}  // namespace lumora::test

namespace lumora::test {
namespace {

// First shares without an account, which ends in a message that can be closed over the result,
// then with one, and leaves for another animation while the publication is still running.
TEST_F(BoomerangViewModelTest, InstagramNeedsItsAccountAndAnotherAnimationLeavesAPublicationBehind) {
  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->instagramAction();
  EXPECT_TRUE(model->showIGConfirmation());
  model->shareToInstagram();
  EXPECT_EQ(model->currentStep(), Step::result) << "told over the result, not in its place";
  EXPECT_EQ(model->instagramError(), QStringLiteral("Identifiants Instagram manquants."));
  EXPECT_FALSE(model->showIGConfirmation());
  model->closeInstagramError();
  EXPECT_EQ(model->instagramError(), QString());
  EXPECT_EQ(model->currentStep(), Step::result);

  configure([](EventConfig& config) {
    config.instagramAccountID = QStringLiteral("17841400000000000");
    config.instagramAccessToken = QStringLiteral("token");
  });
  makeModel();
  model->initiateCaptureProcess();
  ASSERT_TRUE(waitForStep(Step::result));
  model->instagramAction();
  model->shareToInstagram();
  EXPECT_TRUE(model->isSharingToIG());
  // Even an explicit restart of the idle timer leaves the progress at full during a publication,
  // so the guest is not sent home in the middle of it.
  model->resetIdleTimer();
  EXPECT_EQ(model->timeoutProgress(), 1.0) << "the bar stays full while publishing";
  model->anotherAnimation();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_FALSE(model->isSharingToIG());
  // Gives the abandoned publication 70 s to end or fail; neither may change the step, open the
  // success popup or send the guest home.
  runFor(70s);
  EXPECT_EQ(model->currentStep(), Step::templateSelection) << "the publication left behind reports nothing";
  EXPECT_FALSE(model->showIGSuccessPopup());
  EXPECT_THAT(homes, IsEmpty());
}

}  // namespace
}  // namespace lumora::test
