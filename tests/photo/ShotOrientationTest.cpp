/*
 * Compares how a shot is turned and mirrored with how the live preview shows the same scene. Test
 * images carry a different colour in each quarter, and reading the four corners as letters reduces
 * any turn or mirroring to a short string. Tables cover the shot's turn alone and the choice of
 * orientation for a slot. The largest test sends one camera frame down both paths, shot and live
 * picture, for each mix of slot, source and event settings, and expects equal corners.
 */
#include "devices/display/LivePreviewPlacement.h"
#include "photo/DesignPresentation.h"
#include "photo/ShotOrientation.h"
#include "settings/CaptureTurn.h"
#include "support/DesignElements.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

// Red top left, green top right, blue bottom right, yellow bottom left.
QImage corners(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  const int w = size.width();
  const int h = size.height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Whole quarters are coloured rather than just the corner pixels, so a corner keeps its
      // colour when a placement crops the edges.
      const bool right = x >= w / 2;
      const bool bottom = y >= h / 2;
      image.setPixelColor(x, y, bottom ? (right ? Qt::blue : Qt::yellow) : (right ? Qt::green : Qt::red));
    }
  return image;
}

// The corner colours of an image, clockwise from the top left, as letters.
std::string cornerColours(const QImage& image) {
  const auto letter = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    // The match is exact: a blended or background pixel reads as '?'.
    if (c == QColor(Qt::red)) return 'R';
    if (c == QColor(Qt::green)) return 'G';
    if (c == QColor(Qt::blue)) return 'B';
    if (c == QColor(Qt::yellow)) return 'Y';
    return '?';
  };
  // Samples lie one pixel inside the edges: a width of 40 is read at x = 1 and x = 38.
  const int r = image.width() - 2;
  const int b = image.height() - 2;
  return {letter(1, 1), letter(r, 1), letter(r, b), letter(1, b)};
}

TEST(ShotOrientationTest, TurnsAndMirrorsShotsToTheirSlot) {
  struct Case {
    const char* shows;
    QSize shot;
    ShotOrientation wanted;
    const char* source;
    bool mirror;
    QSize size;
    const char* colours;  // corners clockwise from the top left
  };
  const QSize landscape(40, 30), portrait(30, 40);
  // The source image reads RGBY. A clockwise quarter turn brings the bottom left corner to the top
  // left, giving YRGB; anticlockwise gives GBYR and a half turn BYRG. Mirroring swaps the letters
  // within each row, and comes after the turn: YRGB becomes RYBG, whereas mirroring first would
  // give BGRY.
  const Case cases[] = {
      {"matching shot kept", landscape, {false, false}, "canon", false, landscape, "RGBY"},
      {"landscape into portrait turns clockwise", landscape, {true, false}, "canon", false, portrait, "YRGB"},
      {"inverted camera turns anticlockwise", landscape, {true, true}, "webcam-1", false, portrait, "GBYR"},
      {"portrait into landscape turns clockwise", portrait, {false, false}, "webcam-1", false, landscape, "YRGB"},
      {"inverted webcam turns half-way", landscape, {false, true}, "webcam-1", false, landscape, "BYRG"},
      {"inverted Canon is left alone", landscape, {false, true}, "canon", false, landscape, "RGBY"},
      {"inverted Sony is left alone", landscape, {false, true}, "sony", false, landscape, "RGBY"},
      {"mirror flips left and right", landscape, {false, false}, "canon", true, landscape, "GRYB"},
      {"inverted webcam mirrored", landscape, {false, true}, "webcam-1", true, landscape, "YBGR"},
      {"quarter turn mirrored", landscape, {true, false}, "canon", true, portrait, "RYBG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const QImage turned = rotateImageToMatchOrientation(corners(c.shot), c.wanted, QString::fromLatin1(c.source), c.mirror);
    EXPECT_EQ(turned.size(), c.size);
    EXPECT_EQ(cornerColours(turned), c.colours);
  }
  // A null image stays null even when both a turn and a mirror are asked for.
  EXPECT_TRUE(rotateImageToMatchOrientation(QImage(), {true, false}, QStringLiteral("canon"), true).isNull());
}

// The live picture as a slot of `bounds` draws `frame`, the way the preview
// item paints it.
QImage livePicture(const QImage& frame, QSize bounds, const LivePreviewSettings& settings) {
  QImage shown(bounds, QImage::Format_RGB32);
  // Black is none of the four corner colours, so a corner the frame fails to cover reads as '?'
  // and cannot match the shot.
  shown.fill(Qt::black);
  const LivePreviewPlacement placement = placePreviewFrame(bounds, frame.size(), settings);
  QPainter painter(&shown);
  painter.setTransform(placement.transform);
  painter.drawImage(placement.frameRect, frame);
  return shown;
}

// What the guest sees in the slot while posing is what the shot taken for it
// becomes: a landscape camera frame with a colour in each corner, through the
// live slot's placement and through the shot's turn, shows the same colour in
// each corner. Without a slot, the home preview stands for the live picture.
TEST(ShotOrientationTest, TheLiveSlotShowsTheSceneTurnedAsTheShot) {
  struct Slot {
    const char* name;
    std::optional<QString> expected;  // none: no slot, the event decides
    QSize size;
  };
  // The default size of the last entry is empty, which is how the loop recognises the home
  // preview. The other sizes matter for "auto" and for no orientation, where the slot's shape
  // decides.
  const Slot places[] = {
      {"portrait slot", QStringLiteral("portrait"), {300, 450}},
      {"portrait_inverted slot", QStringLiteral("portrait_inverted"), {300, 450}},
      {"landscape slot", QStringLiteral("landscape"), {450, 300}},
      {"auto tall slot", QStringLiteral("auto"), {300, 450}},
      {"slot without orientation, wide", std::nullopt, {450, 300}},
      {"home preview", std::nullopt, {}},
  };
  const QImage frame = corners(QSize(640, 480));
  // Counts the shots that came out upright, so that the final check can tell the table really
  // reached the portrait case.
  int portraitShots = 0;
  for (const Slot& slot : places)
    for (const char* source : {"webcam-1", "canon", "sony"})
      for (const bool isPortrait : {false, true})
        for (const bool inverted : {false, true})
          for (const bool mirror : {false, true}) {
            SCOPED_TRACE(::testing::Message() << slot.name << ", " << source << (isPortrait ? ", portrait" : "")
                                              << (inverted ? ", inverted" : "") << (mirror ? ", mirrored" : ""));
            EventConfig event;
            event.photoSource = QString::fromLatin1(source);
            event.isPortrait = isPortrait;
            event.isCameraInverted = inverted;
            event.isMirrorEffectEnabled = mirror;
            const bool homePreview = slot.size.isEmpty();

            // The shot, as the photo session turns it.
            ShotOrientation wanted{event.isPortrait, event.isCameraInverted};
            PrintDesign design;
            CanvasElement element = test::element(ElementType::photo(1), QRectF(QPointF(), slot.size));
            element.expectedOrientation = slot.expected;
            design.elements << element;
            // A slot replaces the event's portrait setting altogether. The event's inversion is
            // passed in, and slotOrientation() decides whether it counts.
            if (!homePreview) wanted = slotOrientation(element, event.isCameraInverted);
            const QImage shot = rotateImageToMatchOrientation(frame, wanted, event.photoSource, mirror);
            EXPECT_EQ(shot.height() > shot.width(), wanted.isPortrait);
            portraitShots += shot.height() > shot.width();

            // The live picture, with the settings the screens give it.
            LivePreviewSettings live;
            live.isMirrorEffectEnabled = event.isMirrorEffectEnabled;
            QSize bounds = isPortrait ? QSize(300, 450) : QSize(450, 300);
            if (homePreview) {
              // With no slot to ask, the preview takes its orientation straight from the event, as
              // the shot did above.
              live.isPortrait = event.isPortrait;
              live.isCameraInverted = event.isCameraInverted;
              live.isUprightSource = isUprightSource(event.photoSource);
            } else {
              // Reads the values from the same maps the screens are given instead of computing
              // them here, so a wrong value in those maps fails the test too.
              const QVariantMap presented = presentDesign(design, event.isCameraInverted)
                                                .value(QStringLiteral("elements"))
                                                .toList()
                                                .at(0)
                                                .toMap();
              live.isPortrait = presented.value(QStringLiteral("liveIsPortrait")).toBool();
              live.isCameraInverted = presented.value(QStringLiteral("liveIsInverted")).toBool();
              live.isUprightSource = templateScreenConfig(event).value(QStringLiteral("isUprightSource")).toBool();
              bounds = slot.size;
            }
            // Only corners can be compared, since the sizes differ: a portrait shot is 480 x 640
            // while its slot is 300 x 450.
            EXPECT_EQ(cornerColours(livePicture(frame, bounds, live)), cornerColours(shot));
          }
  EXPECT_GT(portraitShots, 0);
}

TEST(ShotOrientationTest, SlotsDecideTheOrientation) {
  struct Case {
    std::optional<QString> expected;
    QRectF frame;
    bool eventInverted;
    ShotOrientation wanted;
  };
  // A named orientation overrides both the frame's shape and the event's inversion: "portrait" on
  // a wide frame of an inverted event gives portrait, not inverted. With "auto" the shape decides
  // and the event's inversion carries over, so 600 x 400 becomes inverted landscape. No value at
  // all also goes by shape, and the unknown word on a wide frame gives landscape.
  const Case cases[] = {
      {QStringLiteral("portrait"), {0, 0, 600, 400}, true, {true, false}},
      {QStringLiteral("portrait_inverted"), {0, 0, 600, 400}, false, {true, true}},
      {QStringLiteral("landscape"), {0, 0, 400, 600}, true, {false, false}},
      {std::nullopt, {0, 0, 400, 600}, false, {true, false}},
      {QStringLiteral("auto"), {0, 0, 600, 400}, true, {false, true}},
      {QStringLiteral("sideways"), {0, 0, 600, 400}, false, {false, false}},
  };
  for (const Case& c : cases) {
    CanvasElement slot = element(ElementType::photo(1), c.frame);
    slot.expectedOrientation = c.expected;
    EXPECT_EQ(slotOrientation(slot, c.eventInverted), c.wanted) << c.expected.value_or(QStringLiteral("none")).toStdString();
  }
}

TEST(ShotOrientationTest, SlotsAreFoundByNumberInDrawingOrder) {
  PrintDesign design;
  // Each element has its own x, which tells the test which one was found. Two share number 2, and
  // the one listed first has the higher zIndex, so taking the first match in list order would
  // return x = 0 instead of 2.
  design.elements = {element(ElementType::photo(2), {0, 0, 10, 10}, 5), element(ElementType::photo(1), {1, 0, 10, 10}, 3),
                     element(ElementType::photo(2), {2, 0, 10, 10}, 1), element(ElementType::qrCode(), {3, 0, 10, 10})};
  EXPECT_EQ(findPhotoSlot(design, 2)->x, 2) << "the lowest zIndex wins";
  EXPECT_EQ(findPhotoSlot(design, 1)->x, 1);
  // A number no slot carries gives an empty result; the QR code element does not stand in for it.
  EXPECT_FALSE(findPhotoSlot(design, 3));
}

}  // namespace
}  // namespace lumora::test
