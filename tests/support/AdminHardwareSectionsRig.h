/*
 * Builds the models behind four hardware sections on top of simulated cameras and publishes them
 * through the QmlInstances pointers that screens read. The pointers are set once all members exist
 * and cleared before any member is destroyed, so no screen is left a pointer to a dead model. As
 * the pointers are static, one rig at a time can own them.
 */
#pragma once

#include "QmlInstances.h"
#include "admin/AdminCameraSettingsModel.h"
#include "admin/AdminExternalMonitorSettingsModel.h"
#include "admin/AdminHardwareControllerSettingsModel.h"
#include "admin/AdminLiveViewSettingsModel.h"
#include "admin/AssetImporter.h"
#include "support/FixedClock.h"
#include "support/SequentialUuidSource.h"
#include "support/SimulatedCameras.h"

#include <QTemporaryDir>

namespace lumora::test {

// The four hardware sections of the admin panel as a screen sees them: the
// simulated cameras, no serial device, and a second display whose windows are
// only counted.
struct AdminHardwareSectionsRig : SimulatedCameras {
  AdminHardwareSectionsRig(AppSettings& settings, UserDefaults& defaults)
      : SimulatedCameras(settings),
        camera({settings, defaults, canon, sony, webcam}),
        hardware({settings, defaults, arduino, clock, [this] { return ports; }}),
        liveView({settings, canon, webcam}),
        monitorSettings({settings, monitor, importer, scheduler, [] { return QStringList{"HDMI-1", "DP-2"}; },
                         assets.path()}) {
    QmlInstances::cameraSettings = &camera;
    QmlInstances::hardwareControllerSettings = &hardware;
    QmlInstances::liveViewSettings = &liveView;
    QmlInstances::externalMonitorSettings = &monitorSettings;
    settle();
  }
  ~AdminHardwareSectionsRig() {
    QmlInstances::cameraSettings = nullptr;
    QmlInstances::hardwareControllerSettings = nullptr;
    QmlInstances::liveViewSettings = nullptr;
    QmlInstances::externalMonitorSettings = nullptr;
  }

  QTemporaryDir folder;
  // The controller keeps its values in a file of its own, apart from the defaults handed to the
  // constructor.
  UserDefaults deviceDefaults{folder.filePath(QStringLiteral("device.ini"))};
  ArduinoController arduino{deviceDefaults, scheduler};
  FixedClock clock;
  // Read through a lambda at each call, so a test that changes this list changes what the next
  // lookup returns.
  QStringList ports{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyACM0")};
  int windowsBuilt = 0;
  ExternalMonitorManager monitor{[this]() -> std::unique_ptr<QObject> {
    ++windowsBuilt;
    return std::make_unique<QObject>();
  }};
  SequentialUuidSource uuids;
  AssetImporter importer{uuids};
  QTemporaryDir assets;
  // The models come last because they take references to members above; declaration order, not the
  // initializer list, decides what is built first.
  AdminCameraSettingsModel camera;
  AdminHardwareControllerSettingsModel hardware;
  AdminLiveViewSettingsModel liveView;
  AdminExternalMonitorSettingsModel monitorSettings;
};

}  // namespace lumora::test
