/*
 * Makes the clips and tones the video tests feed in, and reads back the pictures that come out. A
 * clip repeats one still picture whose quarters differ in colour, so a turn or a mirroring shows
 * in the corners, while the white line reveals scaling and shifts. The checks allow for the colour
 * changes of lossy encoding.
 */
#include "TestClips.h"

#include "devices/audio/WavFileWriter.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace lumora::test {

bool writeQuadrantClip(const QString& path, QSize size, double seconds, int fps, int rotationDegrees) {
  QImage picture(size, QImage::Format_RGB32);
  QPainter painter(&picture);
  const int halfW = size.width() / 2;
  const int halfH = size.height() / 2;
  painter.fillRect(0, 0, halfW, halfH, topLeftColour);
  // The right and bottom quarters take what the halving leaves over, so an odd size is still
  // covered to its edge.
  painter.fillRect(halfW, 0, size.width() - halfW, halfH, topRightColour);
  painter.fillRect(0, halfH, halfW, size.height() - halfH, bottomLeftColour);
  painter.fillRect(halfW, halfH, size.width() - halfW, size.height() - halfH, bottomRightColour);
  // Four columns around the marker: in a 640-wide picture, 320 + 100 - 2 gives 418 to 421.
  painter.fillRect(halfW + markerOffset - 2, 0, 4, size.height(), Qt::white);
  painter.end();

  QString error;
  auto writer = media::Mp4ClipWriter::create(path, {size, rotationDegrees, QStringLiteral("ultrafast")}, &error);
  if (!writer) return false;
  const int frames = int(std::lround(seconds * fps));
  // Multiplying before dividing rounds each timestamp by itself, so no error builds up along the
  // clip.
  for (int i = 0; i < frames; ++i)
    if (!writer->append(picture, qint64(i) * media::Mp4ClipWriter::timescale / fps)) break;
  return !writer->finish();
}

bool writeToneWav(const QString& path, double seconds) {
  constexpr int rate = 48000;
  WavFileWriter writer(path, rate, 1);
  if (!writer.isOpen()) return false;
  // Half a second makes 24000 samples.
  std::vector<qint16> samples(std::size_t(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = qint16(12000 * std::sin(2 * std::numbers::pi * 440 * double(i) / rate));
  writer.write(samples.data(), qint64(samples.size()));
  return !writer.finish();
}

void expectCorners(const QImage& frame, const Corners& expected, double inset) {
  // The far side mirrors the near one: at 640 wide and an inset of 0.1, the columns are 64 and
  // 575.
  const int left = int(frame.width() * inset), right = frame.width() - 1 - left;
  const int top = int(frame.height() * inset), bottom = frame.height() - 1 - top;
  const auto expectAt = [&](int x, int y, QColor colour) {
    EXPECT_TRUE(closeColours(frame.pixelColor(x, y), colour))
        << x << "," << y << " is " << frame.pixelColor(x, y).name().toStdString();
  };
  expectAt(left, top, expected.topLeft);
  expectAt(right, top, expected.topRight);
  expectAt(left, bottom, expected.bottomLeft);
  expectAt(right, bottom, expected.bottomRight);
}

bool closeColours(QColor a, QColor b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

int brightestColumn(const QImage& frame) {
  const int y = frame.height() / 2;
  int best = 0;
  int bestLevel = -1;
  for (int x = 0; x < frame.width(); ++x) {
    const QColor pixel = frame.pixelColor(x, y);
    // The weakest channel tells white from the strong colours: each quarter has a channel at 30,
    // while white has none that low. On a tie the leftmost column wins.
    const int level = std::min({pixel.red(), pixel.green(), pixel.blue()});
    if (level > bestLevel) {
      bestLevel = level;
      best = x;
    }
  }
  return best;
}

}  // namespace lumora::test
