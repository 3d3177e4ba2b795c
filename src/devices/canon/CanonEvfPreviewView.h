#pragma once

#include "devices/canon/CanonEvfPlacement.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace lumora {

class NotificationCenter;

// Shows the Canon live view: the latest "canonEvfFrame" image, on black until
// the first one arrives, turned, mirrored, zoomed and filling or fitting the
// item. It holds no reference to the camera controller, so any number of views
// show the same stream. QML name: CanonEvfPreviewView in "Lumora.Devices".
class CanonEvfPreviewView : public QQuickPaintedItem {
  Q_OBJECT
  Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY settingsChanged)
  Q_PROPERTY(bool isPortrait READ isPortrait WRITE setIsPortrait NOTIFY settingsChanged)
  Q_PROPERTY(bool isCameraInverted READ isCameraInverted WRITE setIsCameraInverted NOTIFY settingsChanged)
  Q_PROPERTY(
      bool isMirrorEffectEnabled READ isMirrorEffectEnabled WRITE setIsMirrorEffectEnabled NOTIFY settingsChanged)
  Q_PROPERTY(bool fillScreen READ fillScreen WRITE setFillScreen NOTIFY settingsChanged)

 public:
  // Frames come from the process's notification centre.
  explicit CanonEvfPreviewView(QQuickItem* parent = nullptr);
  CanonEvfPreviewView(NotificationCenter& notifications, QQuickItem* parent = nullptr);

  double zoom() const { return settings_.zoom; }
  bool isPortrait() const { return settings_.isPortrait; }
  bool isCameraInverted() const { return settings_.isCameraInverted; }
  bool isMirrorEffectEnabled() const { return settings_.isMirrorEffectEnabled; }
  bool fillScreen() const { return settings_.fillScreen; }
  void setZoom(double zoom);
  void setIsPortrait(bool portrait);
  void setIsCameraInverted(bool inverted);
  void setIsMirrorEffectEnabled(bool mirrored);
  void setFillScreen(bool fill);

  QImage currentFrame() const { return frame_; }
  void paint(QPainter* painter) override;

 signals:
  void settingsChanged();
  void frameChanged();

 private:
  template <typename T>
  void change(T& field, T value);
  void handleFrame(const QVariantMap& payload);

  CanonEvfDisplaySettings settings_;
  QImage frame_;
};

}  // namespace lumora
