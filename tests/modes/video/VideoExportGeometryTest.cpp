/*
 * Exports generated clips through ClipCropExporter with the geometry from videoMessageGeometry,
 * then probes the resulting files for size, codec, tracks, frame times and colours. Geometry and
 * exporter are thus tested together, on the written result rather than on returned numbers. The
 * tests share source clips made once in a temporary folder, and write their own outputs beside
 * them. The last test covers the failures the exporter reports.
 */
#include "modes/video/VideoExportGeometry.h"

#include "TestClips.h"
#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/MediaProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace lumora::test {
namespace {

using media::ClipCropExporter;
using media::MediaProbe;
using media::MediaStreamInfo;

// Source clips of each size, made once for the whole suite: the camera's full
// 1920 × 1080 for the full-size crop, a small clip of the same shape wherever
// the geometry alone is at stake, and a square one.
class VideoExportGeometryTest : public ::testing::Test {
 protected:
  // Encoding is the slow part, so it happens once here; the tests read these sources and must not
  // overwrite them.
  static void SetUpTestSuite() {
    folder = new QTemporaryDir;
    for (const QSize size : {fullHd, small, square})
      ASSERT_TRUE(writeQuadrantClip(source(size), size, clipSeconds));
  }
  static void TearDownTestSuite() {
    delete folder;
    folder = nullptr;
  }
  // The size is part of the name, so setup and tests arrive at the same file without sharing a
  // list.
  static QString source(QSize size) {
    return folder->filePath(QStringLiteral("source_%1x%2.mp4").arg(size.width()).arg(size.height()));
  }
  static QString output(const char* name) { return folder->filePath(QString::fromUtf8(name) + QStringLiteral(".mp4")); }

  // Static because the suite's setup runs before any fixture object exists.
  static inline QTemporaryDir* folder = nullptr;
  static constexpr double clipSeconds = 0.5;
  static constexpr QSize fullHd{1920, 1080};
  static constexpr QSize small{640, 360};
  static constexpr QSize square{360, 360};
};

TEST_F(VideoExportGeometryTest, CropsTheCentred3By2RegionAtOnePixelPerPixelTurnedForTheCamera) {
  struct Case {
    const char* name;
    QSize source;
    double zoom;
    bool portrait;
    bool inverted;
    QSize expected;
    Corners corners;
    bool unscaledMarker;  // the marker line keeps its distance from the centre
  };
  // The largest 3:2 region sets the size: 1080 high gives 1620 wide, 360 high gives 540, and the
  // square's 360 width gives 240 high. Zoom divides it, so 1.5 turns 540 × 360 into 360 × 240.
  // Zoom 1.3 would give about 415.4 × 276.9, expected as the even 416 × 276. A quarter turn swaps
  // the two sides.
  const Case cases[] = {
      {"full-size landscape zoom 1", fullHd, 1, false, false, {1620, 1080}, upright, true},
      {"landscape zoom 1", small, 1, false, false, {540, 360}, upright, true},
      {"portrait turns clockwise", small, 1, true, false, {360, 540}, clockwise, false},
      {"portrait inverted turns anticlockwise", small, 1, true, true, {360, 540}, anticlockwise, false},
      {"landscape inverted turns half", small, 1, false, true, {540, 360}, halfTurn, false},
      {"zoom 1.5 keeps the centre unscaled", small, 1.5, false, false, {360, 240}, upright, true},
      {"zoom 2 is held to the slider's 1.5", small, 2, false, false, {360, 240}, upright, true},
      {"a huge zoom is held to 1.5", small, 1e300, false, false, {360, 240}, upright, true},
      {"a zoom that is not a number counts as 1", small, std::nan(""), false, false, {540, 360}, upright, true},
      {"a zero zoom counts as 1", small, 0, false, false, {540, 360}, upright, true},
      {"an endless zoom counts as 1", small, HUGE_VAL, false, false, {540, 360}, upright, true},
      {"square source is bounded by its width", square, 1, false, false, {360, 240}, upright, true},
      {"zoom below 1 counts as 1", small, 0.5, false, false, {540, 360}, upright, true},
      {"zoom 1.3 is made even about the centre", small, 1.3, false, false, {416, 276}, upright, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString out = output(c.name);
    // The exporter passes the source's size to the callback, so the crop follows from the clip
    // itself and not from the table.
    const auto failure = ClipCropExporter::exportClip(
        source(c.source), [&](QSize size) { return videoMessageGeometry(size, c.zoom, c.portrait, c.inverted); }, out);
    ASSERT_FALSE(failure) << failure->detail.toStdString();

    const auto info = MediaProbe::probe(out);
    ASSERT_TRUE(info);
    const MediaStreamInfo* video = info->first(MediaStreamInfo::Kind::video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->size, c.expected);
    EXPECT_EQ(video->codec, QStringLiteral("h264"));
    // The sources are silent, and the export must not add an empty sound track.
    EXPECT_EQ(info->first(MediaStreamInfo::Kind::audio), nullptr);

    const QImage frame = MediaProbe::firstVideoFrame(out);
    // Fatal on purpose: the colour checks below compute their pixel positions from this size.
    ASSERT_EQ(frame.size(), c.expected);
    expectCorners(frame, c.corners);
    // At 1620 wide the line is expected at 810 + 100 = 910, just as far from the centre as in the
    // source. Turned cases skip this, since a quarter turn makes the line a row and a half turn
    // puts it left of the centre.
    if (c.unscaledMarker) {
      EXPECT_NEAR(brightestColumn(frame), c.expected.width() / 2 + markerOffset, 2);
    }
  }
}

TEST_F(VideoExportGeometryTest, WritesThirtyFramesPerSecondWhateverTheSourceRate) {
  const QString out = output("rate");
  ASSERT_FALSE(ClipCropExporter::exportClip(
      source(small), [](QSize size) { return videoMessageGeometry(size, 2, false, false); }, out));
  const auto info = MediaProbe::probe(out);
  ASSERT_TRUE(info);
  const MediaStreamInfo* video = info->first(MediaStreamInfo::Kind::video);
  ASSERT_NE(video, nullptr);
  // The source holds 12 frames at 24 per second; half a second at 30 makes 15, give or take one.
  // The lower bound also keeps the loop below from passing on an empty list.
  ASSERT_GE(video->pts.size(), 14);
  EXPECT_LE(video->pts.size(), 16);
  QList<qint64> times = video->pts;
  // H.264 may store frames in decoding order, which can differ from the order shown, so the times
  // are sorted before neighbours are compared.
  std::sort(times.begin(), times.end());
  for (qsizetype i = 1; i < times.size(); ++i)
    EXPECT_NEAR(double(times[i] - times[i - 1]) * video->timeBaseNum / video->timeBaseDen, 1.0 / 30, 1e-6);
  EXPECT_NEAR(video->durationSeconds, clipSeconds, 0.05);
}

TEST_F(VideoExportGeometryTest, SaysWhyNoClipWasMade) {
  // A WAV file under a clip's name: readable, with sound but no picture, which must be told apart
  // from an export that cannot start.
  const QString notAClip = output("not-a-clip");
  ASSERT_TRUE(writeToneWav(notAClip, 0.5));
  const QString out = output("nothing");
  const auto geometry = [](QSize size) { return videoMessageGeometry(size, 1, false, false); };
  const auto soundOnly = ClipCropExporter::exportClip(notAClip, geometry, out);
  ASSERT_TRUE(soundOnly);
  EXPECT_EQ(soundOnly->kind, ClipCropExporter::FailureKind::noVideoTrack);

  // The crop is 4000 wide in a 640 × 360 source, so it reaches outside the picture.
  const auto outside = ClipCropExporter::exportClip(
      source(small), [](QSize) { return media::ClipExportGeometry{QRect(0, 0, 4000, 100), 0, false, {}, {}}; }, out);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->kind, ClipCropExporter::FailureKind::cannotStart);

  const auto unwritable = ClipCropExporter::exportClip(source(small), geometry,
                                                       folder->filePath(QStringLiteral("missing/folder/out.mp4")));
  ASSERT_TRUE(unwritable);
  EXPECT_EQ(unwritable->kind, ClipCropExporter::FailureKind::cannotStart);
  // The first two exports were aimed at this path, and neither may leave a file behind.
  EXPECT_FALSE(QFile::exists(out));
}

}  // namespace
}  // namespace lumora::test
