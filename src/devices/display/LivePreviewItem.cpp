#include "devices/display/LivePreviewItem.h"

#include "devices/display/DimmedFrameMaterial.h"
#include "devices/display/FrameTexture.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumora {

namespace {

// The nodes of a preview: the black ground where the frame does not cover the
// item, and the frame placed by its transform, darkened by the dimming as it
// is drawn. Each is made once and kept, whether or not it is drawn.
class PreviewNode : public QSGNode {
 public:
  explicit PreviewNode(QQuickWindow& window)
      : ground(window.createRectangleNode()), corners(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4) {
    ground->setColor(Qt::black);
    picture.setGeometry(&corners);
    picture.setMaterial(&material);
    placed.appendChildNode(&picture);
    for (QSGNode* node : std::initializer_list<QSGNode*>{ground.get(), &placed, &picture})
      node->setFlag(OwnedByParent, false);
  }
  ~PreviewNode() override {
    removeAllChildNodes();
    placed.removeAllChildNodes();
  }

  // Draws only the nodes asked for, in their order. The window rebuilds what
  // it draws from scratch after a node comes or goes, so the nodes change
  // only when what is drawn does.
  void show(bool showsGround, bool showsPicture) {
    if (showsGround == showsGround_ && showsPicture == showsPicture_) return;
    showsGround_ = showsGround;
    showsPicture_ = showsPicture;
    removeAllChildNodes();
    if (showsGround) appendChildNode(ground.get());
    if (showsPicture) appendChildNode(&placed);
  }

  // Puts the frame in the picture: written over the last one in place where
  // the window draws with OpenGL, in a texture of its own otherwise.
  void setFrame(QQuickWindow& window, const QImage& frame) {
    QSGTexture* shown = frames.show(window, frame);
    std::unique_ptr<QSGTexture> fresh(shown ? nullptr : window.createTextureFromImage(frame));
    if (fresh) shown = fresh.get();
    shown->setFiltering(QSGTexture::Linear);
    material.setTexture(shown);
    texture = std::move(fresh);
    picture.markDirty(QSGNode::DirtyMaterial);
  }

  void setDimming(float dimming) {
    if (dimming == material.dimming()) return;
    material.setDimming(dimming);
    picture.markDirty(QSGNode::DirtyMaterial);
  }

  // Draws the part `source` of the frame (in its pixels) over `rect`.
  void place(const QRectF& rect, const QRectF& source) {
    const QSGTexture* frame = material.texture();
    const QSizeF size = frame->textureSize();
    const QRectF within = frame->normalizedTextureSubRect();
    const QRectF normalized(within.x() + source.x() / size.width() * within.width(),
                            within.y() + source.y() / size.height() * within.height(),
                            source.width() / size.width() * within.width(),
                            source.height() / size.height() * within.height());
    QSGGeometry::updateTexturedRectGeometry(&corners, rect, normalized);
    picture.markDirty(QSGNode::DirtyGeometry);
  }

  std::unique_ptr<QSGRectangleNode> ground;
  QSGTransformNode placed;

 private:
  QSGGeometry corners;
  DimmedFrameMaterial material;
  QSGGeometryNode picture;
  FrameTexture frames;
  std::unique_ptr<QSGTexture> texture;
  bool showsGround_ = false;
  bool showsPicture_ = false;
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
  // Black laid over black leaves it black: only the frame is darkened.
  node->setDimming(float(dimming_));
  if (frame_.isNull()) {
    node->show(true, false);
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
  node->place(
      shown, QRectF((shown.topLeft() - placement.frameRect.topLeft()) * pixelsPerPoint, shown.size() * pixelsPerPoint));
  const QMatrix4x4 placing(placement.transform);
  if (node->placed.matrix() != placing) node->placed.setMatrix(placing);
  const bool covers = placement.transform.mapRect(shown).contains(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
  node->show(!covers, !shown.isEmpty());
  return node;
}

}  // namespace lumora

#include "moc_LivePreviewItem.cpp"
