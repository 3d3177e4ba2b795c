#pragma once

#include <QImage>
#include <QPoint>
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

  // Keeps `image` in `slot`, its top-left `at` in the item, both in pixels
  // `scale` to a unit; a null image keeps nothing there.
  void keep(int slot, const QImage& image, QPoint at, qreal scale);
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
