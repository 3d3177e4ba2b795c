// The Canon controller, unchanged, over the gphoto2 body on a scripted library.
#include "platform/canon/GPhoto2CanonSdk.h"

#include "FakeGPhoto2.h"
#include "core/Log.h"
#include "core/NotificationCenter.h"
#include "devices/canon/CanonCameraManager.h"
#include "support/VirtualScheduler.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lumora::canon::test {
namespace {

using namespace std::chrono_literals;

class SilentAlerts final : public CameraAlerts {
 public:
  void reportCameraDisconnect(const QString& eventName) override { disconnects << eventName; }
  void reportCameraRepairFailed(const QString&) override {}
  QStringList disconnects;
};

class NoWebcam final : public WebcamPreview {
 public:
  void stopPreview() override {}
  void startPreview(const QString&, bool) override {}
};

class GPhoto2UnderTheController : public ::testing::Test {
 protected:
  GPhoto2UnderTheController() {
    auto library = std::make_unique<FakeGPhoto2>();
    // The body takes ownership of the library below, so this pointer is valid only as long as body
    // lives.
    fake = library.get();
    fake->cameras = {{QStringLiteral("Canon EOS 2000D"), QStringLiteral("usb:001,004")}};
    fake->addEosWidgets();
    // The unusual size returns in the photo assertion, which shows that the picture reached the
    // controller through the download.
    QImage shot(800, 533, QImage::Format_RGB32);
    shot.fill(Qt::darkBlue);
    QBuffer buffer(&fake->shotJpeg);
    buffer.open(QIODevice::WriteOnly);
    shot.save(&buffer, "JPEG");
    body = std::make_unique<GPhoto2CanonSdk>(std::move(library));
    manager = std::make_unique<CanonCameraManager>(CanonCameraManager::Collaborators{
        *body, scheduler, notifications, alerts, webcam, [this] { return event; }, [](auto) {}});
    settle();
  }

  // Alternates between the camera queue and this thread's Qt events, because work done on one side
  // can hand more to the other. Six rounds bound such chains without any real waiting.
  void settle() {
    for (int round = 0; round < 6; ++round) {
      manager->cameraQueue().sync([] {});
      QCoreApplication::processEvents();
    }
  }

  // Moves virtual time in 10 ms steps and settles after each, so work started by one step is
  // handled before the next. A span is rounded up: 25 ms takes three steps, 30 ms in all.
  void run(std::chrono::milliseconds span) {
    for (std::chrono::milliseconds done{0}; done < span; done += 10ms) {
      scheduler.advance(10ms);
      settle();
    }
  }

  LogCapture log;
  FakeGPhoto2* fake = nullptr;
  std::unique_ptr<GPhoto2CanonSdk> body;
  lumora::test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  SilentAlerts alerts;
  NoWebcam webcam;
  BoothEvent event = BoothEvent::makeFallback();
  // Declared last so that it is destroyed first: it works with the body, scheduler and other
  // members above, and its callback reads event.
  std::unique_ptr<CanonCameraManager> manager;
};

TEST_F(GPhoto2UnderTheController, ConnectsReadsTheSettingsAndShootsIntoMemory) {
  ASSERT_TRUE(manager->cameraConnected());
  EXPECT_EQ(fake->widgets["capturetarget"].value, QStringLiteral("Internal RAM")) << "SaveTo = host";
  EXPECT_EQ(manager->currentISO(), QStringLiteral("100"));
  EXPECT_EQ(manager->currentTv(), QStringLiteral("1/125"));
  EXPECT_EQ(manager->currentAv(), QStringLiteral("5.6"));
  EXPECT_EQ(manager->currentWB(), QStringLiteral("Auto"));

  // The trigger makes the fake leave /capt0001.jpg and queue its event. The file is deleted after
  // the download because shots go to internal RAM.
  manager->takePhoto();
  run(300ms);
  EXPECT_FALSE(manager->isTakingPhoto());
  EXPECT_EQ(manager->lastCapturedPhoto().size(), QSize(800, 533));
  EXPECT_THAT(fake->deleted, ::testing::ElementsAre(QStringLiteral("/capt0001.jpg")));

  // One code, two wordings: 8 is written to the camera as Shadow and shown to the operator as
  // Ombre.
  manager->setSetting(property::whiteBalance, 8);
  settle();
  EXPECT_EQ(manager->currentWB(), QStringLiteral("Ombre"));
  EXPECT_EQ(fake->widgets["whitebalance"].value, QStringLiteral("Shadow"));
}

TEST_F(GPhoto2UnderTheController, UnplugIsADisconnectionAndReplugReconnects) {
  ASSERT_TRUE(manager->cameraConnected());
  // The list is emptied before the failing wait, so a new search for cameras finds nothing until
  // the replug below.
  fake->cameras.clear();
  fake->events.push_back({GP_ERROR_IO_READ, {}});
  run(200ms);
  EXPECT_FALSE(manager->cameraConnected());
  EXPECT_TRUE(log.lines().contains(QStringLiteral("🔌 Canon: déconnexion détectée.")));
  EXPECT_EQ(alerts.disconnects.size(), 1);

  fake->cameras = {{QStringLiteral("Canon EOS 2000D"), QStringLiteral("usb:001,005")}};
  run(1600ms);
  EXPECT_TRUE(manager->cameraConnected());
  // The port differs from the first one, so this holds only if the camera was listed afresh
  // instead of reopened at its old address.
  EXPECT_EQ(fake->opened.port, QStringLiteral("usb:001,005"));
}

// The fake starts with an empty camera list. Initialization still succeeds: a missing camera is a
// state to report, not a failure to start.
TEST(GPhoto2WithoutACamera, TheBoothSaysNoCameraWasFound) {
  LogCapture log;
  auto library = std::make_unique<FakeGPhoto2>();
  GPhoto2CanonSdk body(std::move(library));
  lumora::test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  SilentAlerts alerts;
  NoWebcam webcam;
  CanonCameraManager manager(CanonCameraManager::Collaborators{body, scheduler, notifications, alerts, webcam,
                                                               [] { return BoothEvent::makeFallback(); }, [](auto) {}});
  // Same rounds as settle(), written out because that fixture attaches a camera.
  for (int round = 0; round < 6; ++round) {
    manager.cameraQueue().sync([] {});
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(manager.isInitialized());
  EXPECT_FALSE(manager.cameraConnected());
  EXPECT_TRUE(log.lines().contains(QStringLiteral("📷 Aucune caméra Canon détectée.")));
}

}  // namespace
}  // namespace lumora::canon::test
