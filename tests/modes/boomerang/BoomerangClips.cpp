/*
 * Draws, encodes and reads back the numbered test pictures. A number goes into the red and green
 * of a centre patch and the quarters take plain colours, and the two readers recover both with
 * enough margin for lossy encoding and scaling.
 */
#include "BoomerangClips.h"

#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QPainter>

#include <cmath>

namespace lumora::test {

namespace {

// Two channels of 16 steps each carry numbers 0 to 255.
constexpr int levels = 16;

// Number 37 is 2 × 16 + 5, so red is 5 × 16 + 8 = 88 and green 2 × 16 + 8 = 40. The fixed blue of
// 128 marks the patch.
QColor numberColour(int number) {
  return QColor((number % levels) * 16 + 8, (number / levels) * 16 + 8, 128);
}

QString colourName(QRgb pixel) {
  const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
  if (r > 180 && g > 180 && b < 90) return QStringLiteral("yellow");
  if (r > 180 && g < 90 && b < 90) return QStringLiteral("red");
  if (r < 90 && g > 180 && b < 90) return QStringLiteral("green");
  if (r < 90 && g < 90 && b > 180) return QStringLiteral("blue");
  return QStringLiteral("?");
}

}  // namespace

NumberedClip NumberedClip::steady(double seconds, int fps, QSize size) {
  NumberedClip clip;
  clip.size = size;
  // The small subtraction keeps a product a hair above a whole number from adding a picture. For
  // 0.25 s at 12 a second the count is 3, with ticks 0, 50, 100 and the end at 150.
  const int count = int(std::ceil(seconds * fps - 1e-9));
  for (int n = 0; n < count; ++n) clip.ticks << qint64(std::llround(n * 600.0 / fps));
  clip.endTick = qint64(std::llround(seconds * 600));
  return clip;
}

QImage numberedPicture(QSize size, int number) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  const int w = size.width(), h = size.height();
  painter.fillRect(0, 0, w / 2, h / 2, Qt::red);
  // The right and lower quarters take the remainder, so odd sizes leave no pixel unpainted.
  painter.fillRect(w / 2, 0, w - w / 2, h / 2, Qt::green);
  painter.fillRect(0, h / 2, w / 2, h - h / 2, Qt::blue);
  painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::yellow);
  const int side = std::min(w, h) / 4;
  painter.fillRect(QRect(w / 2 - side / 2, h / 2 - side / 2, side, side), numberColour(number));
  return image;
}

bool writeNumberedClip(const QString& path, const NumberedClip& clip) {
  QString error;
  auto writer = media::Mp4ClipWriter::create(path, {clip.size, clip.rotationDegrees}, &error);
  if (!writer) return false;
  for (int n = 0; n < clip.ticks.size(); ++n)
    if (!writer->append(numberedPicture(clip.size, n), clip.ticks[n])) return false;
  // Needs at least one picture, since last() does not accept an empty list.
  if (clip.endTick > clip.ticks.last() && !writer->repeatLast(clip.endTick)) return false;
  return !writer->finish().has_value();
}

int pictureNumber(const QImage& image) {
  const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
  // The quarters have a blue of 0 or 255, so they fail this test and read as no number.
  if (std::abs(qBlue(centre) - 128) > 40) return -1;
  const int low = int(std::lround((qRed(centre) - 8) / 16.0));
  const int high = int(std::lround((qGreen(centre) - 8) / 16.0));
  return high * levels + low;
}

QStringList quarterColours(const QImage& image) {
  // An eighth in from the edges stays clear of the centre patch and of the borders between
  // quarters.
  const int w = image.width(), h = image.height();
  return {colourName(image.pixel(w / 8, h / 8)), colourName(image.pixel(w * 7 / 8, h / 8)),
          colourName(image.pixel(w / 8, h * 7 / 8)), colourName(image.pixel(w * 7 / 8, h * 7 / 8))};
}

}  // namespace lumora::test
