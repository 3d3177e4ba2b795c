/*
 * Renders a print design at a small scale with moving shots in its photo slots. composeAnimation()
 * takes the frame at the same position from each shot and has fastRenderMultiAnimationInRAM()
 * paint the design's elements over white, one picture per position. shotFrameSize() gives the
 * pixel size a shot takes up in those pictures, using the same scale and the same wrapping of shot
 * numbers.
 */
#include "modes/boomerang/BoomerangAnimationRenderer.h"

#include "photo/ShotOrientation.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <variant>

namespace lumora {

namespace {

// The platform's light grey: two thirds white.
const QColor emptySlotColour(170, 170, 170);

// The image scaled to cover `area`, centred on it.
QRectF coverRect(const QSizeF& image, const QRectF& area) {
  QSizeF drawn;
  // A relatively wider image is fitted by height, any other by width, and the excess hangs over
  // evenly. A 400 by 300 image on a 100 by 100 area becomes about 133 by 100, with some 17 cut
  // from each side.
  if (image.width() / image.height() > area.width() / area.height())
    drawn = QSizeF(area.height() * image.width() / image.height(), area.height());
  else
    drawn = QSizeF(area.width(), area.width() * image.height() / image.width());
  return QRectF(area.center().x() - drawn.width() / 2, area.center().y() - drawn.height() / 2, drawn.width(),
                drawn.height());
}

void drawPhoto(QPainter& painter, const QRectF& area, qint64 index, int slotTotal, const QList<QImage>& photos) {
  // Slot numbers start at 1 and wrap: with three shots, index 4 shows the first photo again, while
  // index 0 gives -1 and the grey fill.
  const qint64 k = (index - 1) % slotTotal;  // keeps the sign: an index of 0 or less is no shot
  if (k < 0 || k >= photos.size() || photos[k].isNull() || area.isEmpty()) {
    painter.fillRect(area, emptySlotColour);
    return;
  }
  const QImage& photo = photos[k];
  painter.save();
  // The cover rectangle may be larger than the slot, so the clip keeps the photo off its
  // neighbours.
  painter.setClipRect(area, Qt::IntersectClip);
  painter.drawImage(coverRect(photo.size(), area), photo);
  painter.restore();
}

void drawFile(QPainter& painter, const QRectF& area, const QString& path) {
  // An unreadable file leaves the area as it was. Unlike a photo, the image is stretched to the
  // area, whatever its proportions.
  const QImage image(path);
  if (!image.isNull()) painter.drawImage(area, image);
}

void drawElement(QPainter& painter, const CanvasElement& element, double scale, int slotTotal,
                 const QList<QImage>& photos) {
  const double w = element.width * scale;
  const double h = element.height * scale;
  painter.save();
  // The origin moves to the element's centre so that rotate() turns it in place; that is why the
  // local rectangle starts at minus half its size.
  painter.translate(element.x * scale + w / 2, element.y * scale + h / 2);
  painter.rotate(element.rotation);
  const QRectF local(-w / 2, -h / 2, w, h);
  std::visit(
      [&](const auto& kind) {
        using Kind = std::decay_t<decltype(kind)>;
        if constexpr (std::is_same_v<Kind, ElementType::Photo>) {
          drawPhoto(painter, local, kind.index, slotTotal, photos);
        } else if constexpr (std::is_same_v<Kind, ElementType::Image>) {
          drawFile(painter, local, kind.path);
        } else if constexpr (std::is_same_v<Kind, ElementType::Background>) {
          // A background whose picture is unset or cannot be loaded falls back to its colour.
          const QImage image = kind.imagePath ? QImage(*kind.imagePath) : QImage();
          if (!image.isNull())
            painter.drawImage(local, image);
          else
            painter.fillRect(local, BoomerangAnimationRenderer::colorFromHex(kind.colorHex));
        }
      },
      element.type.content);
  painter.restore();
}

}  // namespace

QImage BoomerangAnimationRenderer::fastRenderMultiAnimationInRAM(const PrintDesign& design,
                                                                 const QList<QImage>& photos, int width) {
  const QSizeF canvas = design.canvasSizeInPixels();
  if (canvas.width() <= 0 || canvas.height() <= 0 || width <= 0) return {};
  const double scale = width / canvas.width();
  // A canvas of 1200 by 1800 at width 600 has a scale of 0.5 and a height of 900.
  QImage frame(width, int(std::lround(canvas.height() * scale)), QImage::Format_RGB32);
  if (frame.isNull()) return {};
  // A new QImage holds undefined pixels, so parts no element covers need this fill.
  frame.fill(Qt::white);
  QPainter painter(&frame);
  painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
  const int slotTotal = std::max(1, design.numberOfShots());
  for (const CanvasElement& element : design.elementsInDrawingOrder()) drawElement(painter, element, scale, slotTotal, photos);
  painter.end();
  return frame;
}

QSize BoomerangAnimationRenderer::shotFrameSize(const PrintDesign& design, int shotIndex) {
  const QSizeF canvas = design.canvasSizeInPixels();
  const int slotTotal = std::max(1, design.numberOfShots());
  if (canvas.width() <= 0 || canvas.height() <= 0 || shotIndex < 1) return {};
  // Wraps as drawPhoto() does: with three shots, shot 5 is measured by slot 2.
  const std::optional<CanvasElement> slot = findPhotoSlot(design, (shotIndex - 1) % slotTotal + 1);
  if (!slot) return {};
  const double scale = targetWidth / canvas.width();
  return {int(std::lround(slot->width * scale)), int(std::lround(slot->height * scale))};
}

QList<QImage> BoomerangAnimationRenderer::composeAnimation(const PrintDesign& design,
                                                           const QList<QList<QImage>>& shots) {
  if (shots.isEmpty()) return {};
  qsizetype count = shots.first().size();
  // The shortest shot sets the length, so shot[j] stays in range: shots of 12, 10 and 12 frames
  // give 10 pictures, and one empty shot gives none.
  for (const QList<QImage>& shot : shots) count = std::min(count, shot.size());
  QList<QImage> frames;
  frames.reserve(count);
  for (qsizetype j = 0; j < count; ++j) {
    QList<QImage> photos;
    // The order matters: the first shot fills the slots with index 1, the second those with index
    // 2.
    for (const QList<QImage>& shot : shots) photos << shot[j];
    frames << fastRenderMultiAnimationInRAM(design, photos, targetWidth);
  }
  return frames;
}

QColor BoomerangAnimationRenderer::colorFromHex(const QString& text) {
  QString digits = text.trimmed();
  digits.remove(QLatin1Char('#'));
  bool ok = false;
  const quint64 value = digits.toULongLong(&ok, 16);
  const quint64 rgb = ok ? value : 0;
  // Only the low 24 bits count: "#FF8000" gives 255, 128, 0, and any digits before the last six
  // are ignored. Text that is not hexadecimal gives black.
  return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

}  // namespace lumora
