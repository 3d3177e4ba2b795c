/*
 * Shows each frame the webcam controller emits and, on the same signal, compares its test-pattern
 * state with the last one known, so simulatedChanged is emitted only when that state really flips.
 */
#include "devices/webcam/LivePreviewView.h"

#include "devices/webcam/LiveViewManager.h"

namespace lumora {

LivePreviewView::LivePreviewView(QQuickItem* parent) : LivePreviewView(LiveViewManager::shared(), parent) {}

LivePreviewView::LivePreviewView(LiveViewManager& manager, QQuickItem* parent) : LivePreviewItem(parent) {
  connect(&manager, &LiveViewManager::frameReady, this, &LivePreviewView::showFrame);
  connect(&manager, &LiveViewManager::frameReady, this, [this, &manager] {
    if (manager.showsTestPattern() == simulated_) return;
    simulated_ = !simulated_;
    emit simulatedChanged();
  });
}

}  // namespace lumora

#include "moc_LivePreviewView.cpp"
