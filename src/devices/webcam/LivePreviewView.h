#pragma once

#include "devices/display/LivePreviewItem.h"

namespace lumora {

class LiveViewManager;

// Shows the webcam controller's preview frames.
class LivePreviewView : public LivePreviewItem {
  Q_OBJECT

 public:
  // Frames come from the process's webcam controller.
  explicit LivePreviewView(QQuickItem* parent = nullptr);
  LivePreviewView(LiveViewManager& manager, QQuickItem* parent = nullptr);
};

}  // namespace lumora
