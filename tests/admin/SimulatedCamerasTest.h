#pragma once

#include "devices/canon/CanonTestRig.h"
#include "devices/sony/SonyWrapper.h"
#include "devices/webcam/LiveViewRig.h"
#include "platform/sony/SimulatedSonySdk.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <memory>

namespace lumora::test {

// The three camera controllers of the admin sections: the simulated Canon and
// Sony bodies in virtual time and the synthetic webcam. Each case starts the
// cameras it needs; a section's fixture releases its model before them.
class SimulatedCamerasTest : public CanonTestRig {
 protected:
  struct Cameras {
    bool canon = true;
    bool sony = true;
    bool webcamRunning = true;
  };

  // Ends the previous cameras (through TearDown) and starts new ones.
  void startCameras(Cameras cameras) {
    freshRig();
    sonyBody = std::make_unique<sony::SimulatedSonySdk>();
    if (!cameras.canon) body->unplugCamera(0);
    if (!cameras.sony) sonyBody->setUsbCamera(QString());
    start();
    wrapper = std::make_unique<SonyWrapper>(*sonyBody, scheduler);
    sony = std::make_unique<SonyCameraManager>(*wrapper, scheduler);
    capture = std::make_unique<LiveViewRig>();
    if (cameras.webcamRunning) capture->startPreview();
  }
  void settleAll() {
    for (int round = 0; round < 3; ++round) {
      settle();
      if (wrapper) wrapper->sdkQueue().sync([] {});
      if (sonyBody) sonyBody->waitForEvents();
      if (capture) capture->settle(std::chrono::milliseconds(500));
      QCoreApplication::processEvents();
    }
  }
  void runAll(Duration span) {
    for (Duration done{0}; done < span; done += Duration(10)) {
      scheduler.advance(std::min<Duration>(Duration(10), span - done));
      settleAll();
    }
  }
  void TearDown() override {
    sony.reset();
    wrapper.reset();
    QCoreApplication::processEvents();
    if (sonyBody) {
      EXPECT_THAT(sonyBody->audit(), ::testing::IsEmpty());
    }
    capture.reset();
    CanonTestRig::TearDown();
  }

  std::unique_ptr<sony::SimulatedSonySdk> sonyBody;
  std::unique_ptr<SonyWrapper> wrapper;
  std::unique_ptr<SonyCameraManager> sony;
  std::unique_ptr<LiveViewRig> capture;
};

}  // namespace lumora::test
