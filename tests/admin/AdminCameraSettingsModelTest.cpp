/*
 * Checks the camera section of the admin against simulated Canon and Sony bodies and a synthetic
 * webcam. Each test calls build(), which starts the chosen cameras, stores the photo source and
 * creates the model over the controllers. The test then acts on the model and lets the simulated
 * work run with runAll() or settleAll() before it looks at the result, because much of it arrives
 * later than the call. Effects are read from the settings, from the simulated bodies and from the
 * capture session, so the tests cover what reaches a camera as well as what the section shows.
 */
#include "admin/AdminCameraSettingsModel.h"

#include "SimulatedCamerasTest.h"
#include "support/InMemorySecureStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

// The camera section over the simulated Canon and Sony bodies and the
// synthetic webcam. Each case builds the cameras it needs.
class AdminCameraSettingsModelTest : public SimulatedCamerasTest {
 protected:
  // May be called several times in one test, as the table tests do for each row. The settings
  // store is not renewed by it, so a row that depends on a stored value has to set that value
  // itself.
  void build(const QString& source, Cameras cameras) {
    startCameras(cameras);
    // Stored before the model is created, so the model starts out with the source under test.
    settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = source; });
    model = std::make_unique<AdminCameraSettingsModel>(
        AdminCameraSettingsModel::Collaborators{settings, defaults, *manager, *sony, *capture->manager});
    // The Sony controller's first scan comes half a second after it starts.
    runAll(600ms);
    // Drops what the start-up logged, leaving the test with the entries of its own actions.
    log.clear();
  }
  // The model holds references to the camera controllers, so it goes before the base class takes
  // those down. Left to the fixture's destructor, it would outlive them.
  void TearDown() override {
    model.reset();
    SimulatedCamerasTest::TearDown();
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore secrets;
  AppSettings settings{defaults, secrets};
  std::unique_ptr<AdminCameraSettingsModel> model;
};

// The button needs two things: the camera of the chosen source is ready, and no body is shooting,
// whichever source is chosen. The last two rows show the second rule, with a ready camera whose
// status text stays the same while another body blocks the button. An unknown source counts as
// ready even without a camera.
TEST_F(AdminCameraSettingsModelTest, TheTestButtonWaitsForTheSourcesCameraAndForEveryCapture) {
  // The braces in the cameras column switch the Canon body, the Sony body and the webcam on or
  // off, in that order.
  struct Case {
    const char* shows;
    QString source;
    Cameras cameras;
    bool canonBusy;
    bool sonyBusy;
    bool enabled;
    QString status;
  };
  const QString canon = QStringLiteral("canon");
  const QString sonySource = QStringLiteral("sony");
  const QString webcamSource = QStringLiteral("webcam");
  const Case cases[] = {
      {"Canon source without a Canon body", canon, {false, true, true}, false, false, false, "Aucun Canon"},
      {"Canon source with its body", canon, {true, false, false}, false, false, true, "Canon Prêt"},
      {"Sony source without a Sony body", sonySource, {true, false, true}, false, false, false, "Aucun Sony"},
      {"Sony source with its body", sonySource, {false, true, false}, false, false, true, "Sony Prêt"},
      {"webcam source, preview stopped", webcamSource, {true, true, false}, false, false, false, "En attente"},
      {"webcam source, preview running", webcamSource, {false, false, true}, false, false, true, "Webcam Active"},
      {"unknown source, no camera at all", QStringLiteral("webcam-1"), {false, false, false}, false, false, true,
       "En attente"},
      {"webcam ready but the Canon body shooting", webcamSource, {true, false, true}, true, false, false,
       "Webcam Active"},
      {"Canon ready but the Sony body shooting", canon, {true, true, false}, false, true, false, "Canon Prêt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    build(c.source, c.cameras);
    // Sets the busy flag directly, without a shot behind it. Nothing would end that state by
    // itself, so the flag is cleared again at the end of the row.
    if (c.canonBusy) manager->setIsTakingPhoto(true);
    // Here a real capture is started on the simulated Sony body, so the busy state comes from the
    // controller itself.
    if (c.sonyBusy) sony->takePhoto();
    settleAll();
    EXPECT_EQ(model->testEnabled(), c.enabled);
    EXPECT_EQ(model->statusText(), c.status);
    if (c.canonBusy) manager->setIsTakingPhoto(false);
  }
}

TEST_F(AdminCameraSettingsModelTest, TheSourceDecidesTheBlockTheExposureCardAndTheStatusControl) {
  struct Case {
    QString source;
    QString block;
    bool exposure;
    bool restartsWebcam;
  };
  // No camera is connected, which shows that these three answers follow from the stored source
  // alone. One model serves all the rows and has to follow each change of the setting.
  build(QStringLiteral("canon"), {});
  for (const Case& c : {Case{QStringLiteral("canon"), QStringLiteral("canon"), true, false},
                        Case{QStringLiteral("sony"), QStringLiteral("sony"), false, false},
                        Case{QStringLiteral("webcam"), QStringLiteral("webcam"), false, true},
                        Case{QStringLiteral("webcam-1"), QString(), false, true}}) {
    SCOPED_TRACE(c.source.toStdString());
    settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = c.source; });
    EXPECT_EQ(model->sourceBlock(), c.block);
    EXPECT_EQ(model->showsExposureCard(), c.exposure);
    EXPECT_EQ(model->statusRestartsWebcam(), c.restartsWebcam);
  }
  // The picker offers the three sources only.
  model->choosePhotoSource(QStringLiteral("gopro"));
  // The value left by the last row of the loop: the refused name has replaced nothing, although
  // the stored value is itself not one of the picker's three.
  EXPECT_EQ(settings.activeEvent().config.photoSource, QStringLiteral("webcam-1"));
}

// The title and the action follow different rules. Any stored text gives the connect title, but a
// connection is tried just for a complete address. The placeholder 192.168.1.xxx therefore shows
// "Connecter l'IP" and still leads to a scan.
TEST_F(AdminCameraSettingsModelTest, TheSonyButtonConnectsToAUsableAddressAndScansOtherwise) {
  struct Case {
    const char* shows;
    QString stored;
    QString title;
    std::optional<quint32> connectsTo;
  };
  for (const Case& c : {Case{"no address", QString(), "Scanner le réseau", std::nullopt},
                        Case{"the switch's placeholder", QStringLiteral("192.168.1.xxx"), "Connecter l'IP", std::nullopt},
                        Case{"an address", QStringLiteral("10.0.0.7"), "Connecter l'IP", 0x0A000007u}}) {
    SCOPED_TRACE(c.shows);
    build(QStringLiteral("sony"), {false, false, false});
    defaults.setValue(AdminCameraSettingsModel::sonyCameraIPKey, c.stored);
    // Counted after build(), whose waiting time already covers the controller's own first scan.
    // The comparison below is thus about the button.
    const qsizetype scansBefore = sonyBody->scans().size();
    EXPECT_EQ(model->sonyButtonTitle(), c.title);
    model->connectSony();
    // Gives the connection or the scan the same time as at start-up before the body is asked what
    // it received.
    runAll(600ms);
    if (c.connectsTo) {
      ASSERT_TRUE(sonyBody->lastEthernetInfo().has_value());
      EXPECT_EQ(sonyBody->lastEthernetInfo()->ipv4, *c.connectsTo);
      // A direct connection must not also search the network.
      EXPECT_EQ(sonyBody->scans().size(), scansBefore);
    } else {
      EXPECT_EQ(sonyBody->lastEthernetInfo(), std::nullopt);
      EXPECT_GT(sonyBody->scans().size(), scansBefore);
    }
  }
}

TEST_F(AdminCameraSettingsModelTest, TheSonyAddressIsStoredOnlyWhenEmptyOrAnIPv4Address) {
  build(QStringLiteral("sony"), {false, false, false});
  // Turning the switch on with no address stored writes the placeholder, which keeps the switch on
  // and gives the operator a pattern to edit.
  model->setUsesFixedIP(true);
  EXPECT_EQ(model->sonyCameraIP(), QStringLiteral("192.168.1.xxx"));
  EXPECT_TRUE(model->usesFixedIP());

  struct Case {
    QString typed;
    QString stored;
    bool refused;
  };
  for (const Case& c : {Case{QStringLiteral("192.168.1.20"), QStringLiteral("192.168.1.20"), false},
                        Case{QStringLiteral(" 10.0.0.7 "), QStringLiteral("10.0.0.7"), false},
                        Case{QStringLiteral("192.168.1.300"), QStringLiteral("10.0.0.7"), true},
                        Case{QStringLiteral("camera.local"), QStringLiteral("10.0.0.7"), true},
                        Case{QStringLiteral("10.0.7"), QStringLiteral("10.0.0.7"), true},
                        Case{QString(), QString(), false}}) {
    SCOPED_TRACE(c.typed.toStdString());
    model->submitSonyIP(c.typed);
    EXPECT_EQ(defaults.string(AdminCameraSettingsModel::sonyCameraIPKey), c.stored);
    // A message appears for a refusal and is gone again after an accepted entry, as the last row
    // shows following three refusals.
    EXPECT_EQ(model->message().isEmpty(), !c.refused);
  }
  // Cleared: the switch is off and the address row goes.
  EXPECT_FALSE(model->usesFixedIP());
}

TEST_F(AdminCameraSettingsModelTest, ThePickersOfferWhatTheControllersPublish) {
  build(QStringLiteral("canon"), {true, false, true});
  // value(0) gives an invalid entry on an empty list, so a missing option fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(model->canonOptions().value(0).toMap().value(QStringLiteral("value")), QStringLiteral("canon_usb_default"));
  // The Sony body is left out of this build, and the picker still holds one entry that says so.
  EXPECT_EQ(model->sonyOptions().value(0).toMap().value(QStringLiteral("text")), QStringLiteral("Aucun Sony détecté"));
  const QVariantList webcams = model->webcamOptions();
  ASSERT_EQ(webcams.size(), 1);
  EXPECT_EQ(webcams[0].toMap().value(QStringLiteral("value")), video::SyntheticVideoBackend::testPatternDevice().uniqueID);
}

// Each control has its own table from label to code and its own camera property. Choosing 1/125 on
// control 1, for example, has to put 0x70 into the tv property.
TEST_F(AdminCameraSettingsModelTest, AnExposureChoiceWritesItsCodeToItsPropertyOnTheCamera) {
  build(QStringLiteral("canon"), {true, false, false});
  struct Case {
    int control;
    QString label;
    canon::PropertyId property;
    quint32 code;
  };
  for (const Case& c : {Case{0, QStringLiteral("Auto"), canon::property::isoSpeed, 0x00},
                        Case{1, QStringLiteral("1/125"), canon::property::tv, 0x70},
                        Case{2, QStringLiteral("5.6"), canon::property::av, 0x30},
                        Case{3, QStringLiteral("Ombre"), canon::property::whiteBalance, 8}}) {
    SCOPED_TRACE(c.label.toStdString());
    // 0x99 is none of the expected codes, so a match afterwards proves that something was written.
    // This matters for Auto, whose code is 0.
    body->setPropertyValue(c.property, 0x99);
    model->chooseExposure(c.control, c.label);
    settleAll();
    EXPECT_EQ(body->propertyValue(c.property), c.code);
  }
  EXPECT_EQ(model->exposureControls().value(3).toMap().value(QStringLiteral("current")), QStringLiteral("Ombre"));

  // A label of another table is no choice for this one.
  body->setPropertyValue(canon::property::isoSpeed, 0x48);
  model->chooseExposure(0, QStringLiteral("Ombre"));
  settleAll();
  // The white balance label was offered to control 0, and the value set just before is still
  // there.
  EXPECT_EQ(body->propertyValue(canon::property::isoSpeed), 0x48u);
}

TEST_F(AdminCameraSettingsModelTest, AWebcamTestStillStaysInTheSectionAndNeverBecomesACanonShot) {
  build(QStringLiteral("webcam"), {true, false, true});
  // Records each change of the Canon busy flag. A check of the flag at the end alone would miss a
  // short switch on and off.
  QList<bool> canonBusy;
  QObject::connect(manager.get(), &CanonCameraManager::isTakingPhotoChanged, &observer,
                   [&] { canonBusy << manager->isTakingPhoto(); });
  model->takeTestPhoto();
  // Busy begins within the call itself, before any simulated time has run, so a second press finds
  // the button disabled at once.
  EXPECT_TRUE(model->testBusy());
  EXPECT_FALSE(model->testEnabled());
  EXPECT_TRUE(model->resultImage().isEmpty());
  // Waits in steps of 50 ms and gives up after 50 of them. A still that never arrives then fails
  // the next check instead of hanging the test.
  for (int step = 0; step < 50 && model->testBusy(); ++step) runAll(50ms);

  EXPECT_FALSE(model->testBusy());
  EXPECT_TRUE(model->resultImage().startsWith(QStringLiteral("data:image/jpeg;base64,")));
  EXPECT_THAT(model->resultSize().toStdString(), ::testing::MatchesRegex("Taille : [0-9]+ x [0-9]+ pixels"));
  // A Canon body is connected too, and the webcam still must not turn up as its last photo.
  EXPECT_TRUE(manager->lastCapturedPhoto().isNull());
  EXPECT_THAT(canonBusy, ::testing::IsEmpty());

  // The Canon source shows only the Canon body's photos.
  model->choosePhotoSource(QStringLiteral("canon"));
  EXPECT_TRUE(model->resultImage().isEmpty());
}

TEST_F(AdminCameraSettingsModelTest, AWebcamChangeRestartsThePreviewOnlyWhileTheWebcamBlockShows) {
  build(QStringLiteral("webcam"), {false, false, true});
  const QString device = video::SyntheticVideoBackend::testPatternDevice().uniqueID;
  struct Case {
    const char* shows;
    bool shown;
    QString source;
    QString id;
    int restarts;
  };
  // The rows build on each other. The first stores the device while the section is closed, so the
  // second chooses the same one and restarts nothing. The third stores an empty id under the Canon
  // source, which makes the device a new choice again in the fourth, the one row with a restart.
  for (const Case& c : {Case{"section closed", false, QStringLiteral("webcam"), device, 0},
                        Case{"same device again", true, QStringLiteral("webcam"), device, 0},
                        Case{"another block shown", true, QStringLiteral("canon"), QString(), 0},
                        Case{"webcam block, new device", true, QStringLiteral("webcam"), device, 1}}) {
    SCOPED_TRACE(c.shows);
    settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = c.source; });
    if (c.shown)
      model->appear();
    else
      model->disappear();
    // Taken after the section has been opened or closed, to compare the session starts before and
    // after the choice.
    const int before = capture->sessionStarts();
    model->chooseWebcam(c.id);
    settleAll();
    // The choice is stored in every row, including those where the preview is left alone.
    EXPECT_EQ(settings.activeEvent().config.photoWebcamID, c.id);
    EXPECT_EQ(capture->sessionStarts() - before, c.restarts);
  }
}

}  // namespace
}  // namespace lumora::test
