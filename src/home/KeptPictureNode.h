#pragma once

#include "home/PlacedPicture.h"

#include <QSGNode>
#include <QSGTexture>

#include <array>
#include <memory>

class QQuickWindow;
class QSGImageNode;

namespace lumora {

// A scene graph node that shows one of a few pictures its item drew on the
// CPU. The pictures are kept with the node, so the item can switch between
// them without drawing again, and go with it on the render thread.
class KeptPictureNode : public QSGNode {
 public:
  static constexpr int kSlots = 3;

  explicit KeptPictureNode(QQuickWindow& window);

  // Keeps `picture` in `slot`, its pixels `scale` to a unit of the item; a
  // null picture keeps nothing there.
  void keep(int slot, const PlacedPicture& picture, qreal scale);
  // Shows the picture kept in `slot` (nothing when there is none).
  void show(int slot);

 private:
  struct Kept {
    std::unique_ptr<QSGTexture> texture;
    QRectF rect;
  };

  QQuickWindow& window_;
  QSGImageNode* image_;
  std::array<Kept, kSlots> kept_;
};

}  // namespace lumora
