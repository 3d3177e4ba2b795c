#pragma once

#include <QString>

namespace lumora {

// The two monitoring reports the Canon controller raises. The monitoring
// service implements them (push notifications when monitoring and the camera
// alerts are on); each returns at once and never reports its own failure.
class CameraAlerts {
 public:
  virtual ~CameraAlerts() = default;
  // "📷 Canon – Déconnexion détectée" for the event's folder name.
  virtual void reportCameraDisconnect(const QString& eventName) = 0;
  // "🔴 Canon – Reconnexion impossible" for the event's folder name.
  virtual void reportCameraRepairFailed(const QString& eventName) = 0;

  // The reports of the shared Canon controller go to the alerts installed
  // here: the monitoring service installs itself at launch, and until then, as
  // in a test, nothing is reported.
  static void install(CameraAlerts* alerts);
  static CameraAlerts& installed();
};

}  // namespace lumora
