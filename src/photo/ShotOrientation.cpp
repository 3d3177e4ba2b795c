#include "photo/ShotOrientation.h"

#include <QPainter>

namespace lumora {

std::optional<CanvasElement> findPhotoSlot(const PrintDesign& design, qint64 index) {
  for (const CanvasElement& slot : design.elementsInDrawingOrder())
    if (slot.type.isPhoto() && std::get<ElementType::Photo>(slot.type.content).index == index) return slot;
  return std::nullopt;
}

ShotOrientation slotOrientation(const CanvasElement& slot, bool eventCameraInverted) {
  const QString expected = slot.expectedOrientation.value_or(QStringLiteral("auto"));
  if (expected == QLatin1String("portrait")) return {true, false};
  if (expected == QLatin1String("portrait_inverted")) return {true, true};
  if (expected == QLatin1String("landscape")) return {false, false};
  return {slot.height > slot.width, eventCameraInverted};
}

namespace {

QImage redrawn(const QImage& image, QSize size, const QTransform& transform) {
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  if (canvas.isNull()) return image;
  canvas.fill(Qt::transparent);
  canvas.setDotsPerMeterX(image.dotsPerMeterX());
  canvas.setDotsPerMeterY(image.dotsPerMeterY());
  QPainter painter(&canvas);
  painter.setTransform(transform);
  painter.drawImage(QPointF(0, 0), image);
  return canvas;
}

}  // namespace

QImage rotateImageToMatchOrientation(const QImage& image, ShotOrientation wanted, const QString& photoSource,
                                     bool mirror) {
  if (image.isNull()) return image;
  const qreal w = image.width();
  const qreal h = image.height();
  const bool fromCamera = photoSource == QLatin1String("canon") || photoSource == QLatin1String("sony");

  // The screen's y axis points down, so an anticlockwise quarter turn is -90°.
  if ((h > w) != wanted.isPortrait) {
    QTransform t;
    t.translate(h / 2, w / 2);
    t.rotate(wanted.isCameraInverted ? -90 : 90);
    if (mirror) t.scale(1, -1);
    t.translate(-w / 2, -h / 2);
    return redrawn(image, QSize(image.height(), image.width()), t);
  }
  const bool halfTurn = wanted.isCameraInverted && !fromCamera;
  if (halfTurn || mirror) {
    QTransform t;
    t.translate(w / 2, h / 2);
    if (halfTurn) t.rotate(180);
    if (mirror) t.scale(-1, 1);
    t.translate(-w / 2, -h / 2);
    return redrawn(image, image.size(), t);
  }
  return image;
}

}  // namespace lumora
