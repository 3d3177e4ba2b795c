#include "devices/webcam/LiveViewManager.h"
#include "photo/DesignPresentation.h"
#include "photo/PictureList.h"
#include "support/DesignElements.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

// A portrait 10x15 page: a white background, three photo slots stacked from
// the top, and a QR code in the corner.
PrintDesign threeSlotTemplate() {
  PrintDesign design;
  design.id = QStringLiteral("D1");
  design.format = PrintFormat::portrait10x15;
  design.elements << element(ElementType::background(QStringLiteral("FFFFFF")), QRectF(0, 0, 1240, 1843), 0);
  for (int i = 0; i < 3; ++i)
    design.elements << element(ElementType::photo(i + 1), QRectF(100, 60 + i * 560, 1040, 520), i + 1);
  design.elements << element(ElementType::qrCode(), QRectF(1000, 1700, 120, 120), 9);
  return design;
}

QImage filled(QColor colour, QSize size = QSize(640, 360)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
  return image;
}

QVariantMap webcamConfig() {
  return {{"photoSource", "webcam"},     {"canonEvfEnabled", false},       {"liveViewZoom", 1.0},
          {"isMirrorEffectEnabled", false}, {"isCaptureBlackAndWhite", false}};
}

TEST(LiveTemplateCaptureViewScreenTest, EmptySlotsShowTheirPlaceholdersAndNoQRCode) {
  ScreenOptions options;
  options.size = QSize(1000, 1000);
  options.initialProperties = {{"design", presentDesign(threeSlotTemplate(), false)},
                               {"currentIndex", 1},
                               {"isZoomedIn", false},
                               {"showLiveCamera", false},
                               {"config", webcamConfig()}};
  options.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    for (int slot = 1; slot <= 3; ++slot) {
      const QString name = QStringLiteral("slotPlaceholderText%1").arg(slot);
      EXPECT_EQ(textOf(root, name), QStringLiteral("PHOTO %1").arg(slot));
      EXPECT_TRUE(isShown(findItem(root, name)));
      EXPECT_TRUE(drawsOver(image, findItem(root, name))) << name.toStdString();
    }
    // The page fills 95 % of the limiting side: 1843 px tall in a 1000 px square.
    const QRectF page = sceneArea(findItem(root, QStringLiteral("capturePage")));
    EXPECT_NEAR(page.height(), 950, 1);
    EXPECT_NEAR(page.center().x(), 500, 1);
    QQuickItem* code = findItem(root, QStringLiteral("templateElement:qrCode"));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(drawsOver(image, code)) << "a QR code is not drawn during the capture";
  };
  const ScreenShot shot =
      captureScreen(QStringLiteral("photo/LiveTemplateCaptureView.qml"), QStringLiteral("capture-placeholders"), options);
  EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
}

TEST(LiveTemplateCaptureViewScreenTest, ZoomsOnTheCurrentSlotWithTheLiveCameraAndShowsTheShotTaken) {
  LiveViewManager& webcam = LiveViewManager::shared();
  const QImage still = filled(QColor(40, 90, 220));
  PictureList shots;
  shots.setPictures({filled(Qt::red)});
  ScreenOptions options;
  options.size = QSize(1000, 1000);
  options.initialProperties = {{"design", presentDesign(threeSlotTemplate(), false)},
                               {"currentIndex", 2},
                               {"capturedPhotos", QVariant::fromValue(&shots)},
                               {"isZoomedIn", true},
                               {"showLiveCamera", true},
                               {"config", webcamConfig()}};
  // The still stands for the webcam's frames.
  options.afterLoad = [&](QQuickView&) { emit webcam.frameReady(still); };
  options.inspect = [](QQuickView& view, const QImage& image) {
    QQuickItem* root = view.rootObject();
    // Slot 2 (1040 × 520 px) is centred and fills 80 % of the view's width.
    const QRectF slot = sceneArea(findItem(root, QStringLiteral("photoSlot2")));
    EXPECT_NEAR(slot.center().x(), 500, 2);
    EXPECT_NEAR(slot.center().y(), 500, 2);
    EXPECT_NEAR(slot.width(), 800, 2);
    EXPECT_NE(findItem(root, QStringLiteral("liveSlot2")), nullptr) << "the live camera fills the current slot";
    EXPECT_FALSE(isShown(findItem(root, QStringLiteral("slotPlaceholder2"))));
    EXPECT_TRUE(isShown(findItem(root, QStringLiteral("slotShot1")))) << "the first shot stays in its slot";
    EXPECT_EQ(image.pixelColor(700, 50), QColor(Qt::red)) << "the first shot shows above the zoomed slot";
    const QColor centre = image.pixelColor(600, 600);
    EXPECT_GT(centre.blue(), 150) << "the still shows in the zoomed slot";
  };
  const ScreenShot shot =
      captureScreen(QStringLiteral("photo/LiveTemplateCaptureView.qml"), QStringLiteral("capture-zoomed"), options);
  EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
}

}  // namespace
}  // namespace lumora::test
