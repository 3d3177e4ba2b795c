/*
 * Uploads CPU-drawn pictures as textures into numbered slots and points one image node at the
 * chosen slot.
 */
#include "home/KeptPictureNode.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace lumora {

KeptPictureNode::KeptPictureNode(QQuickWindow& window) : window_(window), image_(window.createImageNode()) {
  image_->setFiltering(QSGTexture::Linear);
  appendChildNode(image_);
}

// Replacing a slot frees the texture `image_` may still point to, so `show` must follow before the
// next frame is drawn.
void KeptPictureNode::keep(int slot, const PlacedPicture& picture, qreal scale) {
  Kept& kept = kept_.at(size_t(slot));
  kept.texture.reset(picture.image.isNull() ? nullptr : window_.createTextureFromImage(picture.image));
  kept.rect = QRectF(QPointF(picture.at) / scale, QSizeF(picture.image.size()) / scale);
}

void KeptPictureNode::show(int slot) {
  const Kept& kept = kept_.at(size_t(slot));
  if (kept.texture == nullptr) {
    image_->setRect(QRectF());
    return;
  }
  image_->setTexture(kept.texture.get());
  image_->setRect(kept.rect);
}

}  // namespace lumora
