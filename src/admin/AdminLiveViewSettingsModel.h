#pragma once

#include "devices/canon/CanonCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "settings/AppSettings.h"
#include "settings/CaptureTurn.h"

#include <QObject>
#include <QVariantList>

namespace lumora {

// The live view section: the Canon camera's own stream or a capture device,
// the device and its preview, and how every live view is displayed.
class AdminLiveViewSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool showsEvfCard READ showsEvfCard NOTIFY changed)
  Q_PROPERTY(bool canonEvfEnabled READ canonEvfEnabled NOTIFY changed)
  Q_PROPERTY(bool isEvfRunning READ isEvfRunning NOTIFY changed)
  Q_PROPERTY(QVariantList deviceOptions READ deviceOptions NOTIFY changed)
  Q_PROPERTY(QString selectedCameraID READ selectedCameraID NOTIFY changed)
  // "canon", "device", or "none" for the no-signal placeholder.
  Q_PROPERTY(QString preview READ preview NOTIFY changed)
  Q_PROPERTY(double liveViewZoom READ liveViewZoom NOTIFY changed)
  Q_PROPERTY(QString zoomText READ zoomText NOTIFY changed)
  Q_PROPERTY(bool isPortrait READ isPortrait NOTIFY changed)
  Q_PROPERTY(bool isCameraInverted READ isCameraInverted NOTIFY changed)
  Q_PROPERTY(bool isUprightSource READ isUprightSource NOTIFY changed)
  Q_PROPERTY(bool isMirrorEffectEnabled READ isMirrorEffectEnabled NOTIFY changed)
  Q_PROPERTY(bool liveViewFillScreen READ liveViewFillScreen NOTIFY changed)

 public:
  static constexpr double minimumZoom = 1.0;
  static constexpr double maximumZoom = 1.5;

  struct Collaborators {
    AppSettings& settings;
    CanonCameraManager& canon;
    LiveViewManager& webcam;
  };

  explicit AdminLiveViewSettingsModel(Collaborators collaborators, QObject* parent = nullptr);

  bool showsEvfCard() const { return config().photoSource == QLatin1String("canon"); }
  bool canonEvfEnabled() const { return config().canonEvfEnabled; }
  bool isEvfRunning() const { return c_.canon.isEvfRunning(); }
  QVariantList deviceOptions() const;
  QString selectedCameraID() const { return config().selectedCameraID; }
  QString preview() const;
  double liveViewZoom() const { return config().liveViewZoom; }
  QString zoomText() const;
  bool isPortrait() const { return config().isPortrait; }
  bool isCameraInverted() const { return config().isCameraInverted; }
  // The preview turns as the shots will: a camera body's stand upright by themselves.
  bool isUprightSource() const { return lumora::isUprightSource(config().photoSource); }
  bool isMirrorEffectEnabled() const { return config().isMirrorEffectEnabled; }
  bool liveViewFillScreen() const { return config().liveViewFillScreen; }

  // Opening the section and its refresh button: access, then the device's preview.
  Q_INVOKABLE void appear();
  Q_INVOKABLE void disappear();
  Q_INVOKABLE void refresh();
  Q_INVOKABLE void setCanonEvfEnabled(bool enabled);
  Q_INVOKABLE void chooseCamera(const QString& id);
  Q_INVOKABLE void startPreview();
  Q_INVOKABLE void stopPreview();
  // Kept to 1.0…1.5 in steps of 0.01.
  Q_INVOKABLE void setLiveViewZoom(double zoom);
  Q_INVOKABLE void setIsPortrait(bool on);
  Q_INVOKABLE void setIsCameraInverted(bool on);
  Q_INVOKABLE void setIsMirrorEffectEnabled(bool on);
  Q_INVOKABLE void setLiveViewFillScreen(bool on);

 signals:
  void changed();

 private:
  const EventConfig& config() const { return c_.settings.activeEvent().config; }
  void onActiveEventChanged();

  Collaborators c_;
  bool shown_ = false;
  QString knownCameraID_;
};

}  // namespace lumora
