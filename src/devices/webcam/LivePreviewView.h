#pragma once

#include "devices/display/LivePreviewItem.h"

namespace lumora {

class LiveViewManager;

// Shows the webcam controller's preview frames.
class LivePreviewView : public LivePreviewItem {
  Q_OBJECT
  // The frames are the drawn test pattern of a machine without cameras,
  // known once the first of them arrives.
  Q_PROPERTY(bool simulated READ simulated NOTIFY simulatedChanged)

 public:
  // Frames come from the process's webcam controller.
  explicit LivePreviewView(QQuickItem* parent = nullptr);
  LivePreviewView(LiveViewManager& manager, QQuickItem* parent = nullptr);

  bool simulated() const { return simulated_; }

 signals:
  void simulatedChanged();

 private:
  bool simulated_ = false;
};

}  // namespace lumora
