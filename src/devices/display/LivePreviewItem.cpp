#include "devices/display/LivePreviewItem.h"

#include <QPainter>

#include <algorithm>

namespace lumora {

LivePreviewItem::LivePreviewItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setFillColor(Qt::black);
  setOpaquePainting(true);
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

void LivePreviewItem::setDimming(double dimming) {
  change(dimming_, std::clamp(dimming, 0.0, 1.0));
}

void LivePreviewItem::showFrame(const QImage& frame) {
  if (frame.isNull()) return;
  frame_ = frame;
  emit frameChanged();
  // A hidden picture asks for no frame of the window: it is painted anew
  // when it shows again.
  if (isVisible()) update();
}

void LivePreviewItem::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemVisibleHasChanged && value.boolValue) update();
  QQuickPaintedItem::itemChange(change, value);
}

void LivePreviewItem::paint(QPainter* painter) {
  if (frame_.isNull()) return;
  const LivePreviewPlacement placement = placePreviewFrame(size(), frame_.size(), settings_);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  // Drawn at the remaining opacity over the black fill: the dimmed picture in
  // the one pass that draws it.
  painter->setOpacity(1 - dimming_);
  painter->setTransform(placement.transform, true);
  painter->drawImage(placement.frameRect, frame_);
}

}  // namespace lumora

#include "moc_LivePreviewItem.cpp"
