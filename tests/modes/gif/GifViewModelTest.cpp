/*
 * Drives the GIF view model through visits in virtual time, from the template choice over
 * countdowns, stills and assembly to the result screen and its popups. The tests bring the model
 * to a state with the rig's helpers, advance the scheduler by exact spans, and compare the
 * instants recorded in lists such as stills, errors, homes and barStarts with the expected ones.
 * Those lists keep growing, so a test that reuses one clears it before the part it measures. Event
 * settings that shape a capture are set before the model is made or the session started. Printing
 * and publication also need real time, so they are awaited with QTest::qWaitFor.
 */
#include "devices/canon/CameraNotifications.h"
#include "modes/gif/GifRig.h"
#include "photo/EventFolders.h"
#include "photo/PrintedPdf.h"
#include "photo/ShotOrientation.h"
#include "platform/ffmpeg/ClipFrameSampler.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "support/DesignElements.h"
#include "support/FirstFrameCases.h"
#include "support/FixedClock.h"
#include "support/IdleWatch.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/RecordingStorage.h"
#include "support/SamePicture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QImageReader>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using canon::SimulatedCanonSdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Duration = std::chrono::milliseconds;

// Compared whole with the model's errorMessage(), so a change of wording there has to be repeated
// here.
const QString cameraLost =
    QStringLiteral("L'appareil photo s'est déconnecté et n'a pas pu être relancé automatiquement.");
const QString gifFailed = QStringLiteral("Erreur lors de la création du fichier GIF.");

// Adds nothing to GifRig: the subclass gives these tests their own suite name while the model, the
// scheduler and the recorded lists come from the rig.
class GifViewModelTest : public GifRig {};

// The cases fit max(slotCount, 2): 0, 1 and 2 slots give two shots, 4 slots give four. An
// animation needs at least two pictures, and the number of frames follows the number of shots, not
// the number of slots.
TEST_F(GifViewModelTest, ShotsFollowTheTemplateSlotsAndEachMakesAFrame) {
  struct Case {
    const char* shows;
    int slotCount;
    int shots;
  };
  const Case cases[] = {
      {"no photo slot counts as one", 0, 2},
      {"one slot takes two shots", 1, 2},
      {"two slots", 2, 2},
      {"four slots", 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // Earlier cases left their instants in the list; without this the second case would count four
    // stills instead of two.
    stills.clear();
    reachResult(c.slotCount);
    EXPECT_EQ(model->totalShots(), c.shots);
    EXPECT_EQ(stills.size(), c.shots);
    EXPECT_EQ(model->finalGeneratedFrames().size(), c.shots);
    EXPECT_TRUE(model->finalGifURL().endsWith(QStringLiteral(".gif")));
    // The URL shown on the result and the one used for deleting or sharing have to name the same
    // file.
    EXPECT_EQ(model->finalGifURL(), model->savedLocalURL());
    EXPECT_THAT(messages, IsEmpty()) << "no camera check for the webcam";
    model->viewDisappeared();
  }
}

// The screen's engine keeps the model until it collects it, which may be many
// sessions later: the stills and frames must not wait for that.
TEST_F(GifViewModelTest, LeavingTheScreenLetsGoOfTheVisitsPictures) {
  // Stills of their own: the webcam's share their pixels with its picture loop.
  stillColours = {Qt::red, Qt::blue};
  reachResult(2);
  // QImage shares its pixels between copies, so these two locals act as probes: while the model
  // holds its own copy the data has two owners and isDetached() is false. Once the model lets go,
  // the local is the last owner and isDetached() turns true.
  QImage frame = model->finalGeneratedFrames().value(0);
  QImage still = model->capturedPhotos().value(0);
  ASSERT_FALSE(frame.isDetached() || still.isDetached()) << "the model holds both";
  model->viewDisappeared();
  EXPECT_THAT(model->finalGeneratedFrames(), IsEmpty());
  EXPECT_EQ(model->capturedPhotoCount(), 0);
  EXPECT_EQ(model->capturedPhotoList()->count(), 0);
  EXPECT_TRUE(frame.isDetached()) << "nothing else keeps the frame";
  EXPECT_TRUE(still.isDetached()) << "nothing else keeps the still";
}

// The first part checks the still's exact instant, 2.2 s + 5 s + 0.15 s = 7.35 s after the start,
// by looking 10 ms before it and then at it. The second part sets the first countdown to zero: the
// still then comes at 3.35 s, which is the same 2.2 s and 0.15 s around a single one-second tick.
TEST_F(GifViewModelTest, CountdownsRunFiveThenThreeAndZeroShootsOnTheFirstTick) {
  useWebcam();
  configure([](EventConfig& config) { config.designs = {stackedDesign(2)}; });
  makeModel();
  model->startCaptureSequence();
  runFor(7350ms - 10ms);
  EXPECT_THAT(stills, IsEmpty());
  runFor(10ms);
  EXPECT_THAT(stills, ElementsAre(7350ms)) << "2.2 s to the zoom, 5 s of countdown, 0.15 s of flash";
  ASSERT_TRUE(waitForStep(Step::processing));
  // Each countdown reports its zero as well, so five seconds give six values. The second shot uses
  // the shorter countdown, from 3.
  EXPECT_THAT(countdowns, ElementsAre(5, 4, 3, 2, 1, 0, 3, 2, 1, 0));
  ASSERT_EQ(stills.size(), 2);
  model->viewDisappeared();

  configure([](EventConfig& config) { config.firstPhotoCountdown = 0; });
  makeModel();
  stills.clear();
  // The scheduler runs on from the first part, so the expected instant is counted from here and
  // not from zero.
  const Duration begin = scheduler.elapsed();
  model->startCaptureSequence();
  runFor(3350ms);
  EXPECT_THAT(stills, ElementsAre(begin + 3350ms));
}

// Three different causes have to end the same way, at the same instant. The timeout counts from
// the moment the shot is due, 7.35 s into the session, so the error falls at 19.35 s whether the
// shutter was blocked, refused or fired without a picture arriving.
TEST_F(GifViewModelTest, ACanonStillMissingFor12SecondsEndsInTheTimeoutError) {
  struct Case {
    const char* shows;
    std::function<void()> arrange;
  };
  const Case cases[] = {
      {"the body is busy", [this] { manager->setIsTakingPhoto(true); }},
      {"the body refuses the shutter", [this] { body->queueTakePictureResults({0x00008D01, 0x00008D01, 0x00008D01,
                                                                                0x00008D01, 0x00008D01, 0x00008D01}); }},
      {"the still never comes", [this] { body->setNextShot(SimulatedCanonSdk::ShotOutcome::lost); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // A refused shutter or a lost shot set up by one case would otherwise still be waiting in the
    // simulated body for the next case.
    freshRig();
    start();
    makeModel();
    errors.clear();
    const Duration begin = scheduler.elapsed();
    model->startCaptureSequence();
    // Stops 50 ms before the shot is due at 7.35 s, so the start and the countdown meet a working
    // camera and the trouble touches the shot alone.
    runFor(7300ms);
    c.arrange();
    // The remaining 50 ms to the shot plus 12 s, less 10 ms: the error must not have come yet. The
    // next 10 ms bring it.
    runFor(50ms + 12s - 10ms);
    EXPECT_NE(model->currentStep(), Step::error);
    runFor(10ms);
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), QStringLiteral("La capture a pris trop de temps."));
    EXPECT_THAT(errors, ElementsAre(begin + 7350ms + 12s));
    // The model goes first, so that it does not see the busy flag drop and act on it; the flag
    // itself was raised by the first case.
    model.reset();
    manager->setIsTakingPhoto(false);
  }
}

TEST_F(GifViewModelTest, ALateCanonStillAfterCancelNeverFillsTheNextSession) {
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::delivered, 300);
  model->startCaptureSequence();
  // 50 ms past the shot at 7.35 s: the shutter has fired and the picture has not arrived, which is
  // the window this test needs for its cancel.
  runFor(7400ms);
  ASSERT_TRUE(manager->isTakingPhoto()) << "the still is on its way";
  model->cancelCaptureSequence();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  model->startCaptureSequence();
  // Long enough for the old still to arrive, yet well before the new session's own first still at
  // 7.35 s. A photo counted at this point could therefore come from the cancelled session alone.
  runFor(4s);
  EXPECT_EQ(model->capturedPhotoCount(), 0) << "the cancelled session's still is dropped";
  EXPECT_EQ(model->currentStep(), Step::activeCapture);
}

// Follows the check from stage to stage and pins each one to its offset from the check's start. At
// 4 s the path splits: without the microcontroller the visit ends in the error there, with it the
// camera is power cycled and the error waits until 15 s. A camera that returns in time lets the
// second shot follow.
TEST_F(GifViewModelTest, TheCameraCheckRunsItsStagesBetweenCanonShots) {
  struct Case {
    const char* shows;
    bool unplug;
    bool busy;
    bool arduino;
    bool comesBack;
    // The overlay texts in the order they appeared. The comparison is exact, so a repeated or
    // additional message fails the case.
    QStringList messages;
    std::optional<Duration> powerCycle;  // from the start of the check
    std::optional<Duration> error;       // from the start of the check
  };
  const QString checking = QStringLiteral("Vérification de la connexion...");
  const QString software = QStringLiteral("Connexion logicielle en cours...");
  const QString power = QStringLiteral("Redémarrage électrique de l'appareil (Arduino)...");
  const Case cases[] = {
      {"connected and idle: no overlay", false, false, false, false, {}, {}, {}},
      {"busy: waited for 1.5 s", false, true, false, false, {checking}, {}, {}},
      {"gone, no microcontroller: error at 4 s", true, false, false, false, {checking, software}, {}, 4000ms},
      {"gone for good: power cycled, error at 15 s", true, false, true, false, {checking, software, power}, 4000ms,
       15000ms},
      {"back after the power cycle", true, false, true, true, {checking, software, power}, 4000ms, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    freshRig();
    start();
    defaults.setValue(QStringLiteral("enableArduinoPower"), c.arduino);
    messages.clear();
    powerCycles.clear();
    errors.clear();
    reachFirstOfTwoCanonShots();
    // The check runs 0.8 s after the still was stored.
    const Duration check = scheduler.elapsed() + 800ms;
    // The camera changes state after the first still is stored but before the check begins, so the
    // check itself has to discover it.
    if (c.unplug) body->unplugCamera();
    if (c.busy) manager->setIsTakingPhoto(true);
    runFor(800ms);
    // Replugged 5 s into the check, that is 1 s after the power cycle at 4 s and well before the
    // error at 15 s.
    if (c.comesBack) {
      runFor(5s);
      body->replugCamera();
    }
    // The busy flag drops 1.5 s into the check. The camera stayed plugged in, so the check has to
    // end there without reaching the software reconnection.
    if (c.busy) {
      runFor(1500ms);
      manager->setIsTakingPhoto(false);
    }
    // Outlasts the latest deadline, 15 s after the check began, so an error that should not come
    // has had time to show up.
    runFor(16s);
    EXPECT_EQ(messages, c.messages);
    EXPECT_FALSE(model->isRecoveringCamera());
    if (c.powerCycle) {
      EXPECT_THAT(powerCycles, ElementsAre(check + *c.powerCycle));
    } else {
      EXPECT_THAT(powerCycles, IsEmpty());
    }
    if (c.error) {
      EXPECT_THAT(errors, ElementsAre(check + *c.error));
      EXPECT_EQ(model->errorMessage(), cameraLost);
    } else {
      EXPECT_THAT(errors, IsEmpty());
      EXPECT_EQ(model->currentShotIndex(), 2) << "the next shot followed";
    }
    model.reset();
  }
}

TEST_F(GifViewModelTest, ACancelledCameraCheckStopsActingOnScreen) {
  defaults.setValue(QStringLiteral("enableArduinoPower"), true);
  reachFirstOfTwoCanonShots();
  body->unplugCamera();
  // 0.8 s to the start of the check and 4 s into it, which lands exactly on the power cycle.
  runFor(800ms + 4s);
  ASSERT_EQ(powerCycles.size(), 1) << "the power cycle began";
  model->cancelCaptureSequence();
  EXPECT_FALSE(model->isRecoveringCamera());
  // The abandoned check would have raised its error 11 s from here; 15 s leaves room to see that
  // it does not, and that no second power cycle follows.
  runFor(15s);
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(model->currentShotIndex(), 1) << "no next shot";
  EXPECT_EQ(powerCycles.size(), 1);
}

// Keeps the Canon unplugged throughout. That makes Step::error a sign that the capture was
// attempted at once, whereas Step::filterSelection shows that the filter step came in between.
TEST_F(GifViewModelTest, TheStartNeedsTheCanonAndOffersTheFilterStepWhenTheEventDoes) {
  body->unplugCamera();
  run(200ms);
  model->startCaptureSequence();
  EXPECT_EQ(model->currentStep(), Step::error);
  EXPECT_EQ(model->errorMessage(), QStringLiteral("Canon non détecté."));

  configure([](EventConfig& config) {
    // The disabled design stands first in the list under an id of its own. Getting G1, the id
    // stackedDesign gives, proves that the choice skips it instead of taking the first entry.
    PrintDesign off = stackedDesign(1);
    off.id = QStringLiteral("OFF");
    off.isEnabled = false;
    config.designs = {off, stackedDesign(2)};
  });
  makeModel();
  // With the selection emptied, applyDefaultSelection has to make the choice itself.
  model->setSelectedDesignID(QString());
  model->applyDefaultSelection();
  EXPECT_EQ(model->selectedDesignID(), QStringLiteral("G1")) << "the first enabled design";

  struct Case {
    const char* shows;
    bool offered, blackAndWhite;
    Step step;
  };
  const Case cases[] = {
      {"filter step offered", true, false, Step::filterSelection},
      {"black and white skips it", true, true, Step::error},
      {"not offered", false, false, Step::error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.enablePreCaptureFilterSelection = c.offered;
      config.isCaptureBlackAndWhite = c.blackAndWhite;
    });
    makeModel();
    model->startFromTemplate();
    EXPECT_EQ(model->currentStep(), c.step) << "the capture itself stops at the missing Canon";
  }
  // Works on the model of the last case, which stands at the error step. Index 2 is sepia, and the
  // choice reaches the live preview at once.
  model->chooseFilterAt(2);
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::sepia);
  // The indexes just outside the five filters, 0 to 4. They have to leave the choice at 2.
  for (const int outside : {-1, 5}) model->chooseFilterAt(outside);
  EXPECT_EQ(model->selectedFilterIndex(), 2) << "no filter outside the list";
  // Going back undoes the preview's filter but not the model's selection, so the two differ from
  // here on by design.
  model->filterBack();
  EXPECT_EQ(settings.livePreviewFilter(), PhotoFilterType::normal);
  EXPECT_EQ(model->selectedFilter(), PhotoFilterType::sepia) << "the choice is kept for the next start";
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
}

// The alert is a flag raised over the current step, not a step of its own, so the template choice
// stays underneath until OK sends the visit home.
TEST_F(GifViewModelTest, AFailedRepairRaisesTheAlertOnTheTemplateStepAndOkGoesHome) {
  notifications.post(CameraNotification::cameraRepairFailed);
  EXPECT_TRUE(model->showCameraRepairFailedAlert());
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  model->dismissCameraRepairFailedAlert();
  EXPECT_EQ(homes.size(), 1);
}

// Follows one three-slot visit through its outputs: the turning order of the shots, the saved
// files, the timing inside the GIF and the printed pages. It also fixes the order of the ending:
// queue the GIF, report it, then show the result.
TEST_F(GifViewModelTest, FramesTurnTheShotsPrintAndAreQueuedAndReportedBeforeTheResult) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  configure([](EventConfig& config) {
    config.printerBrand = PrinterBrand::dnp;
    config.setPrinterName(testPrinter(), PrintFormat::portrait10x15);
    config.isAutoPrintEnabled = true;
    config.autoPrintCopies = 1;
    config.gifInterval = 0.3;
  });
  // Pages printed earlier may still lie there, so the new ones are counted as a difference.
  const QStringList before = printedPdfs();
  stillColours = {Qt::red, Qt::green, Qt::blue};
  const PrintDesign design = stackedPrintPage(3);
  reachResult(design);

  const QSizeF canvas = design.canvasSizeInPixels();
  QStringList orders;
  for (const QImage& frame : model->finalGeneratedFrames()) {
    QString order;
    for (int slot = 0; slot < 3; ++slot) {
      // Samples the middle of each slot. Slots lie 580 canvas pixels apart, so the first centre is
      // (620, 380) and the second (620, 960). The next lines scale the point from the canvas to
      // the frame, which may have another size.
      const QPointF centre = QRectF(100, 100 + slot * 580, 1040, 560).center();
      const QColor colour =
          frame.pixelColor(int(centre.x() * frame.width() / canvas.width()), int(centre.y() * frame.height() / canvas.height()));
      // The shots are pure red, green and blue, so one channel above 200 names the shot. A
      // question mark keeps the string's length when a slot shows something else.
      order += colour.red() > 200 ? 'R' : colour.green() > 200 ? 'G' : colour.blue() > 200 ? 'B' : '?';
    }
    orders << order;
  }
  // Frame f shows shot (f + s) mod 3 in slot s, counted from zero. For the second frame that gives
  // shots 1, 2 and 0, hence GBR.
  EXPECT_THAT(orders, ElementsAre("RGB", "GBR", "BRG"));

  EXPECT_THAT(reports, ElementsAre(settings.activeEvent().safeFolderName()));
  // This flag and stepAtReport were recorded while the report was being made. Looking at the model
  // now would show the state after it, where the order can no longer be told.
  EXPECT_TRUE(queuedBeforeReport);
  EXPECT_EQ(stepAtReport, Step::processing) << "the result shows after the queue and the report";
  EXPECT_EQ(filesIn(EventFolders::photosOriginales).size(), 3);
  EXPECT_EQ(filesIn(EventFolders::designsDigitaux).size(), 3);
  EXPECT_EQ(filesIn(EventFolders::impressionsPretes).size(), 3);

  const std::optional<media::MediaInfo> gif = media::MediaProbe::probe(model->finalGifURL());
  ASSERT_TRUE(gif.has_value());
  const media::MediaStreamInfo* video = gif->first(media::MediaStreamInfo::Kind::video);
  ASSERT_NE(video, nullptr);
  EXPECT_EQ(video->codec, QStringLiteral("gif"));
  ASSERT_EQ(video->pts.size(), 3);
  // The difference of two timestamps times the stream's time base gives seconds. GIF stores delays
  // in hundredths of a second, so the tolerance allows for one such unit.
  EXPECT_NEAR(double(video->pts[1] - video->pts[0]) * video->timeBaseNum / video->timeBaseDen, 0.3, 0.011);
  QMovie movie(model->finalGifURL());
  EXPECT_EQ(movie.loopCount(), -1) << "loops forever";

  // Without a test printer the rest has nothing to wait for; the checks above have already run.
  if (testPrinter().isEmpty()) return;
  EXPECT_TRUE(QTest::qWaitFor([&] { return printedPdfs().size() >= before.size() + 3; }, 120000));
  // The wait above ends at three pages or more, so equality is asked for separately to catch a
  // surplus page.
  EXPECT_EQ(printedPdfs().size(), before.size() + 3) << "one page per frame";
}

// The default templates leave the canvas's edges to no element. What a guest
// takes home from a GIF session shows the saved design as it is, edges
// included: the GIF's first frame, the frames the Instagram video and the
// result are made of, and the Instagram video's first picture.
TEST_F(GifViewModelTest, EveryOutputShowsTheSavedDesignEdgesIncluded) {
  // Takes each design by value, because its id is overwritten below.
  for (PrintDesign design : defaultDesigns()) {
    SCOPED_TRACE(design.name.toStdString());
    design.id = QStringLiteral("G1");
    stillColours = {Qt::red, Qt::blue, Qt::green};
    reachResult(design);
    ASSERT_EQ(model->currentStep(), Step::result);

    // The saved design of the first frame: the one whose first slot holds the first shot.
    const std::optional<CanvasElement> slot = findPhotoSlot(design, 1);
    ASSERT_TRUE(slot.has_value());
    // Canvas coordinates are used directly on the saved file, without the scaling the previous
    // test does for frames. This relies on the saved design having the canvas's pixel size.
    const QPoint firstSlot = QRectF(slot->x, slot->y, slot->width, slot->height).center().toPoint();
    QImage saved;
    const QString folder = pictures.filePath(EventFolders::eventsRoot + settings.activeEvent().safeFolderName() +
                                             QLatin1Char('/') + EventFolders::designsDigitaux);
    for (const QString& name : filesIn(EventFolders::designsDigitaux)) {
      const QImage file(QDir(folder).filePath(name));
      // Red alone is not enough: white paper has a red of 255 as well. The low blue rules white
      // out, so a file passes when the red first shot fills its first slot, whatever the order of
      // the names.
      if (file.pixelColor(firstSlot).red() > 200 && file.pixelColor(firstSlot).blue() < 60) saved = file;
    }
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.pixelColor(saved.width() - 1, saved.height() - 1), QColor(Qt::white))
        << "the design leaves its corner to the paper";

    // One read() yields the first frame, which is the one the saved design was picked for.
    QImageReader gif(model->finalGifURL());
    EXPECT_TRUE(showsSamePicture(gif.read(), saved)) << "the GIF";
    ASSERT_FALSE(model->finalGeneratedFrames().isEmpty());
    EXPECT_TRUE(showsSamePicture(model->finalGeneratedFrames().first(), saved)) << "the frames in memory";
    QTemporaryDir videoFolder;
    const Mp4Export video = InstagramVideoPublisher::exportMP4(model->finalGeneratedFrames(), 0.5, videoFolder.path());
    ASSERT_FALSE(video.error.has_value());
    EXPECT_TRUE(showsSamePicture(media::ClipFrameSampler::sample(video.path, {1, 1, 2000, {}, {}, 0}).value(0), saved))
        << "the Instagram video";
    // Clears this design's files. The next round searches the same folder for a red first slot and
    // could otherwise pick a picture of the previous design.
    QDir(folder).removeRecursively();
  }
}

// Breaks the assembly at three points and expects the same ending each time: the GIF error, no URL
// and no report. Two causes are in place before the model is made; the template vanishes only
// after the last still, so the capture itself can finish.
TEST_F(GifViewModelTest, AssemblyFailuresEndInTheGifError) {
  struct Case {
    const char* shows;
    std::function<void()> beforeStart;
    std::function<void()> afterLastShot;
  };
  GalleryManager unwritable{QString(), defaults, clock};
  PrintDesign huge = stackedDesign(1);
  huge.format = PrintFormat::custom;
  // A page of 100 m by 100 m, chosen so that rendering a frame fails.
  huge.customWidthMM = huge.customHeightMM = 100000;
  const Case cases[] = {
      {"the GIF cannot be written", [&] { galleryInUse = &unwritable; }, [] {}},
      {"the template is gone before the assembly", [] {},
       [&] { configure([](EventConfig& config) { config.designs = {}; }); }},
      {"no frame renders", [&] { configure([&](EventConfig& config) { config.designs = {huge}; }); }, [] {}},
  };
  useWebcam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // The gallery and the designs are put back at the start of each round, since an earlier case
    // may have replaced either one.
    galleryInUse = &gallery;
    configure([](EventConfig& config) {
      config.designs = {stackedDesign(1)};
      config.firstPhotoCountdown = 0;
      config.nextPhotoCountdown = 0;
    });
    c.beforeStart();
    makeModel();
    model->startCaptureSequence();
    // One slot takes two shots, so the second photo ends the capture. afterLastShot has to run
    // right here, before the scheduler moves on into the assembly.
    ASSERT_TRUE(stepUntil([&] { return model->capturedPhotoCount() == 2; }, 60s));
    c.afterLastShot();
    ASSERT_TRUE(waitForStep(Step::error));
    EXPECT_EQ(model->errorMessage(), gifFailed);
    EXPECT_TRUE(model->finalGifURL().isEmpty());
    EXPECT_THAT(reports, IsEmpty());
    model->viewDisappeared();
  }
}

// --- result actions ----------------------------------------------------------------

TEST_F(GifViewModelTest, TheActionBarFollowsTheEventSwitches) {
  struct Case {
    const char* shows;
    bool airdrop, qr, instagram;
    bool showsQR, showsInstagram, divider;
  };
  const Case cases[] = {
      {"all off: delete and finish only", false, false, false, false, false, false},
      {"Instagram alone has no divider", false, false, true, false, true, false},
      {"QR code with its divider", false, true, false, true, false, true},
      {"AirDrop switched on without its service leaves no lone divider", true, false, false, false, false, false},
      {"AirDrop switched on brings the divider after Instagram", true, false, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.enableAirdrop = c.airdrop;
      config.enableQRCode = c.qr;
      config.enableInstagramShare = c.instagram;
    });
    EXPECT_FALSE(model->showAirDropAction()) << "no AirDrop service on this system";
    EXPECT_EQ(model->showQRCodeAction(), c.showsQR);
    EXPECT_EQ(model->showInstagramAction(), c.showsInstagram);
    EXPECT_EQ(model->showActionDivider(), c.divider);
  }
}

TEST_F(GifViewModelTest, AnUntouchedResultWarnsAt15SecondsAndGoesHomeAt20) {
  reachResult();
  barStarts.clear();
  const Duration shown = scheduler.elapsed();
  runFor(15s - 10ms);
  EXPECT_FALSE(model->showTimeoutWarning());
  runFor(10ms);
  EXPECT_TRUE(model->showTimeoutWarning());
  // 20 s in all, less the 15 s that have passed.
  EXPECT_EQ(model->idleTimeRemaining(), 5);
  runFor(5s);
  EXPECT_THAT(homes, ElementsAre(shown + 20s));
  // Going home also forgets the saved file's URL, so the next visit does not start with this
  // guest's GIF.
  EXPECT_TRUE(model->savedLocalURL().isEmpty());
}

// The countdowns, the shots, the assembly and the result are the booth at work
// for the guest: the camera stays awake throughout, and the idle delay runs
// from the return home.
TEST_F(GifViewModelTest, ASessionLongerThanTheIdleDelayKeepsTheCameraAwakeUntilHome) {
  // Created before the session so that it sees the whole visit. It takes the settings through a
  // function and thus reads the event's current ones.
  IdleWatch idle(scheduler, [this] { return settings.activeEvent().config; });
  reachResult();
  runFor(20s);
  ASSERT_EQ(homes.size(), 1);
  idle.expectAwakeUntilHome(homes.first(), [&](Duration span) { runFor(span); });
}

// The guest gets the whole time from the result screen's first frame, however
// late it comes; a screen that never draws still lets the booth go home.
TEST_F(GifViewModelTest, TheIdleCountdownStartsWithTheResultScreensFirstFrame) {
  for (const FirstFrameCase& c : firstFrameCases) {
    SCOPED_TRACE(c.shows);
    startWebcamSession(1);
    ASSERT_TRUE(waitForStep(Step::result));
    // The case says how long after the result step the countdown begins; the later instants are
    // measured from there and not from the step change.
    const Duration start = scheduler.elapsed() + c.countdownStart();
    homes.clear();
    barStarts.clear();
    drawFirstFrame(
        c, [&](Duration span) { runFor(span); }, [&] { model->resultScreenDrawn(); });
    // The helper asks for absolute instants, while runFor takes spans, so the first lambda
    // subtracts the time already elapsed.
    expectWarningThenHome(
        start, [&](Duration at) { runFor(at - scheduler.elapsed()); }, [&] { return model->showTimeoutWarning(); },
        homes);
    ASSERT_FALSE(barStarts.isEmpty());
    // The bar may have been started before the first frame, so the last start is the one that
    // counts.
    EXPECT_EQ(barStarts.last(), start + 100ms) << "the bar empties from the frame on";
  }
}

// The bar starts 100 ms after a touch. With touches at 0 and 50 ms the second replaces the pending
// start, giving one start at 150 ms instead of two at 100 and 150 ms.
TEST_F(GifViewModelTest, TwoTouchesCloseTogetherStartTheBarOnce) {
  reachResult();
  runFor(1s);
  // Drops the start that belongs to the result's own appearance, so that the touches alone are
  // measured.
  barStarts.clear();
  model->resetIdleTimer();
  runFor(50ms);
  model->resetIdleTimer();
  const Duration second = scheduler.elapsed();
  runFor(1s);
  EXPECT_THAT(barStarts, ElementsAre(second + 100ms));
}

TEST_F(GifViewModelTest, DeletingRemovesTheGifOnlyAndGoesHome) {
  reachResult();
  const QString gif = model->savedLocalURL();
  ASSERT_TRUE(QFile::exists(gif));
  model->openDeleteConfirmation();
  model->deleteCurrentMedia();
  EXPECT_FALSE(QFile::exists(gif));
  EXPECT_FALSE(cloud.pendingUploads().contains(gif)) << "the upload queue forgot it";
  // Two shots were taken for the default template; their stills and designs stay when the GIF is
  // deleted.
  EXPECT_EQ(filesIn(EventFolders::photosOriginales).size(), 2);
  EXPECT_EQ(filesIn(EventFolders::designsDigitaux).size(), 2);
  EXPECT_THAT(homes, ElementsAre(scheduler.elapsed()));
  // Longer than the 20 s countdown, which would bring a second return home if deleting had left it
  // running.
  runFor(30s);
  EXPECT_EQ(homes.size(), 1) << "no idle countdown left behind";
}

// With lead capture on, finish() opens the end-of-session popup instead of going home. From there
// the test takes both ways out: another animation, which returns to the template choice, and no
// answer, which goes home 20 s later.
TEST_F(GifViewModelTest, LeadSessionEndEitherStartsAnotherAnimationOrTimesOutAsDone) {
  configure([](EventConfig& config) { config.leadCapture.isEnabled = true; });
  reachResult();
  const QString gif = model->savedLocalURL();
  model->openQRCode();
  model->finish();
  EXPECT_TRUE(model->showB2BSessionPopup());
  EXPECT_THAT(homes, IsEmpty());
  // Starts over without leaving the visit: the shot index returns to 1 and the QR popup opened
  // earlier is closed, while the template choice and the saved file remain.
  model->anotherAnimation();
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_EQ(model->selectedDesignID(), QStringLiteral("G1"));
  EXPECT_EQ(model->currentShotIndex(), 1);
  EXPECT_FALSE(model->showQRCode());
  EXPECT_TRUE(QFile::exists(gif)) << "the finished GIF stays in the gallery";
  runFor(30s);
  EXPECT_THAT(homes, IsEmpty()) << "the template choice has no countdown";

  model->startCaptureSequence();
  ASSERT_TRUE(waitForStep(Step::result));
  model->finish();
  const Duration left = scheduler.elapsed();
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(left + 20s)) << "a walked-away guest is done";
  EXPECT_FALSE(model->showB2BSessionPopup());
}

// Nothing finishes the upload in this test, so the popup opens at once without a code and says
// that the file is being sent.
TEST_F(GifViewModelTest, TheQrPopupWaitsForTheLinkWhileOnline) {
  reachResult();
  model->openQRCode();
  EXPECT_TRUE(model->showQRCode());
  EXPECT_TRUE(model->qrCodeImage().isNull()) << "no link yet";
  EXPECT_EQ(model->qrPanel(), QStringLiteral("uploading"));
  model->closeQRCode();
  EXPECT_FALSE(model->showQRCode());
}

// A guest who opens the QR popup at once waits there for the code: while the
// popup says the GIF is being sent, the result stays, at most a minute; then,
// or once the popup shows something else, the countdown runs as before.
TEST_F(GifViewModelTest, AGuestWaitingAtTheQrPopupKeepsTheResultUntilTheCodeOrAMinute) {
  struct Case {
    const char* shows;
    std::function<void(const QString& gif)> at30s;  // none: the upload stays held back
    // While the upload runs the countdown is held for at most 60 s and then takes its full 20 s.
    // An event at 30 s therefore leads home at 30 + 20 = 50 s, and no event at all at 60 + 20 = 80
    // s.
    Duration home;                                  // after the popup opened
    const char* panel;
  };
  const Case cases[] = {
      {"the code comes: the guest gets the full time to scan it",
       [&](const QString& gif) { cloud.uploadFinished(gif, QStringLiteral("https://site.test/p/1")); }, 50s, "link"},
      {"no code within a minute: the countdown runs as before", nullptr, 80s, "uploading"},
      {"the upload is set aside: the popup says so and the countdown runs",
       [&](const QString& gif) {
         // Iterates over its own copy of the list, because deleteJob changes the queue during the
         // loop.
         const QList<SyncJob> jobs = cloud.pendingJobs();
         for (const SyncJob& job : jobs)
           if (job.fileURLPath == gif) cloud.deleteJob(job.id.toString());
       },
       50s, "refused"},
      {"the popup closed", [&](const QString&) { model->closeQRCode(); }, 50s, "uploading"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    reachResult();
    homes.clear();
    const QString gif = model->savedLocalURL();
    model->openQRCode();
    const Duration opened = scheduler.elapsed();
    ASSERT_EQ(model->qrPanel(), QStringLiteral("uploading"));
    runFor(30s);
    // 30 s have passed and the remaining time is still the full 20 s, which shows that the
    // countdown is held and not merely slow.
    EXPECT_EQ(model->idleTimeRemaining(), 20) << "the full time shows while the GIF is sent";
    EXPECT_FALSE(model->showTimeoutWarning());
    if (c.at30s) c.at30s(gif);
    EXPECT_EQ(model->qrPanel(), QString::fromLatin1(c.panel));
    runFor(c.home - 30s - 10ms);
    EXPECT_THAT(homes, IsEmpty());
    runFor(10ms);
    EXPECT_THAT(homes, ElementsAre(opened + c.home));
  }
}

TEST_F(GifViewModelTest, TheQrPopupNeverSpinsForAGifThatWillNotCome) {
  reachResult();
  EXPECT_TRUE(model->showQRCodeAction());
  cloud.deleteJob(cloud.pendingJobs().value(0).id.toString());
  EXPECT_EQ(model->qrPanel(), QStringLiteral("refused")) << "taken off the queue: no link will come";
  // The rig's flag changes under the same model, so the button's visibility has to be worked out
  // anew and not remembered from the result's start.
  guest = true;
  EXPECT_FALSE(model->showQRCodeAction()) << "a guest's GIF has nowhere to go";
  EXPECT_EQ(model->qrPanel(), QStringLiteral("refused"));
}

// --- Instagram ---------------------------------------------------------------------

TEST_F(GifViewModelTest, MissingInstagramCredentialsShowTheirErrorAndWriteNoVideo) {
  configure([](EventConfig& config) {
    config.instagramAccountID = QStringLiteral("1784");
    config.instagramAccessToken.clear();
  });
  reachResult();
  model->instagramAction();
  EXPECT_TRUE(model->showIGConfirmation());
  model->shareToInstagram();
  EXPECT_EQ(model->currentStep(), Step::result) << "told over the result, not in its place";
  EXPECT_EQ(model->instagramError(), QStringLiteral("Identifiants Instagram manquants."));
  EXPECT_FALSE(model->showIGConfirmation());
  // Waits until the work queued before it has run. Without this the folder could look empty simply
  // because an export had not started yet.
  model->imageQueue().sync([] {});
  EXPECT_THAT(QDir(videoFolder.path()).entryList(QDir::Files), IsEmpty());
  EXPECT_THAT(backend.uploads, IsEmpty());
}

// Publishes twice, once with success and once with a rejected video. Both times the idle countdown
// stops during the publication and starts afresh at its end, so home comes 20 s after that.
TEST_F(GifViewModelTest, APublicationHoldsTheResultThenShowsItsSuccessOrItsError) {
  configure([](EventConfig& config) {
    config.instagramAccountID = QStringLiteral("1784");
    config.instagramAccessToken = QStringLiteral("EAAGsecret");
    config.instagramAccountHandle.clear();
    config.instagramShareType = QStringLiteral("post");
  });
  reachResult();
  // An empty handle falls back to this wording, and the share type "post" is presented as a Reel.
  EXPECT_EQ(model->instagramHandle(), QStringLiteral("notre page"));
  EXPECT_EQ(model->instagramShareTypeText(), QStringLiteral("en Reel"));
  // Starts a publication, checks that neither dismissing nor the Instagram button closes its
  // popup, and returns the virtual time it took.
  const auto publishUntilDone = [&] {
    model->instagramAction();
    model->shareToInstagram();
    EXPECT_TRUE(model->isSharingToIG());
    model->dismissIGConfirmation();
    model->instagramAction();
    EXPECT_TRUE(model->showIGConfirmation()) << "the popup stays while it publishes";
    const Duration began = scheduler.elapsed();
    EXPECT_TRUE(QTest::qWaitFor([&] {
      // Both clocks have to move: qWaitFor lets real events such as the loopback server's answers
      // through, while runFor advances the virtual waits of the publication. With one of them
      // standing still it would not finish.
      runFor(10ms);
      return !model->isSharingToIG();
    }, 120000));
    EXPECT_THAT(homes, IsEmpty()) << "no idle countdown while it publishes";
    return scheduler.elapsed() - began;
  };

  // The answers are served in order: the media container is created, its status is asked for, then
  // it is published.
  graphServer.queueResponse(200, R"({"id":"17900"})");
  graphServer.queueResponse(200, R"({"status_code":"FINISHED"})");
  graphServer.queueResponse(200, R"({"id":"555"})");
  EXPECT_GE(publishUntilDone(), 3s);
  EXPECT_TRUE(model->showIGSuccess());
  EXPECT_TRUE(model->showIGSuccessPopup());
  EXPECT_FALSE(model->showIGConfirmation());
  const Duration done = scheduler.elapsed();
  model->closeIGSuccessPopup();
  model->instagramAction();
  EXPECT_FALSE(model->showIGConfirmation()) << "one publication per GIF";
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(done + 20s)) << "the countdown started again";

  // A new visit, since the first GIF is already published. Two answers suffice, because a status
  // of ERROR ends the attempt before the publishing request.
  reachResult();
  graphServer.queueResponse(200, R"({"id":"17901"})");
  graphServer.queueResponse(200, R"({"status_code":"ERROR"})");
  homes.clear();
  publishUntilDone();
  const Duration failed = scheduler.elapsed();
  EXPECT_EQ(model->currentStep(), Step::result) << "the GIF and its QR code stay the guest's";
  EXPECT_EQ(model->instagramError(), QStringLiteral("Erreur Instagram : Format vidéo rejeté par Instagram."));
  EXPECT_FALSE(model->showIGConfirmation());
  EXPECT_TRUE(model->showQRCodeAction());
  model->closeInstagramError();
  EXPECT_EQ(model->instagramError(), QString());
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(failed + 20s)) << "the countdown ends the visit as after any popup";
  // Runs last so that the log covers the successful and the failed publication; the access token
  // may appear in neither.
  for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(QStringLiteral("EAAGsecret")));
}

}  // namespace
}  // namespace lumora::test
