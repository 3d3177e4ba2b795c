/*
 * Picks the slot a shot fills, works out how the shot must stand there, and redraws its pixels to
 * match. The turn itself comes from captureTurn(); the code here only applies it.
 */
#include "photo/ShotOrientation.h"

#include "settings/CaptureTurn.h"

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
  // Only a slot strictly taller than wide is portrait, so a square one counts as landscape.
  return {slot.height > slot.width, eventCameraInverted};
}

namespace {

QImage redrawn(const QImage& image, QSize size, const QTransform& transform) {
  QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
  // QImage is null when its memory cannot be allocated or the size is empty; the shot then goes on
  // unturned.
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
  const CaptureTurn turn =
      captureTurn(image.size(), wanted.isPortrait, wanted.isCameraInverted, isUprightSource(photoSource), mirror);
  // A default turn changes nothing, so the shot is returned as it is, without a repaint or a
  // change of pixel format.
  if (turn == CaptureTurn{}) return image;
  return redrawn(image, turn.turnedSize(image.size()).toSize(), turn.transform(image.size()));
}

}  // namespace lumora
