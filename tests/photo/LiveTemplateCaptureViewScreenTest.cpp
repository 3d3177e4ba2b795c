/*
 * Renders LiveTemplateCaptureView.qml at given window sizes and checks both its items and the
 * pixels drawn. Each test hands a design and the capture state to the view as initial properties
 * and lets captureScreen load it, with the checks in the `inspect` callback. Where the live camera
 * is on, `afterLoad` emits a frame through the shared LiveViewManager, so no webcam is needed.
 * Each test also expects no warnings from the view.
 */
#include "devices/webcam/LiveViewManager.h"
#include "photo/DesignPresentation.h"
#include "photo/PictureList.h"
#include "photo/PrintManager.h"
#include "support/DesignElements.h"
#include "support/RoundLogo.h"
#include "support/SamePicture.h"
#include "support/ScreenTest.h"

#include <QPainter>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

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
  // The slots start at y = 60, 620 and 1180, each 520 px tall with 40 px between them. The last
  // ends at 1700, where the QR code begins.
  for (int i = 0; i < 3; ++i)
    design.elements << element(ElementType::photo(i + 1), QRectF(100, 60 + i * 560, 1040, 520), i + 1);
  design.elements << element(ElementType::qrCode(), QRectF(1000, 1700, 120, 120), 9);
  return design;
}

QImage filled(QColor colour, QSize size = QSize(640, 360)) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QPainter painter(&image);
  // The yellow top left quarter marks which way up the picture is. Colour checks must sample
  // outside it, to the right of or below the centre.
  painter.fillRect(QRect(QPoint(0, 0), size / 2), Qt::yellow);
  return image;
}

QVariantMap webcamConfig() {
  // With mirroring and black and white off, the colours and positions of a frame reach the screen
  // unchanged and can be checked directly.
  return {{"photoSource", "webcam"},     {"canonEvfEnabled", false},       {"liveViewZoom", 1.0},
          {"isMirrorEffectEnabled", false}, {"isCaptureBlackAndWhite", false}};
}

TEST(LiveTemplateCaptureViewScreenTest, EmptySlotsShowTheirPlaceholdersAndNoQRCode) {
  ScreenOptions options;
  options.size = QSize(1000, 1000);
  // Slots count from 1: currentIndex 1 is the first photo of the design.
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
    // The code's item must exist, otherwise the next check would pass for a missing element
    // instead of an undrawn one.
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
  // The view gets only a pointer to this list, so the list must live until captureScreen returns.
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
    // At this zoom a page pixel takes 800 / 1040 = 0.77 screen pixels. Slot 1 starts 560 page
    // pixels higher, about 431 on screen, so it spans y from -131 to 269. The point (700, 50) lies
    // inside it, right of the centre and so clear of the yellow quarter.
    EXPECT_EQ(image.pixelColor(700, 50), QColor(Qt::red)) << "the first shot shows above the zoomed slot";
    // The slot is centred on (500, 500), so (600, 600) falls in the lower right part of the still,
    // away from the yellow, which has no blue in it.
    const QColor centre = image.pixelColor(600, 600);
    EXPECT_GT(centre.blue(), 150) << "the still shows in the zoomed slot";
  };
  const ScreenShot shot =
      captureScreen(QStringLiteral("photo/LiveTemplateCaptureView.qml"), QStringLiteral("capture-zoomed"), options);
  EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
}

// Black and white columns 8 px wide, finer than a strip's slot is drawn
// before the page zooms on it.
QImage stripes(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  // Columns 0 to 7 are black, 8 to 15 white and so on; a frame 1920 px wide holds 240 of them.
  for (int x = 0; x < size.width(); x += 8)
    painter.fillRect(QRect(x, 0, 8, size.height()), (x / 8) % 2 ? Qt::white : Qt::black);
  return image;
}

// The share of the pixels across the middle of `area` that are plainly black
// or white: nearly all where the columns are drawn apart, about half where a
// small picture of them is enlarged into ramps of grey.
double plainShare(const QImage& image, QRectF area) {
  int plain = 0;
  const int y = int(area.center().y());
  // Two pixels are left out at each end, where the slot's edge may blend with what lies around it.
  const int left = int(area.left()) + 2;
  const int right = int(area.right()) - 2;
  for (int x = left; x < right; ++x) {
    const int grey = qGray(image.pixel(x, y));
    // Adds 1 for a plain pixel and 0 for a grey one. On an even ramp from 0 to 255, 120 of the 256
    // levels count as plain, about 0.47, which is why the test can set its limit at 0.65.
    plain += grey < 60 || grey > 195;
  }
  // The lower bound of 1 avoids a division by zero when the area is too narrow to sample.
  return double(plain) / std::max(1, right - left);
}

// A strip's slot is small on the page; zoomed on, the live picture in it is
// drawn at the size it is seen, not enlarged from the small slot.
TEST(LiveTemplateCaptureViewScreenTest, TheZoomedSlotShowsTheLivePictureAsSharpAsTheScreen) {
  LiveViewManager& webcam = LiveViewManager::shared();
  PrintDesign strip;
  strip.id = QStringLiteral("S1");
  strip.format = PrintFormat::strip5x15;
  strip.elements << element(ElementType::background(QStringLiteral("FFFFFF")), QRectF(0, 0, 620, 1843), 0);
  for (int i = 0; i < 3; ++i)
    strip.elements << element(ElementType::photo(i + 1), QRectF(60, 50 + i * 383, 500, 333), i + 1);
  // The frame has a 3:2 shape, almost that of the 500×333 slots, so hardly any of it needs
  // cropping. Before zooming, a 1280×800 window draws a slot about 206 px wide, fewer pixels than
  // the 240 columns, so a picture kept from that size could not pass.
  const QImage frame = stripes(QSize(1920, 1280));
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    ScreenOptions options;
    options.size = size;
    options.initialProperties = {{"design", presentDesign(strip, false)},
                                 {"currentIndex", 2},
                                 {"isZoomedIn", true},
                                 {"showLiveCamera", true},
                                 {"config", webcamConfig()}};
    options.afterLoad = [&](QQuickView&) { emit webcam.frameReady(frame); };
    options.inspect = [](QQuickView& view, const QImage& image) {
      const QRectF slot = sceneArea(findItem(view.rootObject(), QStringLiteral("photoSlot2")));
      // Over 400 px for 240 columns leaves more than one and a half pixels a column. This also
      // proves that the page really zoomed.
      ASSERT_GT(slot.width(), 400);
      EXPECT_GT(plainShare(image, slot), 0.65) << "the columns stay apart, not a blur";
    };
    const ScreenShot shot =
        captureScreen(QStringLiteral("photo/LiveTemplateCaptureView.qml"),
                      QStringLiteral("capture-zoomed-strip-%1x%2").arg(size.width()).arg(size.height()), options);
    EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
  }
}

// A square logo in a frame of another shape shows during the capture exactly
// where and as the composed design prints it: stretched to its frame.
TEST(LiveTemplateCaptureViewScreenTest, APictureShowsAsTheDesignPrintsIt) {
  // The design refers to the logo by its path, so the folder must outlive both the print rendering
  // and the screens below.
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("logo.png"));
  ASSERT_TRUE(writeRoundLogo(path));
  PrintDesign design = threeSlotTemplate();
  design.elements << element(ElementType::image(path), QRectF(300, 600, 500, 400), 8);
  const std::optional<QImage> page = PrintManager::renderDesign(design, {}, std::nullopt, nullptr);
  ASSERT_TRUE(page);
  const QRect printed = redBox(*page);
  // The print must itself fill the 500×400 frame before it can serve as the reference for the
  // screen.
  ASSERT_NEAR(printed.width(), 500, 2);
  ASSERT_NEAR(printed.height(), 400, 2);
  for (const QSize size : {QSize(1920, 1080), QSize(1280, 800), QSize(1080, 1920)}) {
    const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
    SCOPED_TRACE(suffix.toStdString());
    ScreenOptions options;
    options.size = size;
    options.initialProperties = {{"design", presentDesign(design, false)},
                                 {"currentIndex", 1},
                                 {"isZoomedIn", false},
                                 {"showLiveCamera", false},
                                 {"config", webcamConfig()}};
    options.inspect = [&](QQuickView& view, const QImage& image) {
      const QRectF pageArea = sceneArea(findItem(view.rootObject(), QStringLiteral("capturePage")));
      // Screen pixels per page pixel, used to bring screen positions back to page units. In a
      // 1920×1080 window the page is 1026 px tall, so s is 1026 / 1843 = 0.557 and the tolerance 2
      // / s about 3.6 page pixels.
      const double s = pageArea.width() / page->width();
      const QRectF shown = redBox(image).toRectF();
      ASSERT_FALSE(shown.isEmpty());
      const double tolerance = 2 / s;  // a screen pixel either side
      EXPECT_NEAR((shown.left() - pageArea.left()) / s, printed.left(), tolerance);
      EXPECT_NEAR((shown.top() - pageArea.top()) / s, printed.top(), tolerance);
      // A width depends on two edges, each of which may be off by the tolerance, so it gets twice
      // as much.
      EXPECT_NEAR(shown.width() / s, printed.width(), 2 * tolerance);
      EXPECT_NEAR(shown.height() / s, printed.height(), 2 * tolerance);
      // Position and size would also match for a cropped logo that fills its frame, so the
      // outlines are compared as well.
      EXPECT_TRUE(showsSamePicture(redMask(image, shown.toRect()), redMask(*page, printed), 64))
          << "the same outline, not the logo cropped to its frame";
    };
    const ScreenShot shot = captureScreen(QStringLiteral("photo/LiveTemplateCaptureView.qml"),
                                          QStringLiteral("capture-picture-as-printed") + suffix, options);
    EXPECT_THAT(shot.warnings, ::testing::IsEmpty());
  }
}

}  // namespace
}  // namespace lumora::test
