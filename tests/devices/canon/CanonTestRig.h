#pragma once

#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "devices/canon/CanonCameraManager.h"
#include "platform/canon/SimulatedCanonSdk.h"
#include "support/VirtualScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace lumora::test {

class RecordingAlerts final : public CameraAlerts {
 public:
  void reportCameraDisconnect(const QString& eventName) override { disconnects << eventName; }
  void reportCameraRepairFailed(const QString& eventName) override { repairFailures << eventName; }
  QStringList disconnects;
  QStringList repairFailures;
};

class RecordingWebcam final : public WebcamPreview {
 public:
  void stopPreview() override { ++stops; }
  void startPreview(const QString& cameraId, bool forceRestart) override {
    starts << cameraId;
    EXPECT_FALSE(forceRestart);
  }
  int stops = 0;
  QStringList starts;
};

// A Canon controller on a simulated body in virtual time. The queue's settle
// waits are recorded, not slept; every test ends with the body's audit of
// references and threads.
class CanonTestRig : public ::testing::Test {
 protected:
  using Duration = std::chrono::milliseconds;

  void start();
  // Lets the camera queue and the main thread hand work to each other until both are idle.
  void settle();
  // Advances virtual time in small steps, settling after each.
  void run(Duration span);
  void TearDown() override;
  // Ends the controller, audits the body, and starts over with a new body:
  // for tables of cases that each need a fresh camera.
  void freshRig();

  bool logged(const QString& line) const { return log.lines().contains(line); }
  int countLogged(const QString& line) const { return int(log.lines().count(line)); }
  std::vector<Duration> pauses() const;
  QList<QImage> framesReceived() const { return frames; }
  void observeFrames();

  LogCapture log;
  std::unique_ptr<canon::SimulatedCanonSdk> body = std::make_unique<canon::SimulatedCanonSdk>();
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  RecordingAlerts alerts;
  RecordingWebcam webcam;
  BoothEvent event = BoothEvent::makeFallback();
  std::unique_ptr<CanonCameraManager> manager;
  QList<QImage> frames;
  QObject observer;

 private:
  mutable std::mutex pauseMutex_;
  std::vector<Duration> pauses_;
};

}  // namespace lumora::test
