/*
 * Loads the photo screen over session models in chosen states and checks both the item tree and
 * the drawn pixels. A test usually builds a model, drives it in virtual time, then hands it over
 * through `next`, which the factory given to `sessions` moves out. `current` tells the rig whose
 * step to watch and whose image queue to drain, so it must name a model before time is run for it.
 * After-load steps run before the inspection. Virtual time advances through the scheduler, while
 * animations, popups and the print queue are awaited in real time.
 */
#include "QmlInstances.h"
#include "photo/PhotoSessionRig.h"
#include "photo/PhotoSessions.h"
#include "photo/PrintedPdf.h"
#include "platform/scene/SimulatedScene.h"
#include "support/DesignElements.h"
#include "support/HeldFrames.h"
#include "support/ScreenTest.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using Duration = std::chrono::milliseconds;

// Builds a one-column design on a 1240 x 1843 canvas. Slot tops lie 560 apart and slots are 520
// high, which leaves 40 between them; with three slots the last runs from 1180 to 1700. A fourth
// would start at 1740 and end at 2260, past the canvas, so pass at most three.
PrintDesign slotsDesign(const QString& id, const QString& name, int slotCount, QColor background) {
  PrintDesign design;
  design.id = id;
  design.name = name;
  design.format = PrintFormat::portrait10x15;
  // QColor::name() gives "#rrggbb" and mid(1) drops the "#", so the background takes the bare hex
  // digits, as in the "ffffff" other designs here pass. It gets 0 as its last argument and the
  // photos count up from 1.
  design.elements << element(ElementType::background(background.name().mid(1)), QRectF(0, 0, 1240, 1843), 0);
  for (int i = 0; i < slotCount; ++i)
    design.elements << element(ElementType::photo(i + 1), QRectF(100, 60 + i * 560, 1040, 520), i + 1);
  return design;
}

// The photo screen over a session on the simulated Canon body and the
// synthetic webcam, in virtual time. Each screenshot loads the screen on a
// session brought to the state it shows.
class PhotoViewScreenTest : public PhotoSessionRig {
 protected:
  // `current` is a QPointer, so it turns null by itself once its model is destroyed and the rig
  // falls back to the session the screen holds. The result may be null between sessions;
  // settleAll() checks for that, but waitForStep() dereferences it and needs a live session.
  PhotoSessionModel* sessionUnderTest() override { return current ? current.data() : sessions.current(); }

  // Gives each test the same three designs with three, two and one photo slots, so the selected ID
  // fixes how many shots a session takes. Tests change the configuration afterwards with
  // configure(), before they build the model that is to see it.
  void SetUp() override {
    start();
    configure([](EventConfig& config) {
      config.designs = {slotsDesign(QStringLiteral("D1"), QStringLiteral("Trois photos"), 3, QColor(250, 240, 230)),
                        slotsDesign(QStringLiteral("D2"), QStringLiteral("Deux photos"), 2, QColor(30, 60, 90)),
                        slotsDesign(QStringLiteral("D3"), QStringLiteral("Une photo"), 1, QColor(200, 40, 80))};
      config.photoSource = QStringLiteral("webcam-1");
      // Countdown lengths are fixed here because the tests' virtual times, such as 2300, 3300 and
      // 5600 ms, are chosen against them. Changing either value means checking those spans again.
      config.firstPhotoCountdown = 3;
      config.nextPhotoCountdown = 3;
    });
    webcam.startPreview();
    // The QML side gets a plain pointer to a fixture member, so it must be set before a screen is
    // loaded and cleared again before the fixture goes away.
    QmlInstances::photoSessions = &sessions;
  }
  void TearDown() override {
    // Cleared before the base class tears its rig down, so nothing loaded later can reach the
    // sessions of a finished test through this pointer.
    QmlInstances::photoSessions = nullptr;
    CanonTestRig::TearDown();
  }

  // Wires a model to the rig's services. The scheduler, settings, camera, print and cloud
  // collaborators belong to the fixture's base classes, whose members are destroyed after those of
  // this class, so models held in `next` or `sessions` go first. Going home is only counted in
  // `homes`, and there is no AirDrop service, which is why its button must stay hidden.
  std::unique_ptr<PhotoSessionModel> makeModel() {
    return std::make_unique<PhotoSessionModel>(PhotoSessionModel::Collaborators{
        .scheduler = scheduler,
        .settings = settings,
        .camera = *manager,
        .captureWebcamStill =
            [this](std::function<void(const QImage&)> done) {
              // `webcamStill` is looked at for each capture, not when the model is built, so a
              // test may set it at any time before the shot. While it is null the synthetic webcam
              // takes the picture.
              if (webcamStill.isNull()) return webcam.manager->captureSinglePhoto(std::move(done));
              // The queued call delivers the still on a later pass of the event loop, so the model
              // never sees its callback run inside its own capture request. The image is captured
              // by value, and using `sessions` as the context drops the call if that object is
              // destroyed first.
              QMetaObject::invokeMethod(
                  &sessions, [done = std::move(done), still = webcamStill] { done(still); }, Qt::QueuedConnection);
            },
        .printManager = printManager,
        .printTracker = tracker,
        .cloudSync = cloud,
        .runCameraRecovery = [] {},
        .currentSessionID = [] { return QString(); },
        .reportPhotoCapture = [](const QString&) {},
        .navigateHome = [this] { ++homes; },
        .airDrop = nullptr,
        .instagram = instagram,
    });
  }
  // The next visit of the photo screen gets `model`.
  PhotoSessionModel* handOver(std::unique_ptr<PhotoSessionModel> model) {
    // Ownership moves into `next` first, and only then is the raw pointer read back for `current`;
    // the argument is empty after the move. A model still waiting in `next` from an earlier call
    // is destroyed here. The returned pointer is borrowed and is valid as long as the model's
    // owner keeps it.
    next = std::move(model);
    current = next.get();
    return current;
  }
  // A one-shot session of the third template, brought to its result screen.
  std::unique_ptr<PhotoSessionModel> sessionAtResult() {
    // Runs the session before any screen holds it. The caller owns the result and normally passes
    // it straight to handOver(), which sets `current` to the same model again.
    auto model = makeModel();
    // Must come before runFor(): the rig drains the image queue of the session named here and
    // waitForStep() reads its step. Left unset, both would work on an earlier session or on none.
    current = model.get();
    model->setSelectedDesignID(QStringLiteral("D3"));
    model->initiateCaptureProcess();
    // 5600 ms are 560 steps of 10 ms, with the queues drained after each. waitForStep() then
    // covers whatever is left, including the design that is composed in real time on another
    // thread.
    runFor(5600ms);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns one. A session that misses the result is still returned, and
    // the caller's own checks then fail too.
    EXPECT_TRUE(waitForStep(Step::result));
    return model;
  }
  // Loads the screen and returns its screenshot. The order is: load, 400 ms for the entrance
  // animations, the test's `afterLoad` steps, then `inspect` with the view and the image.
  // Interaction that should show in the picture therefore belongs in `afterLoad`, and checks or
  // later taps in `inspect`.
  ScreenShot capture(const QString& name, const std::function<void(QQuickView&, const QImage&)>& inspect,
                     std::function<void(QQuickView&)> afterLoad = {}, QSize size = QSize(1920, 1080)) {
    ScreenOptions options;
    options.size = size;
    // The lambda refers to this function's own `afterLoad` parameter, which stays alive because
    // captureScreen() is called before the function returns. An empty function is allowed and
    // means that there is nothing to do after the animations.
    options.afterLoad = [&](QQuickView& view) {
      test::settle(view, 400ms);  // entrance animations
      if (afterLoad) afterLoad(view);
    };
    options.inspect = inspect;
    return captureScreen(QStringLiteral("photo/PhotoView.qml"), name, options);
  }

  // Holds the prepared model between handOver() and the moment the factory below takes it. It is
  // declared before `sessions`, so it is destroyed after it and the factory never refers to a dead
  // member.
  std::unique_ptr<PhotoSessionModel> next;
  // The session the rig runs: the one being prepared, else the screen's.
  QPointer<PhotoSessionModel> current;
  // The factory moves the model out and leaves `next` null, so each hand-over serves one request.
  // A test that loads the screen again needs a new handOver() first.
  PhotoSessions sessions{[this] { return std::move(next); }};
  int homes = 0;
  // The webcam's still when set, instead of the synthetic camera's.
  QImage webcamStill;
};

// How many pixels of `image` are the pure green of the test's picture layer.
int greenPixels(const QImage& image) {
  // Counts with a tolerance instead of looking for exactly (0, 255, 0), since scaling blends the
  // picture's edge pixels with what surrounds them. The third design's red background (200, 40,
  // 80) fails on all three channels, so it cannot add to the count.
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The comparison chain is a bool, which adds 1 for a match and 0 otherwise.
      count += c.green() > 220 && c.red() < 40 && c.blue() < 40;
    }
  return count;
}

// Every loaded picture layer of a template card covers its layer's whole frame, as
// the composed design draws it, whatever the picture's own proportions.
void expectPicturesFillTheirFrames(QQuickItem* root, double frameWidth, double frameHeight) {
  // Counts the pictures that were checked, so that a card without a loaded picture fails at the
  // end instead of passing with nothing compared.
  int pictures = 0;
  // A std::function rather than a plain lambda, because it calls itself for the children; it
  // captures itself by reference and is used only while this function runs.
  std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
    // The name is tested first, so parentItem() is only followed for picture items and not for the
    // root, which may have no parent. Pictures that are still loading are left out because they
    // have no painted size to compare.
    if (item->objectName() == QStringLiteral("previewPicture") &&
        item->parentItem()->property("kind") == QStringLiteral("image") &&
        item->property("status").toInt() == 1 /* Image.Ready */) {
      ++pictures;
      // Turns the layer's size in design units into card pixels. With a scale of 0.2, a 600 x 120
      // frame must give an item of 120 x 24.
      const double scale = item->parentItem()->property("previewScale").toDouble();
      EXPECT_NEAR(item->width(), frameWidth * scale, 0.5);
      EXPECT_NEAR(item->height(), frameHeight * scale, 0.5);
      // The item having the right size is not enough, since the picture inside may be drawn
      // smaller or larger. A 300 x 200 picture fitted into 600 x 120 would paint only 180 x 120,
      // and one cropped to fill it would report 600 x 400; only stretching makes both painted
      // sizes equal the item's.
      EXPECT_NEAR(item->property("paintedWidth").toDouble(), item->width(), 0.5);
      EXPECT_NEAR(item->property("paintedHeight").toDouble(), item->height(), 0.5);
    }
    for (QQuickItem* child : item->childItems()) visit(child);
  };
  visit(root);
  EXPECT_GT(pictures, 0);
}

// Checks the template choice in each layout mode. The logo's 3:2 proportions differ on purpose
// from its 5:1 frame, so that a picture drawn with its own proportions would be noticed.
TEST_F(PhotoViewScreenTest, TemplateChoiceInItsThreeLayouts) {
  // The first template carries a picture layer, a logo as an operator adds one.
  QTemporaryDir folder;
  // The design stores the path and not the pixels, so `folder` has to live until the last screen
  // has loaded the picture. It is declared outside the loop for that reason.
  const QString logo = folder.filePath(QStringLiteral("logo.png"));
  QImage green(300, 200, QImage::Format_RGB32);
  green.fill(QColor(0, 255, 0));
  ASSERT_TRUE(green.save(logo));
  // Done once before the loop, as each call would append another logo to D1. The frame starts at y
  // = 1700, exactly where the third photo slot ends, so the slots do not hide the green that is
  // counted later.
  configure([&](EventConfig& config) {
    config.designs[0].elements << element(ElementType::image(logo), QRectF(100, 1700, 600, 120), 9);
  });
  for (const char* mode : {"horizontal", "vertical", "grid"}) {
    SCOPED_TRACE(mode);
    // The mode is stored before the model is built and the screen loaded, so both start with it
    // already in place.
    configure([&](EventConfig& config) {
      config.templateLayoutMode = enumFromRawValue<TemplateLayoutMode>(QString::fromLatin1(mode)).value();
    });
    handOver(makeModel());
    const ScreenShot shot =
        capture(QStringLiteral("photo-templates-") + QLatin1String(mode), [&](QQuickView& view, const QImage& image) {
          QQuickItem* root = view.rootObject();
          EXPECT_EQ(textOf(root, QStringLiteral("templateChoiceTitle")), QStringLiteral("Choisissez votre modèle"));
          EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("templateChoiceTitle"))));
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("templateBackButton"))));
          EXPECT_EQ(textOf(root, QStringLiteral("startButtonLabel")), QStringLiteral("Prendre une photo"));
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("startButton")))) << "the first template is selected";
          // No test code has chosen a design at this point, so this verifies the default selection
          // on the very session the screen took over.
          EXPECT_EQ(sessions.current()->selectedDesignID(), QStringLiteral("D1"));
          EXPECT_GT(greenPixels(image), 100) << "the card shows the template's picture";
          expectPicturesFillTheirFrames(root, 600, 120);
        });
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// Stops a three-photo session early in its countdown, loads the screen on it and checks the
// number, the texts and the first live slot. The test itself advances virtual time no further
// after the run below, so the number stays at 3 for the screenshot.
TEST_F(PhotoViewScreenTest, CountdownOverTheLiveTemplate) {
  PhotoSessionModel* model = handOver(makeModel());
  model->setSelectedDesignID(QStringLiteral("D1"));
  model->initiateCaptureProcess();
  runFor(2300ms);
  // Fatal, because the remaining checks and the screenshot's name all depend on the 3. If the
  // timing before the countdown changes, this is the line that tells it, rather than a confusing
  // text mismatch in the screen.
  ASSERT_EQ(model->countdownValue(), 3);
  QImage still(640, 360, QImage::Format_RGB32);
  still.fill(QColor(40, 90, 220));
  // The frame is emitted after the load because a Qt signal is not kept for later connections:
  // sent before the screen exists, it would never reach it.
  const auto showStill = [&](QQuickView&) { emit LiveViewManager::shared().frameReady(still); };
  const ScreenShot shot = capture(
      QStringLiteral("photo-countdown-3"),
      [&](QQuickView& view, const QImage& image) {
        QQuickItem* root = view.rootObject();
        EXPECT_EQ(textOf(root, QStringLiteral("countdownNumber")), QStringLiteral("3"));
        EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("countdownNumber"))));
        EXPECT_EQ(textOf(root, QStringLiteral("lookAtCameraText")), QStringLiteral("REGARDEZ L'APPAREIL PHOTO !"));
        EXPECT_EQ(textOf(root, QStringLiteral("shotCounterText")), QStringLiteral("Photo 1 sur 3"));
        EXPECT_TRUE(isShown(findItem(root, QStringLiteral("cancelCaptureButton"))));
        EXPECT_FALSE(isShown(findItem(root, QStringLiteral("processingOverlay"))));
        EXPECT_NE(findItem(root, QStringLiteral("liveSlot1")), nullptr) << "the live camera fills the first slot";
      },
      showStill);
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

// Which side of `area` (scene coordinates) of a screenshot the simulated
// scene's wooden floor lies on, the warmest third against the coolest: -1
// left, 1 right, 0 neither (the floor lies along the top or the bottom).
int floorSide(const QImage& shot, QRectF area) {
  // Trims a tenth off each side so that borders and rounded corners do not count, then clips to
  // the screenshot so that pixelColor() is not asked for points outside it. An area 1000 wide
  // starting at 0 is read from about 100 to 900.
  const QRect inside =
      area.adjusted(area.width() * 0.1, area.height() * 0.1, -area.width() * 0.1, -area.height() * 0.1).toRect() &
      shot.rect();
  // Mean of red minus blue over the columns from `from` up to but not including `to`, reading
  // every fourth pixel in both directions for speed. Wood has more red than blue and scores high;
  // grey scores about 0.
  const auto warmth = [&](int from, int to) {
    double sum = 0;
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); y += 4)
      for (int x = from; x < to; x += 4) {
        const QColor c = shot.pixelColor(x, y);
        sum += c.red() - c.blue();
        ++count;
      }
    // An area wholly outside the shot yields no samples. Returning 0 avoids a division by zero,
    // and as both sides then score 0, the function answers 0 for neither side.
    return count ? sum / count : 0;
  };
  const int third = inside.width() / 3;
  const double left = warmth(inside.left(), inside.left() + third);
  const double right = warmth(inside.right() - third, inside.right());
  // The sides must differ by at least 20 to count. Means of 60 on the left and 10 on the right
  // give -1, while 30 and 25 give 0, as happens when the floor runs along the top or bottom and
  // warms both thirds alike.
  if (std::abs(left - right) < 20) return 0;
  return left > right ? -1 : 1;
}

// The guest poses in the slot as the shot will be kept: with a landscape
// camera and a portrait slot, the simulated camera's scene is turned a
// quarter clockwise in the slot during the countdown and in the design on
// the result, its floor on the left in both.
TEST_F(PhotoViewScreenTest, TheSlotDuringTheCountdownAndTheResultShowTheSceneTurnedAlike) {
  // The slot is 1040 x 1643, clearly portrait, against landscape pictures, which is the
  // combination that calls for a turn. The white background has red equal to blue and so adds no
  // warmth of its own.
  PrintDesign portraitSlot;
  portraitSlot.id = QStringLiteral("P1");
  portraitSlot.name = QStringLiteral("Portrait");
  portraitSlot.format = PrintFormat::portrait10x15;
  portraitSlot.elements << element(ElementType::background(QStringLiteral("ffffff")), QRectF(0, 0, 1240, 1843), 0)
                        << element(ElementType::photo(1), QRectF(100, 100, 1040, 1643), 1);
  configure([&](EventConfig& config) { config.designs = {portraitSlot}; });
  // The kept still and the live frame show the same scene in the same 3:2 proportions, 1500 x 1000
  // and 960 x 640. A difference between countdown and result can then only come from how the two
  // are turned and placed.
  webcamStill = SimulatedScene::draw(QSize(1500, 1000), 0);
  const QImage liveFrame = SimulatedScene::draw(QSize(960, 640), 0);
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());

    PhotoSessionModel* model = handOver(makeModel());
    model->setSelectedDesignID(QStringLiteral("P1"));
    model->initiateCaptureProcess();
    // Long enough to be in the countdown and short enough not to have finished it. The assertion
    // that follows guards both ends, because the live slot is what the screenshot needs.
    runFor(3300ms);
    ASSERT_GT(model->countdownValue(), 0);
    const ScreenShot live = capture(
        QStringLiteral("photo-slot-turned") + suffix,
        [&](QQuickView& view, const QImage& image) {
          QQuickItem* slot = findItem(view.rootObject(), QStringLiteral("liveSlot1"));
          ASSERT_NE(slot, nullptr);
          // The slot's rectangle is mapped to scene coordinates, since floorSide() reads the
          // screenshot of the whole window and not the item's own space.
          EXPECT_EQ(floorSide(image, slot->mapRectToScene(QRectF(0, 0, slot->width(), slot->height()))), -1)
              << "the floor of the live scene lies on the left";
        },
        [&](QQuickView&) { emit LiveViewManager::shared().frameReady(liveFrame); }, size);
    EXPECT_THAT(screenWarnings(live), ::testing::IsEmpty());

    auto finished = makeModel();
    // Points the rig at the second session of this round. Without it, waitForStep() would go on
    // watching the countdown session that the previous screenshot left behind.
    current = finished.get();
    finished->setSelectedDesignID(QStringLiteral("P1"));
    finished->initiateCaptureProcess();
    ASSERT_TRUE(waitForStep(Step::result));
    // handOver() gets a session that is already finished, so the screen opens directly on the
    // result. `finished` is empty from here on.
    handOver(std::move(finished));
    const ScreenShot result = capture(
        QStringLiteral("photo-result-turned") + suffix,
        [&](QQuickView& view, const QImage& image) {
          QQuickItem* picture = findItem(view.rootObject(), QStringLiteral("resultPicture"));
          ASSERT_NE(picture, nullptr);
          // The design is fitted into the picture's place, centred.
          const QSizeF fitted = QSizeF(1240, 1843).scaled(picture->size(), Qt::KeepAspectRatio);
          // Leaves out the empty margins beside the fitted design, which would otherwise be
          // sampled as its left and right thirds. In a place of 1000 x 900 the design is drawn
          // about 605.5 x 900, so it starts about 197 from the left.
          const QRectF design((picture->width() - fitted.width()) / 2, (picture->height() - fitted.height()) / 2,
                              fitted.width(), fitted.height());
          EXPECT_EQ(floorSide(image, picture->mapRectToScene(design)), -1)
              << "the floor of the kept shot lies on the left";
        },
        {}, size);
    EXPECT_THAT(screenWarnings(result), ::testing::IsEmpty());
  }
}

// Checks that each dock layout shows its full set of controls. The configuration is changed before
// the session is made, and each layout gets a session of its own.
TEST_F(PhotoViewScreenTest, ResultWithBothDocks) {
  for (const bool portrait : {false, true}) {
    SCOPED_TRACE(portrait ? "portrait dock" : "standard dock");
    configure([&](EventConfig& config) {
      config.dockPortraitMode = portrait;
      config.enableInstagramShare = true;
    });
    handOver(sessionAtResult());
    const ScreenShot shot = capture(
        portrait ? QStringLiteral("photo-result-portrait-dock") : QStringLiteral("photo-result"),
        [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("resultScreen"))));
          const QStringList controls =
              portrait ? QStringList{"portraitPrintButton",  "portraitQRButton",        "portraitDeleteButton",
                                     "portraitFilterButton", "portraitInstagramButton", "portraitNewPhotoButton",
                                     "portraitFinishButton"}
                       : QStringList{"printButton",  "filterButton",   "qrButton",    "instagramButton",
                                     "deleteButton", "newPhotoButton", "finishButton"};
          for (const QString& control : controls)
            EXPECT_TRUE(isShown(findItem(root, control))) << control.toStdString();
          // The model was built with a null AirDrop collaborator, so the screen must not offer the
          // button even though the other sharing controls are there.
          EXPECT_FALSE(isShown(findItem(root, QStringLiteral("airDropButton")))) << "no AirDrop on this system";
        });
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// Opens each popup on the model before the screen is loaded, so the screenshot shows it as part of
// the first state and no tap is involved.
TEST_F(PhotoViewScreenTest, EveryPopupOfTheResult) {
  // Lead capture has to be on for the last case: there finishSession() is expected to show the
  // end-of-session popup.
  configure([](EventConfig& config) { config.leadCapture.isEnabled = true; });
  // One row per popup: how to open it, the item that must be shown, and a text item in it with the
  // wording expected. An empty `expected` checks only that the item is shown, as for the filter
  // card.
  struct Case {
    const char* file;
    std::function<void(PhotoSessionModel&)> open;
    QString popup;
    QString text;
    QString expected;
  };
  const Case cases[] = {
      {"print", [](PhotoSessionModel& m) { m.printTapped(); }, "printPopup", "printTitle", "Combien d'exemplaires ?"},
      {"filters", [](PhotoSessionModel& m) { m.openFilterPopup(); }, "filterPopup", "filterCard2", ""},
      {"qr", [](PhotoSessionModel& m) { m.openQRCode(); }, "qrPopup", "qrUploadingText", "Envoi vers le Cloud..."},
      {"delete", [](PhotoSessionModel& m) { m.openDeleteConfirmation(); }, "deletePopup", "deleteTitle",
       "Supprimer ce média ?"},
      {"instagram", [](PhotoSessionModel& m) { m.openInstagramConfirmation(); }, "instagramConfirmationPopup",
       "instagramAccount", "@ZarUdivoDeziv"},
      {"lead-end", [](PhotoSessionModel& m) { m.finishSession(); }, "leadSessionEndPopup", "leadEndTitle",
       "Session terminée !"},
  };
  configure([](EventConfig& config) { config.enableInstagramShare = true; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A new session for each row, so a popup opened in one round cannot still be open in the next.
    PhotoSessionModel* model = handOver(sessionAtResult());
    c.open(*model);
    const ScreenShot shot =
        capture(QStringLiteral("photo-popup-") + QLatin1String(c.file), [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          EXPECT_TRUE(isShown(findItem(root, c.popup)));
          if (!c.expected.isEmpty()) {
            EXPECT_EQ(textOf(root, c.text), c.expected);
          }
          EXPECT_TRUE(isShown(findItem(root, c.text)));
        });
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// The confirmation card draws what the print engine reported: the green tick
// only for sheets a real print queue took.
TEST_F(PhotoViewScreenTest, ThePrintPopupShowsEachOutcomeAsItHappened) {
  LUMORA_REQUIRE_PRINT_QUEUE();
  // Besides choosing the printer, this puts both print limits back to 0, which lets all copies
  // through, as the first case expects with three. Each round calls it, so the limit set by the
  // partial case does not reach the following ones.
  const auto usePrinter = [this](const QString& name) {
    configure([&](EventConfig& config) {
      config.printerBrand = PrinterBrand::dnp;
      config.maxPrintsPerSession = 0;
      config.printLimit = 0;
      config.setPrinterName(name, PrintFormat::portrait10x15);
    });
  };
  // `setUp` creates the condition just before the screen is loaded and `tearDown` undoes what lies
  // outside the fixture, such as a stopped print queue. The settings need no undoing because each
  // round writes them again.
  struct Case {
    const char* file;
    std::function<void()> setUp;  // after the copies are chosen
    bool tick;
    QString headline;
    QString detail;
    std::function<void()> tearDown;
  };
  // The lambdas capture locals of the test by reference, which is fine as they are called only
  // inside the loop below. In the partial case the limit is the current count plus 2, so 2 of the
  // 3 wanted copies go through. An ASSERT inside a lambda leaves only that lambda.
  const Case cases[] = {
      {"sent", [&] { usePrinter(testPrinter()); }, true, QStringLiteral("3 copies envoyées à l'imprimante !"),
       QStringLiteral("L'impression est en cours…"), [] {}},
      {"partial",
       [&] {
         usePrinter(testPrinter());
         configure([](EventConfig& config) { config.printLimit = config.currentPrintCount + 2; });
       },
       true, QStringLiteral("2 copies sur 3 : limite atteinte"), QStringLiteral("L'impression est en cours…"), [] {}},
      {"stopped",
       [&] {
         usePrinter(testPrinter());
         ASSERT_TRUE(queueCommand(QStringLiteral("cupsdisable"), {testPrinter()}));
       },
       false, QStringLiteral("L'imprimante est à l'arrêt."), QStringLiteral("Rien n'a été imprimé."),
       [] { EXPECT_TRUE(queueCommand(QStringLiteral("cupsenable"), {testPrinter()})); }},
      {"no-printer", [&] { usePrinter(QStringLiteral("Aucune")); }, false,
       QStringLiteral("Aucune imprimante n'est configurée."), QStringLiteral("Rien n'a été imprimé."), [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // A working printer is set before the session runs, so every case reaches its result under the
    // same conditions and differs only from `setUp` on.
    usePrinter(testPrinter());
    PhotoSessionModel* model = handOver(sessionAtResult());
    model->printTapped();
    // The popup starts at one copy, so two increments give the three that the expected headlines
    // speak of.
    for (int i = 0; i < 2; ++i) model->adjustPrintCopies(true);
    ASSERT_EQ(model->printCopiesWanted(), 3);
    c.setUp();
    const ScreenShot shot = capture(
        QStringLiteral("photo-print-outcome-") + QLatin1String(c.file),
        [&](QQuickView& view, const QImage& image) {
          QQuickItem* root = view.rootObject();
          QQuickItem* symbol = findItem(root, QStringLiteral("printOutcomeSymbol"));
          ASSERT_TRUE(isShown(symbol));
          EXPECT_TRUE(drawsOver(image, symbol));
          EXPECT_EQ(symbol->property("name").toString(),
                    c.tick ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"));
          // Compares two truths rather than two colours: the symbol must be this green when a tick
          // is expected, and must be any other colour when it is not.
          EXPECT_EQ(symbol->property("color").value<QColor>() == QColor(QStringLiteral("#34c759")), c.tick);
          EXPECT_EQ(textOf(root, QStringLiteral("printConfirmationText")), c.headline);
          EXPECT_EQ(textOf(root, QStringLiteral("printOutcomeDetail")), c.detail);
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("printCloseButton"))));
        },
        [&](QQuickView& view) {
          QQuickItem* button = findItem(view.rootObject(), QStringLiteral("printConfirmButton"));
          ASSERT_TRUE(button);
          pressAt(view, sceneCentre(button));
          releaseAt(view, sceneCentre(button));
          // The answer comes from a real print queue, so it is awaited in real time for up to a
          // minute. The wait after it lets the confirmation finish appearing before the picture is
          // taken.
          EXPECT_TRUE(QTest::qWaitFor([&] { return model->showPrintConfirmation(); }, 60000));
          QTest::qWait(400);
        });
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
    // The assertions inside the capture callbacks leave only those callbacks, so this line is
    // reached even when they fail and a stopped queue is enabled again for the next case.
    c.tearDown();
  }
}

// Lets 15 of the result's 20 seconds pass on the open screen, so the warning must announce the 5
// that remain.
TEST_F(PhotoViewScreenTest, IdleWarningAfterFifteenSeconds) {
  handOver(sessionAtResult());
  const ScreenShot shot = capture(
      QStringLiteral("photo-idle-warning"),
      [&](QQuickView& view, const QImage&) {
        QQuickItem* root = view.rootObject();
        EXPECT_EQ(textOf(root, QStringLiteral("idleWarningTitle")), QStringLiteral("Êtes-vous toujours là ?"));
        EXPECT_EQ(textOf(root, QStringLiteral("idleWarningCountdown")),
                  QStringLiteral("Retour à l'accueil automatique dans 5 secondes"));
      },
      [&](QQuickView&) {
        // Steps the scheduler by whole seconds and settles after each one, so the countdown's work
        // reaches the screen second by second. Unlike runFor(), this loop does not hold the frames
        // back. The real wait afterwards is for the warning's own animation.
        for (int second = 0; second < 15; ++second) {
          scheduler.advance(1s);
          settleAll();
        }
        QTest::qWait(400);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

// On a loaded machine the result's first frame comes seconds after the switch
// to it: the guest still gets the whole 20 s from that frame, the warning
// comes 15 s after it, and a touch anywhere gives the whole time again
// without taking the tap from the control it lands on.
TEST_F(PhotoViewScreenTest, ASlowFirstFrameStillGetsTheWholeTime) {
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    // `homes` belongs to the fixture and would carry over from the previous screen size, while the
    // end of each round expects exactly one return home.
    homes = 0;
    PhotoSessionModel* model = handOver(makeModel());
    model->setSelectedDesignID(QStringLiteral("D3"));
    Duration firstFrame{0};
    // Starts the session on the open screen instead of before it, because the switch to the result
    // must happen while the view exists but cannot draw.
    const auto slowFirstFrame = [&](QQuickView&) {
      model->initiateCaptureProcess();
      {
        // Holds the frames across the whole block, not just inside each runFor(), so the result is
        // reached and 12 s go by without it being drawn once. Leaving the block releases the
        // frames, and only then can the guest's time begin.
        const HeldFrames busyMachine;
        runFor(5600ms);
        ASSERT_TRUE(waitForStep(Step::result));
        runFor(12s);
        EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds) << "nothing counts unseen";
        EXPECT_FALSE(model->showTimeoutWarning());
      }
      // Read straight after the frames are released. Virtual time stands still until the next
      // runFor(), so this is the moment from which the first drawn result has to be counted.
      firstFrame = scheduler.elapsed();
    };
    const ScreenShot shot = capture(
        QStringLiteral("photo-result-slow-first-frame") + suffix,
        [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("resultScreen"))));
          EXPECT_EQ(findItem(root, QStringLiteral("idleWarning")), nullptr);
          // Stops one 10 ms step short of the threshold, and the next step reaches it. The pair
          // proves that the warning comes at 15 s exactly and neither earlier nor because of the
          // 12 s spent undrawn.
          runFor(15s - 10ms);
          EXPECT_FALSE(model->showTimeoutWarning()) << "counted from the first frame, not from the switch";
          runFor(10ms);
          ASSERT_TRUE(model->showTimeoutWarning());
          EXPECT_EQ(scheduler.elapsed(), firstFrame + 15s);
          QTest::qWait(400);
          EXPECT_EQ(textOf(root, QStringLiteral("idleWarningCountdown")),
                    QStringLiteral("Retour à l'accueil automatique dans 5 secondes"));
          EXPECT_TRUE(fingerTapItem(view, QStringLiteral("idleStayButton")));
          EXPECT_FALSE(model->showTimeoutWarning());
          EXPECT_EQ(homes, 0);

          // Eight seconds, a touch, then eight more: together they make 16 s, past the 15 s of the
          // warning. The time is therefore only intact after the second stretch if the touch on
          // the design really restarted it.
          runFor(8s);
          EXPECT_TRUE(fingerTapItem(view, QStringLiteral("resultPicture")));
          EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds) << "a touch on the design";
          runFor(8s);
          // The screen sizes show different docks, so the test looks for the button that is
          // visible instead of assuming one from the size.
          const QString qr = isShown(findItem(root, QStringLiteral("qrButton"))) ? QStringLiteral("qrButton")
                                                                                 : QStringLiteral("portraitQRButton");
          EXPECT_TRUE(fingerTapItem(view, qr, Finger::pointer));
          EXPECT_TRUE(model->showQRCode()) << "the button still gets its tap";
          EXPECT_EQ(model->idleTimeRemaining(), PhotoSessionModel::resultTimeoutSeconds);
          // The popup tells of the design being sent: the result waits for
          // the code, then gives the whole time again.
          EXPECT_TRUE(model->idleHeldForSending());
          // Longer than the whole 20 s, so a countdown that went on during the upload would have
          // sent the guest home by now.
          runFor(30s);
          EXPECT_EQ(homes, 0);
          // Reports the link under the session's own saved file, so the model can tell that the
          // upload it waits for is done. This ends the hold and starts a full 20 s.
          cloud.uploadFinished(model->savedLocalURL(), QStringLiteral("https://site.test/p/1"));
          EXPECT_FALSE(model->idleHeldForSending());
          const Duration touched = scheduler.elapsed();
          // Again one step short and then the last step: still on the result at 19.99 s, home at
          // 20 s exactly, counted from the end of the upload.
          runFor(20s - 10ms);
          EXPECT_EQ(homes, 0);
          runFor(10ms);
          EXPECT_EQ(homes, 1);
          EXPECT_EQ(scheduler.elapsed(), touched + 20s);
        },
        slowFirstFrame, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// Puts the session into its error state before the screen loads, then leaves it by the button. The
// message has to appear word for word as passed to the model, and one tap must lead to one return
// home.
TEST_F(PhotoViewScreenTest, ErrorScreenGoesHome) {
  PhotoSessionModel* model = handOver(makeModel());
  model->triggerError(QStringLiteral("Erreur de la Webcam."), std::nullopt);
  const ScreenShot shot = capture(QStringLiteral("photo-error"), [&](QQuickView& view, const QImage&) {
    QQuickItem* root = view.rootObject();
    EXPECT_EQ(textOf(root, QStringLiteral("errorTitle")), QStringLiteral("Oops, un problème est survenu"));
    EXPECT_EQ(textOf(root, QStringLiteral("errorMessage")), QStringLiteral("Erreur de la Webcam."));
    EXPECT_TRUE(tapItem(view, QStringLiteral("errorHomeButton")));
    EXPECT_EQ(homes, 1);
  });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

// The shown item named `name`: a carousel repeats its arrows on every card
// and shows them on the selected one only.
QQuickItem* shownItem(QQuickItem* item, const QString& name) {
  // Searches depth first and, unlike a search by name alone, goes on past a match that is hidden.
  // Returns null when no item of that name is shown, which callers use to keep waiting.
  if (item->objectName() == name && isShown(item)) return item;
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = shownItem(child, name)) return found;
  return nullptr;
}

// Taps the control named `name` as a finger does and lets the screen react.
void fingerTapControl(QQuickView& view, const char* name) {
  // The trace adds the control's name to a failure, as one test calls this many times. The
  // assertion below leaves only this function, so the caller continues and its next expectation
  // reports the missing effect.
  SCOPED_TRACE(name);
  // A popup the previous tap opened may still be on its way in on a loaded machine.
  QQuickItem* control = nullptr;
  // The condition stores the item it finds, so the tap uses the control from the last successful
  // look and not one from before the popup moved. The limit is 5 s of real time.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (control = shownItem(view.rootObject(), QString::fromLatin1(name))) != nullptr; }, 5000));
  fingerTap(view, sceneCentre(control));
  QTest::qWait(300);
}

// A whole session on one open screen, as a guest walks it: the template, the
// countdown and the shots, then the result's own dock controls. Nothing may
// warn along the way, and only the popup a control names may open.
TEST_F(PhotoViewScreenTest, OneWholeSessionThroughTheDockControls) {
  // Sharing is turned off and manual printing on before the model is built, so the dock must lack
  // the Instagram button but offer printing.
  configure([](EventConfig& config) {
    config.enableInstagramShare = false;
    config.enableManualPrint = true;
  });
  PhotoSessionModel* model = handOver(makeModel());
  // Lists the open popups by asking the model, so that comparing the whole list shows both that
  // the right one opened and that none of the others did.
  const auto openPopups = [&] {
    QStringList open;
    if (model->showPrintPopup()) open << QStringLiteral("print");
    if (model->showFilterPopup()) open << QStringLiteral("filters");
    if (model->showQRCode()) open << QStringLiteral("qr");
    if (model->showDeleteConfirmation()) open << QStringLiteral("delete");
    return open;
  };
  const ScreenShot shot = capture(
      QStringLiteral("photo-session-walk"),
      [&](QQuickView& view, const QImage&) {
        QQuickItem* root = view.rootObject();
        EXPECT_FALSE(isShown(findItem(root, QStringLiteral("instagramButton")))) << "the event turned it off";

        fingerTapControl(view, "printButton");
        EXPECT_EQ(openPopups(), QStringList{QStringLiteral("print")});
        EXPECT_EQ(textOf(root, QStringLiteral("copiesCount")), QStringLiteral("1"));
        fingerTapControl(view, "copiesPlus");
        EXPECT_EQ(textOf(root, QStringLiteral("copiesCount")), QStringLiteral("2")) << "the plus adds a copy";
        fingerTapControl(view, "printConfirmButton");
        // Only waits for the button to go away and does not judge the outcome, so the walk does
        // not depend on which printer the machine has. Asking the queue may take a while, hence
        // the 20 s.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !isShown(findItem(root, QStringLiteral("printConfirmButton"))); }, 20000))
            << "the outcome replaces the button once the queue answered";
        model->closePrintPopup();
        QTest::qWait(300);

        fingerTapControl(view, "filterButton");
        EXPECT_EQ(openPopups(), QStringList{QStringLiteral("filters")});
        // Looks the filter up by its name so the test survives a new order of the list. indexOf()
        // gives -1 for a missing name, and the assertion stops there before a card with an
        // impossible number is sought.
        const int sepia = int(model->filterNames().indexOf(QVariant(QStringLiteral("Sépia"))));
        ASSERT_GE(sepia, 0);
        // The temporary string and its bytes live until the end of this full expression, so the
        // pointer is valid for the whole call but must not be kept afterwards.
        fingerTapControl(view, QStringLiteral("filterCard%1").arg(sepia).toLatin1().constData());
        EXPECT_EQ(model->currentFilterIndex(), sepia);
        fingerTapControl(view, "filterValidateButton");
        EXPECT_EQ(openPopups(), QStringList{});
        // Moves the session on by 20 steps, each draining the image queue, so work started by the
        // filter choice can finish before the next control is used.
        runFor(200ms);

        fingerTapControl(view, "qrButton");
        EXPECT_EQ(openPopups(), QStringList{QStringLiteral("qr")});
        fingerTapControl(view, "qrCloseButton");
        EXPECT_EQ(openPopups(), QStringList{});

        fingerTapControl(view, "deleteButton");
        EXPECT_EQ(openPopups(), QStringList{QStringLiteral("delete")});
        fingerTapControl(view, "deleteConfirmButton");
        EXPECT_EQ(homes, 1) << "the deleted session goes home";
      },
      [&](QQuickView& view) {
        // These steps run before the checks above although they are written after them: they take
        // the guest from the template choice to the result, which the dock walk then starts from.
        EXPECT_TRUE(isShown(findItem(view.rootObject(), QStringLiteral("templateChoice"))));
        // The one-photo template, two to the right in the carousel.
        for (int step = 0; step < 2; ++step) {
          // Each tap moves one card on, from D1 to D2 and then to D3. The pause lets the carousel
          // come to rest, since the arrow to tap next sits on the newly selected card.
          fingerTapControl(view, "carouselNext");
          QTest::qWait(400);
        }
        EXPECT_EQ(model->selectedDesignID(), QStringLiteral("D3"));
        fingerTapControl(view, "startButton");
        EXPECT_NE(model->currentStep(), Step::templateSelection) << "the start button starts the session";
        runFor(5600ms);
        ASSERT_TRUE(waitForStep(Step::result));
        QTest::qWait(600);
      });
  EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
}

// The template choice and the result fit the booth's landscape, small and
// portrait screens: every guest control inside the window and big enough
// for a finger.
TEST_F(PhotoViewScreenTest, ControlsFitEveryScreen) {
  // Runs both screens at each size, each with its own session. Being shown is not enough here:
  // isTouchable() is used so that a control cut off by the window or too small fails.
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    handOver(makeModel());
    ScreenShot shot = capture(
        QStringLiteral("photo-templates") + suffix,
        [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          for (const char* name : {"templateBackButton", "startButton"})
            EXPECT_TRUE(isTouchable(findItem(root, QString::fromLatin1(name)))) << name;
          QQuickItem* title = findItem(root, QStringLiteral("templateChoiceTitle"));
          QQuickItem* back = findItem(root, QStringLiteral("templateBackButton"));
          // Both rectangles are mapped to scene coordinates before they are compared, because the
          // title and the button may have different parents and local coordinates would not match
          // up.
          EXPECT_FALSE(title->mapRectToScene(QRectF(0, 0, title->width(), title->height()))
                           .intersects(back->mapRectToScene(QRectF(0, 0, back->width(), back->height()))))
              << "the way back stays clear of the title";
          QQuickItem* card = findItem(root, QStringLiteral("designCard:D1"));
          ASSERT_NE(card, nullptr);
          // Allows 2 pixels for rounding. It also shows that the carousel opens on the selected
          // design without needing a first swipe.
          EXPECT_NEAR(sceneCentre(card).x(), root->width() / 2, 2) << "the selected first design starts centred";
        },
        {}, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());

    handOver(sessionAtResult());
    shot = capture(
        QStringLiteral("photo-result") + suffix,
        [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          // Takes the layout from what the screen shows and then requires all of that dock's
          // controls, so the test does not fix which size must use which dock.
          const bool portraitDock = isShown(findItem(root, QStringLiteral("portraitFinishButton")));
          const QStringList controls =
              portraitDock ? QStringList{"portraitPrintButton",  "portraitQRButton",       "portraitDeleteButton",
                                         "portraitFilterButton", "portraitNewPhotoButton", "portraitFinishButton"}
                           : QStringList{"printButton",  "filterButton",   "qrButton",
                                         "deleteButton", "newPhotoButton", "finishButton"};
          for (const QString& control : controls)
            EXPECT_TRUE(isTouchable(findItem(root, control))) << control.toStdString();
        },
        {}, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

const QSize everyScreen[] = {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)};

QString sizeSuffix(QSize size) {
  return QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
}

// The dock's control of that name in whichever dock the screen shows.
const char* dockControl(QQuickView& view, const char* standard, const char* portrait) {
  // Returns one of its two arguments, so the result lives as long as they do. When the portrait
  // control is not shown the standard name is returned without a check, so call it with the
  // result's dock on screen.
  return isShown(findItem(view.rootObject(), QString::fromLatin1(portrait))) ? portrait : standard;
}

// Covers the case where the upload is gone before the guest asks for the code: the popup must say
// so and show neither progress, the offline tile nor a code to scan.
TEST_F(PhotoViewScreenTest, TheQRPopupSaysWhenTheDesignWillNotCome) {
  for (const QSize size : everyScreen) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    PhotoSessionModel* model = handOver(sessionAtResult());
    // Reaching the result has queued the upload of the design. Each round deletes its job, so the
    // next size finds exactly one again; any other count would mean that the wrong job might be
    // removed below.
    ASSERT_EQ(cloud.pendingJobs().size(), 1);
    cloud.deleteJob(cloud.pendingJobs()[0].id.toString());  // its link will never come
    const ScreenShot shot = capture(
        QStringLiteral("photo-popup-qr-refused") + sizeSuffix(size),
        [&](QQuickView& view, const QImage& image) {
          QQuickItem* root = view.rootObject();
          EXPECT_EQ(textOf(root, QStringLiteral("qrRefusedText")),
                    QStringLiteral("Partage indisponible pour ce fichier"));
          EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("qrRefusedText"))));
          // None of the other states may show through, since a guest told that sharing is
          // unavailable should not also see a hint to scan.
          for (const char* hidden : {"qrUploadingTile", "qrOfflineTile", "qrCodeTile", "qrScanHint"})
            EXPECT_FALSE(isShown(findItem(root, QString::fromLatin1(hidden)))) << hidden;
          EXPECT_TRUE(isTouchable(findItem(root, QStringLiteral("qrCloseButton"))));
          fingerTapControl(view, "qrCloseButton");
          EXPECT_FALSE(model->showQRCode());
        },
        [&](QQuickView& view) { fingerTapControl(view, dockControl(view, "qrButton", "portraitQRButton")); }, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// A three-pose strip fills the room its dock leaves, the dock beside it where
// that draws it larger, and every action of the dock still takes a finger.
TEST_F(PhotoViewScreenTest, AStripResultTakesTheRoomItsDockLeaves) {
  PrintDesign strip;
  strip.id = QStringLiteral("S1");
  strip.name = QStringLiteral("Bandelette");
  strip.format = PrintFormat::strip5x15;
  strip.elements << element(ElementType::background(QStringLiteral("ffffff")), QRectF(0, 0, 620, 1843), 0);
  // Slot tops are 440 apart and slots 400 high, so the third ends at 1320 of 1843. Three slots
  // also mean three shots, which the session takes one after the other.
  for (int i = 0; i < 3; ++i)
    strip.elements << element(ElementType::photo(i + 1), QRectF(40, 40 + i * 440, 540, 400), i + 1);
  configure([&](EventConfig& config) {
    config.designs = {strip};
    config.enableManualPrint = true;
  });
  for (const QSize size : everyScreen) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    auto finished = makeModel();
    // Set by hand because sessionAtResult() always uses the one-photo design. waitForStep()
    // advances virtual time by itself, so no runFor() is needed before it.
    current = finished.get();
    finished->setSelectedDesignID(QStringLiteral("S1"));
    finished->initiateCaptureProcess();
    ASSERT_TRUE(waitForStep(Step::result));
    PhotoSessionModel* model = handOver(std::move(finished));
    const ScreenShot shot = capture(
        QStringLiteral("photo-result-strip") + sizeSuffix(size),
        [&](QQuickView& view, const QImage&) {
          QQuickItem* root = view.rootObject();
          QQuickItem* picture = findItem(root, QStringLiteral("resultPicture"));
          ASSERT_NE(picture, nullptr);
          const QSizeF fitted = QSizeF(620, 1843).scaled(picture->size(), Qt::KeepAspectRatio);
          // Shrinks the item's area by half the unused space on each side, which gives the strip
          // as drawn. A place of 1900 x 900 holds a strip about 303 x 900, so nearly 800 is taken
          // off at the left and at the right.
          const QRectF drawn = sceneArea(picture).adjusted(
              (picture->width() - fitted.width()) / 2, (picture->height() - fitted.height()) / 2,
              -(picture->width() - fitted.width()) / 2, -(picture->height() - fitted.height()) / 2);
          // The screen decides where the dock goes and the test follows it, then measures the room
          // against that dock. Exactly one of the two docks is looked up, and it must be shown.
          const bool beside = isShown(findItem(root, QStringLiteral("resultSideDock")));
          QQuickItem* dock = findItem(root, beside ? QStringLiteral("resultSideDock") : QStringLiteral("resultDock"));
          ASSERT_TRUE(isShown(dock));
          // The room under the countdown bar that the dock leaves free.
          const QRectF window(0, 5, size.width(), size.height() - 5);
          const QRectF dockArea = sceneArea(dock);
          // Moves one edge of the window to the dock: adding the dock's left minus the window's
          // right puts the right edge on the dock. With a window 1920 wide and a side dock
          // starting at 1600, the change is -320. A dock at the bottom does the same with the
          // lower edge.
          const QRectF room = beside ? window.adjusted(0, 0, dockArea.left() - window.right(), 0)
                                     : window.adjusted(0, 0, 0, dockArea.top() - window.bottom());
          EXPECT_TRUE(room.contains(drawn)) << "the strip stays clear of the dock";
          EXPECT_FALSE(drawn.intersects(dockArea));
          // As tall as the window below the countdown bar, or as wide as the
          // dock leaves beside it.
          EXPECT_GE(std::max(drawn.width() / room.width(), drawn.height() / window.height()), 0.9)
              << "the strip fills the side of the window that bounds it";

          const QString prefix = beside ? QStringLiteral("side") : QString();
          const bool portraitDock = !beside && isShown(findItem(root, QStringLiteral("portraitFinishButton")));
          // In each list print comes first and the QR code second; the taps below rely on these
          // positions, so keep the order when adding controls.
          const QStringList controls =
              portraitDock ? QStringList{"portraitPrintButton", "portraitQRButton", "portraitDeleteButton",
                                         "portraitNewPhotoButton", "portraitFinishButton"}
              : beside     ? QStringList{"sidePrintButton", "sideQrButton", "sideDeleteButton", "sideNewPhotoButton",
                                     "sideFinishButton"}
                           : QStringList{"printButton", "qrButton", "deleteButton", "newPhotoButton", "finishButton"};
          for (const QString& control : controls)
            EXPECT_TRUE(isTouchable(findItem(root, control))) << control.toStdString();
          fingerTapControl(view, controls[1].toLatin1().constData());
          EXPECT_TRUE(model->showQRCode()) << "the dock's QR code takes the tap";
          // The QR popup has to be closed before the next tap, as an open popup lies over the dock
          // and would take the touch meant for the print button.
          fingerTapControl(view, "qrCloseButton");
          fingerTapControl(view, controls[0].toLatin1().constData());
          EXPECT_TRUE(model->showPrintPopup()) << "the dock's print takes the tap";
        },
        {}, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

TEST_F(PhotoViewScreenTest, AFailedPublicationIsToldOverTheResultWhichStays) {
  // Sharing is on and an account is named, but no credentials are supplied, so publishing fails
  // with the message expected below.
  configure([](EventConfig& config) {
    config.enableInstagramShare = true;
    config.instagramAccountID = QStringLiteral("1784");
  });
  const QString message = QStringLiteral("Identifiants Instagram manquants dans la configuration.");
  for (const QSize size : everyScreen) {
    SCOPED_TRACE(sizeSuffix(size).toStdString());
    PhotoSessionModel* model = handOver(sessionAtResult());
    // Used twice: after loading, to bring up the first failure for the screenshot, and again
    // during the inspection, so the message can be closed once by the dimming and once by its
    // button. The step must remain at the result each time.
    const auto publish = [&](QQuickView& view) {
      fingerTapControl(view, dockControl(view, "instagramButton", "portraitInstagramButton"));
      fingerTapControl(view, "instagramPublishButton");
      EXPECT_EQ(model->currentStep(), Step::result);
    };
    const ScreenShot shot = capture(
        QStringLiteral("photo-instagram-failed") + sizeSuffix(size),
        [&](QQuickView& view, const QImage& image) {
          QQuickItem* root = view.rootObject();
          EXPECT_EQ(textOf(root, QStringLiteral("instagramErrorMessage")), message);
          EXPECT_TRUE(drawsOver(image, findItem(root, QStringLiteral("instagramErrorMessage"))));
          EXPECT_TRUE(isTouchable(findItem(root, QStringLiteral("instagramErrorOK"))));
          EXPECT_FALSE(isShown(findItem(root, QStringLiteral("errorMessage")))) << "not in place of the result";
          EXPECT_TRUE(isShown(findItem(root, QStringLiteral("resultScreen"))));

          // The dock beneath takes no touch while the message covers it: the
          // tap lands on the dimming, which closes the message alone.
          fingerTapControl(view, dockControl(view, "qrButton", "portraitQRButton"));
          // Both halves matter: the QR code must not open from a tap that hit the dimming, and the
          // same tap must have cleared the error.
          EXPECT_FALSE(model->showQRCode());
          EXPECT_EQ(model->instagramError(), QString());
          publish(view);
          ASSERT_EQ(model->instagramError(), message);
          fingerTapControl(view, "instagramErrorOK");
          EXPECT_EQ(model->instagramError(), QString());
          EXPECT_FALSE(isShown(findItem(root, QStringLiteral("instagramErrorPopup"))));
          // The same tap that was swallowed before must work now, which shows that nothing of the
          // closed message is left over the dock.
          fingerTapControl(view, dockControl(view, "qrButton", "portraitQRButton"));
          EXPECT_TRUE(model->showQRCode()) << "the design's QR code is still the guest's";
        },
        publish, size);
    EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
  }
}

// A quick double tap on "Imprimer", by touch or by a screen driven as a
// mouse: the first tap opens the print popup, the second lands on its dimming
// a moment later and leaves it open. A tap there once the popup has settled
// closes it.
TEST_F(PhotoViewScreenTest, ADoubleTapOnPrintLeavesThePrintPopupOpen) {
  configure([](EventConfig& config) { config.enableManualPrint = true; });
  for (const QSize size : everyScreen) {
    // Each way of tapping gets its own session, because the check ends with the popup closed and
    // the next round needs an untouched dock.
    for (const Finger finger : {Finger::touch, Finger::pointer}) {
      SCOPED_TRACE(sizeSuffix(size).toStdString() + (finger == Finger::touch ? " touch" : " pointer"));
      PhotoSessionModel* model = handOver(sessionAtResult());
      // Declared outside both callbacks because the after-load step fills it and the inspection
      // reads it later, when the button is covered and the point belongs to the dimming.
      QPointF printAt;  // where "Imprimer" lies, under the dimming once the popup shows
      const ScreenShot shot = capture(
          QStringLiteral("photo-print-double-tap") + sizeSuffix(size) +
              (finger == Finger::touch ? QString() : QStringLiteral("-pointer")),
          [&](QQuickView& view, const QImage&) {
            EXPECT_TRUE(model->showPrintPopup()) << "the second tap of the double tap left it open";
            // While the popup is settling, a tap on the dimming leaves it open, which is what
            // protects the double tap. The closing tap must therefore wait until that phase is
            // over, or it would be ignored as well.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !popupSettling(view); }, 5000));
            fingerTap(view, printAt, finger);
            QTest::qWait(100);
            EXPECT_FALSE(model->showPrintPopup()) << "a tap on the settled dimming closes it";
          },
          [&](QQuickView& view) {
            QQuickItem* button = findItem(view.rootObject(),
                                          QString::fromLatin1(dockControl(view, "printButton", "portraitPrintButton")));
            ASSERT_NE(button, nullptr);
            printAt = sceneCentre(button);
            // The condition reports that the popup is open, which ties the second tap to the state
            // the first one caused. The point is taken before either tap, while the button is
            // still uncovered.
            ASSERT_TRUE(quickDoubleTap(view, printAt, finger, [&] { return model->showPrintPopup(); }));
            EXPECT_TRUE(model->showPrintPopup());
            QTest::qWait(150);
          },
          size);
      EXPECT_THAT(screenWarnings(shot), ::testing::IsEmpty());
    }
  }
}

}  // namespace
}  // namespace lumora::test
