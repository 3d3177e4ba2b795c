/*
 * Writes short clips whose four quarters differ in colour, then samples them back. The frame size
 * shows the scaling and the cut, the place of each colour shows the turning. The first test leaves
 * nearly all of the request at its defaults, the second sets every field that shapes the picture.
 */
#include "platform/ffmpeg/ClipFrameSampler.h"

#include "TestClips.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using media::ClipFrameSampler;

// Boomerang clips from the booth's cameras, sampled as the boomerang mode does.
TEST(ClipFrameSamplerTest, SamplesFitTheSquareAndStandUpright) {
  struct Case {
    const char* shows;
    QSize stored;
    int rotation;
    QSize sampled;
    Corners corners;
  };
  // The longer side comes down to 800: 830 × 800 / 1246 is 532.9, so 533. A quarter turn swaps the
  // sides, and 480 × 270 already fits.
  const Case cases[] = {
      {"a landscape crop at zoom 1.3", {1246, 830}, 0, {800, 533}, upright},
      {"a portrait camera turned a quarter", {1246, 830}, 90, {533, 800}, clockwise},
      {"a small clip is never enlarged", {480, 270}, 270, {270, 480}, anticlockwise},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // The rotation differs in each case, so no clip overwrites another.
    const QString path = dir.filePath(QStringLiteral("clip-%1.mp4").arg(c.rotation));
    ASSERT_TRUE(writeQuadrantClip(path, c.stored, 0.5, 12, c.rotation));
    ClipFrameSampler::Request request;
    request.maxSeconds = 0.25;
    const QList<QImage> frames = ClipFrameSampler::sample(path, request);
    ASSERT_EQ(frames.size(), 3);
    for (const QImage& frame : frames) {
      EXPECT_EQ(frame.size(), c.sampled);
      expectCorners(frame, c.corners);
    }
  }
}

// The boomerang's cut is taken from the upright picture, whatever the stored
// rotation, scaled to the size asked, and turned after: here the top half of
// a portrait clip stored sideways.
TEST(ClipFrameSamplerTest, ACutIsTakenFromTheUprightPictureScaledThenTurned) {
  struct Case {
    const char* shows;
    QSize size;
    int quarterTurns;
    QSize expected;
    QColor left, right;
  };
  // Stored as 480 × 270, the clip stands 270 × 480, and its top half is 270 × 240. An empty size
  // keeps that; a half turn keeps it too but swaps left and right.
  const Case cases[] = {
      {"the cut as it stands", {}, 0, {270, 240}, bottomLeftColour, topLeftColour},
      {"the cut turned half", {}, 2, {270, 240}, topLeftColour, bottomLeftColour},
      {"the cut at the size asked", {136, 120}, 0, {136, 120}, bottomLeftColour, topLeftColour},
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("portrait.mp4"));
  ASSERT_TRUE(writeQuadrantClip(path, {480, 270}, 0.5, 12, 90));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const ClipFrameSampler::Request request{
        .framesPerSecond = 12,
        .maxSeconds = 0.25,
        .maxSide = 800,
        .cut = [](QSizeF upright) { return QRectF(0, 0, upright.width(), upright.height() / 2); },
        .size = c.size,
        .clockwiseQuarterTurns = c.quarterTurns};
    const QList<QImage> frames = ClipFrameSampler::sample(path, request);
    // 0.25 s at 12 frames a second is 3 frames, although the clip is longer.
    ASSERT_EQ(frames.size(), 3);
    const QImage& frame = frames.first();
    ASSERT_EQ(frame.size(), c.expected);
    // A tenth and nine tenths of the width, 27 and 243 of 270, stay clear of the seam in the
    // middle, where compression blends the two colours.
    const QColor left = frame.pixelColor(frame.width() / 10, frame.height() / 2);
    const QColor right = frame.pixelColor(frame.width() * 9 / 10, frame.height() / 2);
    EXPECT_TRUE(closeColours(left, c.left)) << left.name().toStdString();
    EXPECT_TRUE(closeColours(right, c.right)) << right.name().toStdString();
  }
}

}  // namespace
}  // namespace lumora::test
