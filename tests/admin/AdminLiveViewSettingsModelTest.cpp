/*
 * Checks the live view settings model on both of its outlets: what it writes into the active
 * event's config, and which stream runs as a result. Setters are followed from the model through
 * the settings to the Canon or webcam side, while direct edits of the active event stand for
 * values that did not come through the model. The model is handed the settings and two managers,
 * so it is created last in SetUp and released first in TearDown.
 */
#include "admin/AdminLiveViewSettingsModel.h"

#include "devices/canon/CanonTestRig.h"
#include "devices/webcam/LiveViewRig.h"
#include "support/InMemorySecureStore.h"

#include <QTemporaryDir>

#include <cmath>

namespace lumora::test {
namespace {

class AdminLiveViewSettingsModelTest : public CanonTestRig {
 protected:
  void SetUp() override {
    start();
    model = std::make_unique<AdminLiveViewSettingsModel>(
        AdminLiveViewSettingsModel::Collaborators{settings, *manager, *capture.manager});
  }
  void TearDown() override {
    model.reset();
    CanonTestRig::TearDown();
  }

  // Declaration order matters from here on: the path of the directory feeds the defaults, and the
  // settings are built on the defaults and the secrets.
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  LiveViewRig capture;
  std::unique_ptr<AdminLiveViewSettingsModel> model;
};

TEST_F(AdminLiveViewSettingsModelTest, TheEvfSwitchStoresTheKeyAndStartsOrStopsTheCanonStream) {
  ASSERT_TRUE(manager->cameraConnected());
  model->setCanonEvfEnabled(true);
  EXPECT_TRUE(settings.activeEvent().config.canonEvfEnabled);
  EXPECT_TRUE(model->isEvfRunning());
  EXPECT_EQ(webcam.stops, 1);
  EXPECT_EQ(model->preview(), QStringLiteral("canon"));

  settings.updateActiveEvent([](BoothEvent& e) { e.config.selectedCameraID = QStringLiteral("cam-2"); });
  // The fixture keeps its own event, set from the store here so that both name cam-2 before the
  // switch goes off; the start expected below must carry that name.
  event = settings.activeEvent();
  model->setCanonEvfEnabled(false);
  settle();
  EXPECT_FALSE(model->isEvfRunning());
  EXPECT_EQ(webcam.starts, QStringList{QStringLiteral("cam-2")});
}

TEST_F(AdminLiveViewSettingsModelTest, ThePreviewShowsTheCanonStreamTheDeviceOrNoSignal) {
  struct Case {
    bool evf;
    bool devices;
    QString preview;
  };
  // The device list only grows here, so the cases without devices come first.
  for (const Case& c : {Case{false, false, QStringLiteral("none")}, Case{true, false, QStringLiteral("canon")},
                        Case{false, true, QStringLiteral("device")}, Case{true, true, QStringLiteral("canon")}}) {
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.canonEvfEnabled = c.evf; });
    if (c.devices) capture.startPreview();
    // With both sources present the Canon stream wins, as the last case shows: evf and devices
    // both true give "canon".
    EXPECT_EQ(model->preview(), c.preview) << c.evf << c.devices;
  }
  EXPECT_EQ(model->deviceOptions().size(), 1);
}

TEST_F(AdminLiveViewSettingsModelTest, TheZoomKeepsToTheSliderAndAnyStoredValueShowsUnchanged) {
  struct Case {
    double asked;
    double stored;
    QString text;
  };
  // The NaN case expects the 1.5 left by the case before it, so the order counts. The others are
  // held to 1.0 to 1.5 and two decimals: 1.234 becomes 1.23.
  for (const Case& c : {Case{0.5, 1.0, QStringLiteral("1.00x")}, Case{1.234, 1.23, QStringLiteral("1.23x")},
                        Case{2.0, 1.5, QStringLiteral("1.50x")}, Case{std::nan(""), 1.5, QStringLiteral("1.50x")}}) {
    model->setLiveViewZoom(c.asked);
    EXPECT_DOUBLE_EQ(settings.activeEvent().config.liveViewZoom, c.stored) << c.asked;
    EXPECT_EQ(model->zoomText(), c.text);
  }
  // Written past the setter, which would have cut 2.0 to 1.5; the text must show the stored value
  // as it is.
  settings.updateActiveEvent([](BoothEvent& e) { e.config.liveViewZoom = 2.0; });
  EXPECT_EQ(model->zoomText(), QStringLiteral("2.00x"));
}

TEST_F(AdminLiveViewSettingsModelTest, ADeviceChangeWhileShownStartsItsPreview) {
  capture.startPreview();
  model->appear();
  capture.settle();
  // Counted only after settling, so that starts caused by startPreview() and appear() are not put
  // down to the camera choice.
  const int before = capture.sessionStarts();
  model->chooseCamera(video::SyntheticVideoBackend::testPatternDevice().uniqueID);
  capture.settle();
  EXPECT_EQ(settings.activeEvent().config.selectedCameraID, video::SyntheticVideoBackend::testPatternDevice().uniqueID);
  EXPECT_EQ(capture.sessionStarts(), before + 1);
  model->disappear();
  model->chooseCamera(QString());
  capture.settle();
  // Once the model has disappeared, a further choice must not start a session, so the count stays
  // where the first choice left it.
  EXPECT_EQ(capture.sessionStarts(), before + 1);
}

}  // namespace
}  // namespace lumora::test
