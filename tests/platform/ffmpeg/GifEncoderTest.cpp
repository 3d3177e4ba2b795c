/*
 * Encodes pictures made in memory and checks the GIF by other means than the encoder: Qt's reader
 * for the single delays, MediaProbe for the frame count and whole length, and the ffmpeg command
 * for the exact bytes. The pictures are drawn here, so the tests need no sample files, but the
 * byte comparison needs ffmpeg on the machine.
 */
#include "platform/ffmpeg/GifEncoder.h"

#include "platform/ffmpeg/MediaProbe.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace lumora::test {
namespace {

using media::GifEncoder;
using media::GifFrame;

// Makes one picture for each delay. The hue moves 37 degrees a step and wraps, 333 for picture 9
// and 10 for picture 10, so no hue comes back within 360 pictures.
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
  // nextImageDelay counts in milliseconds and a GIF in hundredths, hence the division by 10. A
  // null picture marks the end.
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
  // At 1/12 s the frames end at 8.33, 16.67, 25, 33.33, 41.67 and 50 hundredths, rounded to 8, 17,
  // 25, 33, 42 and 50; the gaps are 8, 9, 8, 8, 9, 8. Rounding each delay alone would give six
  // times 8 and lose 2 hundredths.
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
  // Closed first, so that the probe, which opens the file by name, finds all its bytes.
  file.close();
  const std::optional<media::MediaInfo> info = media::MediaProbe::probe(file.fileName());
  ASSERT_TRUE(info);
  const media::MediaStreamInfo* video = info->first(media::MediaStreamInfo::Kind::video);
  ASSERT_TRUE(video);
  EXPECT_EQ(video->pts.size(), 70);
  // 70/12 is 5.833 s; delays of 8 hundredths would add up to 5.6 s, well outside the tolerance.
  EXPECT_NEAR(video->durationSeconds, 5.83, 0.01);
}

// The ffmpeg command over the same pixels (raw BGRA, two frames a second) and
// the same graph writes the same file, byte for byte, whatever format the
// booth's images come in.
TEST(GifEncoderTest, TheSameBytesAsTheFfmpegCommand) {
  QTemporaryDir dir;
  QList<GifFrame> rgb32;
  QList<GifFrame> rgb888;
  QFile raw(dir.filePath(QStringLiteral("frames.raw")));
  ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
  for (int i = 0; i < 3; ++i) {
    QImage image(64, 48, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 64, 48);
    gradient.setColorAt(0, QColor::fromHsv(i * 100, 230, 240));
    gradient.setColorAt(1, QColor::fromHsv(i * 100 + 60, 120, 60));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QRect(8 + 10 * i, 8, 24, 24));
    painter.end();
    // Half a second each, to match the command's two frames a second.
    rgb32 << GifFrame{image, 0.5};
    rgb888 << GifFrame{image.convertToFormat(QImage::Format_RGB888), 0.5};
    // On a little-endian machine RGB32 lies in memory as blue, green, red and a filler byte, the
    // bgra the command is told to read. A row is 64 × 4 = 256 bytes.
    for (int y = 0; y < image.height(); ++y)
      raw.write(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
  }
  raw.close();

  const QString command = dir.filePath(QStringLiteral("command.gif"));
  QProcess ffmpeg;
  ffmpeg.start(QStringLiteral("ffmpeg"),
               {"-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", "64x48", "-framerate", "2", "-i",
                raw.fileName(), "-filter_complex", "split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse",
                "-loop", "0", command});
  // Also false when ffmpeg cannot be started, or still runs after a minute.
  ASSERT_TRUE(ffmpeg.waitForFinished(60000));
  ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
  QFile expected(command);
  ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
  const QByteArray bytes = expected.readAll();

  const auto ours = GifEncoder::encode(rgb32);
  ASSERT_TRUE(ours);
  // Compared as a plain condition, so a failure prints two sizes and not two whole files.
  EXPECT_TRUE(*ours == bytes) << ours->size() << " bytes against " << bytes.size();
  EXPECT_EQ(GifEncoder::encode(rgb888), ours);
}

TEST(GifEncoderTest, NoPictureIsAnError) {
  QString error;
  // A null picture gives no GIF at all, and the reason comes back through the second argument.
  EXPECT_FALSE(GifEncoder::encode({GifFrame{QImage(), 0.1}}, &error));
  EXPECT_EQ(error, QStringLiteral("aucune image"));
}

}  // namespace
}  // namespace lumora::test
