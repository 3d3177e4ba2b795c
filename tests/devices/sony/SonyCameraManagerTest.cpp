/*
 * Exercises the manager on top of the real adapter and a simulated body, in virtual time. Building
 * the manager starts the SDK and puts the first scan on the scheduler, so start() is enough to set
 * a test going and run() lets the delayed work happen. Some flag changes arrive through the event
 * loop, so tests settle or process events before they read them.
 */
#include "SonyTestRig.h"

#include "devices/sony/SonyCameraManager.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::IsEmpty;

class SonyCameraManagerTest : public SonyTestRig {
 protected:
  void start() {
    manager = std::make_unique<SonyCameraManager>(*wrapper, scheduler);
    settle();
  }
  // Starts with a camera already connected and the log cleared.
  void startConnected() {
    start();
    // The first scan comes 500 ms after the start, and the body has a USB camera by default, so
    // this is enough to connect.
    run(500ms);
    ASSERT_TRUE(manager->cameraConnected());
    log.clear();
  }
  void TearDown() override {
    // The manager was built on *wrapper, so it has to go before the base class resets the wrapper
    // and audits the body.
    manager.reset();
    SonyTestRig::TearDown();
  }

  std::unique_ptr<SonyCameraManager> manager;
};

TEST_F(SonyCameraManagerTest, StartsTheSdkAndScansHalfASecondLaterUntilTheCameraConnects) {
  start();
  EXPECT_TRUE(manager->isInitialized());
  EXPECT_FALSE(manager->cameraConnected());
  run(499ms);
  EXPECT_THAT(body->scans(), IsEmpty());
  run(1ms);
  EXPECT_EQ(body->scans().size(), 1);
  EXPECT_TRUE(manager->cameraConnected());
}

TEST_F(SonyCameraManagerTest, WithTheSdkFailingToStartNothingIsScannedOrConnected) {
  // This has to come before start(), because the SDK is initialised while the manager is being
  // built.
  body->failInit();
  start();
  log.clear();
  manager->detectCamera();
  manager->connectToIP(QStringLiteral("192.168.1.10"));
  run(30s);

  EXPECT_FALSE(manager->isInitialized());
  EXPECT_THAT(body->scans(), IsEmpty());
  EXPECT_EQ(body->lastEthernetInfo(), std::nullopt);
  EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SonyCameraManagerTest, AnAddressGoesToTheAdapterHalfASecondAfterItIsAnnounced) {
  body->setUsbCamera({});
  start();
  // The start-up scan begins at 0.5 s and gives up after three attempts with 1 s pauses, at about
  // 3.5 s. Waiting 10 s keeps its lines and scans out of the address check.
  run(10s);
  log.clear();
  manager->connectToIP(QStringLiteral("192.168.1.10"));
  EXPECT_EQ(log.lines(),
            QStringList{QStringLiteral("🔗 SONY MANAGER : Envoi de l'IP 192.168.1.10 au moteur SonyWrapper")});
  run(499ms);
  EXPECT_EQ(body->lastEthernetInfo(), std::nullopt);
  run(1ms);
  ASSERT_TRUE(body->lastEthernetInfo().has_value());
  EXPECT_TRUE(manager->cameraConnected());
}

TEST_F(SonyCameraManagerTest, TheShutterWithoutACameraIsRefused) {
  body->setUsbCamera({});
  start();
  log.clear();
  manager->takePhoto();
  QCoreApplication::processEvents();
  EXPECT_FALSE(manager->isTakingPhoto());
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("❌ Impossible de prendre la photo : Appareil Sony non connecté.")});
}

TEST_F(SonyCameraManagerTest, TheShutterIsBusyFromTheNextTurnFor1500MsAndBringsNoImage) {
  startConnected();
  manager->takePhoto();
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("📸 SONY SDK : Ordre de prise de vue reçu")});
  // The order is logged at once, but the busy flag is set by a posted event and is still false
  // here.
  EXPECT_FALSE(manager->isTakingPhoto());
  QCoreApplication::processEvents();
  EXPECT_TRUE(manager->isTakingPhoto());
  run(1499ms);
  EXPECT_TRUE(manager->isTakingPhoto());
  run(1ms);
  EXPECT_FALSE(manager->isTakingPhoto());
  EXPECT_TRUE(manager->lastCapturedPhoto().isNull());
}

TEST_F(SonyCameraManagerTest, ASecondShutterOrderKeepsItsOwnFullBusyTime) {
  startConnected();
  manager->takePhoto();
  run(1000ms);
  manager->takePhoto();
  // The first order would free the shutter at 1500 ms. The second came at 1000 ms and holds it
  // until 2500 ms, so at 2000 ms it must still be busy.
  run(1000ms);
  EXPECT_TRUE(manager->isTakingPhoto());
  run(500ms);
  EXPECT_FALSE(manager->isTakingPhoto());
}

TEST_F(SonyCameraManagerTest, ADisconnectionClearsTheConnectionButNotTheSdk) {
  startConnected();
  body->dropConnections(0);
  settle();
  EXPECT_FALSE(manager->cameraConnected());
  EXPECT_TRUE(manager->isInitialized());
}

TEST_F(SonyCameraManagerTest, TeardownShutsTheSdkDown) {
  startConnected();
  // Destroying the manager is what stops the SDK: the wrapper is still alive when the checks below
  // run.
  manager.reset();
  EXPECT_FALSE(body->isRunning());
  EXPECT_EQ(body->disconnectCount(), 1);
  EXPECT_EQ(log.lines().last(), QStringLiteral("🛑 SONY SDK : Moteur éteint"));
}

}  // namespace
}  // namespace lumora::test
