/*
 * Loads the guestbook screen's QML on a real view model and checks its texts, its pixels and what
 * it asks of the shell, from the name step to the thanks or the error. The tests go through
 * capture(): loading the screen has the factory build a visit, a camera picture is sent, drive
 * moves the visit on by taps or model calls, and inspect looks at the items and the grabbed image.
 * Two clocks are at work: countdowns and timeouts follow the rig's virtual scheduler, while
 * animations and exports need real waiting. Tests change settings before capture(), so that the
 * screen loads with them.
 */
#include "KeyRowTitles.h"
#include "QmlInstances.h"
#include "VideoRig.h"
#include "devices/webcam/LiveViewManager.h"
#include "settings/KeyboardLayout.h"
#include "shell/VisitFactory.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QSemaphore>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using GuestbookStep = VideoGuestbookViewModel::VideoGuestbookStep;

// A room the webcam could be looking at: a wall, a window and two guests.
QImage roomPicture() {
  // Drawing the picture in code keeps the tests independent of a real camera and of image files.
  QImage image(1280, 720, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient wall(0, 0, 0, 720);
  wall.setColorAt(0, QColor(0xe8, 0xd8, 0xc0));
  wall.setColorAt(1, QColor(0x8a, 0x6a, 0x50));
  painter.fillRect(image.rect(), wall);
  painter.fillRect(QRect(80, 80, 300, 260), QColor(0x9c, 0xc8, 0xf0));
  painter.setPen(Qt::NoPen);
  // Each guest is a head and a body around x. For x = 520 the head spans 430 to 610 and the body
  // 350 to 690; the second body starts at 650, so it covers the first one's edge.
  for (const auto& [x, colour] : {std::pair{520, QColor(0x30, 0x50, 0x90)}, std::pair{820, QColor(0x90, 0x30, 0x40)}}) {
    painter.setBrush(QColor(0xf0, 0xc8, 0xa8));
    painter.drawEllipse(QPoint(x, 300), 90, 110);
    painter.setBrush(colour);
    painter.drawRoundedRect(QRect(x - 170, 420, 340, 300), 80, 80);
  }
  return image;
}

// Inheriting the rig gives the tests direct use of its devices, clock and counters. The test
// framework builds a new fixture for each test, so the counters start from zero there, but they
// add up over several captures within one test.
class VideoGuestbookViewScreenTest : public ::testing::Test, protected VideoRig {
 protected:
  // QML reaches the settings and the visit factory through these shared pointers. They point into
  // this fixture, so they have to be set again for each test before a screen loads.
  void SetUp() override {
    QmlInstances::settings = &settings;
    QmlInstances::videoGuestbooks = &factory;
  }

  // Loads the screen at `size`, lets `drive` move its model on, and checks what shows.
  ScreenShot capture(const QString& name, QSize size,
                     const std::function<void(VideoGuestbookViewModel&, QQuickView&)>& drive,
                     const std::function<void(QQuickItem*, const QImage&)>& inspect) {
    ScreenOptions options;
    options.size = size;
    options.afterLoad = [&](QQuickView& view) {
      // A visit that is still null means that loading the screen never asked the factory for a
      // model. A failed ASSERT leaves just this lambda, so drive is skipped but capture() goes on.
      ASSERT_NE(visit, nullptr);
      // The frame is sent once the screen is loaded and before drive runs, so a step with the
      // camera background has a picture to show.
      emit LiveViewManager::shared().frameReady(roomPicture());
      drive(*visit, view);
    };
    options.inspect = [&](QQuickView& view, const QImage& image) {
      QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("videoGuestbookView"));
      ASSERT_NE(screen, nullptr);
      inspect(screen, image);
    };
    ScreenShot shot = captureScreen(QStringLiteral("modes/VideoGuestbookView.qml"), name, options);
    // Clearing the pointer lets the next capture prove that its own screen asked for a new visit.
    // It happens after inspect has run, so inspect may still read the visit.
    visit = nullptr;
    // Work left on the export queue is finished here, so it can't run into the next capture.
    settle();
    return shot;
  }

  bool waitForStep(GuestbookStep step) {
    // Polls in real time, for up to 30 seconds, while events are processed. Steps that depend on
    // an export can't be reached by advancing the virtual clock alone.
    return QTest::qWaitFor([&] { return visit->currentStep() == step; }, 30000);
  }

  // Skips the keyboard by setting the name on the model. Later checks such as "Merci LEA !" rely
  // on this exact name.
  static void toPreparation(VideoGuestbookViewModel& model) {
    model.setGuestName(QStringLiteral("LEA"));
    ASSERT_TRUE(model.commitName());
  }

  // The countdown runs in virtual time, so the three seconds pass at once. The final check stops a
  // test from going on as if a take were running when the countdown was longer.
  static void toRecording(VideoGuestbookViewModel& model, VirtualScheduler& clock) {
    toPreparation(model);
    model.startCountdown();
    clock.advance(3s);
    ASSERT_EQ(model.currentStep(), GuestbookStep::recording);
  }

  // Checks the item's state and the image separately, because an item can count as shown and still
  // leave too little on the picture, as the faint name placeholder does. The name is added to each
  // failure, since the loop shares one line.
  static void expectShownAndDrawn(QQuickItem* screen, const QImage& image, const QStringList& names) {
    for (const QString& name : names) {
      EXPECT_TRUE(isShown(findItem(screen, name))) << name.toStdString();
      EXPECT_TRUE(drawsOver(image, findItem(screen, name))) << name.toStdString();
    }
  }

  // Does not own the model: the factory hands ownership to its caller. It can be used from loading
  // until capture() clears it.
  VideoGuestbookViewModel* visit = nullptr;
  // Notes the address before giving the model away, which is how a test gets at the same visit
  // that the screen shows.
  VisitFactory factory{[this] {
    auto model = newGuestbookVisit();
    visit = model.get();
    return model;
  }};
};

TEST_F(VideoGuestbookViewScreenTest, TheNameStepTypesOnTheEventsKeyboard) {
  // With no taps the expected name is the placeholder, so the first case covers the empty field
  // and the other two cover typing. ZOE starts with the key that tells the QWERTZ top row from the
  // QWERTY one.
  const struct {
    KeyboardLayout layout;
    const char* screenshot;
    const char* firstRow;
    QStringList taps;
    const char* name;
  } cases[] = {
      {KeyboardLayout::azertyFR, "guestbook-name-azerty", "AZERTYUIOP", {}, "Quel est votre prénom ?"},
      {KeyboardLayout::qwertzCH, "guestbook-name-qwertz", "QWERTZUIOP", {"keyZ", "keyO", "keyE"}, "ZOE"},
      {KeyboardLayout::qwertyUS, "guestbook-name-qwerty", "QWERTYUIOP", {"keyL", "keyE", "keyA"}, "LEA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screenshot);
    // The layout goes into the event before the screen loads, and each case loads a new screen.
    configure([&](EventConfig& config) { config.keyboardLayout = c.layout; });
    const ScreenShot shot = capture(
        QString::fromLatin1(c.screenshot), QSize(1920, 1080),
        [&](VideoGuestbookViewModel&, QQuickView& view) {
          for (const QString& key : c.taps) ASSERT_TRUE(tapItem(view, key));
        },
        [&](QQuickItem* screen, const QImage& image) {
          EXPECT_EQ(textOf(screen, QStringLiteral("screenTitle")), QStringLiteral("Livre d'Or Vidéo"));
          EXPECT_EQ(textOf(screen, QStringLiteral("guestbookSubtitle")),
                    QStringLiteral("Laissez un message secret aux mariés ! 🤫"));
          // The placeholder holds an accented letter, so it is read as UTF-8; the key rows are
          // plain ASCII.
          EXPECT_EQ(textOf(screen, QStringLiteral("nameText")), QString::fromUtf8(c.name));
          EXPECT_EQ(textOf(screen, QStringLiteral("backButtonLabel")), QStringLiteral("Retour"));
          EXPECT_EQ(keyRowTitles(screen, 0), QString::fromLatin1(c.firstRow));
          // The validate key must be inactive while the field is empty and active once a letter is
          // typed.
          EXPECT_EQ(findItem(screen, QStringLiteral("validateKey"))->property("active").toBool(), !c.taps.isEmpty());
          expectShownAndDrawn(screen, image, {"screenTitle", "backButton", "validateKey", "keyA"});
          EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("nameField"))));
          // The placeholder is faint on purpose; a typed name stands out.
          EXPECT_EQ(drawsOver(image, findItem(screen, QStringLiteral("nameText"))), !c.taps.isEmpty());
          EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("cameraBackground"))));
        });
    EXPECT_EQ(screenWarnings(shot), QStringList{});
  }
  // The count covers the three captures together, one turn for each layout.
  EXPECT_EQ(servoTurns, 3) << "each showing turns the camera to its video position";
}

// Follows one visit by taps alone: name, preparation, back to the name, then home. The checks sit
// in drive because each one belongs to a moment between two taps.
TEST_F(VideoGuestbookViewScreenTest, ValiderOpensThePreparationAndRetourGoesHome) {
  const ScreenShot shot = capture(
      QStringLiteral("guestbook-name-typed"), QSize(1280, 800),
      [&](VideoGuestbookViewModel& model, QQuickView& view) {
        for (const char* key : {"keyL", "keyE", "keyA"}) ASSERT_TRUE(tapItem(view, QString::fromLatin1(key)));
        ASSERT_TRUE(tapItem(view, QStringLiteral("validateKey")));
        // The step changes within the tap itself, so no waiting is needed before this check.
        EXPECT_EQ(model.currentStep(), GuestbookStep::prep);
        EXPECT_EQ(model.guestName(), QStringLiteral("LEA"));
        // The preparation step slides in using real time. Without this pause the edit button might
        // not yet be where the tap lands.
        QTest::qWait(400);
        ASSERT_TRUE(tapItem(view, QStringLiteral("editNameButton")));
        EXPECT_EQ(model.currentStep(), GuestbookStep::nameInput);
        EXPECT_EQ(model.guestName(), QStringLiteral("LEA")) << "the name is kept";
        ASSERT_TRUE(tapItem(view, QStringLiteral("backButton")));
      },
      [&](QQuickItem*, const QImage&) {});
  EXPECT_EQ(screenWarnings(shot), QStringList{});
  // The first way back leads to the name step and must not count as going home; the back button
  // there gives the single call.
  EXPECT_EQ(homes, 1);
}

TEST_F(VideoGuestbookViewScreenTest, ThePreparationFitsLargeAndSmallWindows) {
  // The small window is the tight case for the layout: the same margins and gaps must hold at 600
  // pixels of height as at 1080.
  for (const QSize size : {QSize(1920, 1080), QSize(1024, 600)}) {
    SCOPED_TRACE(size.height());
    const ScreenShot shot = capture(
        QStringLiteral("guestbook-prep-%1x%2").arg(size.width()).arg(size.height()), size,
        [&](VideoGuestbookViewModel& model, QQuickView& view) {
          toPreparation(model);
          // A fixed level makes the bar heights below predictable.
          model.setAudioLevel(-20);
          scheduler.advance(1300ms);  // the lamp lights
          QTest::qWait(800);
          // The step slides in from the right, an animation that starts with its
          // first frame, which on a busy machine may take seconds to draw: its
          // leftmost control shows once it is in.
          EXPECT_TRUE(QTest::qWaitFor(
              [&] {
                // Each poll grabs a new picture, because the image that inspect receives is taken
                // later and can't show when the slide has ended.
                QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("videoGuestbookView"));
                return drawsOver(view.grabWindow(), findItem(screen, QStringLiteral("editNameButton")));
              },
              20000));
        },
        [&](QQuickItem* screen, const QImage& image) {
          EXPECT_EQ(textOf(screen, QStringLiteral("greeting")), QStringLiteral("Préparez-vous, LEA !"));
          EXPECT_EQ(textOf(screen, QStringLiteral("instruction")),
                    QStringLiteral("Prenez le micro et parlez pour tester votre voix :"));
          EXPECT_EQ(textOf(screen, QStringLiteral("startButtonLabel")), QStringLiteral("Commencer"));
          EXPECT_EQ(textOf(screen, QStringLiteral("editNameButtonLabel")), QStringLiteral("Modifier le prénom"));
          expectShownAndDrawn(screen, image,
                              {"greeting", "instruction", "micVisualizer", "startButton", "editNameButton", "micZone"});
          // The lamp must be fully lit, not part of the way through a fade, which is why the
          // virtual clock was moved on by 1300 ms.
          EXPECT_EQ(findItem(screen, QStringLiteral("micLightOn"))->opacity(), 1);
          // The meter at -20 dB: the middle bar is 8 times the end ones, and every bar fits the box.
          QQuickItem* meter = findItem(screen, QStringLiteral("micVisualizer"));
          const qreal middle = findItem(screen, QStringLiteral("micBar15"))->height();
          EXPECT_NEAR(middle / findItem(screen, QStringLiteral("micBar0"))->height(), 8, 0.01);
          EXPECT_LT(middle, meter->height());
          EXPECT_TRUE(isShown(findItem(screen, QStringLiteral("cameraBackground"))));
          // Everything stays inside the window, the microphone between the top bar and the card.
          QQuickItem* card = findItem(screen, QStringLiteral("prepCard"));
          // Scene coordinates are needed to compare the card with the window, as its own x and y
          // are relative to its parent.
          const QRectF cardArea = card->mapRectToScene(card->boundingRect());
          // Half a pixel is allowed for rounding. In the 600 pixel high window the card must end
          // at or above 560.5.
          EXPECT_LE(cardArea.bottom(), size.height() - 40 + 0.5);
          EXPECT_GE(cardArea.left(), 40 - 0.5);
          // The pictures at rest, before their breathing scale.
          QQuickItem* mic = findItem(screen, QStringLiteral("micPictures"));
          // Mapping the item's position and size through its parent leaves out the item's own
          // scale. Mapping its own rectangle would include the animated scale and make the result
          // depend on the moment of the grab.
          const QRectF micArea =
              mic->parentItem()->mapRectToScene(QRectF(mic->x(), mic->y(), mic->width(), mic->height()));
          QQuickItem* edit = findItem(screen, QStringLiteral("editNameButton"));
          // At least 8 pixels must separate the microphone from the edit button above it and from
          // the card below it, again with half a pixel of tolerance.
          EXPECT_GE(micArea.top(), edit->mapRectToScene(edit->boundingRect()).bottom() + 8 - 0.5);
          EXPECT_LE(micArea.bottom(), cardArea.top() - 8 + 0.5);
        });
    EXPECT_EQ(screenWarnings(shot), QStringList{});
  }
  // One entry for each window size: the level meter is opened once per visit, with the microphone
  // set in the event.
  EXPECT_EQ(metered, QStringList({QStringLiteral("usb-microphone"), QStringLiteral("usb-microphone")}));
}

TEST_F(VideoGuestbookViewScreenTest, CountdownShowsThePromptTheNumberAndAnnuler) {
  // The guestbook has its own countdown setting. Starting from 3, one virtual second later the
  // number must be 2.
  settings.updateActiveEvent([](BoothEvent& e) { e.config.livredorCountdown = 3; });
  const ScreenShot shot = capture(
      QStringLiteral("guestbook-countdown"), QSize(1920, 1080),
      [&](VideoGuestbookViewModel& model, QQuickView& view) {
        toPreparation(model);
        QTest::qWait(400);
        ASSERT_TRUE(tapItem(view, QStringLiteral("startButton")));
        scheduler.advance(1s);
        // The virtual clock stands still during this real pause, so the screen can finish its
        // animation while the number stays at 2.
        QTest::qWait(500);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("countdownNumber")), QStringLiteral("2"));
        EXPECT_EQ(textOf(screen, QStringLiteral("countdownPrompt")), QStringLiteral("Sourire... Et parlez FORT !"));
        EXPECT_EQ(textOf(screen, QStringLiteral("cancelButtonLabel")), QStringLiteral("Annuler"));
        expectShownAndDrawn(screen, image, {"countdownNumber", "countdownPrompt", "cancelButton"});
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("prepStep"))));
      });
  EXPECT_EQ(screenWarnings(shot), QStringList{});
}

TEST_F(VideoGuestbookViewScreenTest, AnnulerReturnsToAnEmptyName) {
  const ScreenShot shot = capture(
      QStringLiteral("guestbook-cancelled"), QSize(1280, 800),
      [&](VideoGuestbookViewModel& model, QQuickView& view) {
        toPreparation(model);
        model.startCountdown();
        // Gives the countdown step time to appear so that its button can be tapped. No virtual
        // time passes, so the countdown can't run out meanwhile.
        QTest::qWait(300);
        ASSERT_TRUE(tapItem(view, QStringLiteral("cancelButton")));
        // Goes well past the end of the countdown: if cancelling had left it running, a take would
        // start here and be counted below.
        scheduler.advance(5s);
      },
      [&](QQuickItem* screen, const QImage&) {
        EXPECT_EQ(visit->currentStep(), GuestbookStep::nameInput);
        // Cancelling empties the name, unlike the edit button, which keeps it.
        EXPECT_EQ(textOf(screen, QStringLiteral("nameText")), QStringLiteral("Quel est votre prénom ?"));
      });
  EXPECT_EQ(screenWarnings(shot), QStringList{});
  EXPECT_EQ(webcam.starts, 0) << "no take after Annuler";
}

TEST_F(VideoGuestbookViewScreenTest, RecordingShowsTheBadgeTheRedClockAndTheStopButton) {
  mic.ending = ScriptedMicrophone::Ending::never;
  const ScreenShot shot = capture(
      QStringLiteral("guestbook-recording-00-05"), QSize(1920, 1080),
      [&](VideoGuestbookViewModel& model, QQuickView&) {
        toRecording(model, scheduler);
        // The clock shows the time left: 25 seconds on, it reads 00:05.
        scheduler.advance(25s);
        QTest::qWait(300);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("recordingClock")), QStringLiteral("00:05"));
        EXPECT_EQ(findItem(screen, QStringLiteral("recordingClock"))->property("color").value<QColor>(),
                  QColor(0xff, 0x3b, 0x30));
        EXPECT_EQ(textOf(screen, QStringLiteral("recordingLabel")), QStringLiteral("ENREGISTREMENT"));
        EXPECT_EQ(textOf(screen, QStringLiteral("stopButtonLabel")), QStringLiteral("Terminer le message"));
        expectShownAndDrawn(screen, image, {"recordingClock", "recordingLabel", "stopButton"});
        // The dot is checked for visibility but not in the image, because its pulse may leave it
        // faint at the moment of the grab.
        EXPECT_TRUE(findItem(screen, QStringLiteral("recordingDot"))->isVisible()) << "it pulses";
      });
  EXPECT_EQ(screenWarnings(shot), QStringList{});
}

TEST_F(VideoGuestbookViewScreenTest, TerminerSealsTheMessageThenThanksTheGuest) {
  // Starts with no permits, so the job that acquires it blocks the export queue. That job is
  // queued before the stop button is tapped, which puts it ahead of the export and holds the visit
  // in the processing step.
  QSemaphore exportGate;
  const ScreenShot processing = capture(
      QStringLiteral("guestbook-processing"), QSize(1920, 1080),
      [&](VideoGuestbookViewModel& model, QQuickView& view) {
        toRecording(model, scheduler);
        // The export waits until the processing step has been looked at.
        VideoViewModel::exportQueue().async([&] { exportGate.acquire(); });
        ASSERT_TRUE(tapItem(view, QStringLiteral("stopButton")));
        ASSERT_TRUE(waitForStep(GuestbookStep::processing));
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("processingText")),
                  QStringLiteral("Mise sous pli de votre message..."));
        expectShownAndDrawn(screen, image, {"processingText"});
        // Must happen before inspect returns: capture() then calls settle(), which waits for the
        // export queue and would otherwise wait for the blocked job forever.
        exportGate.release();
      });
  EXPECT_EQ(screenWarnings(processing), QStringList{});

  // A second visit runs without the gate, so its export can finish and lead to the thanks.
  const ScreenShot thanks = capture(
      QStringLiteral("guestbook-thanks"), QSize(1920, 1080),
      [&](VideoGuestbookViewModel& model, QQuickView&) {
        toRecording(model, scheduler);
        model.stopRecording();
        ASSERT_TRUE(waitForStep(GuestbookStep::result)) << model.errorMessage().toStdString();
        QTest::qWait(300);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("thanksTitle")), QStringLiteral("Merci LEA ! ❤️"));
        EXPECT_EQ(textOf(screen, QStringLiteral("thanksMessage")),
                  QStringLiteral("Votre message vidéo a été envoyé en toute\nconfidentialité dans le livre d'or "
                                 "numérique."));
        EXPECT_EQ(textOf(screen, QStringLiteral("thanksHomeButtonLabel")), QStringLiteral("Retour à l'accueil"));
        expectShownAndDrawn(screen, image, {"thanksSymbol", "thanksTitle", "thanksMessage", "thanksHomeButton"});
        EXPECT_FALSE(isShown(findItem(screen, QStringLiteral("cameraBackground"))));
        // The image has already been taken, so moving time on here can't change what was checked.
        // The count of one also shows that the first visit never went home.
        scheduler.advance(8s);
        EXPECT_EQ(homes, 1) << "the thanks go home after 8 s";
      });
  EXPECT_EQ(screenWarnings(thanks), QStringList{});
}

TEST_F(VideoGuestbookViewScreenTest, AFailedTakeShowsTheErrorAndTheWayHome) {
  // Set before the take starts, so that the recorder ends it with an error instead of a clip.
  webcam.ending = ScriptedRecorder::Ending::error;
  const ScreenShot shot = capture(
      QStringLiteral("guestbook-error"), QSize(1920, 1080),
      [&](VideoGuestbookViewModel& model, QQuickView&) {
        toRecording(model, scheduler);
        model.stopRecording();
        ASSERT_TRUE(waitForStep(GuestbookStep::error));
        QTest::qWait(300);
      },
      [&](QQuickItem* screen, const QImage& image) {
        EXPECT_EQ(textOf(screen, QStringLiteral("errorTitle")), QStringLiteral("Oups, un problème est survenu"));
        // The text joins the guestbook's own prefix to the recorder's message. VideoViewModel puts
        // a different prefix before the same message.
        EXPECT_EQ(textOf(screen, QStringLiteral("errorMessage")),
                  QStringLiteral("Erreur vidéo : Connexion vidéo introuvable."));
        EXPECT_EQ(textOf(screen, QStringLiteral("errorHomeButtonLabel")), QStringLiteral("Retour à l'accueil"));
        expectShownAndDrawn(screen, image, {"errorTitle", "errorMessage", "errorHomeButton"});
      });
  EXPECT_EQ(screenWarnings(shot), QStringList{});
}

}  // namespace
}  // namespace lumora::test
