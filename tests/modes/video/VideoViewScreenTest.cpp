/*
 * Loads the video message screen in a real QML view and checks both its items and the rendered
 * picture at the intro, countdown, recording, processing, error and result steps. For a capture,
 * the screen takes a new model from the factory, a test moves that model on with the rig's
 * scheduler, webcam and microphone, and a second callback inspects what shows. Two clocks are at
 * work: scheduler.advance moves the model's timers at once, while the QTest waits run the event
 * loop in real time so that recorded clips, popups and playback can catch up. The fixture's
 * pointer to the model is good only while its screen is loaded.
 */
#include "QmlInstances.h"
#include "VideoRig.h"
#include "shell/VisitFactory.h"
#include "support/ScreenTest.h"

#include <QFile>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using Step = VideoViewModel::VideoStep;

class VideoViewScreenTest : public ::testing::Test, protected VideoRig {
 protected:
  // The QML side finds its settings and its model factory through these static pointers, so they
  // must be set before a screen loads. They point into the fixture, and GoogleTest builds a new
  // fixture for each test, so they have to be set again each time.
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::videoMessages = &factory;
  }

  // Loads the screen, lets `drive` move its model on, and checks what shows.
  ScreenShot capture(const QString& name, const std::function<void(VideoViewModel&, QQuickView&)>& drive,
                     const std::function<void(QQuickItem*, const QImage&)>& inspect, QSize size = {1920, 1080}) {
    ScreenOptions options;
    options.size = size;
    // Runs once the QML has loaded, so a null pointer here means that the screen asked for no
    // model. The fatal assertion leaves only this lambda: `drive` is skipped, but the test itself
    // goes on.
    options.afterLoad = [&](QQuickView& view) {
      ASSERT_NE(visit, nullptr);
      drive(*visit, view);
    };
    // The callbacks capture by reference, which holds because captureScreen runs them before it
    // returns. Checks that need the live model therefore belong in `inspect`, not after capture().
    options.inspect = [&](QQuickView& view, const QImage& image) {
      QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("videoView"));
      ASSERT_NE(screen, nullptr);
      inspect(screen, image);
    };
    ScreenShot shot = captureScreen(QStringLiteral("modes/VideoView.qml"), name, options);
    // The model goes with its screen. Clearing the pointer makes the null check of the next
    // capture test the new load, where an old address would let it pass.
    visit = nullptr;
    return shot;
  }

  // Polls for up to 30 seconds of real time and keeps the event loop running meanwhile, so results
  // that arrive through it can move the step. Gives false on a timeout. It reads through `visit`,
  // so call it only while a screen is loaded.
  bool waitForStep(Step step) {
    return QTest::qWaitFor([&] { return visit->currentStep() == step; }, 30000);
  }

  // Borrowed, never deleted here: the factory gives the model's ownership away and keeps only this
  // address.
  VideoViewModel* visit = nullptr;
  // The address is noted before the model is handed over. Each new model replaces the pointer, so
  // `visit` means the latest one.
  VisitFactory factory{[this] {
    auto model = newVisit(gallery);
    visit = model.get();
    return model;
  }};
};

TEST_F(VideoViewScreenTest, IntroOffersTheLengthAndTheRecordButton) {
  const ScreenShot shot = capture(
      "video-intro", [](VideoViewModel&, QQuickView&) {},
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("screenTitle")), QStringLiteral("Laissez un Message Vidéo"));
        EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("screenTitle"))));
        EXPECT_EQ(textOf(screen, QStringLiteral("durationText")),
                  QStringLiteral("Durée de l'enregistrement : 12 secondes"));
        for (const char* control : {"backButton", "recordButton", "durationSlider"})
          EXPECT_TRUE(isShown(findItem(screen, QString::fromUtf8(control)))) << control;
        // The slider's value and the sentence above it are checked apart, since either could stop
        // following the model's length of 12 seconds.
        EXPECT_EQ(findItem(screen, QStringLiteral("durationSlider"))->property("value").toDouble(), 12);
        // The knob stands in for the slider here, as it is the part a finger has to hit.
        for (const char* control : {"backButton", "recordButton", "durationKnob"})
          EXPECT_TRUE(isTouchable(findItem(screen, QString::fromUtf8(control)))) << control;
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("countdownStep"))));
      });
  // From here on the screen is gone, so the counters cover its whole life, including what its
  // closing does.
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_EQ(servoTurns, 1);
  EXPECT_EQ(mic.prepared, QStringList{QStringLiteral("usb-microphone")});
  EXPECT_EQ(mic.stops, 1) << "the microphone closes when the screen goes";
}

TEST_F(VideoViewScreenTest, TheSliderSetsTheLengthInWholeSeconds) {
  const ScreenShot shot = capture(
      "video-intro-slider",
      [](VideoViewModel&, QQuickView& view) {
        QQuickItem* slider = findItem(view.rootObject(), QStringLiteral("durationSlider"));
        ASSERT_NE(slider, nullptr);
        // Three fifths along the track: 5 + 0.6 × 25 seconds.
        const qreal left = slider->property("leftPadding").toReal();
        // Keeps the fraction between two points lying 16 inside each end of the slider. With an
        // available width of 1032 the track is 1000, and three fifths along falls at 16 + 600 =
        // 616 after the padding.
        const qreal track = slider->property("availableWidth").toReal() - 32;
        // The click needs window coordinates, hence the mapping from the slider's own. Rounding to
        // a whole pixel hardly matters: on a track of 1000 a second takes 40 pixels, so half a
        // pixel is about 0.01 seconds.
        const QPointF point = slider->mapToScene(QPointF(left + 16 + 0.6 * track, slider->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, point.toPoint());
      },
      [&](QQuickItem* screen, const QImage&) {
        // 5 + 15 = 20. The model is asked as well as the text, which shows that the click reached
        // it and not just the label.
        EXPECT_EQ(visit->selectedDuration(), 20);
        EXPECT_EQ(textOf(screen, QStringLiteral("durationText")),
                  QStringLiteral("Durée de l'enregistrement : 20 secondes"));
      });
  EXPECT_EQ(shot.warnings, QStringList{});
}

TEST_F(VideoViewScreenTest, RetourGoesHome) {
  ScreenOptions options;
  // Goes through the button rather than the model, so the QML wiring between the two is tested
  // too.
  options.afterLoad = [](QQuickView& view) { EXPECT_TRUE(tapItem(view, QStringLiteral("backButton"))); };
  const ScreenShot shot = captureScreen(QStringLiteral("modes/VideoView.qml"), QStringLiteral("video-back"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  EXPECT_EQ(homes, 1);
}

TEST_F(VideoViewScreenTest, CountdownShowsTheNumberTheBannerAndCancel) {
  ScreenOptions options;
  options.size = QSize(1920, 1080);
  // The scheduler is not advanced in this test, so the countdown stays on its first number, 3,
  // however long the picture takes.
  options.afterLoad = [](QQuickView& view) { EXPECT_TRUE(tapItem(view, QStringLiteral("recordButton"))); };
  options.inspect = [&](QQuickView& view, const QImage& image) {
    QQuickItem* screen = view.rootObject();
    EXPECT_EQ(textOf(screen, QStringLiteral("countdownNumber")), QStringLiteral("3"));
    EXPECT_TRUE(drawsOver(image, findItem(screen, QStringLiteral("countdownNumber"))));
    EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("lookBanner"))));
    EXPECT_EQ(textOf(screen, QStringLiteral("lookBannerText")), QStringLiteral("REGARDEZ L'APPAREIL PHOTO !"));
    EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("cancelButton"))));
    EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("introStep"))));
    // Cancelling comes last, after the picture was taken and the countdown items were checked,
    // because it takes them off the screen. The step is read straight after the tap: the return to
    // the intro needs no wait.
    EXPECT_TRUE(tapItem(view, QStringLiteral("cancelButton")));
    EXPECT_EQ(visit->currentStep(), Step::intro);
  };
  const ScreenShot shot =
      captureScreen(QStringLiteral("modes/VideoView.qml"), QStringLiteral("video-countdown-3"), options);
  EXPECT_EQ(shot.warnings, QStringList{});
  // One turn for the intro at loading and one for the intro after the cancel. The intro alone
  // gives 1.
  EXPECT_EQ(servoTurns, 2) << "the intro came back after Annuler";
}

TEST_F(VideoViewScreenTest, RecordingProcessingAndErrorSteps) {
  struct Case {
    const char* name;
    ScriptedRecorder::Ending ending;
    Step step;
    // Seconds on the model's clock since the countdown began. The countdown takes 3, so 3 reaches
    // the recording; the default length of 12 more makes 15, the end of the recording.
    int advanceSeconds;
    QStringList shown;
  };
  const Case cases[] = {
      {"video-recording", ScriptedRecorder::Ending::clip, Step::recording, 3,
       {"recordingText", "recordingProgressTrack"}},
      {"video-processing", ScriptedRecorder::Ending::clip, Step::processing, 15, {"processingText"}},
      {"video-error", ScriptedRecorder::Ending::error, Step::error, 15, {"errorTitle", "errorMessage", "homeButton"}},
  };
  // A sound that never ends holds the visit on the processing step long enough to be photographed.
  // The error case runs with the same setting, so a failing camera must show its error without
  // waiting for the sound.
  mic.ending = ScriptedMicrophone::Ending::never;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rig is shared by all rounds while the screen and model are new in each, so the ending
    // must be set before the recording starts.
    webcam.ending = c.ending;
    const ScreenShot shot = capture(
        c.name,
        [&](VideoViewModel& model, QQuickView&) {
          model.startCountdown();
          scheduler.advance(std::chrono::seconds(c.advanceSeconds));
          ASSERT_TRUE(waitForStep(c.step));
          // The crop runs on: the screen stays on processing while the sound is awaited.
          if (c.step == Step::processing) VideoViewModel::exportQueue().sync([] {});
        },
        [&](QQuickItem* screen, const QImage& image) {
          // Each item is checked twice: isShown asks the item itself, drawsOver looks in the
          // picture. An item can count as visible and still draw nothing.
          for (const QString& name : c.shown) {
            EXPECT_TRUE(isShown(findItem(screen, name))) << name.toStdString();
            EXPECT_TRUE(drawsOver(image, findItem(screen, name))) << name.toStdString();
          }
          EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("introStep"))));
        });
    EXPECT_EQ(shot.warnings, QStringList{});
  }
}

TEST_F(VideoViewScreenTest, ResultPlaysTheVideoAndOffersItsActionsAndPopups) {
  // Takes away the rig's sound input before any model is made, so these visits reach the result
  // without the test having to script how the microphone ends.
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  struct Case {
    const char* name;
    // The last step before the picture: it brings the result into the state that the case is
    // about.
    std::function<void(VideoViewModel&, QQuickView&)> open;
    QStringList shown;
    QList<std::pair<QString, QString>> texts;
  };
  // The rig's counter runs on from case to case, so each round compares with the value it had just
  // before the timeout.
  int homesBefore = 0;
  const Case cases[] = {
      {"video-result",
       [](VideoViewModel&, QQuickView& view) {
         EXPECT_TRUE(tapItem(view, QStringLiteral("playButton")));
         QTest::qWait(700);
       },
       {"timeoutBar", "resultPlayer", "qrButton", "deleteButton", "actionDivider", "finishButton"},
       // Symbols of the icon font: a bin for delete, which a cross would read as "close".
       {{"qrButtonSymbol", "qr_code_2"}, {"deleteButtonSymbol", "delete"}}},
      {"video-result-qr-popup",
       [](VideoViewModel& model, QQuickView&) { model.openQRCode(); },
       {"qrPopup", "qrUploadingPanel"},
       {{"qrTitle", "Récupérez votre Vidéo"}, {"qrUploadingText", "Envoi vers le Cloud..."}}},
      {"video-result-qr-refused",
       [this](VideoViewModel& model, QQuickView& view) {
         // The list is taken as a local copy first, so deleting jobs does not disturb the loop.
         // Only the jobs for this visit's video are removed.
         const QList<SyncJob> jobs = cloud.pendingJobs();
         for (const SyncJob& job : jobs)
           if (job.fileURLPath == model.finalVideoURL()) cloud.deleteJob(job.id.toString());  // no link will come
         EXPECT_TRUE(fingerTapItem(view, QStringLiteral("qrButton")));
         QTest::qWait(300);
       },
       {"qrPopup", "qrRefusedPanel"},
       {{"qrRefusedText", "Partage indisponible pour ce fichier"}}},
      {"video-result-delete-popup",
       [](VideoViewModel& model, QQuickView&) { model.openDeleteConfirmation(); },
       {"deletePopup", "deleteCancelButton", "deleteConfirmButton"},
       {{"deleteTitle", "Supprimer cette vidéo ?"},
        {"deleteMessage",
         "Êtes-vous sûr de vouloir supprimer cette vidéo ?\nCette action est irréversible et le fichier sera effacé "
         "de la galerie."}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenShot shot = capture(
        c.name,
        [&](VideoViewModel& model, QQuickView& view) {
          model.startCountdown();
          // 3 seconds of countdown and 12 of recording. The clip is then finished in real time,
          // which is why a wait for the step follows.
          scheduler.advance(15s);
          ASSERT_TRUE(waitForStep(Step::result)) << model.errorMessage().toStdString();
          // Gives the view real time to bring up the result before the case taps on it or opens a
          // popup.
          QTest::qWait(300);
          c.open(model, view);
        },
        [&](QQuickItem* screen, const QImage&) {
          for (const QString& name : c.shown) EXPECT_TRUE(isShown(findItem(screen, name))) << name.toStdString();
          for (const auto& [name, text] : c.texts) EXPECT_EQ(textOf(screen, name), text);
          // The result started its 30 s when it came on screen; the popup's opening restarted them.
          homesBefore = homes;
          // The QTest waits do not move this clock, so the full 30 seconds are still to run and
          // this step lands exactly on their end.
          scheduler.advance(30s);
          // Exactly one more: staying on the screen fails, and so does going home twice.
          EXPECT_EQ(homes, homesBefore + 1);
        });
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

TEST_F(VideoViewScreenTest, ConfirmingTheDeletionRemovesTheVideoAndGoesHome) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  QString saved;
  const ScreenShot shot = capture(
      "video-result-deleted",
      [&](VideoViewModel& model, QQuickView& view) {
        model.startCountdown();
        scheduler.advance(15s);
        ASSERT_TRUE(waitForStep(Step::result));
        // Copied while the model is alive, because the file is looked for after the screen has
        // gone.
        saved = model.finalVideoURL();
        QTest::qWait(300);
        EXPECT_TRUE(tapItem(view, QStringLiteral("deleteButton")));
        // The popup needs a moment of real time before its confirm button can be tapped.
        QTest::qWait(300);
        EXPECT_TRUE(tapItem(view, QStringLiteral("deleteConfirmButton")));
      },
      [](QQuickItem*, const QImage&) {});
  EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  // No time is advanced after the result came up, so this return home comes from the deletion and
  // not from the 30 second timeout.
  EXPECT_EQ(homes, 1);
  // Without this check the next one would prove nothing, since no file exists under an empty name.
  EXPECT_FALSE(saved.isEmpty());
  EXPECT_FALSE(QFile::exists(saved));
}

// Whether the item's area of the screenshot is all but black: a player that
// shows nothing.
bool looksBlack(const QImage& shot, const QQuickItem* item) {
  // The item's rectangle in scene coordinates is taken as pixels of the picture, and cut to the
  // picture so that no pixel outside it is read.
  const QRect area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect() & shot.rect();
  qint64 lit = 0;
  // Every fourth pixel both ways, so one sample stands for 16 pixels.
  for (int y = area.top(); y <= area.bottom(); y += 4)
    for (int x = area.left(); x <= area.right(); x += 4) {
      const QColor c = shot.pixelColor(x, y);
      // The brightest channel decides, so a strong pure red or blue counts as lit too.
      if (std::max({c.red(), c.green(), c.blue()}) > 40) ++lit;
    }
  // Black means that less than a tenth is lit. For 800 × 400 the limit is 32000 pixels: 1999 lit
  // samples give 31984 and count as black, 2000 give 32000 and do not. An empty area gives 0 < 0,
  // so it is not reported as black.
  return lit * 16 < qint64(area.width()) * area.height() / 10;
}

// After a recorded message the result shows its first picture at once, from
// the file as saved, and a tap on the player plays it.
TEST_F(VideoViewScreenTest, TheResultShowsTheMessageAtOnceAndPlaysItOnATap) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  // Shared by both captures of a size. A failed assertion leaves only this lambda, so the caller's
  // next steps still run.
  const auto toResult = [&](VideoViewModel& model) {
    model.startCountdown();
    scheduler.advance(15s);
    ASSERT_TRUE(waitForStep(Step::result)) << model.errorMessage().toStdString();
    QTest::qWait(300);
  };
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    // Gives each size its own screenshot name, for example "-1280x800", so one size does not
    // overwrite another.
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    ScreenShot shot = capture(
        QStringLiteral("video-result-first-frame") + suffix,
        [&](VideoViewModel& model, QQuickView&) { toResult(model); },
        [&](QQuickItem* screen, const QImage& image) {
          EXPECT_FALSE(looksBlack(image, findItem(screen, QStringLiteral("resultPlayer"))))
              << "the message shows before any tap";
          // A position bar of width zero shows that the picture was there before playback, not
          // because of it.
          EXPECT_EQ(findItem(screen, QStringLiteral("playerPosition"))->width(), 0) << "nothing played yet";
        },
        size);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    shot = capture(
        QStringLiteral("video-result-playing") + suffix,
        [&](VideoViewModel& model, QQuickView& view) {
          toResult(model);
          EXPECT_TRUE(fingerTapItem(view, QStringLiteral("playerSurface")));
          QQuickItem* position = findItem(view.rootObject(), QStringLiteral("playerPosition"));
          // Playback runs in real time, so the scheduler cannot hurry it. Waiting for the bar to
          // grow makes sure that the picture is taken during playback.
          EXPECT_TRUE(QTest::qWaitFor([&] { return position->width() > 0; }, 5000)) << "the tap plays the message";
        },
        [&](QQuickItem* screen, const QImage& image) {
          // The two checks belong together: with the still picture hidden, an area that is not
          // black must come from the player.
          EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("firstFrame")))) << "the player's own picture shows";
          EXPECT_FALSE(looksBlack(image, findItem(screen, QStringLiteral("resultPlayer"))));
        },
        size);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

// The intro and the result fit the booth's landscape, small and portrait
// screens: every guest control inside the window and big enough for a finger.
TEST_F(VideoViewScreenTest, ControlsFitEveryScreen) {
  configure([](EventConfig& c) { c.audioInputDeviceID.clear(); });
  const auto expectTouchable = [](QQuickItem* screen, const QStringList& controls) {
    for (const QString& control : controls)
      EXPECT_TRUE(isTouchable(findItem(screen, control))) << control.toStdString();
  };
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    // Two loads for each size, because the intro and the result need different models: this one is
    // left untouched, the next is driven to its result.
    ScreenShot shot = capture(
        QStringLiteral("video-intro") + suffix, [](VideoViewModel&, QQuickView&) {},
        [&](QQuickItem* screen, const QImage&) {
          expectTouchable(screen, {"backButton", "recordButton", "durationKnob"});
        },
        size);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
    shot = capture(
        QStringLiteral("video-result") + suffix,
        [&](VideoViewModel& model, QQuickView&) {
          model.startCountdown();
          scheduler.advance(15s);
          ASSERT_TRUE(waitForStep(Step::result)) << model.errorMessage().toStdString();
          QTest::qWait(300);
        },
        [&](QQuickItem* screen, const QImage&) {
          expectTouchable(screen, {"playButton", "qrButton", "deleteButton", "finishButton"});
        },
        size);
    EXPECT_EQ(test::screenWarnings(shot), QStringList{});
  }
}

}  // namespace
}  // namespace lumora::test
