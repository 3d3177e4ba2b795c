#include "devices/display/LivePreviewItem.h"

#include "devices/display/DimmedFrameMaterial.h"
#include "devices/display/FrameTexture.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>
#include <QSGTransformNode>

#include <algorithm>
#include <cmath>
#include <memory>

namespace lumora {

namespace {

// The frame in a scene-graph node of its own, darkened by the dimming.
// Windows drawn with a graphics API draw it in one pass with
// DimmedFrameMaterial. Qt Quick's software renderer draws only its own kinds
// of nodes: there it is an image node under a black rectangle.
class FramePicture {
 public:
  explicit FramePicture(QQuickWindow& window)
      : corners_(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4),
        isShaded_(QSGRendererInterface::isApiRhiBased(window.rendererInterface()->graphicsApi())) {
    if (isShaded_) {
      shaded_.setGeometry(&corners_);
      shaded_.setMaterial(&material_);
      shaded_.setFlag(QSGNode::OwnedByParent, false);
      return;
    }
    plain_.reset(window.createImageNode());
    plain_->setFiltering(QSGTexture::Linear);
    plain_->setFlag(QSGNode::OwnedByParent, false);
    dimming_.reset(window.createRectangleNode());
    dimming_->setFlag(QSGNode::OwnedByParent, false);
  }

  QSGNode* node() { return isShaded_ ? static_cast<QSGNode*>(&shaded_) : plain_.get(); }
  // Black laid over the item, where the frame cannot darken itself.
  QSGNode* dimmingNode() { return dimming_.get(); }

  void setTexture(QSGTexture* texture) {
    texture->setFiltering(QSGTexture::Linear);
    if (!isShaded_) return plain_->setTexture(texture);
    material_.setTexture(texture);
    shaded_.markDirty(QSGNode::DirtyMaterial);
  }

  void setDimming(float dimming, const QRectF& bounds) {
    if (!isShaded_) {
      dimming_->setRect(bounds);
      dimming_->setColor(QColor::fromRgbF(0, 0, 0, dimming));
      return;
    }
    if (dimming == material_.dimming()) return;
    material_.setDimming(dimming);
    shaded_.markDirty(QSGNode::DirtyMaterial);
  }

  // Draws the part `source` of the frame (in its pixels) over `rect`.
  void place(const QRectF& rect, const QRectF& source) {
    if (!isShaded_) {
      plain_->setRect(rect);
      plain_->setSourceRect(source);
      return;
    }
    const QSGTexture* frame = material_.texture();
    const QSizeF size = frame->textureSize();
    const QRectF within = frame->normalizedTextureSubRect();
    const QRectF normalized(within.x() + source.x() / size.width() * within.width(),
                            within.y() + source.y() / size.height() * within.height(),
                            source.width() / size.width() * within.width(),
                            source.height() / size.height() * within.height());
    QSGGeometry::updateTexturedRectGeometry(&corners_, rect, normalized);
    shaded_.markDirty(QSGNode::DirtyGeometry);
  }

 private:
  QSGGeometry corners_;
  DimmedFrameMaterial material_;
  QSGGeometryNode shaded_;
  std::unique_ptr<QSGImageNode> plain_;
  std::unique_ptr<QSGRectangleNode> dimming_;
  bool isShaded_;
};

// The nodes of a preview: the black ground where the frame does not cover the
// item, and the frame placed by its transform, darkened by the dimming. Each
// is made once and kept, whether or not it is drawn.
class PreviewNode : public QSGNode {
 public:
  explicit PreviewNode(QQuickWindow& window) : ground(window.createRectangleNode()), picture(window) {
    ground->setColor(Qt::black);
    placed.appendChildNode(picture.node());
    for (QSGNode* node : std::initializer_list<QSGNode*>{ground.get(), &placed}) node->setFlag(OwnedByParent, false);
  }
  ~PreviewNode() override {
    removeAllChildNodes();
    placed.removeAllChildNodes();
  }

  // Draws only the nodes asked for, in their order. The window rebuilds what
  // it draws from scratch after a node comes or goes, so the nodes change
  // only when what is drawn does.
  void show(bool showsGround, bool showsPicture, bool dims) {
    QSGNode* dimming = dims ? picture.dimmingNode() : nullptr;
    if (showsGround == showsGround_ && showsPicture == showsPicture_ && dimming == dimming_) return;
    showsGround_ = showsGround;
    showsPicture_ = showsPicture;
    dimming_ = dimming;
    removeAllChildNodes();
    if (showsGround) appendChildNode(ground.get());
    if (showsPicture) appendChildNode(&placed);
    if (dimming) appendChildNode(dimming);
  }

  // Puts the frame in the picture: written over the last one in place where
  // the window draws with OpenGL, in a texture of its own otherwise.
  void setFrame(QQuickWindow& window, const QImage& frame) {
    QSGTexture* shown = frames.show(window, frame);
    std::unique_ptr<QSGTexture> fresh(shown ? nullptr : window.createTextureFromImage(frame));
    picture.setTexture(fresh ? fresh.get() : shown);
    texture = std::move(fresh);
  }

  std::unique_ptr<QSGRectangleNode> ground;
  QSGTransformNode placed;
  FramePicture picture;

 private:
  FrameTexture frames;
  std::unique_ptr<QSGTexture> texture;
  bool showsGround_ = false;
  bool showsPicture_ = false;
  QSGNode* dimming_ = nullptr;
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
  node->picture.setDimming(float(dimming_), bounds);
  if (frame_.isNull()) {
    node->show(true, false, dimming_ > 0);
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
  node->picture.place(
      shown, QRectF((shown.topLeft() - placement.frameRect.topLeft()) * pixelsPerPoint, shown.size() * pixelsPerPoint));
  const QMatrix4x4 placing(placement.transform);
  if (node->placed.matrix() != placing) node->placed.setMatrix(placing);
  const bool covers = placement.transform.mapRect(shown).contains(bounds.adjusted(0.5, 0.5, -0.5, -0.5));
  node->show(!covers, !shown.isEmpty(), dimming_ > 0);
  return node;
}

}  // namespace lumora

#include "moc_LivePreviewItem.cpp"
