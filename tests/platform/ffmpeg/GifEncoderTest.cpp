#include "platform/ffmpeg/GifEncoder.h"

#include "platform/ffmpeg/MediaProbe.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace lumora::test {
namespace {

using media::GifEncoder;
using media::GifFrame;

QList<GifFrame> frames(const QList<double>& delays) {
  QList<GifFrame> result;
  for (qsizetype i = 0; i < delays.size(); ++i) {
    QImage image(24, 16, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(int(i * 37 % 360), 220, 220));
    result << GifFrame{image, delays[i]};
  }
  return result;
}

// How long each picture of a GIF stays up, in hundredths of a second, as a player reads them.
QList<int> centisecondDelays(const QByteArray& gif) {
  QBuffer buffer;
  buffer.setData(gif);
  QImageReader reader(&buffer, "gif");
  QList<int> delays;
  while (!reader.read().isNull()) delays << reader.nextImageDelay() / 10;
  return delays;
}

TEST(GifEncoderTest, EachFrameStartsAtItsExactTimeRoundedToTheHundredth) {
  struct Case {
    const char* shows;
    QList<double> delays;
    QList<int> expected;
  };
  const Case cases[] = {
      {"twelve frames a second", QList<double>(6, 1.0 / 12), {8, 9, 8, 8, 9, 8}},
      {"whole hundredths stay as they are", {0.1, 0.25, 0.5, 0.03}, {10, 25, 50, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    const std::optional<QByteArray> gif = GifEncoder::encode(frames(c.delays));
    ASSERT_TRUE(gif);
    EXPECT_EQ(centisecondDelays(*gif), c.expected);
  }
}

// A 70-frame boomerang at 12 frames a second lasts 70/12 s, not 70 × 8 cs.
TEST(GifEncoderTest, ABoomerangAtTwelveFramesASecondKeepsItsLength) {
  const std::optional<QByteArray> gif = GifEncoder::encode(frames(QList<double>(70, 1.0 / 12)));
  ASSERT_TRUE(gif);
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("boomerang.gif")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(*gif);
  file.close();
  const std::optional<media::MediaInfo> info = media::MediaProbe::probe(file.fileName());
  ASSERT_TRUE(info);
  const media::MediaStreamInfo* video = info->first(media::MediaStreamInfo::Kind::video);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->pts.size(), 70);
  EXPECT_NEAR(video->durationSeconds, 5.83, 0.01);
}

TEST(GifEncoderTest, NoPictureIsAnError) {
  QString error;
  EXPECT_FALSE(GifEncoder::encode({GifFrame{QImage(), 0.1}}, &error));
  EXPECT_EQ(error, QStringLiteral("aucune image"));
}

}  // namespace
}  // namespace lumora::test
