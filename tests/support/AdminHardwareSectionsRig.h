#pragma once

#include "QmlInstances.h"
#include "admin/AdminCameraSettingsModel.h"
#include "admin/AdminExternalMonitorSettingsModel.h"
#include "admin/AdminHardwareControllerSettingsModel.h"
#include "admin/AdminLiveViewSettingsModel.h"
#include "admin/AssetImporter.h"
#include "devices/sony/SonyWrapper.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "platform/sony/SimulatedSonySdk.h"
#include "support/FixedClock.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace lumora::test {

// The four hardware sections of the admin panel as a screen sees them: the
// simulated Canon and Sony bodies in virtual time, the booth's own webcam
// controller (whose frames the preview items show), no serial device, and a
// second display whose windows are only counted.
struct AdminHardwareSectionsRig {
  struct NoAlerts final : CameraAlerts {
    void reportCameraDisconnect(const QString&) override {}
    void reportCameraRepairFailed(const QString&) override {}
  };
  struct WebcamOf final : WebcamPreview {
    explicit WebcamOf(LiveViewManager& manager) : manager(manager) {}
    void stopPreview() override { manager.stopPreview(); }
    void startPreview(const QString& cameraId, bool forceRestart) override {
      manager.startPreview(cameraId, forceRestart);
    }
    LiveViewManager& manager;
  };

  AdminHardwareSectionsRig(AppSettings& settings, UserDefaults& defaults)
      : settings(settings),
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

  // Lets the camera queues and the main thread hand work to each other.
  void settle() {
    for (int round = 0; round < 4; ++round) {
      canon.cameraQueue().sync([] {});
      sonyWrapper.sdkQueue().sync([] {});
      sonyBody.waitForEvents();
      QCoreApplication::processEvents();
    }
  }
  void run(std::chrono::milliseconds span) {
    for (std::chrono::milliseconds done{0}; done < span; done += std::chrono::milliseconds(10)) {
      scheduler.advance(std::chrono::milliseconds(10));
      settle();
    }
  }

  AppSettings& settings;
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  NoAlerts alerts;
  LiveViewManager& webcam = LiveViewManager::shared();
  WebcamOf webcamPreview{webcam};
  canon::SimulatedCanonSdk canonBody;
  CanonCameraManager canon{{canonBody, scheduler, notifications, alerts, webcamPreview,
                            [this] { return settings.activeEvent(); }, [](auto) {}}};
  sony::SimulatedSonySdk sonyBody;
  SonyWrapper sonyWrapper{sonyBody, scheduler};
  SonyCameraManager sony{sonyWrapper, scheduler};
  QTemporaryDir folder;
  UserDefaults deviceDefaults{folder.filePath(QStringLiteral("device.ini"))};
  ArduinoController arduino{deviceDefaults, scheduler};
  FixedClock clock;
  QStringList ports{QStringLiteral("/dev/ttyUSB0"), QStringLiteral("/dev/ttyACM0")};
  int windowsBuilt = 0;
  ExternalMonitorManager monitor{[this]() -> std::unique_ptr<QObject> {
    ++windowsBuilt;
    return std::make_unique<QObject>();
  }};
  SequentialUuidSource uuids;
  AssetImporter importer{uuids};
  QTemporaryDir assets;
  AdminCameraSettingsModel camera;
  AdminHardwareControllerSettingsModel hardware;
  AdminLiveViewSettingsModel liveView;
  AdminExternalMonitorSettingsModel monitorSettings;
};

}  // namespace lumora::test
