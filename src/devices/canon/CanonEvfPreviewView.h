#pragma once

#include "devices/display/LivePreviewItem.h"

namespace lumora {

class NotificationCenter;

// Shows the Canon live view from the "canonEvfFrame" notifications. It holds
// no reference to the camera controller, so any number of views show the same
// stream.
class CanonEvfPreviewView : public LivePreviewItem {
  Q_OBJECT

 public:
  // Frames come from the process's notification centre.
  explicit CanonEvfPreviewView(QQuickItem* parent = nullptr);
  CanonEvfPreviewView(NotificationCenter& notifications, QQuickItem* parent = nullptr);
};

}  // namespace lumora
