/*
 * Runs the booth's photo session model from the template choice through countdown, shots,
 * composition, printing and sharing to the return home. The fixture gives the model callbacks that
 * log what it asks for, several with the scheduler's time, and the tests compare those logs with
 * computed instants. A test usually sets the event config, makes a new model, starts the capture
 * and moves the scheduler's time with runFor, then waits for the result step. The idle countdown
 * needs one more call, resultScreenDrawn. Printing is awaited in real time with qWaitFor.
 */
#include "photo/PhotoSessionRig.h"
#include "photo/PrintedPdf.h"
#include "support/DesignElements.h"
#include "support/FirstFrameCases.h"
#include "support/IdleWatch.h"

#include <QDeadlineTimer>
#include <QDir>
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

const QString cameraMessage =
    QStringLiteral("Oops... Quelque chose ne s'est pas bien déroulé.\nRedémarrage de l'appareil photo en cours...");

// A portrait 10x15 page with `slotCount` photo slotCount stacked from the top.
PrintDesign threeSlotDesign(int slotCount = 3) {
  // Slots number from 1 and leave 20 between them: the third runs from 1260 to 1820, still inside
  // a page 1843 high. A fourth would run off the page.
  PrintDesign d;
  d.id = QStringLiteral("D1");
  d.name = QStringLiteral("Trois");
  d.format = PrintFormat::portrait10x15;
  for (int i = 0; i < slotCount; ++i)
    d.elements << element(ElementType::photo(i + 1), QRectF(100, 100 + i * 580, 1040, 560), i);
  return d;
}

// The photo session on the simulated Canon body and the synthetic webcam, in
// the Canon rig's virtual time, with the real print pipeline.
class PhotoSessionTest : public PhotoSessionRig {
 protected:
  // Looked up at each call, because makeModel replaces the model during a test.
  PhotoSessionModel* sessionUnderTest() override { return model.get(); }

  void SetUp() override {
    start();
    configure([](EventConfig& config) {
      config.designs = {threeSlotDesign()};
      config.firstPhotoCountdown = 5;
      config.nextPhotoCountdown = 3;
    });
    // The model comes last because it is given a reference to the rig's camera manager and works
    // with the event configured above.
    makeModel();
  }
  void TearDown() override {
    // The model goes first, while the rig members it refers to still exist.
    model.reset();
    CanonTestRig::TearDown();
  }

  void makeModel() {
    // Without this reset, make_unique would finish the new model while the old one was still
    // alive, and both would work with the same camera manager and scheduler.
    model.reset();
    model = std::make_unique<PhotoSessionModel>(PhotoSessionModel::Collaborators{
        scheduler, settings, *manager,
        [this](std::function<void(const QImage&)> done) {
          // Logs the moment the webcam is asked, not the moment its image arrives, so stills holds
          // the shutter times of webcam sessions.
          stills << scheduler.elapsed();
          webcam.manager->captureSinglePhoto(std::move(done));
        },
        printManager, tracker, cloud, [this] { ++recoveries; }, [] { return QStringLiteral("S1"); },
        [this](const QString& name) { reports << name; }, [this] { homes << scheduler.elapsed(); },
        sharing::SharingService::named(sharing::sendViaAirDrop), instagram,
        [this] { return std::exchange(forcedIndex, std::nullopt); }, [this] { return !guest; }});
    // A session whose design ID matches nothing in the event does not start, so the fixture's
    // design is chosen up front.
    model->setSelectedDesignID(QStringLiteral("D1"));
    QObject::connect(model.get(), &PhotoSessionModel::stateChanged, &observer, [this] {
      // flashOn holds the last value seen, so a stateChanged while the flash stays on adds nothing
      // and each entry is the start of a flash. The error list likewise takes one entry per
      // instant, however often the state changes within it.
      if (model->showFlash() && !flashOn) flashes << scheduler.elapsed();
      if (model->currentStep() == Step::error && errors.value(errors.size() - 1) != scheduler.elapsed())
        errors << scheduler.elapsed();
      flashOn = model->showFlash();
    });
    // One shutter watch however many models a test makes.
    QObject::disconnect(manager.get(), &CanonCameraManager::isTakingPhotoChanged, &observer, nullptr);
    QObject::connect(manager.get(), &CanonCameraManager::isTakingPhotoChanged, &observer, [this] {
      // The signal also fires when a take ends; only the start is logged.
      if (manager->isTakingPhoto()) shutters << scheduler.elapsed();
    });
  }
  void useWebcam() {
    // The source alone is not enough: without a running preview the session gets no webcam image,
    // which is what the failing webcam case relies on.
    configure([](EventConfig& config) { config.photoSource = QStringLiteral("webcam-1"); });
    webcam.startPreview();
  }
  QStringList filesIn(const QString& folder) {
    // Read from disk at each call; a folder that does not exist yet gives an empty list, the same
    // as an empty one.
    return QDir(pictures.filePath(EventFolders::eventsRoot + settings.activeEvent().safeFolderName() +
                                  QLatin1Char('/') + folder))
        .entryList(QDir::Files);
  }
  QStringList originals() { return filesIn(EventFolders::photosOriginales); }
  // A one-shot webcam session of `design` that ends on its result step.
  void switchToResult(PrintDesign design = threeSlotDesign(1)) {
    useWebcam();
    configure([&](EventConfig& config) {
      config.designs = {design};
      config.firstPhotoCountdown = 0;
    });
    // A new model carries over no shots or popups from the one before, so a loop can come through
    // here once per case.
    makeModel();
    homes.clear();
    model->initiateCaptureProcess();
    // A countdown of 0 shoots at 3350 ms and the session moves on 800 ms after the shot, so 4200
    // ms leaves 50 ms to spare before the wait for the composed design.
    runFor(4200ms);
    ASSERT_TRUE(waitForStep(Step::result));
  }
  // The same, up to the result screen's first frame.
  void reachResult(PrintDesign design = threeSlotDesign(1)) {
    switchToResult(std::move(design));
    // This call starts the idle countdown, so times such as the 15 s warning are counted from
    // here.
    model->resultScreenDrawn();
  }

  std::unique_ptr<PhotoSessionModel> model;
  int recoveries = 0;
  QStringList reports;
  // The entries are times since the scheduler started, not since a session began, so the tests add
  // their own starting time to what they expect.
  QList<Duration> homes, flashes, shutters, stills, errors;
  // Plays the router's imposed template: reading it through the model's callback also empties it,
  // so it serves once.
  std::optional<int> forcedIndex;
  bool guest = false;  // the session of the guest entry, with no account
  bool flashOn = false;
};

TEST_F(PhotoSessionTest, CountdownsShootAtTheirSecond) {
  struct Case {
    const char* shows;
    qint64 countdown;
    Duration shutter;  // after the session began
  };
  // The count begins at 2200 ms, takes one second per number and is followed by 150 ms of flash:
  // 2200 + 3 × 1000 + 150 = 5350. Zero and below still wait for the first tick, a second in, so
  // they shoot at 3350 like a count of 1.
  const Case cases[] = {
      {"five seconds", 5, 7350ms},
      {"three seconds", 3, 5350ms},
      {"one second", 1, 3350ms},
      {"zero shoots on the first tick", 0, 3350ms},
      {"a negative value shoots on the first tick", -2, 3350ms},
  };
  useWebcam();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.firstPhotoCountdown = c.countdown;
      config.designs = {threeSlotDesign(1)};
    });
    makeModel();
    stills.clear();
    flashes.clear();
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    EXPECT_EQ(model->currentStep(), Step::activeCapture);
    runFor(2200ms);
    EXPECT_EQ(model->countdownValue(), c.countdown) << "the countdown shows its first value";
    EXPECT_TRUE(model->isZoomedIntoSlot());
    // Stops 10 ms short of the shutter and then steps onto it, so a still that comes early fails
    // as surely as one that comes late.
    runFor(c.shutter - 2200ms - 10ms);
    EXPECT_THAT(stills, IsEmpty());
    runFor(10ms);
    ASSERT_THAT(stills, ElementsAre(begin + c.shutter));
    EXPECT_THAT(flashes, ElementsAre(begin + c.shutter - 150ms));
    runFor(800ms);
    ASSERT_TRUE(waitForStep(Step::result));
    // Ends this session's pending steps, so that none of them writes into the logs of the next
    // case.
    model->viewDisappeared();
  }
}

TEST_F(PhotoSessionTest, ThreeCanonShotsMakeOneDesignPrintedQueuedAndReportedOnce) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  configure([](EventConfig& config) {
    config.printerBrand = PrinterBrand::dnp;
    config.setPrinterName(testPrinter(), PrintFormat::portrait10x15);
    config.isAutoPrintEnabled = true;
    config.autoPrintCopies = 1;
  });
  // The PDFs already there are listed first, so that only a file printed by this session counts as
  // new.
  const QStringList before = printedPdfs();
  model->initiateCaptureProcess();
  // First shutter at 2.2 + 5 + 0.15 s; each later one 0.8 + 1.2 + 3 + 0.15 s after the shot arrived.
  runFor(7350ms);
  EXPECT_THAT(shutters, ElementsAre(7350ms));
  // Each later shutter is 5.15 s after the previous shot arrived, so the third falls at about 7.35
  // + 2 × 5.15 = 17.65 s plus the transfers, well within the 27.35 s run in all. The exact count
  // of 3 also rules out a fourth shot in the time left over.
  runFor(20s);
  ASSERT_EQ(shutters.size(), 3);
  EXPECT_EQ(model->capturedPhotoCount(), 3);
  ASSERT_TRUE(waitForStep(Step::result));

  EXPECT_EQ(originals().size(), 3);
  EXPECT_TRUE(QFile::exists(model->savedLocalURL()));
  // One upload and one report are expected for the whole session: the three shots must not each
  // queue or report something of their own.
  EXPECT_THAT(cloud.pendingUploads(), ElementsAre(model->savedLocalURL()));
  EXPECT_THAT(reports, ElementsAre(settings.activeEvent().safeFolderName()));
  EXPECT_TRUE(waitForNewPdf(before).has_value());
  EXPECT_EQ(recoveries, 0);
  EXPECT_THAT(homes, IsEmpty());
}

TEST_F(PhotoSessionTest, CameraFailuresReachTheErrorStepAndGoHomeAfterFiveSeconds) {
  struct Case {
    const char* shows;
    std::function<void()> arrange;
    QString message;
    Duration error;  // when the error step shows, after the session began
    int recoveries;
  };
  // The first two failures show at once, before any countdown. A lost shot is given up 5 s after
  // its shutter, at 12350 ms, and the webcam failure shows at its shutter. The Canon cases ask for
  // one camera recovery each, the webcam case for none.
  const Case cases[] = {
      {"camera not connected",
       [this] {
         body->unplugCamera();
         // Lets the rig take in the unplugging before the session starts.
         run(200ms);
       },
       cameraMessage, 0ms, 1},
      {"camera busy", [this] { manager->setIsTakingPhoto(true); }, cameraMessage, 0ms, 1},
      {"no image within 5 s of the shutter",
       [this] { body->setNextShot(SimulatedCanonSdk::ShotOutcome::lost); }, cameraMessage,
       7350ms + 5s, 1},
      {"webcam without image",
       [this] { configure([](EventConfig& config) { config.photoSource = QStringLiteral("webcam-1"); }); },
       QStringLiteral("Erreur de la Webcam."), 7350ms, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // An unplugged body or a manager left busy would spoil the next case, so each gets a new rig.
    // The model has to be made again after it, since it refers to the manager.
    freshRig();
    start();
    c.arrange();
    makeModel();
    recoveries = 0;
    homes.clear();
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    runFor(c.error);
    EXPECT_EQ(model->currentStep(), Step::error);
    EXPECT_EQ(model->errorMessage(), c.message);
    EXPECT_EQ(recoveries, c.recoveries);
    runFor(5s - 10ms);
    EXPECT_THAT(homes, IsEmpty());
    runFor(10ms);
    EXPECT_THAT(homes, ElementsAre(begin + c.error + 5s));
    // Longer than the 5 s shot timer and the 5 s return together, so a timer left running would
    // show as a second entry in homes.
    runFor(20s);
    EXPECT_EQ(homes.size(), 1) << "nothing more fires";
  }
}

TEST_F(PhotoSessionTest, ACanonImageAt4900MsBeatsTheSafetyTimer) {
  configure([](EventConfig& config) { config.designs = {threeSlotDesign(1)}; });
  // The 49 pumps make up the 4900 ms of the test's name, which leaves 100 ms before the safety
  // timer at 7350 + 5000 = 12350 ms. The runs below go up to that instant and then a second past
  // it, so a timer still armed would have fired.
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::delivered, 49);
  model->initiateCaptureProcess();
  runFor(7350ms + 5s);
  EXPECT_EQ(model->capturedPhotoCount(), 1);
  runFor(1s);
  EXPECT_EQ(recoveries, 0);
  EXPECT_NE(model->currentStep(), Step::error);
  ASSERT_TRUE(waitForStep(Step::result));
}

TEST_F(PhotoSessionTest, BlackAndWhiteShotsKeepTheirOriginalsInColour) {
  configure([](EventConfig& config) { config.isCaptureBlackAndWhite = true; });
  reachResult();
  ASSERT_EQ(model->capturedPhotoCount(), 1);
  const QImage shot = model->capturedPhotos()[0];
  const QImage original(QDir(pictures.filePath(EventFolders::eventsRoot + settings.activeEvent().safeFolderName() +
                                               QLatin1Char('/') + EventFolders::photosOriginales))
                            .filePath(originals().value(0)));
  ASSERT_FALSE(original.isNull());
  EXPECT_FALSE(original.isGrayscale());
  // Converted to 32 bits first, so that isGrayscale looks at the pixels whatever format the shot
  // is kept in. The check on the original relies on the webcam picture having colour in it.
  EXPECT_TRUE(shot.convertToFormat(QImage::Format_RGB32).isGrayscale());
}

TEST_F(PhotoSessionTest, MissingDesignAndFailedCompositionReachTheirErrors) {
  model->setSelectedDesignID(QStringLiteral("nope"));
  model->initiateCaptureProcess();
  // Ten seconds would cover the first shutter at 7.35 s, had the session started.
  runFor(10s);
  EXPECT_EQ(model->currentStep(), Step::templateSelection) << "a session without its design does not start";

  // The design disappears while the shots are taken: no automatic return.
  useWebcam();
  configure([](EventConfig& config) { config.designs = {threeSlotDesign(1)}; });
  makeModel();
  model->initiateCaptureProcess();
  // Stops right at the only shutter. The design is then removed within the 800 ms before the
  // session needs it again for the composition, which gives the template error.
  runFor(7350ms);
  configure([](EventConfig& config) { config.designs = {}; });
  runFor(1s);
  EXPECT_EQ(model->currentStep(), Step::error);
  EXPECT_EQ(model->errorMessage(), QStringLiteral("Erreur de modèle."));
  // The camera errors go home after 5 s; this one must still be waiting after 30 s.
  runFor(30s);
  EXPECT_THAT(homes, IsEmpty());

  // A canvas too large to draw gives no design image.
  PrintDesign huge = threeSlotDesign(1);
  huge.format = PrintFormat::custom;
  // 100000 mm is 100 m a side.
  huge.customWidthMM = huge.customHeightMM = 100000;
  configure([&](EventConfig& config) { config.designs = {huge}; });
  makeModel();
  model->initiateCaptureProcess();
  errors.clear();
  // 7350 ms to the shutter and 800 ms after it, with 50 ms to spare. The return home is measured
  // from the logged error, because that error comes when the composition gives up and not at a
  // time fixed in advance.
  runFor(8200ms);
  ASSERT_TRUE(waitForStep(Step::error));
  EXPECT_EQ(model->errorMessage(), QStringLiteral("Erreur génération d'image."));
  runFor(5s);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_THAT(homes, ElementsAre(errors[0] + 5s));
}

TEST_F(PhotoSessionTest, CancelAndLeavingMidCountdownFireNothingMore) {
  for (const bool leave : {false, true}) {
    SCOPED_TRACE(leave ? "leaving the screen" : "cancel");
    makeModel();
    shutters.clear();
    model->initiateCaptureProcess();
    // The count runs from 2.2 s to 7.2 s, so 4 s is in the middle of it, with the shutter still
    // 3.35 s away.
    runFor(4s);
    if (leave)
      model->viewDisappeared();
    else
      model->cancelCaptureSequence();
    // Taken after the stop: steps already queued may run out during the 30 s, but the session must
    // not leave more behind than it had here.
    const std::size_t pending = scheduler.pendingCount();
    runFor(30s);
    EXPECT_THAT(shutters, IsEmpty());
    EXPECT_THAT(homes, IsEmpty());
    EXPECT_EQ(model->capturedPhotoCount(), 0);
    EXPECT_LE(scheduler.pendingCount(), pending);
    // Leaving only has to silence the session; which step it is left in is not fixed here.
    if (!leave) {
      EXPECT_EQ(model->currentStep(), Step::templateSelection);
    }
  }
}

// A cancel between the shutter and the picture's arrival drops the session's
// pending steps: neither the picture nor the 5 s safety timer acts on it later.
TEST_F(PhotoSessionTest, CancelDuringACanonTransferLeavesNoErrorNorRecoveryBehind) {
  struct Case {
    const char* shows;
    SimulatedCanonSdk::ShotOutcome outcome;
    int pumps;
  };
  const Case cases[] = {
      {"the picture arrives after the cancel", SimulatedCanonSdk::ShotOutcome::delivered, 30},
      {"the picture never arrives", SimulatedCanonSdk::ShotOutcome::lost, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    makeModel();
    shutters.clear();
    errors.clear();
    recoveries = 0;
    body->setNextShot(c.outcome, c.pumps);
    const Duration begin = scheduler.elapsed();
    model->initiateCaptureProcess();
    runFor(7350ms);
    ASSERT_THAT(shutters, ElementsAre(begin + 7350ms)) << "the shot is on its way";
    // The cancel comes 1 s after the shutter, with 4 s of the safety timer to go, so the 10 s run
    // after it go well past the moment it would have fired.
    runFor(1s);
    model->cancelCaptureSequence();
    runFor(10s);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(recoveries, 0);
    EXPECT_THAT(homes, IsEmpty());
    EXPECT_EQ(model->capturedPhotoCount(), 0);
    EXPECT_EQ(model->currentStep(), Step::templateSelection);
  }
}

// --- result actions --------------------------------------------------------------

TEST_F(PhotoSessionTest, PrintCopiesMoveBySheetsWithinBothLimits) {
  struct Case {
    const char* shows;
    PrintFormat format;
    qint64 maxPerDesign, printLimit, printed;
    QList<bool> presses;  // true: up
    QList<int> copies;    // after opening, then after each press
  };
  // The popup counts copies and the limits count sheets. A strip sheet holds two copies, so three
  // sheets allow 6. In the first case 400 - 398 leaves 2 sheets, which stops the count before the
  // design's own 3. With both limits at 0, the 5000 sheets already printed hold nothing back.
  const Case cases[] = {
      {"10x15 stopped by the event's limit", PrintFormat::portrait10x15, 3, 400, 398, {true, true}, {1, 2, 2}},
      {"strips go by two up to the design's limit", PrintFormat::strip5x15, 3, 0, 0, {true, true, true}, {2, 4, 6, 6}},
      {"down never goes below one sheet", PrintFormat::portrait10x15, 3, 0, 0, {true, false, false}, {1, 2, 1, 1}},
      {"a strip stays at one sheet", PrintFormat::strip5x15, 3, 0, 0, {false}, {2, 2}},
      {"zero limits mean none", PrintFormat::portrait10x15, 0, 0, 5000, {true, true, true, true}, {1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    PrintDesign design = threeSlotDesign(1);
    design.format = c.format;
    configure([&](EventConfig& config) {
      config.maxPrintsPerSession = c.maxPerDesign;
      config.printLimit = c.printLimit;
      config.currentPrintCount = c.printed;
    });
    reachResult(design);
    model->openPrintPopup();
    EXPECT_TRUE(model->showPrintPopup());
    // The first entry is what the popup opens with, one full sheet; each press then adds one
    // entry, even when it changes nothing.
    QList<int> seen{model->printCopiesWanted()};
    for (bool up : c.presses) {
      model->adjustPrintCopies(up);
      seen << model->printCopiesWanted();
    }
    EXPECT_EQ(seen, c.copies);
    model->viewDisappeared();
  }
}

TEST_F(PhotoSessionTest, ThePrintPopupStaysClosedWhenNoSheetIsLeft) {
  configure([](EventConfig& config) {
    config.printLimit = 10;
    config.currentPrintCount = 10;
  });
  reachResult();
  model->openPrintPopup();
  EXPECT_FALSE(model->showPrintPopup()) << "the event's limit is used up";

  configure([](EventConfig& config) { config.currentPrintCount = 0; });
  // Sheets are counted under the design's path, and the event's limit is lifted just above, so
  // only the limit per design can keep the popup closed.
  tracker.addCount(model->savedLocalURL(), 3);
  model->openPrintPopup();
  EXPECT_FALSE(model->showPrintPopup()) << "this design has had its three sheets";
}

TEST_F(PhotoSessionTest, APrintCountsItsSheetsOnlyWhenTheQueueTookThem) {
  reachResult();
  const QString design = model->savedLocalURL();
  model->openPrintPopup();
  model->confirmPrint();
  // Printing is awaited in real time while Qt events are handled, for up to a minute; the popup's
  // own closing further on is back on the scheduler's time.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->lastPrintOutcome().has_value(); }, 60000));
  EXPECT_EQ(model->lastPrintOutcome(), PrintOutcome::noPrinter);
  EXPECT_TRUE(model->showPrintConfirmation()) << "the popup shows what happened";
  EXPECT_EQ(tracker.getCount(design), 0);
  runFor(4s);
  EXPECT_FALSE(model->showPrintPopup());

  // What follows needs a test printer; without one, the case of a missing printer has still been
  // checked.
  if (testPrinter().isEmpty()) return;
  configure([](EventConfig& config) {
    config.printerBrand = PrinterBrand::dnp;
    config.setPrinterName(testPrinter(), PrintFormat::portrait10x15);
  });
  const QStringList before = printedPdfs();
  model->openPrintPopup();
  model->adjustPrintCopies(true);
  model->confirmPrint();
  EXPECT_TRUE(model->printPopup().value(QStringLiteral("printing")).toBool()) << "the button waits for the queue";
  model->confirmPrint();  // a second tap before the queue answered
  // Waits for sent itself rather than for any outcome, because one may still be there from the
  // attempt without a printer.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->lastPrintOutcome() == PrintOutcome::sent; }, 60000));
  EXPECT_FALSE(model->printPopup().value(QStringLiteral("printing")).toBool());
  EXPECT_EQ(tracker.getCount(design), 2) << "the second tap printed nothing";
  EXPECT_EQ(model->lastPrintCopiesConfirmed(), 2);
  EXPECT_TRUE(waitForNewPdf(before).has_value());

  // Another print took sheets after the guest chose 5: the event's limit
  // leaves 2, and the design counts and the popup says what came out.
  model->closePrintPopup();
  // 0 lifts the limit per design; with it in place, the two sheets already counted would keep the
  // guest from choosing 5.
  configure([](EventConfig& config) { config.maxPrintsPerSession = 0; });
  model->openPrintPopup();
  for (int i = 0; i < 4; ++i) model->adjustPrintCopies(true);
  ASSERT_EQ(model->printCopiesWanted(), 5);
  // Lowered after the choice, so the popup still asks for 5 and the limit has to be applied when
  // the print is confirmed.
  configure([](EventConfig& config) { config.printLimit = config.currentPrintCount + 2; });
  const QStringList beforePartial = printedPdfs();
  model->confirmPrint();
  // The last outcome may still read sent from the print before, so the confirmation is what tells
  // that this one is done.
  ASSERT_TRUE(QTest::qWaitFor([&] { return model->showPrintConfirmation(); }, 60000));
  EXPECT_EQ(model->printOutcome().value(QStringLiteral("headline")).toString(),
            QStringLiteral("2 copies sur 5 : limite atteinte"));
  EXPECT_TRUE(model->printOutcome().value(QStringLiteral("sent")).toBool());
  // 2 from the print before and 2 from this one, not the 5 asked for.
  EXPECT_EQ(tracker.getCount(design), 4);
  EXPECT_EQ(model->lastPrintCopiesConfirmed(), 2);
  EXPECT_TRUE(waitForNewPdf(beforePartial).has_value());
}

// The countdowns, the shots, the design and the result are the booth at work
// for the guest: the camera stays awake throughout, and the idle delay runs
// from the return home.
TEST_F(PhotoSessionTest, ASessionLongerThanTheIdleDelayKeepsTheCameraAwakeUntilHome) {
  // Made before the session begins, so that it watches the countdown and the shots as well as the
  // result.
  IdleWatch idle(scheduler, [this] { return settings.activeEvent().config; });
  reachResult();
  runFor(20s);
  ASSERT_EQ(homes.size(), 1);
  idle.expectAwakeUntilHome(homes.first(), [&](Duration span) { runFor(span); });
}

TEST_F(PhotoSessionTest, AnUntouchedResultWarnsAt15SecondsAndGoesHomeAt20) {
  reachResult();
  const Duration shown = scheduler.elapsed();
  runFor(15s - 10ms);
  EXPECT_FALSE(model->showTimeoutWarning());
  runFor(10ms);
  EXPECT_TRUE(model->showTimeoutWarning());
  EXPECT_EQ(model->idleTimeRemaining(), 5);
  // This is 17 s in, with 3 s left. The touch gives back the whole 20 s, so home comes 37 s after
  // the first frame.
  runFor(2s);
  model->resetIdleTimer();
  EXPECT_FALSE(model->showTimeoutWarning()) << "a touch at 3 s left";
  const Duration touched = scheduler.elapsed();
  runFor(20s);
  EXPECT_THAT(homes, ElementsAre(touched + 20s));
  EXPECT_GT(homes[0], shown + 20s);
  // Going home also makes the model forget the path of the design.
  EXPECT_TRUE(model->savedLocalURL().isEmpty());
}

// The guest gets the whole time from the result screen's first frame, however
// late it comes; a screen that never draws still lets the booth go home.
TEST_F(PhotoSessionTest, TheIdleCountdownStartsWithTheResultScreensFirstFrame) {
  for (const FirstFrameCase& c : firstFrameCases) {
    SCOPED_TRACE(c.shows);
    switchToResult();
    // Taken before the frame is drawn; the case tells how long after this moment the countdown
    // should begin.
    const Duration start = scheduler.elapsed() + c.countdownStart();
    drawFirstFrame(
        c, [&](Duration span) { runFor(span); }, [&] { model->resultScreenDrawn(); });
    // The helper speaks in absolute times, so each is turned into the span still to run.
    expectWarningThenHome(
        start, [&](Duration at) { runFor(at - scheduler.elapsed()); }, [&] { return model->showTimeoutWarning(); },
        homes);
  }
}

// A first frame gives no time to a result whose countdown the lead-session
// question holds.
TEST_F(PhotoSessionTest, AFirstFrameLeavesAHeldCountdownAlone) {
  configure([](EventConfig& config) { config.leadCapture.isEnabled = true; });
  reachResult();
  model->finishSession();
  model->resultScreenDrawn();
  // Three idle delays long, so a countdown restarted by the second frame call would have gone home
  // by now.
  runFor(60s);
  EXPECT_THAT(homes, IsEmpty());
  EXPECT_TRUE(model->showB2BSessionPopup());
}

TEST_F(PhotoSessionTest, WithoutAirDropNothingIsShownOrBusy) {
  reachResult();
  EXPECT_FALSE(model->isAirDropAvailable());
  model->triggerDirectAirDrop();
  // A tap that set this flag with AirDrop not available would show a wait with nothing behind it.
  EXPECT_FALSE(model->isAirDropLoading());
  EXPECT_TRUE(model->qrCodeImage().isNull()) << "no public link yet";
}

TEST_F(PhotoSessionTest, ASavedFilterRewritesTheDesignAndQueuesItAgain) {
  reachResult();
  const QString path = model->savedLocalURL();
  // Loaded now because the saved filter rewrites the file at this same path.
  const QImage unfiltered(path);

  model->openFilterPopup();
  // Sepia is tried and then undone, so the popup closes on the filter the design already has and
  // the file must stay as it was.
  model->previewFilter(PhotoFilterType::sepia);
  model->previewFilter(PhotoFilterType::normal);
  model->closeAndSaveFilterPopup();
  settleAll();
  EXPECT_EQ(QImage(path), unfiltered) << "back to the filter it had: nothing saved";

  model->openFilterPopup();
  model->previewFilter(PhotoFilterType::sepia);
  model->closeAndSaveFilterPopup();
  settleAll();
  EXPECT_EQ(model->currentFilter(), PhotoFilterType::sepia);
  EXPECT_NE(QImage(path), unfiltered);
  // The path was queued when the result was made and again by the save, yet it must be listed
  // once.
  EXPECT_THAT(cloud.pendingUploads(), ElementsAre(path)) << "queued once, waiting for its upload";
}

TEST_F(PhotoSessionTest, InstagramFailuresAreToldOverTheResultWhichStays) {
  struct Case {
    const char* shows;
    QString accountID, token;
    QString message;
  };
  const Case cases[] = {
      {"no token", QStringLiteral("1784"), QString(),
       QStringLiteral("Identifiants Instagram manquants dans la configuration.")},
      {"storage not reachable", QStringLiteral("1784"), QStringLiteral("EAAGsecret"),
       QStringLiteral("Erreur Instagram : Stockage injoignable.")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    homes.clear();
    configure([&](EventConfig& config) {
      config.instagramAccountID = c.accountID;
      config.instagramAccessToken = c.token;
    });
    reachResult();
    const QString design = model->savedLocalURL();
    model->openInstagramConfirmation();
    model->shareToInstagram();
    // Checked without running any time: both failures are told by the time shareToInstagram
    // returns.
    EXPECT_EQ(model->currentStep(), Step::result);
    EXPECT_EQ(model->instagramError(), c.message);
    EXPECT_FALSE(model->isSharingToIG());
    EXPECT_FALSE(model->showIGConfirmation());
    // As long as a camera error waits before going home; this message must not end the visit in
    // the same way.
    runFor(5s);
    EXPECT_THAT(homes, IsEmpty()) << "the guest reads it at their pace";

    model->closeInstagramError();
    EXPECT_EQ(model->instagramError(), QString());
    EXPECT_EQ(model->savedLocalURL(), design);
    model->openQRCode();
    EXPECT_TRUE(model->showQRCode()) << "the design's QR code is still there";
    model->closeQRCode();
    EXPECT_TRUE(model->dock().value(QStringLiteral("printAvailable")).toBool());
    // The error and the QR popup were closed at this same instant, so the visit ends one full
    // timeout from here.
    const Duration closed = scheduler.elapsed();
    runFor(Duration(PhotoSessionModel::resultTimeoutSeconds * 1000));
    EXPECT_THAT(homes, ElementsAre(closed + Duration(PhotoSessionModel::resultTimeoutSeconds * 1000)))
        << "the idle countdown still ends the visit";
  }
  // The access token must not reach the log, even when the share fails.
  for (const QString& line : log.lines()) EXPECT_FALSE(line.contains(QStringLiteral("EAAGsecret")));
}

TEST_F(PhotoSessionTest, DeletingRemovesTheDesignAndKeepsOriginalsAndThePrintReadyPage) {
  reachResult();
  const QString path = model->savedLocalURL();
  ASSERT_TRUE(QFile::exists(path));
  model->deleteCurrentMedia();
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_THAT(cloud.pendingUploads(), IsEmpty());
  EXPECT_EQ(originals().size(), 1);
  EXPECT_EQ(filesIn(EventFolders::impressionsPretes).size(), 1);
  // Deleting ends the visit at once, with no time run in between. The 30 s that follow outlast the
  // 20 s idle countdown, so a second return would show.
  EXPECT_EQ(homes.size(), 1);
  runFor(30s);
  EXPECT_EQ(homes.size(), 1) << "no idle countdown left behind";
}

// --- what the photo screen reads and taps ------------------------------------------

TEST_F(PhotoSessionTest, TheTemplateChoiceTakesAnImposedTemplateOnceAndInBounds) {
  PrintDesign disabled = threeSlotDesign(1);
  disabled.id = QStringLiteral("OFF");
  disabled.isEnabled = false;
  PrintDesign second = threeSlotDesign(1);
  second.id = QStringLiteral("D2");
  PrintDesign third = threeSlotDesign(1);
  third.id = QStringLiteral("D3");
  useWebcam();
  // The disabled design comes first so that counting matters: index 1 among the enabled ones is
  // D3, where the full list has D2. Index 2 exists in the full list but lies past the enabled
  // ones.
  configure([&](EventConfig& config) { config.designs = {disabled, second, third}; });
  struct Case {
    const char* shows;
    std::optional<int> forced;
    QString selected;
    bool starts;
  };
  const Case cases[] = {
      {"no imposed template selects the first enabled one", std::nullopt, QStringLiteral("D2"), false},
      {"index 1 counts enabled templates only", 1, QStringLiteral("D3"), true},
      {"a negative index is dropped", -1, QString(), false},
      {"an index past the list is dropped", 2, QString(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    makeModel();
    // makeModel chooses D1, which is not in this event, so the choice is cleared to see what the
    // screen itself selects.
    model->setSelectedDesignID(QString());
    forcedIndex = c.forced;
    model->templateChoiceAppeared();
    EXPECT_EQ(forcedIndex, std::nullopt) << "the router's index is cleared";
    EXPECT_EQ(model->selectedDesignID(), c.selected);
    // An imposed template starts the session half a second after the screen appears: nothing yet
    // at 490 ms, started at 510 ms.
    runFor(490ms);
    EXPECT_EQ(model->currentStep(), Step::templateSelection);
    runFor(20ms);
    EXPECT_EQ(model->currentStep(), c.starts ? Step::activeCapture : Step::templateSelection);
    model->viewDisappeared();
  }

  makeModel();
  forcedIndex = 0;
  model->templateChoiceAppeared();
  model->viewDisappeared();
  runFor(1s);
  EXPECT_EQ(model->currentStep(), Step::templateSelection) << "a screen left in the half second starts nothing";
}

TEST_F(PhotoSessionTest, TheDockShowsTheActionsTheEventOffers) {
  struct Case {
    const char* shows;
    std::function<void(EventConfig&)> change;
    QStringList shown;
  };
  // The order here sets the order of the collected keys, so the expected lists have to follow it.
  const QStringList all{"autoPrintBadge", "printButton", "filterButton", "airDropButton", "qrButton",
                        "instagramButton", "separator"};
  // The separator is expected wherever the badge, the print button or the QR button shows, and not
  // for filters and Instagram alone.
  const Case cases[] = {
      {"the defaults", [](EventConfig&) {}, {"printButton", "filterButton", "qrButton", "separator"}},
      {"everything optional off",
       [](EventConfig& c) {
         c.enableManualPrint = false;
         c.enableQRCode = false;
         c.enablePreCaptureFilterSelection = false;
       },
       {}},
      {"automatic print shows its badge whatever manual print says",
       [](EventConfig& c) {
         c.isAutoPrintEnabled = true;
         c.enableQRCode = false;
       },
       {"autoPrintBadge", "filterButton", "separator"}},
      {"black and white shots have no filters",
       [](EventConfig& c) {
         c.isCaptureBlackAndWhite = true;
         c.enableInstagramShare = true;
       },
       {"printButton", "qrButton", "instagramButton", "separator"}},
      {"Instagram and filters alone have no separator",
       [](EventConfig& c) {
         c.enableManualPrint = false;
         c.enableQRCode = false;
         c.enableInstagramShare = true;
       },
       {"filterButton", "instagramButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      // Changes add up in the one event config, so these base values are set again before each
      // case; they are the defaults the first case speaks of.
      config.isAutoPrintEnabled = false;
      config.enableManualPrint = true;
      config.enablePreCaptureFilterSelection = true;
      config.isCaptureBlackAndWhite = false;
      // Switched on, yet no case expects the AirDrop button, since the session reports AirDrop as
      // not available in this rig.
      config.enableAirdrop = true;
      config.enableQRCode = true;
      config.enableInstagramShare = false;
      c.change(config);
    });
    const QVariantMap dock = model->dock();
    QStringList shown;
    for (const QString& key : all)
      if (dock.value(key).toBool()) shown << key;
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(PhotoSessionTest, PrintAvailabilityAndThePopupsNote) {
  struct Case {
    const char* shows;
    PrintFormat format;
    qint64 printLimit, currentPrintCount;
    int presses;
    QString note;
    bool canIncrease;
  };
  // Nine of ten sheets used leave one, and a strip opens at the two copies of that sheet, so it
  // cannot go up. Two presses take a 10x15 from 1 to 3, where the limit per design stops it.
  const Case cases[] = {
      {"a 10x15 under no limit", PrintFormat::portrait10x15, 0, 0, 0, "Format 10x15 standard.", true},
      {"another single-copy format names itself", PrintFormat::portrait13x18, 0, 0, 0, "Format 13x18 cm Portrait.",
       true},
      {"strips print by pairs", PrintFormat::strip5x15, 0, 0, 0,
       "Les bandelettes sont imprimées par paires (2, 4, 6...).", true},
      {"one sheet left on the event", PrintFormat::strip5x15, 10, 9, 0,
       "ℹ️ Vous avez atteint la limite maximale pour cette session.", false},
      {"three copies reach the photo's limit", PrintFormat::portrait10x15, 0, 0, 2,
       "ℹ️ Vous avez atteint la limite maximale pour cette session.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    PrintDesign design = threeSlotDesign(1);
    design.format = c.format;
    configure([&](EventConfig& config) {
      config.printLimit = c.printLimit;
      config.currentPrintCount = c.currentPrintCount;
    });
    reachResult(design);
    EXPECT_TRUE(model->dock().value("printAvailable").toBool());
    model->printTapped();
    ASSERT_TRUE(model->showPrintPopup());
    for (int press = 0; press < c.presses; ++press) model->adjustPrintCopies(true);
    const QVariantMap popup = model->printPopup();
    EXPECT_EQ(popup.value("note").toString(), c.note);
    EXPECT_EQ(popup.value("canIncrease").toBool(), c.canIncrease);
    // Choosing the last copies allowed does not set this flag: nothing has been printed for the
    // photo yet.
    EXPECT_FALSE(popup.value("photoAtLimit").toBool());
    model->closePrintPopup();
    EXPECT_FALSE(model->showPrintPopup());
    model->viewDisappeared();
  }

  // This is still the last case's model, which keeps its saved path after viewDisappeared.
  tracker.addCount(model->savedLocalURL(), 3);
  EXPECT_FALSE(model->dock().value("printAvailable").toBool()) << "Limite atteinte for this photo";
  model->printTapped();
  EXPECT_FALSE(model->showPrintPopup());
  EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds) << "the tap still restarts the countdown";
}

TEST_F(PhotoSessionTest, TheQRCodeNeverSpinsForADesignThatWillNotCome) {
  reachResult();
  ASSERT_EQ(cloud.pendingJobs().size(), 1);
  EXPECT_TRUE(model->dock().value(QStringLiteral("qrButton")).toBool());
  cloud.deleteJob(cloud.pendingJobs()[0].id.toString());
  EXPECT_EQ(model->qrState(), QStringLiteral("refused")) << "taken off the queue: no link will come";

  // The model's callback reads this flag at each call, so the same session becomes a guest's
  // without a new model.
  guest = true;
  EXPECT_FALSE(model->dock().value(QStringLiteral("qrButton")).toBool()) << "a guest's design has nowhere to go";
  EXPECT_EQ(model->qrState(), QStringLiteral("refused"));
}

TEST_F(PhotoSessionTest, TheQRCodeWaitsForTheUploadWhileOnline) {
  reachResult();
  model->openQRCode();
  EXPECT_TRUE(model->showQRCode());
  EXPECT_EQ(model->qrState(), QStringLiteral("uploading")) << "the stand-in queue uploads nothing";
  EXPECT_TRUE(model->qrCodeImage().isNull());
  runFor(3s);
  model->closeQRCode();
  EXPECT_FALSE(model->showQRCode());
  EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds);
}

// While the QR popup tells the waiting guest that the design is being sent,
// the result stays with its full time shown, at most a minute.
TEST_F(PhotoSessionTest, AGuestWaitingAtTheQRCodeKeepsTheResultUntilTheCodeOrAMinute) {
  for (const bool linkComes : {true, false}) {
    SCOPED_TRACE(linkComes ? "the code comes after 40 s" : "no code comes");
    reachResult();
    model->openQRCode();
    const Duration opened = scheduler.elapsed();
    // Twice the idle delay, so the visit would be over by now if the popup did not hold the
    // countdown.
    runFor(40s);
    EXPECT_THAT(homes, IsEmpty());
    EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds);
    EXPECT_TRUE(model->idleHeldForSending());
    if (linkComes) cloud.uploadFinished(model->savedLocalURL(), QStringLiteral("https://site.test/p/1"));
    // The full 20 s start when the hold ends: at 40 s with the link, so home comes at 60 s, or at
    // the one-minute maximum without it, so home comes at 80 s.
    const Duration home = linkComes ? 40s + 20s : 60s + 20s;
    runFor(home - 40s - 10ms);
    EXPECT_THAT(homes, IsEmpty());
    EXPECT_FALSE(model->idleHeldForSending());
    runFor(10ms);
    EXPECT_THAT(homes, ElementsAre(opened + home));
  }
}

TEST_F(PhotoSessionTest, FinishingALeadSessionAsksFirstAndAnotherPhotoStartsAfresh) {
  configure([](EventConfig& config) { config.leadCapture.isEnabled = true; });
  reachResult();
  // One second past the 15 s warning, so that finishing has a warning to take down.
  runFor(16s);
  ASSERT_TRUE(model->showTimeoutWarning());
  model->finishSession();
  EXPECT_TRUE(model->showB2BSessionPopup());
  EXPECT_FALSE(model->showTimeoutWarning());
  runFor(60s);
  EXPECT_THAT(homes, IsEmpty()) << "the popup waits for the guest";
  // Opened so that starting another photo has a second popup to close.
  model->openQRCode();
  model->leadSessionAnotherPhoto();
  EXPECT_FALSE(model->showB2BSessionPopup());
  EXPECT_FALSE(model->showQRCode());
  EXPECT_EQ(model->currentStep(), Step::templateSelection);
  EXPECT_EQ(model->capturedPhotoCount(), 0);
  EXPECT_FALSE(model->hasFinalImage());
  EXPECT_EQ(model->selectedDesignID(), QStringLiteral("D1")) << "the template stays chosen";
  runFor(30s);
  EXPECT_THAT(homes, IsEmpty());

  // With the question switched off, finishing goes home at once, with no time run before the
  // check.
  configure([](EventConfig& config) { config.leadCapture.isEnabled = false; });
  reachResult();
  model->finishSession();
  EXPECT_FALSE(model->showB2BSessionPopup());
  EXPECT_EQ(homes.size(), 1);
}

TEST_F(PhotoSessionTest, InstagramPopupsOpenOnceAndCloseWithTheirTexts) {
  struct Case {
    const char* shows;
    QString shareType, handle;
    QString kind, account;
  };
  // The match on story is exact, capital included, and an empty handle falls back on a general
  // text. Both texts follow the config alone, so they are read here before any session has begun.
  const Case cases[] = {
      {"a story", "story", "@booth", "en Story", "@booth"},
      {"a capital Story is a post", "Story", "@booth", "en Post", "@booth"},
      {"no handle names our page", "post", "", "en Post", "notre page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    configure([&](EventConfig& config) {
      config.instagramShareType = c.shareType;
      config.instagramAccountHandle = c.handle;
    });
    EXPECT_TRUE(model->instagramConsentText().contains(c.kind));
    EXPECT_EQ(model->instagramAccountText(), c.account);
  }
  reachResult();
  model->openInstagramConfirmation();
  EXPECT_TRUE(model->showIGConfirmation());
  // Lets some time go by with the popup open, so that the full time read after closing it means
  // something.
  runFor(3s);
  model->closeInstagramConfirmation();
  EXPECT_FALSE(model->showIGConfirmation());
  EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds);
}

TEST_F(PhotoSessionTest, ACancelledCountdownLeavesNoNumberForTheNextSession) {
  useWebcam();
  makeModel();
  model->initiateCaptureProcess();
  // 100 ms into the count, which begins at 2200 ms, so there is a number on show for the cancel to
  // clear.
  runFor(2300ms);
  ASSERT_GT(model->countdownValue(), 0);
  model->cancelCaptureSequence();
  EXPECT_EQ(model->countdownValue(), 0);
}

}  // namespace
}  // namespace lumora::test
