/*
 * Loads the boomerang screen's QML into a 1920 × 1080 window, brings its visit to a chosen state
 * and checks what the guest sees there. Each test gives `capture` two callbacks: `drive` moves the
 * view model on, then `inspect` reads the item tree and the grabbed image. The factory placed in
 * QmlInstances makes the model and notes it in `visit`, so the screen, the rig and the test share
 * one object. Two clocks run apart: the model's timers follow the scheduler's virtual time, while
 * animations and drawing need real time from qWait, so a state reached in virtual time holds still
 * while the window catches up.
 */
#include "BoomerangRig.h"
#include "QmlInstances.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/webcam/LiveViewManager.h"
#include "shell/VisitFactory.h"
#include "support/ScreenTest.h"

#include <QQuickItem>
#include <QQuickView>
#include <QSemaphore>
#include <QTest>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

// Three slots side by side on a coloured page, as a guest would pick it.
PrintDesign threeSlotPage() {
  PrintDesign design = sideBySide(0);
  design.name = QStringLiteral("Trio");
  design.elements << element(ElementType::background(QStringLiteral("2a5d8f")), QRectF(0, 0, 1800, 1200), 0);
  // Slots are 520 wide at a pitch of 580, so they start at x = 60, 640 and 1220. The last ends at
  // 1740, which leaves 60 on both sides of the 1800-wide page and between neighbours. Photo
  // numbers start at 1, and the last argument runs from 1 to 3, after the background's 0.
  for (int i = 0; i < 3; ++i)
    design.elements << element(ElementType::photo(i + 1), QRectF(60 + i * 580, 200, 520, 780), i + 1);
  return design;
}

// A finger's tap on the item named `objectName`; false when there is none.
bool tap(QQuickView& view, const QString& objectName) {
  QQuickItem* item = findItem(view.rootObject(), objectName);
  if (!item) return false;
  pressAt(view, sceneCentre(item));
  // The centre is worked out again here, so an item that moves or grows when pressed still gets
  // the release at its middle.
  releaseAt(view, sceneCentre(item));
  return true;
}

// The boomerang screen over a visit on the scripted recorders in virtual
// time. Each screenshot loads the screen on a new visit and drives it to the
// state it shows.
class BoomerangViewScreenTest : public BoomerangRig {
 protected:
  // Lets the rig's own helpers work on the visit that the screen was given. It is null until the
  // factory has run, and again after `capture` returns, so those helpers belong inside the two
  // callbacks.
  BoomerangViewModel* modelUnderTest() override { return visit; }

  void SetUp() override {
    prepare();
    configure([](EventConfig& config) {
      config.designs = {threeSlotPage()};
      config.firstPhotoCountdown = 3;
      config.nextPhotoCountdown = 3;
      config.boomerangDuration = 1;
    });
    // These are plain static pointers to members of this fixture. They must be set before a screen
    // loads, and TearDown clears them before the rig is taken down, so that none outlives the test
    // that owns the objects.
    QmlInstances::settings = &settings;
    QmlInstances::boomerangs = &factory;
  }
  void TearDown() override {
    QmlInstances::boomerangs = nullptr;
    QmlInstances::settings = nullptr;
    BoomerangRig::TearDown();
  }

  // Loads the screen, lets `drive` move its visit on, and checks what shows.
  ScreenShot capture(const QString& name, const std::function<void(BoomerangViewModel&, QQuickView&)>& drive,
                     const std::function<void(QQuickItem*, const QImage&)>& inspect) {
    ScreenOptions options;
    options.size = QSize(1920, 1080);
    options.afterLoad = [&](QQuickView& view) {
      shown = &view;
      // Proves that loading the screen really asked the factory for a model; `capture` resets
      // `visit` at its end, so a visit from an earlier call can't satisfy this.
      ASSERT_NE(visit, nullptr);
      // A failed ASSERT inside `drive` returns from that lambda alone. The wait below still runs,
      // so one broken step can bring further failures from `inspect`; read the first one.
      drive(*visit, view);
      // This is real time: the scheduler doesn't advance, so a countdown at 2 is still at 2 when
      // the picture is grabbed.
      QTest::qWait(500);  // entrance animations
    };
    options.inspect = [&](QQuickView& view, const QImage& image) {
      QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("boomerangView"));
      ASSERT_NE(screen, nullptr);
      inspect(screen, image);
      // The release comes after `inspect`, so the checks still see the step that waits for the
      // queue. Clearing `holding` in the same expression keeps releases paired with holds: a spare
      // permit left in the semaphore would let the next hold pass straight through.
      if (std::exchange(holding, false)) held.release();
    };
    ScreenShot shot = captureScreen(QStringLiteral("modes/BoomerangView.qml"), name, options);
    // Both pointers are borrowed: the factory hands the model on to its caller, and the window
    // belongs to the capture that has just ended. They are dropped here so that nothing reaches
    // them between captures.
    visit = nullptr;
    shown = nullptr;
    return shot;
  }

  // Virtual time runs until `done`, in 10 ms steps.
  bool runUntil(const std::function<bool()>& done) {
    // At most 6000 steps of 10 ms, which is 60 virtual seconds. The condition is tested before the
    // first step, so a state that already holds costs no time, and once more after the last step.
    for (int step = 0; step < 6000; ++step) {
      if (done()) return true;
      runFor(10ms);
    }
    return done();
  }
  // Holds the visit's media queue: work handed to it waits, so the step that
  // waits for it stays on screen. Released once the screenshot is taken.
  void holdMediaQueue() {
    // The task blocks the queue's thread on a semaphore that has no permits. Call this from
    // `drive`, when `visit` is set, and before the work to be delayed is handed over: work already
    // ahead of the task isn't held back.
    visit->mediaQueue().async([this] { held.acquire(); });
    holding = true;
  }
  // Virtual time runs while the queue is held; only the main thread's hand-backs arrive.
  bool runHeldUntil(const std::function<bool()>& done) {
    // Gives up after 2000 steps, 20 virtual seconds. It advances the scheduler itself and delivers
    // the queued calls after each step, because a wait for the media queue to finish would never
    // end while the queue is held.
    for (int step = 0; step < 2000 && !done(); ++step) {
      scheduler.advance(10ms);
      deliverQueuedCalls();
    }
    return done();
  }
  // Drawing the 1920 × 1080 window in software at every 10 ms of virtual time
  // costs far more than the work under test: between steps only the queued
  // hand-backs run, and the window draws while the test waits in real time.
  void deliverQueuedCalls() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); }
  // Stands in for a camera frame by emitting the shared manager's signal directly. The plain
  // orange image is 640 × 427, close to 3:2, and whatever is connected to `frameReady` at that
  // moment receives it, so call this once the live view is on screen.
  void showLivePicture() {
    QImage still(640, 427, QImage::Format_RGB32);
    still.fill(QColor(230, 140, 60));
    emit LiveViewManager::shared().frameReady(still);
  }

  // Not owned. Set by the factory while the screen loads, and null outside a capture.
  BoomerangViewModel* visit = nullptr;
  // The window of the screen being captured.
  QQuickView* shown = nullptr;
  // The raw pointer is noted before the model is handed on, since afterwards the fixture has no
  // other way to reach it. A second call would replace the first visit here.
  VisitFactory factory{[this] {
    auto made = newModel();
    visit = made.get();
    return made;
  }};
  // Starts with no permits, so the first acquire blocks until `capture` releases one.
  QSemaphore held;
  bool holding = false;
};

// The countdown starts at 3, so waiting for 2 shows one that is already under way. The live frame
// is sent only then, when the capture screen is up to receive it.
TEST_F(BoomerangViewScreenTest, CountdownAsksTheGuestsToMove) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-countdown"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.countdownValue() == 2; }));
        showLivePicture();
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("countdownNumber")), QStringLiteral("2"));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("countdownNumber"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("lookAtCameraText")), QStringLiteral("BOUGEZ ! BOOMERANG !"));
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("lookAtCameraBanner"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("shotCounterText")), QStringLiteral("Boomerang 1 sur 3"));
        EXPECT_EQ(textOf(screen, QStringLiteral("cancelCaptureButtonLabel")), QStringLiteral("Annuler"));
        EXPECT_NE(findItem(screen, QStringLiteral("liveSlot1")), nullptr) << "the live camera fills the first slot";
        // A null result means that the item isn't in the tree at all, which says more than being
        // hidden.
        EXPECT_EQ(findItem(screen, QStringLiteral("recordingText")), nullptr);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, CancelGoesBackToTheTemplates) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-cancelled"),
      [&](BoomerangViewModel& model, QQuickView& view) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.countdownValue() == 3; }));
        // Real time for the window to bring up the button before the tap. The virtual clock stands
        // still meanwhile, so the countdown is still at 3 when the guest cancels.
        QTest::qWait(600);
        ASSERT_TRUE(tap(view, QStringLiteral("cancelCaptureButton")));
        // Checked straight after the tap, without advancing virtual time: cancelling has to change
        // the step at once and not on the next countdown tick.
        EXPECT_EQ(model.currentStep(), Step::templateSelection);
      },
      [&](QQuickItem* screen, const QImage&) {
        EXPECT_EQ(findItem(screen, QStringLiteral("boomerangCapture")), nullptr);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, RecordingPanelFillsOverTheClip) {
  // Long enough that a slow machine still grabs the bar part-way through its fill.
  configure([](EventConfig& config) { config.boomerangDuration = 30; });
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-recording"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.isRecordingBoomerang(); }));
        showLivePicture();
        // With the 500 ms in `capture` this puts the bar about 1.5 s into a 30 s clip, roughly a
        // twentieth of its fill. With the 1 s clip from SetUp it would be full by now, and the
        // upper bound below could fail.
        QTest::qWait(1000);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("recordingText")),
                  QStringLiteral("Enregistrement en cours... Faites les fous !"));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("recordingText"))));
        const QQuickItem* bar = findItem(screen, QStringLiteral("recordingBar"));
        ASSERT_NE(bar, nullptr);
        EXPECT_GT(bar->width(), 0) << "the bar fills in real time";
        EXPECT_LT(bar->width(), 400);
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("countdownNumber"))));
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("lookAtCameraBanner"))));
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, ExtractionOfTheSecondClipOverTheFirstOnesFrame) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-extraction"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.currentShotIndex() == 2 && model.isRecordingBoomerang(); }));
        // The hold goes in while the second clip is still recording, so that its extraction lands
        // behind it. Held during the first clip, it would also stall that clip's extraction, and
        // the first slot would have no frame to show.
        holdMediaQueue();
        ASSERT_TRUE(runHeldUntil([&] { return model.isProcessingVideo(); }));
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("extractionText")), QStringLiteral("Extraction..."));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("extractionText"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("shotCounterText")), QStringLiteral("Boomerang 2 sur 3"));
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("slotShot1")))) << "the first clip's first frame";
        EXPECT_EQ(findItem(screen, QStringLiteral("recordingText")), nullptr);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, ProcessingWhileTheAnimationIsAssembled) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-processing"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        // Waits for all three clips to be counted before the queue is held. From there the only
        // work left to delay is the assembly, so the visit enters the processing step and stays
        // there.
        ASSERT_TRUE(runUntil([&] { return model.capturedShotCount() == 3; }));
        holdMediaQueue();
        ASSERT_TRUE(runHeldUntil([&] { return model.currentStep() == Step::processing; }));
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("processingText")),
                  QStringLiteral("Création du Boomerang avec le design..."));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("processingText"))));
        EXPECT_EQ(findItem(screen, QStringLiteral("boomerangCapture")), nullptr);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, ErrorScreenOffersOnlyTheWayHome) {
  configure([](EventConfig& config) { config.photoSource = QStringLiteral("canon"); });
  // The camera is marked busy before the visit begins, and the source is switched to it, so
  // starting the capture fails at once: the error step is expected with no virtual time run.
  manager->setIsTakingPhoto(true);
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-error"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        EXPECT_EQ(model.currentStep(), Step::error);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("errorTitle")), QStringLiteral("Oups, un problème est survenu"));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("errorTitle"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("errorMessage")),
                  QStringLiteral("L'appareil photo s'est déconnecté inopinément. L'appareil va redémarrer "
                                 "automatiquement."));
        EXPECT_EQ(textOf(screen, QStringLiteral("errorHomeButtonLabel")), QStringLiteral("Retour à l'accueil"));
        // Runs after the texts have been checked, because it moves the visit on. Five virtual
        // seconds must be enough for the automatic return, and the exact count of 1 also catches a
        // second call home.
        runFor(5s);
        EXPECT_EQ(homes.size(), 1) << "the camera error goes home by itself";
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, TheErrorButtonGoesHome) {
  // Set before the capture starts, so that the first clip already ends in an error. The webcam
  // recorder is the one scripted, as this test leaves the photo source unchanged.
  webcamRecorder.outcome_ = ScriptedRecorder::Outcome::error;
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-recording-error"),
      [&](BoomerangViewModel& model, QQuickView& view) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.currentStep() == Step::error; }));
        QTest::qWait(300);
        ASSERT_TRUE(tap(view, QStringLiteral("errorHomeButton")));
        // Only real time has passed since the error appeared, so no virtual timer can have called
        // home; the single entry comes from the button. The message is read afterwards, so the
        // error screen has to stay up after the tap.
        EXPECT_EQ(homes.size(), 1);
      },
      [&](QQuickItem* screen, const QImage&) {
        EXPECT_EQ(textOf(screen, QStringLiteral("errorMessage")),
                  QStringLiteral("Erreur d'enregistrement : disque plein"));
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, TemplateChoiceStartsTheBoomerang) {
  // The empty `drive` leaves the visit in the step it loads with, which is the template choice.
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-templates"), [](BoomerangViewModel&, QQuickView&) {},
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("templateSelectionTitle")), QStringLiteral("Choisissez votre modèle"));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("templateSelectionTitle"))));
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("templateBackButton"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("startButtonLabel")), QStringLiteral("Commencer le Boomerang"));
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("startButton"))));
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, FilterChoiceThenCommencerStartsTheCapture) {
  configure([](EventConfig& config) { config.enablePreCaptureFilterSelection = true; });
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-filters"),
      [&](BoomerangViewModel& model, QQuickView&) {
        // Enters by the template button's path and not by `initiateCaptureProcess`, as the other
        // tests do. With the filter option on, it must stop at the filter choice at once, before
        // any countdown.
        model.startFromTemplate();
        ASSERT_EQ(model.currentStep(), Step::filterSelection);
      },
      [&](QQuickItem* screen, const QImage&) {
        EXPECT_EQ(textOf(screen, QStringLiteral("filterSelectionTitle")), QStringLiteral("Choisissez un filtre"));
        // Cards are named from filterCard0 to filterCard4; the index is printed on failure to tell
        // which one is hidden.
        for (int card = 0; card < 5; ++card)
          EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("filterCard%1").arg(card)))) << card;
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("filterStartButton"))));
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, ResultPlaysTheBoomerangWithItsActions) {
  configure([](EventConfig& config) {
    config.designs = {sideBySide(1)};
    config.firstPhotoCountdown = 0;
    config.enableInstagramShare = true;
  });
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-result"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
        // Recording, extraction and assembly all have to finish for this step, so the queue isn't
        // held here.
        ASSERT_TRUE(waitForStep(Step::result));
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("resultScreen"))));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("resultAnimation"))));
        for (const char* control : {"qrButton", "instagramButton", "deleteButton", "finishButton", "idleCountdownBar"})
          EXPECT_TRUE(isShown(findItem(screen, QString::fromUtf8(control)))) << control;
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("airDropButton")))) << "no AirDrop on this system";
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

TEST_F(BoomerangViewScreenTest, EveryPopupOfTheResult) {
  // Set once for all the cases. The Instagram and lead-end rows depend on the last two options,
  // while the single design without a countdown keeps each of the five visits short.
  configure([](EventConfig& config) {
    config.designs = {sideBySide(1)};
    config.firstPhotoCountdown = 0;
    config.enableInstagramShare = true;
    config.leadCapture.isEnabled = true;
  });
  // One popup per row: `file` ends the screenshot's name and labels failures, `open` acts on a
  // visit at its result, `popup` and `text` are object names, and `expected` is the wording of
  // `text`.
  struct Case {
    const char* file;
    std::function<void(BoomerangViewModel&)> open;
    QString popup;
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {"qr", [](BoomerangViewModel& m) { m.openQRCode(); }, "qrPopup", "qrTitle", "Récupérez votre Boomerang"},
      {"delete", [](BoomerangViewModel& m) { m.openDeleteConfirmation(); }, "deletePopup", "deleteTitle",
       "Supprimer ce Boomerang ?"},
      {"instagram", [](BoomerangViewModel& m) { m.instagramAction(); }, "instagramConfirmationPopup",
       "instagramAccount", "@ZarUdivoDeziv"},
      {"lead-end", [](BoomerangViewModel& m) { m.finish(); }, "leadSessionEndPopup", "leadEndTitle",
       "Session terminée !"},
      {"idle-warning", [this](BoomerangViewModel&) { runFor(15s); }, "idleWarning", "idleWarningTitle",
       "Êtes-vous toujours là ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Each row loads the screen on a new visit, so a popup left open by one row can't cover the
    // next.
    const ScreenShot shot = capture(
        QStringLiteral("boomerang-popup-") + QLatin1String(c.file),
        [&](BoomerangViewModel& model, QQuickView& view) {
          model.initiateCaptureProcess();
          ASSERT_TRUE(waitForStep(Step::result));
          // The result counts its idle time from its first frame.
          ASSERT_TRUE(drawn(view));
          // Must follow the first drawn frame: the idle-warning row opens nothing itself and just
          // runs 15 virtual seconds, which count only once the result has been drawn. The
          // real-time wait that follows adds nothing to the idle time.
          c.open(model);
        },
        [&](QQuickItem* screen, const QImage& image) {
          EXPECT_TRUE(isShown(findItem(screen, c.popup)));
          EXPECT_EQ(textOf(screen, c.text), c.expected);
          EXPECT_TRUE(drawsOver(image, findItem(screen, c.text)));
        });
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

TEST_F(BoomerangViewScreenTest, CameraAlertOverTheCaptureLeavesOnOK) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-camera-alert"),
      [&](BoomerangViewModel& model, QQuickView& view) {
        model.initiateCaptureProcess();
        ASSERT_TRUE(runUntil([&] { return model.isRecordingBoomerang(); }));
        // Posted by hand while the webcam clip is recording, so the alert arrives without the
        // recorder failing and the capture underneath carries on.
        notifications.post(CameraNotification::cameraRepairFailed);
        QTest::qWait(400);
        QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("boomerangView"));
        EXPECT_EQ(textOf(screen, QStringLiteral("cameraRepairFailedTitle")), QStringLiteral("Appareil photo injoignable"));
        EXPECT_EQ(textOf(screen, QStringLiteral("cameraRepairFailedMessage")),
                  QStringLiteral("Veuillez éteindre et rallumer le Canon manuellement, puis vérifier le câble USB."));
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("cameraRepairFailedTitle"))));
        EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("recordingText")))) << "the clip goes on under the alert";
        // `inspect` receives no window, hence `shown`. The tap comes after the image and the
        // recording text have been checked, since it leaves the capture; one home and one stop
        // show that the clip is ended exactly once.
        ASSERT_TRUE(tap(*shown, QStringLiteral("cameraRepairFailedOK")));
        EXPECT_EQ(homes.size(), 1);
        EXPECT_EQ(webcamRecorder.stops.size(), 1) << "leaving stops the clip";
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

}  // namespace
}  // namespace lumora::test
