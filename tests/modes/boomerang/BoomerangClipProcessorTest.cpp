/*
 * Runs the clip processor on small encoded clips whose pictures carry their own number and four
 * coloured quarters, so a returned frame tells which picture it came from, how it was turned and
 * what was cut away. The table test writes a clip, processes it, then compares numbers, size and
 * quarter colours with the expected values. The remaining tests call the processor directly for
 * the filter choice, for clips too short or unreadable to play back, and for the orientation a
 * shot takes from its slot or its event. Each test that needs a file makes its own temporary
 * folder.
 */
#include "modes/boomerang/BoomerangClipProcessor.h"

#include "BoomerangClips.h"
#include "support/DesignElements.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using test::NumberedClip;

// An image whose centre is no number patch shows up as -1 in the list, so a bad cut fails the
// comparison instead of being skipped.
QList<int> numbers(const QList<QImage>& frames) {
  QList<int> result;
  for (const QImage& frame : frames) result << test::pictureNumber(frame);
  return result;
}

// 0, 1, …, k−1, k−2, …, 1
QList<int> there(int k) {
  // For k = 3 this gives 0, 1, 2, 1. The last picture is not repeated at the turn, nor the first
  // at the end, because the loop starts again on picture 0. The length is 2k − 2 from k = 2 on.
  QList<int> result;
  for (int i = 0; i < k; ++i) result << i;
  for (int i = k - 2; i >= 1; --i) result << i;
  return result;
}

struct ProcessingCase {
  const char* name;
  NumberedClip clip;
  BoomerangClipProcessor::Settings settings;
  QList<int> expectedNumbers;
  QSize expectedSize;
  QStringList expectedQuarters;
};

// Checks sampling by time. At 12 frames a second the samples fall every 50 ticks, and each takes
// the latest picture at or before it: tick 50 shows picture 1 (tick 20), ticks 100 and 150 both
// show picture 3 (tick 90), tick 250 shows picture 6 (tick 240). Pictures 2, 5 and 11 fall between
// samples and never appear. The 600 ticks give 12 samples forward and 10 back.
NumberedClip uneven() {
  // A live-view stream: pictures as they arrived, not on a grid.
  NumberedClip clip;
  clip.ticks = {0, 20, 75, 90, 160, 230, 240, 330, 400, 470, 530, 590};
  clip.endTick = 600;
  return clip;
}

// The pictures are still drawn 320 × 180; only the clip's stored rotation changes. Turned by 90
// degrees they stand 180 × 320, and the landscape 3:2 cut then leaves 180 × 120.
NumberedClip turned(int degrees) {
  NumberedClip clip = NumberedClip::steady(0.5, 12, QSize(320, 180));
  clip.rotationDegrees = degrees;
  return clip;
}

// The order is that of quarterColours: top left, top right, bottom left, bottom right. A quarter
// turn clockwise reads blue, red, yellow, green, and a half turn yellow, blue, green, red.
const QStringList upright{"red", "green", "blue", "yellow"};

class ProcessingTable : public testing::TestWithParam<ProcessingCase> {};

TEST_P(ProcessingTable, SamplesCutsTurnsAndPlaysBack) {
  const ProcessingCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("temp_boomerang_1.mp4"));
  ASSERT_TRUE(test::writeNumberedClip(path, c.clip));

  const QList<QImage> frames = BoomerangClipProcessor::process(path, c.settings);

  // This has to stop the test on a mismatch: no case expects an empty list, so frames.first()
  // below is reached only when there is a frame.
  ASSERT_EQ(numbers(frames), c.expectedNumbers);
  EXPECT_EQ(frames.first().size(), c.expectedSize);
  EXPECT_EQ(test::quarterColours(frames.first()), c.expectedQuarters);
}

BoomerangClipProcessor::Settings settings(double seconds, bool portrait = false, bool inverted = false,
                                          double zoom = 1) {
  BoomerangClipProcessor::Settings s;
  s.maxSeconds = seconds;
  s.orientation = {portrait, inverted};
  s.zoom = zoom;
  return s;
}

// Only the cases that fix a frame size go through here; the others leave it at its default and get
// a 3:2 or 2:3 frame derived from the picture.
BoomerangClipProcessor::Settings atSize(BoomerangClipProcessor::Settings s, QSize frameSize) {
  s.frameSize = frameSize;
  return s;
}

// The sizes follow from a 3:2 cut. A 480 × 270 picture keeps its height and gives 270 × 1.5 = 405
// wide, while 1920 × 1080 comes down to a height of 450 and gives 675. Zoom 2 halves both sides,
// 337.5 becoming 337, and a zoom below 1 counts as 1. The 3.2 s clip is capped at 3 s, hence 3 ×
// 12 = 36 pictures before the playback.
INSTANTIATE_TEST_SUITE_P(
    Clips, ProcessingTable,
    testing::Values(
        ProcessingCase{"longer_than_duration", NumberedClip::steady(3.2), settings(3), there(36), QSize(405, 270),
                       upright},
        ProcessingCase{"shorter_than_duration", NumberedClip::steady(2.5), settings(3), there(30), QSize(405, 270),
                       upright},
        ProcessingCase{"full_hd_fitted_and_cut", NumberedClip::steady(0.25, 12, QSize(1920, 1080)), settings(3),
                       there(3), QSize(675, 450), upright},
        ProcessingCase{"portrait_slot", NumberedClip::steady(0.25, 12, QSize(1920, 1080)), settings(3, true),
                       there(3), QSize(450, 675), {"blue", "red", "yellow", "green"}},
        ProcessingCase{"inverted_portrait", NumberedClip::steady(0.25), settings(3, true, true), there(3),
                       QSize(270, 405), {"green", "yellow", "red", "blue"}},
        ProcessingCase{"inverted_landscape", NumberedClip::steady(0.25), settings(3, false, true), there(3),
                       QSize(405, 270), {"yellow", "blue", "green", "red"}},
        ProcessingCase{"zoom_two", NumberedClip::steady(0.25, 12, QSize(1920, 1080)), settings(3, false, false, 2),
                       there(3), QSize(337, 225), upright},
        ProcessingCase{"zoom_below_one", NumberedClip::steady(0.25), settings(3, false, false, 0.5), there(3),
                       QSize(405, 270), upright},
        ProcessingCase{"made_at_a_square_slots_size", NumberedClip::steady(0.25, 12, QSize(1920, 1080)),
                       atSize(settings(3), {300, 300}), there(3), QSize(300, 300), upright},
        ProcessingCase{"made_at_a_portrait_slots_size", NumberedClip::steady(0.25, 12, QSize(1920, 1080)),
                       atSize(settings(3, true), {200, 300}), there(3), QSize(200, 300),
                       {"blue", "red", "yellow", "green"}},
        ProcessingCase{"stored_rotation", turned(90), settings(3), there(6), QSize(180, 120),
                       {"blue", "red", "yellow", "green"}},
        ProcessingCase{"uneven_times", uneven(), settings(3), {0, 1, 3, 3, 4, 6, 6, 7, 8, 8, 9, 10, 9, 8, 8, 7, 6, 6,
                                                               4, 3, 3, 1},
                       QSize(405, 270), upright}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoomerangClipProcessor, BlackAndWhiteWinsOverTheChosenFilter) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("clip.mp4"));
  ASSERT_TRUE(test::writeNumberedClip(path, NumberedClip::steady(0.25)));
  BoomerangClipProcessor::Settings s = settings(3);
  s.filter = PhotoFilterType::sepia;
  // The sepia filter stays set in both passes, so only the flag can make the difference. Three
  // pictures played there and back give the four frames.
  for (bool blackAndWhite : {false, true}) {
    s.blackAndWhite = blackAndWhite;
    const QList<QImage> frames = BoomerangClipProcessor::process(path, s);
    ASSERT_EQ(frames.size(), 4);
    // Pixel (20, 20) lies in the red quarter, well away from the centre patch. Black and white
    // gives three equal channels there, while sepia keeps them apart.
    const QRgb red = frames[0].pixel(20, 20);
    const bool grey = qRed(red) == qGreen(red) && qGreen(red) == qBlue(red);
    EXPECT_EQ(grey, blackAndWhite) << qRed(red) << "," << qGreen(red) << "," << qBlue(red);
  }
}

TEST(BoomerangClipProcessor, ShortAndUnreadableClips) {
  const QList<QImage> one{QImage(2, 2, QImage::Format_RGB32)};
  QList<QImage> two = one;
  // The two sizes differ, so frames returned in the wrong order would not compare equal.
  two << QImage(3, 3, QImage::Format_RGB32);
  // With fewer than three frames there is no picture between the first and the last to play back,
  // so the list comes out as it went in.
  EXPECT_EQ(BoomerangClipProcessor::backAndForth({}).size(), 0);
  EXPECT_EQ(BoomerangClipProcessor::backAndForth(one).size(), 1);
  EXPECT_EQ(BoomerangClipProcessor::backAndForth(two), two);

  QTemporaryDir dir;
  const QString broken = dir.filePath(QStringLiteral("broken.mp4"));
  QFile file(broken);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not a clip");
  file.close();
  // A file that is no clip and a path that does not exist both end in an empty list, which is how
  // process reports failure.
  EXPECT_TRUE(BoomerangClipProcessor::process(broken, settings(3)).isEmpty());
  EXPECT_TRUE(BoomerangClipProcessor::process(dir.filePath(QStringLiteral("missing.mp4")), settings(3)).isEmpty());
}

TEST(BoomerangClipProcessor, TheSlotOfTheShotDecidesItsOrientation) {
  PrintDesign design;
  CanvasElement tall = test::element(ElementType::photo(1), QRectF(0, 0, 100, 300));
  CanvasElement third = test::element(ElementType::photo(3), QRectF(0, 0, 300, 100));
  third.expectedOrientation = QStringLiteral("portrait_inverted");
  design.elements = {tall, third};
  EventConfig event;
  event.isPortrait = false;
  event.isCameraInverted = true;

  using P = BoomerangClipProcessor;
  // Slot 1 is taller than wide, so the shot is portrait although the event is landscape; the
  // inversion still comes from the event.
  EXPECT_EQ(P::shotOrientation(design, 1, event), (ShotOrientation{true, true}));
  // Two slots numbered 1 and 3: shot 2 finds no slot 2 and keeps the event's.
  EXPECT_EQ(P::shotOrientation(design, 2, event), (ShotOrientation{false, true}));
  // Slot 3 is wider than tall, yet its expected orientation makes the shot portrait: the stated
  // orientation wins over the shape.
  EXPECT_EQ(P::shotOrientation(design, 3, event), (ShotOrientation{true, true}));
  EXPECT_EQ(P::shotOrientation(std::nullopt, 1, event), (ShotOrientation{false, true}));
}

}  // namespace
}  // namespace lumora
