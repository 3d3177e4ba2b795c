#pragma once

#include <QColor>
#include <QQuickItem>

namespace lumora {

// The built-in face of a dock button, drawn as plain geometry: the light
// rounded square with its vertical gradient and its thin rim, and the soft
// shadow it casts. The dock lies over the live camera picture, which changes at
// every frame, so every pixel the face blends is paid again at every frame:
// the square's inside is opaque (the window draws it without blending, and
// nothing under it at all), and only the outer half pixel of its edge and the
// shadow's falloff round it are blended.
class DockFaceShape : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(qreal cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
  Q_PROPERTY(QColor shadowColor READ shadowColor WRITE setShadowColor NOTIFY shadowColorChanged)
  Q_PROPERTY(qreal shadowRadius READ shadowRadius WRITE setShadowRadius NOTIFY shadowRadiusChanged)
  Q_PROPERTY(qreal shadowOffset READ shadowOffset WRITE setShadowOffset NOTIFY shadowOffsetChanged)

 public:
  explicit DockFaceShape(QQuickItem* parent = nullptr);

  qreal cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(qreal radius);
  QColor shadowColor() const { return shadowColor_; }
  void setShadowColor(const QColor& colour);
  // The shadow's blur radius, in points: how far its falloff reaches.
  qreal shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(qreal radius);
  // How far down the shadow lies.
  qreal shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(qreal offset);

 signals:
  void cornerRadiusChanged();
  void shadowColorChanged();
  void shadowRadiusChanged();
  void shadowOffsetChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  void reshape();

  qreal cornerRadius_ = 0;
  QColor shadowColor_ = QColor(0, 0, 0, 77);
  qreal shadowRadius_ = 15;
  qreal shadowOffset_ = 8;
  bool shapeChanged_ = true;
};

}  // namespace lumora
