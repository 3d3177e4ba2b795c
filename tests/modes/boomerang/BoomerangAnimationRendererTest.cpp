/*
 * Composes print designs into animation frames 600 pixels wide and checks single pixels of them
 * against colours known beforehand. Designs are built from canvas pixels and shots are mostly
 * plain colours, so the colour at a point tells which element or shot was drawn there. Points are
 * given in frame pixels: an 1800-pixel page shrinks to a third, a 1200-pixel one to half. The last
 * test compares the same frames, in memory and saved as a GIF, with the picture the print renderer
 * makes from the same shots.
 */
#include "modes/boomerang/BoomerangAnimationRenderer.h"

#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "photo/ImageFiles.h"
#include "photo/PrintManager.h"
#include "support/DesignElements.h"
#include "support/FixedClock.h"
#include "support/SamePicture.h"

#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using R = BoomerangAnimationRenderer;

// A custom page of `width` × `height` canvas pixels.
PrintDesign page(double width, double height, QList<CanvasElement> elements) {
  PrintDesign design;
  design.id = QStringLiteral("d");
  design.format = PrintFormat::custom;
  // Canvas pixels become millimetres at 300 to the inch, so 1800 gives 152.4 mm. A width of 0
  // stays 0, which makes a page without a size.
  design.customWidthMM = width / 300 * 25.4;
  design.customHeightMM = height / 300 * 25.4;
  design.elements = std::move(elements);
  return design;
}

QImage plain(QColor colour, QSize size = {30, 20}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QColor at(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

// What a photo slot shows when it has no shot to draw: its number is 0, or its shot was not passed
// in.
const QColor grey(170, 170, 170);

// Three slots side by side on a 1800 × 1200 page: 600 × 400 frames, slot n
// centred at x = 100 + 200 (n − 1), y = 200.
PrintDesign threeSlots(qint64 first, qint64 second, qint64 third) {
  return page(1800, 1200, {test::element(ElementType::photo(first), {0, 0, 600, 1200}),
                           test::element(ElementType::photo(second), {600, 0, 600, 1200}),
                           test::element(ElementType::photo(third), {1200, 0, 600, 1200})});
}

// `name` ends up in the test's name, so it must be unique and hold only letters, digits and
// underscores. `expected` needs three colours, since the test reads one for each slot.
struct SlotCase {
  const char* name;
  PrintDesign design;
  int shots;
  QList<QColor> expected;  // at the centres of the three slots
};

class SlotTable : public testing::TestWithParam<SlotCase> {};

TEST_P(SlotTable, EachSlotShowsItsShot) {
  const SlotCase& c = GetParam();
  const QList<QImage> shots{plain(Qt::red), plain(Qt::green), plain(Qt::blue)};
  // `shots` takes that many from the front of red, green, blue. With 2, a design with slots 1, 2
  // and 3 has nothing for its third slot, which turns grey instead of wrapping round.
  const QImage frame = R::fastRenderMultiAnimationInRAM(c.design, shots.mid(0, c.shots), 600);
  // Stops here on a wrong size, since the points read below would then miss the slots or fall
  // outside the frame.
  ASSERT_EQ(frame.size(), QSize(600, 400));
  for (int n = 0; n < 3; ++n) EXPECT_EQ(at(frame, 100 + 200 * n, 200), c.expected[n]) << "slot " << n + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Slots, SlotTable,
    testing::Values(SlotCase{"one_to_three", threeSlots(1, 2, 3), 3, {Qt::red, Qt::green, Qt::blue}},
                    SlotCase{"twice_one", threeSlots(1, 1, 2), 3, {Qt::red, Qt::red, Qt::green}},
                    SlotCase{"zero_is_grey", threeSlots(0, 1, 2), 3, {grey, Qt::red, Qt::green}},
                    SlotCase{"past_the_shots_is_grey", threeSlots(1, 2, 3), 2, {Qt::red, Qt::green, grey}}),
    [](const auto& info) { return std::string(info.param.name); });

// Shots are made at the size their slot is drawn at, so drawing them scales nothing.
TEST(BoomerangAnimationRenderer, EachShotIsMadeAtItsSlotsSize) {
  const PrintDesign three = threeSlots(1, 2, 3);
  // The slot's 600 × 1200 canvas pixels at a third: 200 × 400.
  EXPECT_EQ(R::shotFrameSize(three, 1), QSize(200, 400));
  EXPECT_EQ(R::shotFrameSize(page(1800, 1200, {test::element(ElementType::photo(1), {0, 0, 1800, 1200})}), 1),
            QSize(600, 400));
  // `QSize()` is the invalid size, -1 × -1, so an answer of 0 × 0 would fail here.
  EXPECT_EQ(R::shotFrameSize(threeSlots(1, 3, 3), 2), QSize()) << "no slot shows shot 2";
  EXPECT_EQ(R::shotFrameSize(page(0, 0, {}), 1), QSize()) << "a template without a size";
}

TEST(BoomerangAnimationRenderer, WithTwoShotsSlotThreeShowsTheFirst) {
  // Slots 1 and 3 make two shots: the third slot wraps round to shot 1.
  const PrintDesign design =
      page(1800, 1200,
           {test::element(ElementType::photo(1), {0, 0, 600, 1200}), test::element(ElementType::photo(3), {1200, 0, 600, 1200})});
  // The slots cover x 0–200 and 400–600 of the frame. Nothing lies between them, so x = 300 shows
  // the white page.
  const QImage frame = R::fastRenderMultiAnimationInRAM(design, {plain(Qt::red), plain(Qt::green)}, 600);
  EXPECT_EQ(at(frame, 500, 200), QColor(Qt::red));
  EXPECT_EQ(at(frame, 300, 200), QColor(Qt::white));
}

TEST(BoomerangAnimationRenderer, PhotosCoverTheirTurnedSlot) {
  // A 600 × 300 slot turned a quarter clockwise stands 300 × 600 on the page.
  const QImage half = [] {
    // Two colours show which way the picture was turned. At 2:1 it has the shape of the slot
    // before turning, so it fills it with nothing cropped.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
      for (int x = 20; x < 40; ++x) image.setPixelColor(x, y, Qt::blue);
    return image;
  }();
  const PrintDesign design = page(1800, 1200, {test::element(ElementType::photo(1), {600, 450, 600, 300}, 0, 90)});
  const QImage frame = R::fastRenderMultiAnimationInRAM(design, {half}, 600);
  // Centre (300, 200); the turned slot spans x 250–350, y 100–300.
  EXPECT_EQ(at(frame, 300, 130), QColor(Qt::red)) << "the picture's left half turned to the top";
  EXPECT_EQ(at(frame, 300, 270), QColor(Qt::blue));
  // x = 230 and x = 370 lie inside the slot as it was before turning, x 200–400, so a slot left
  // unturned would fail here.
  EXPECT_EQ(at(frame, 230, 200), QColor(Qt::white)) << "nothing outside the turned slot";
  EXPECT_EQ(at(frame, 370, 200), QColor(Qt::white));
}

TEST(BoomerangAnimationRenderer, ColoursFilesHiddenAndQrElements) {
  QTemporaryDir dir;
  const QString logo = dir.filePath(QStringLiteral("logo.png"));
  // PNG keeps colours exactly, so the magenta can be compared without a tolerance.
  ASSERT_TRUE(plain(Qt::magenta, {4, 4}).save(logo));
  CanvasElement hidden = test::element(ElementType::background(QStringLiteral("#0000FF")), {0, 600, 300, 300}, 1);
  hidden.isHidden = true;
  // The first two colours differ in case, in the spaces around them and in the missing `#`, yet
  // both must read as the same orange. Each point below is a canvas position divided by three: the
  // `zz` square at (1500, 900) covers 500–600 by 300–400, and is read at (550, 350).
  const PrintDesign design =
      page(1800, 1200,
           {test::element(ElementType::qrCode(), {0, 0, 1800, 300}, 5),
            test::element(ElementType::background(QStringLiteral(" ff8000\n")), {0, 0, 900, 600}, 0),
            test::element(ElementType::background(QStringLiteral("#FF8000")), {900, 0, 900, 600}, 0),
            test::element(ElementType::background(QStringLiteral("zz")), {1500, 900, 300, 300}, 0),
            test::element(ElementType::background(QStringLiteral("#00FF00"), logo), {900, 600, 300, 300}, 0),
            test::element(ElementType::image(logo), {1200, 600, 300, 300}, 0),
            test::element(ElementType::image(dir.filePath(QStringLiteral("gone.png"))), {300, 600, 300, 300}, 2),
            hidden});
  const QImage frame = R::fastRenderMultiAnimationInRAM(design, {}, 600);
  const QColor orange(255, 128, 0);
  EXPECT_EQ(at(frame, 150, 50), orange) << "the QR element draws nothing";
  EXPECT_EQ(at(frame, 450, 150), orange);
  EXPECT_EQ(at(frame, 550, 350), QColor(Qt::black)) << "zz reads as black";
  EXPECT_EQ(at(frame, 350, 250), QColor(Qt::magenta)) << "a background's image wins over its colour";
  EXPECT_EQ(at(frame, 450, 250), QColor(Qt::magenta));
  EXPECT_EQ(at(frame, 150, 250), QColor(Qt::white)) << "a missing file draws nothing";
  EXPECT_EQ(at(frame, 50, 250), QColor(Qt::blue)) << "hidden elements are drawn";
}

TEST(BoomerangAnimationRenderer, FramesFollowTheShortestShotAndThePageShape) {
  auto numbered = [](int count, int shade) {
    QList<QImage> frames;
    // Red is four times the frame's index, so frame 57 reads 228 and its neighbours 224 and 232.
    // `shade` sets the green, which tells the two shots apart.
    for (int i = 0; i < count; ++i) frames << plain(QColor(i * 4, shade, 0));
    return frames;
  };
  const PrintDesign design =
      page(1200, 3600, {test::element(ElementType::photo(1), {0, 0, 1200, 1800}),
                        test::element(ElementType::photo(2), {0, 1800, 1200, 1800})});
  // Shots of 70 and 58 frames give 58. The page is halved to 600 × 1800, with the slots' centres
  // at y = 450 and y = 1350.
  const QList<QImage> frames = R::composeAnimation(design, {numbered(70, 0), numbered(58, 255)});
  ASSERT_EQ(frames.size(), 58);
  EXPECT_EQ(frames[57].size(), QSize(600, 1800));
  EXPECT_EQ(at(frames[57], 300, 450), QColor(57 * 4, 0, 0));
  EXPECT_EQ(at(frames[57], 300, 1350), QColor(57 * 4, 255, 0));
  EXPECT_TRUE(R::composeAnimation(design, {}).isEmpty());
  // One shot without frames makes the shortest length 0, so nothing is composed even though the
  // other has three.
  EXPECT_TRUE(R::composeAnimation(design, {numbered(3, 0), {}}).isEmpty());
}

TEST(BoomerangAnimationRenderer, ATemplateWithoutSlotsDrawsItsOtherElements) {
  const PrintDesign design = page(1800, 1200, {test::element(ElementType::background(QStringLiteral("#00FF00")),
                                                             {0, 0, 1800, 1200})});
  // No slot shows the shot, but its two frames still set the animation's length.
  const QList<QImage> frames = R::composeAnimation(design, {{plain(Qt::red), plain(Qt::red)}});
  ASSERT_EQ(frames.size(), 2);
  EXPECT_EQ(at(frames[0], 300, 200), QColor(Qt::green));
}

// The default templates leave the canvas's edges to no element. A
// boomerang's first frame and its GIF show the design as the print renderer
// saves it for the same shots, edges included.
TEST(BoomerangAnimationRenderer, TheFramesAndTheirGifShowTheSavedDesignEdgesIncluded) {
  // One colour for each shot, so a default template with more than three shots needs more colours
  // here.
  const QList<QColor> colours = {Qt::red, Qt::blue, Qt::green};
  for (const PrintDesign& design : defaultDesigns()) {
    SCOPED_TRACE(design.name.toStdString());
    QList<QList<QImage>> shots;
    QList<QImage> firstPictures;
    for (int slot = 0; slot < design.numberOfShots(); ++slot) {
      const QSize size = R::shotFrameSize(design, slot + 1);
      // Both frames of a shot are alike, so the animation stands still and matches the single
      // picture rendered for print.
      shots << QList<QImage>{plain(colours[slot], size), plain(colours[slot], size)};
      firstPictures << shots.last().first();
    }
    // A new folder for each template keeps its settings and gallery apart from the others'.
    // Declared before them, it is removed only after they are gone.
    QTemporaryDir dir;
    const QString savedPath = dir.filePath(QStringLiteral("design.jpg"));
    const std::optional<QImage> rendered = PrintManager::renderDesign(design, firstPictures, std::nullopt, nullptr);
    ASSERT_TRUE(rendered.has_value());
    ASSERT_TRUE(writeJpegFile(*rendered, savedPath));
    const QImage saved(savedPath);
    // Makes sure the template really leaves its edge bare; one that filled the corner would not
    // put the edges to the test.
    EXPECT_EQ(saved.pixelColor(saved.width() - 1, saved.height() - 1), QColor(Qt::white))
        << "the design leaves its corner to the paper";

    const QList<QImage> frames = R::composeAnimation(design, shots);
    ASSERT_EQ(frames.size(), 2);
    EXPECT_TRUE(test::showsSamePicture(frames.first(), saved)) << "the frames in memory";

    UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
    test::FixedClock clock;
    GalleryManager gallery(dir.filePath(QStringLiteral("Pictures")), defaults, clock);
    gallery.setActiveEventFolderName(QStringLiteral("Fete"));
    const QString gif = gallery.saveGif(frames, R::frameDelay);
    ASSERT_FALSE(gif.isEmpty());
    // `read()` on a newly opened GIF gives its first frame, the counterpart of `frames.first()`
    // above.
    EXPECT_TRUE(test::showsSamePicture(QImageReader(gif).read(), saved)) << "the GIF";
  }
}

}  // namespace
}  // namespace lumora
