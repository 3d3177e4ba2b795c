#include "devices/display/LivePreviewItem.h"

#include "devices/display/FrameTexture.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumora {

namespace {

// The nodes of a preview: the black ground where the frame does not cover the
// item, the frame placed by its transform, and the dimming over both. Each is
// made once and kept, whether or not it is drawn.
class PreviewNode : public QSGNode {
 public:
  explicit PreviewNode(QQuickWindow& window)
      : ground(window.createRectangleNode()), picture(window.createImageNode()), dimming(window.createRectangleNode()) {
    ground->setColor(Qt::black);
    placed.appendChildNode(picture.get());
    picture->setFlag(OwnedByParent, false);
    picture->setFiltering(QSGTexture::Linear);
    for (QSGNode* node : std::initializer_list<QSGNode*>{ground.get(), &placed, dimming.get()})
      node->setFlag(OwnedByParent, false);
  }
  ~PreviewNode() override {
    removeAllChildNodes();
    placed.removeAllChildNodes();
  }

  // Draws only the nodes asked for, in their order.
  void show(bool showsGround, bool showsPicture, bool showsDimming) {
    removeAllChildNodes();
    if (showsGround) appendChildNode(ground.get());
    if (showsPicture) appendChildNode(&placed);
    if (showsDimming) appendChildNode(dimming.get());
  }

  // Puts the frame in the picture: written over the last one in place where
  // the window draws with OpenGL, in a texture of its own otherwise.
  void setFrame(QQuickWindow& window, const QImage& frame) {
    if (QSGTexture* reused = frames.show(window, frame)) {
      picture->setTexture(reused);
      texture.reset();
      return;
    }
    std::unique_ptr<QSGTexture> fresh(window.createTextureFromImage(frame));
    picture->setTexture(fresh.get());
    texture = std::move(fresh);
  }

  std::unique_ptr<QSGRectangleNode> ground;
  QSGTransformNode placed;
  std::unique_ptr<QSGImageNode> picture;
  std::unique_ptr<QSGRectangleNode> dimming;

 private:
  FrameTexture frames;
  std::unique_ptr<QSGTexture> texture;
};

// A transform that keeps rectangles upright: a quarter turn, a mirror, a scale.
bool keepsRectanglesUpright(const QTransform& transform) {
  const auto zero = [](double value) { return std::abs(value) < 1e-9; };
  return (zero(transform.m12()) && zero(transform.m21())) || (zero(transform.m11()) && zero(transform.m22()));
}

}  // namespace

LivePreviewItem::LivePreviewItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

template <typename T>
void LivePreviewItem::change(T& field, T value) {
  if (field == value) return;
  field = value;
  emit settingsChanged();
  update();
}

void LivePreviewItem::setZoom(double zoom) {
  change(settings_.zoom, zoom);
}
void LivePreviewItem::setIsPortrait(bool portrait) {
  change(settings_.isPortrait, portrait);
}
void LivePreviewItem::setIsCameraInverted(bool inverted) {
  change(settings_.isCameraInverted, inverted);
}
void LivePreviewItem::setIsMirrorEffectEnabled(bool mirrored) {
  change(settings_.isMirrorEffectEnabled, mirrored);
}
void LivePreviewItem::setFillScreen(bool fill) {
  change(settings_.fillScreen, fill);
}
void LivePreviewItem::setIsUprightSource(bool upright) {
  change(settings_.isUprightSource, upright);
}

void LivePreviewItem::setDimming(double dimming) {
  change(dimming_, std::clamp(dimming, 0.0, 1.0));
}

void LivePreviewItem::showFrame(const QImage& frame) {
  if (frame.isNull()) return;
  frame_ = frame;
  frameIsNew_ = true;
  emit frameChanged();
  // A hidden picture asks for no frame of the window: it is drawn anew
  // when it shows again.
  if (isVisible()) update();
}

void LivePreviewItem::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemVisibleHasChanged && value.boolValue) update();
  QQuickItem::itemChange(change, value);
}

void LivePreviewItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) update();
}

QSGNode* LivePreviewItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<PreviewNode*>(old);
  if (!node) {
    node = new PreviewNode(*window());
    frameIsNew_ = true;
  }
  const QRectF bounds = boundingRect();
  node->ground->setRect(bounds);
  node->dimming->setRect(bounds);
  node->dimming->setColor(QColor::fromRgbF(0, 0, 0, float(dimming_)));
  if (frame_.isNull()) {
    node->show(true, false, false);
    return node;
  }
  if (std::exchange(frameIsNew_, false)) node->setFrame(*window(), frame_);
  const LivePreviewPlacement placement = placePreviewFrame(size(), frame_.size(), settings_);
  // Only the part of the frame that shows in the item is drawn.
  QRectF shown = placement.frameRect;
  bool invertible = false;
  const QTransform toFrame = placement.transform.inverted(&invertible);
  if (invertible && keepsRectanglesUpright(placement.transform)) shown &= toFrame.mapRect(bounds);
  const double pixelsPerPoint = frame_.width() / placement.frameRect.width();
  node->picture->setRect(shown);
  node->picture->setSourceRect(
      QRectF((shown.topLeft() - placement.frameRect.topLeft()) * pixelsPerPoint, shown.size() * pixelsPerPoint));
  node->placed.setMatrix(QMatrix4x4(placement.transform));
  const bool covers = placement.transform.mapRect(shown).contains(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
  node->show(!covers, !shown.isEmpty(), dimming_ > 0);
  return node;
}

}  // namespace lumora

#include "moc_LivePreviewItem.cpp"
