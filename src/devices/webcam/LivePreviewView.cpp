#include "devices/webcam/LivePreviewView.h"

#include "devices/webcam/LiveViewManager.h"

namespace lumora {

LivePreviewView::LivePreviewView(QQuickItem* parent) : LivePreviewView(LiveViewManager::shared(), parent) {}

LivePreviewView::LivePreviewView(LiveViewManager& manager, QQuickItem* parent) : LivePreviewItem(parent) {
  connect(&manager, &LiveViewManager::frameReady, this, &LivePreviewView::showFrame);
}

}  // namespace lumora

#include "moc_LivePreviewView.cpp"
