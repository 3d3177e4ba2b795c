#pragma once

#include "devices/display/LivePreviewPlacement.h"

#include <QImage>
#include <QQuickItem>

namespace lumora {

// A live camera picture on screen: the latest frame, on black until the first
// one arrives, turned to the booth's orientation, mirrored, zoomed and filling
// or fitting the item, and darkened by `dimming` (black laid over it at that
// opacity). The item is opaque: whatever lies beneath it is never drawn.
// Each frame goes to the screen as it came, as one texture that the window
// places, scales and turns as it draws it: no picture of the item's size is
// painted, copied and uploaded at every frame. Subclasses say where the
// frames come from.
class LivePreviewItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY settingsChanged)
  Q_PROPERTY(bool isPortrait READ isPortrait WRITE setIsPortrait NOTIFY settingsChanged)
  Q_PROPERTY(bool isCameraInverted READ isCameraInverted WRITE setIsCameraInverted NOTIFY settingsChanged)
  Q_PROPERTY(
      bool isMirrorEffectEnabled READ isMirrorEffectEnabled WRITE setIsMirrorEffectEnabled NOTIFY settingsChanged)
  Q_PROPERTY(bool fillScreen READ fillScreen WRITE setFillScreen NOTIFY settingsChanged)
  Q_PROPERTY(bool isUprightSource READ isUprightSource WRITE setIsUprightSource NOTIFY settingsChanged)
  Q_PROPERTY(double dimming READ dimming WRITE setDimming NOTIFY settingsChanged)

 public:
  explicit LivePreviewItem(QQuickItem* parent = nullptr);

  double zoom() const { return settings_.zoom; }
  bool isPortrait() const { return settings_.isPortrait; }
  bool isCameraInverted() const { return settings_.isCameraInverted; }
  bool isMirrorEffectEnabled() const { return settings_.isMirrorEffectEnabled; }
  bool fillScreen() const { return settings_.fillScreen; }
  bool isUprightSource() const { return settings_.isUprightSource; }
  double dimming() const { return dimming_; }
  void setZoom(double zoom);
  void setIsPortrait(bool portrait);
  void setIsCameraInverted(bool inverted);
  void setIsMirrorEffectEnabled(bool mirrored);
  void setFillScreen(bool fill);
  void setIsUprightSource(bool upright);
  void setDimming(double dimming);

  QImage currentFrame() const { return frame_; }

 signals:
  void settingsChanged();
  void frameChanged();

 protected:
  void showFrame(const QImage& frame);
  void itemChange(ItemChange change, const ItemChangeData& value) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

 private:
  template <typename T>
  void change(T& field, T value);

  LivePreviewSettings settings_;
  double dimming_ = 0;
  QImage frame_;
  // The frame has not gone to a texture yet.
  bool frameIsNew_ = false;
};

}  // namespace lumora
