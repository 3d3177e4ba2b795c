// The supervision services that reach into the devices, wired to the shared
// instances here, where every subsystem is linked.

#include "core/SharedInstances.h"
#include "devices/canon/CanonCameraManager.h"
#include "devices/serial/ArduinoController.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/webcam/LiveViewManager.h"
#include "platform/power/LogindPowerControl.h"
#include "settings/AppSettings.h"
#include "supervision/AutoShutdownManager.h"
#include "supervision/MonitoringManager.h"
#include "supervision/RecoveryManager.h"

namespace lumora {

// Scheduler and notification centre are bound at construction. Each device and reporting service
// sits behind a lambda that calls shared() when it runs, so creating this manager opens no camera
// and no serial port by itself.
RecoveryManager& RecoveryManager::shared() {
  static RecoveryManager& manager = SharedInstances::keep(std::unique_ptr<RecoveryManager>(new RecoveryManager({
      Scheduler::shared(),
      NotificationCenter::shared(),
      [] { return CanonCameraManager::shared().cameraConnected(); },
      [] { CanonCameraManager::shared().detectCamera(); },
      [] { ArduinoController::shared().turnOff(); },
      [] { ArduinoController::shared().turnOn(); },
      [] { SonyCameraManager::shared().detectCamera(); },
      [](const QString& cameraId, bool forceRestart) {
        // The caller's forceRestart is passed on unchanged: whether a running preview is restarted
        // is decided by the recovery step, not by this wiring.
        LiveViewManager::shared().startPreview(cameraId, forceRestart);
      },
      [] { return AppSettings::shared().activeEvent(); },
      [](const QString& scenario, bool success, const QString& eventName) {
        // Reports look up the monitoring service at the moment of reporting, so the two services
        // need no order of creation.
        MonitoringManager::shared().reportRecovery(scenario, success, eventName);
      },
      [](const QString& action, const QString& eventName) {
        MonitoringManager::shared().reportRecoveryMenuAction(action, eventName);
      },
      [](const QString& eventName) { MonitoringManager::shared().reportOrganizerAlert(eventName); },
  })));
  return manager;
}

AutoShutdownManager& AutoShutdownManager::shared() {
  // This power control belongs to this function; RemoteCommandExecutor::shared() keeps another of
  // its own. It is made before the manager that receives it, and SharedInstances ends the last
  // made first, so it outlives that manager.
  static power::LogindPowerControl& computer = SharedInstances::keep(
      std::unique_ptr<power::LogindPowerControl>(new power::LogindPowerControl(QDBusConnection::systemBus())));
  static AutoShutdownManager& manager =
      SharedInstances::keep(std::unique_ptr<AutoShutdownManager>(new AutoShutdownManager(
          {Scheduler::shared(), Clock::system(), [] { ArduinoController::shared().turnOff(); }, computer})));
  return manager;
}

}  // namespace lumora
