#include "devices/canon/CanonEvfPreviewView.h"

#include "core/NotificationCenter.h"
#include "devices/canon/CameraNotifications.h"

#include <QPainter>

namespace lumora {

CanonEvfPreviewView::CanonEvfPreviewView(QQuickItem* parent)
    : CanonEvfPreviewView(NotificationCenter::shared(), parent) {}

CanonEvfPreviewView::CanonEvfPreviewView(NotificationCenter& notifications, QQuickItem* parent)
    : QQuickPaintedItem(parent) {
  setFillColor(Qt::black);
  setAntialiasing(true);
  notifications.addObserver(CameraNotification::canonEvfFrame, this,
                            [this](const QVariantMap& payload) { handleFrame(payload); });
}

template <typename T>
void CanonEvfPreviewView::change(T& field, T value) {
  if (field == value) return;
  field = value;
  emit settingsChanged();
  update();
}

void CanonEvfPreviewView::setZoom(double zoom) {
  change(settings_.zoom, zoom);
}
void CanonEvfPreviewView::setIsPortrait(bool portrait) {
  change(settings_.isPortrait, portrait);
}
void CanonEvfPreviewView::setIsCameraInverted(bool inverted) {
  change(settings_.isCameraInverted, inverted);
}
void CanonEvfPreviewView::setIsMirrorEffectEnabled(bool mirrored) {
  change(settings_.isMirrorEffectEnabled, mirrored);
}
void CanonEvfPreviewView::setFillScreen(bool fill) {
  change(settings_.fillScreen, fill);
}

void CanonEvfPreviewView::handleFrame(const QVariantMap& payload) {
  const QImage image = payload.value(CameraNotification::imageKey).value<QImage>();
  if (image.isNull()) return;
  frame_ = image;
  emit frameChanged();
  update();
}

void CanonEvfPreviewView::paint(QPainter* painter) {
  if (frame_.isNull()) return;
  const CanonEvfPlacement placement = placeEvfFrame(size(), frame_.size(), settings_);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setTransform(placement.transform, true);
  painter->drawImage(placement.frameRect, frame_);
}

}  // namespace lumora
