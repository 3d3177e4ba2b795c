#pragma once

#include "devices/canon/CanonCameraManager.h"
#include "devices/sony/SonyCameraManager.h"
#include "devices/sony/SonyWrapper.h"
#include "devices/webcam/LiveViewManager.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "platform/sony/SimulatedSonySdk.h"
#include "settings/AppSettings.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>

#include <chrono>

namespace lumora::test {

// The cameras as the admin screens see them: the simulated Canon and Sony
// bodies in virtual time and the booth's own webcam controller (whose frames
// the preview items show). The Canon body reads the store's active event.
struct SimulatedCameras {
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

  explicit SimulatedCameras(AppSettings& settings) : settings(settings) {}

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
};

}  // namespace lumora::test
