#include "devices/display/LivePreviewItem.h"

#include <QPainter>

namespace lumora {

LivePreviewItem::LivePreviewItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setFillColor(Qt::black);
  setAntialiasing(true);
}

template <typename T>
void LivePreviewItem::change(T& field, T value) {
  if (field == value) return;
  field = value;
  emit settingsChanged();
  update();
}

void LivePreviewItem::setZoom(double zoom) {
  change(settings_.zoom, zoom);
}
void LivePreviewItem::setIsPortrait(bool portrait) {
  change(settings_.isPortrait, portrait);
}
void LivePreviewItem::setIsCameraInverted(bool inverted) {
  change(settings_.isCameraInverted, inverted);
}
void LivePreviewItem::setIsMirrorEffectEnabled(bool mirrored) {
  change(settings_.isMirrorEffectEnabled, mirrored);
}
void LivePreviewItem::setFillScreen(bool fill) {
  change(settings_.fillScreen, fill);
}

void LivePreviewItem::showFrame(const QImage& frame) {
  if (frame.isNull()) return;
  frame_ = frame;
  emit frameChanged();
  update();
}

void LivePreviewItem::paint(QPainter* painter) {
  if (frame_.isNull()) return;
  const LivePreviewPlacement placement = placePreviewFrame(size(), frame_.size(), settings_);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setTransform(placement.transform, true);
  painter->drawImage(placement.frameRect, frame_);
}

}  // namespace lumora
