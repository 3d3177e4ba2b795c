/*
 * Feeds the live-view item from notifications: the constructor subscribes once, and each
 * "canonEvfFrame" payload has its image taken out and passed to showFrame. The one-argument
 * constructor delegates with the shared notification centre.
 */
#include "devices/canon/CanonEvfPreviewView.h"

#include "core/NotificationCenter.h"
#include "devices/canon/CameraNotifications.h"

namespace lumora {

CanonEvfPreviewView::CanonEvfPreviewView(QQuickItem* parent)
    : CanonEvfPreviewView(NotificationCenter::shared(), parent) {}

CanonEvfPreviewView::CanonEvfPreviewView(NotificationCenter& notifications, QQuickItem* parent)
    : LivePreviewItem(parent) {
  notifications.addObserver(CameraNotification::canonEvfFrame, this, [this](const QVariantMap& payload) {
    showFrame(payload.value(CameraNotification::imageKey).value<QImage>());
  });
}

}  // namespace lumora

#include "moc_CanonEvfPreviewView.cpp"
