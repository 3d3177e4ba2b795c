#include "platform/ffmpeg/MediaProbe.h"

#include "TestClips.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using media::MediaProbe;

// The booth's video messages: a portrait one, and crops of a 1920 × 1080
// camera at the zooms the admin slider offers. Their widths leave rows that
// libswscale's SIMD blocks do not divide, which is where a scaler writing into
// an image's own buffer ran past its end.
TEST(MediaProbeTest, ThumbnailsOfTheBoothsClipSizesShowTheWholeUprightPicture) {
  struct Case {
    const char* shows;
    QSize stored;
    QSize thumbnail;
  };
  const Case cases[] = {
      {"a portrait video message", {1080, 1620}, {200, 300}},
      {"a crop at zoom 2", {810, 540}, {300, 200}},
      {"a crop at zoom 1.3", {1246, 830}, {300, 199}},
  };
  QTemporaryDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const QString path = dir.filePath(QStringLiteral("%1x%2.mp4").arg(c.stored.width()).arg(c.stored.height()));
    ASSERT_TRUE(writeQuadrantClip(path, c.stored, 0.25, 12));

    const QImage full = MediaProbe::firstVideoFrame(path);
    ASSERT_EQ(full.size(), c.stored);
    expectCorners(full, upright);

    const QImage thumbnail = MediaProbe::uprightFirstVideoFrame(path, 300);
    EXPECT_EQ(thumbnail.size(), c.thumbnail);
    expectCorners(thumbnail, upright);
  }
}

TEST(MediaProbeTest, AFileThatIsNoVideoGivesNoPicture) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("tone.wav"));
  ASSERT_TRUE(writeToneWav(path, 0.2));
  EXPECT_TRUE(MediaProbe::firstVideoFrame(path).isNull());
  EXPECT_TRUE(MediaProbe::uprightFirstVideoFrame(dir.filePath(QStringLiteral("missing.mp4")), 300).isNull());
}

}  // namespace
}  // namespace lumora::test
