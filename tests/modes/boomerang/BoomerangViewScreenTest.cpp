#include "BoomerangRig.h"
#include "QmlInstances.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/webcam/LiveViewManager.h"
#include "modes/boomerang/BoomerangViewFactory.h"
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
  for (int i = 0; i < 3; ++i)
    design.elements << element(ElementType::photo(i + 1), QRectF(60 + i * 580, 200, 520, 780), i + 1);
  return design;
}

// The boomerang screen over a visit on the scripted recorders in virtual
// time. Each screenshot loads the screen on a new visit and drives it to the
// state it shows.
class BoomerangViewScreenTest : public BoomerangRig {
 protected:
  BoomerangViewModel* modelUnderTest() override { return visit; }

  void SetUp() override {
    prepare();
    configure([](EventConfig& config) {
      config.designs = {threeSlotPage()};
      config.firstPhotoCountdown = 3;
      config.nextPhotoCountdown = 3;
      config.boomerangDuration = 1;
    });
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
      ASSERT_NE(visit, nullptr);
      drive(*visit, view);
      QTest::qWait(500);  // entrance animations
    };
    options.inspect = [&](QQuickView& view, const QImage& image) {
      QQuickItem* screen = findItem(view.rootObject(), QStringLiteral("boomerangView"));
      ASSERT_NE(screen, nullptr);
      inspect(screen, image);
      if (std::exchange(holding, false)) held.release();
    };
    ScreenShot shot = captureScreen(QStringLiteral("modes/BoomerangView.qml"), name, options);
    visit = nullptr;
    shown = nullptr;
    return shot;
  }

  // Virtual time runs until `done`, in 10 ms steps.
  bool runUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 6000; ++step) {
      if (done()) return true;
      runFor(10ms);
    }
    return done();
  }
  // Holds the visit's media queue: work handed to it waits, so the step that
  // waits for it stays on screen. Released once the screenshot is taken.
  void holdMediaQueue() {
    visit->mediaQueue().async([this] { held.acquire(); });
    holding = true;
  }
  // Virtual time runs while the queue is held; only the main thread's hand-backs arrive.
  bool runHeldUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 2000 && !done(); ++step) {
      scheduler.advance(10ms);
      QCoreApplication::processEvents();
    }
    return done();
  }
  void showLivePicture() {
    QImage still(640, 427, QImage::Format_RGB32);
    still.fill(QColor(230, 140, 60));
    emit LiveViewManager::shared().frameReady(still);
  }

  BoomerangViewModel* visit = nullptr;
  // The window of the screen being captured.
  QQuickView* shown = nullptr;
  BoomerangViewFactory factory{[this] {
    auto made = newModel();
    visit = made.get();
    return made;
  }};
  QSemaphore held;
  bool holding = false;
};

TEST_F(BoomerangViewScreenTest, ProcessingWhileTheAnimationIsAssembled) {
  const ScreenShot shot = capture(
      QStringLiteral("boomerang-processing"),
      [&](BoomerangViewModel& model, QQuickView&) {
        model.initiateCaptureProcess();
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

}  // namespace
}  // namespace lumora::test
