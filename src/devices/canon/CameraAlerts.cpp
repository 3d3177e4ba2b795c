/*
 * Passes camera alerts through a static forwarder that looks up the installed target at each call.
 * A reference from installed() can therefore be taken before install() runs; without a target the
 * report is dropped.
 */
#include "devices/canon/CameraAlerts.h"

namespace lumora {

namespace {

CameraAlerts* current = nullptr;

class InstalledCameraAlerts final : public CameraAlerts {
 public:
  void reportCameraDisconnect(const QString& eventName) override {
    if (current) current->reportCameraDisconnect(eventName);
  }
  void reportCameraRepairFailed(const QString& eventName) override {
    if (current) current->reportCameraRepairFailed(eventName);
  }
};

}  // namespace

void CameraAlerts::install(CameraAlerts* alerts) {
  current = alerts;
}

CameraAlerts& CameraAlerts::installed() {
  static InstalledCameraAlerts forwarding;
  return forwarding;
}

}  // namespace lumora
