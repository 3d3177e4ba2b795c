/*
 * Runs CanonCameraManager against a simulated Canon SDK in virtual time and checks its sessions,
 * shots, live view, self-repair and exposure settings. Calls and notifications go in, settle() or
 * run() lets the camera queue and the timers work, and the outcome is read from the manager's
 * properties, from the simulated body and from the log. Faults that must meet the opening of the
 * session are set before start(), the others after it. Table tests that need a new session for
 * each case call freshRig() first.
 */
#include "CanonTestRig.h"

#include "devices/canon/CameraNotifications.h"

#include <gmock/gmock.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using canon::SimulatedCanonSdk;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace result = canon::result;
namespace property = canon::property;

// --- session -------------------------------------------------------------------

class CanonSessionTest : public CanonTestRig {};

// The rig begins with one camera, so the cases unplug it or plug in a second. A missing camera is
// not an SDK failure: the manager still counts as initialized. ElementsAre also fixes the order of
// the opening steps: SaveTo is written and read back before the capacity is announced and the
// remaining shots are read.
TEST_F(CanonSessionTest, OpensASessionOnTheFirstCameraListed) {
  struct Case {
    const char* shows;
    int cameras;
    bool connected;
  };
  for (const Case& c : {Case{"no camera: logged, nothing connects", 0, false}, Case{"one camera: connected", 1, true},
                        Case{"two cameras: only index 0 is used", 2, true}}) {
    SCOPED_TRACE(c.shows);
    freshRig();
    if (c.cameras == 0) body->unplugCamera(0);
    if (c.cameras == 2) body->plugCamera();
    start();

    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->cameraConnected(), c.connected);
    if (!c.connected) {
      EXPECT_THAT(log.lines(), ElementsAre("📷 Aucune caméra Canon détectée."));
      continue;
    }
    EXPECT_TRUE(body->isSessionOpen(0));
    if (c.cameras == 2) {
      EXPECT_FALSE(body->isSessionOpen(1));
    }
    EXPECT_EQ(body->propertyValue(property::saveTo), canon::value::saveToHost);
    EXPECT_THAT(log.lines(), ElementsAre("🔍 Canon: EdsSetPropertyData(SaveTo=Host) → 0x00000000",
                                         "🔍 Canon: SaveTo relu après écriture → valeur=2 (err=0x00000000)",
                                         "🔍 Canon: EdsSetCapacity(~1Go) → 0x00000000",
                                         "🔍 Canon: AvailableShots → 128 (err=0x00000000)",
                                         "📷 Canon simulé : session ouverte sur le boîtier de démonstration"));
  }
}

// The first ElementsAre allows a single line, so a refused initialization must not go on to look
// for cameras. The second check uses Contains because that first line is still in the log.
TEST_F(CanonSessionTest, LogsFailuresOfTheSdkAndOfTheCameraList) {
  body->failInitialize(result::internalError);
  start();
  EXPECT_FALSE(manager->isInitialized());
  EXPECT_THAT(log.lines(), ElementsAre("❌ Canon: EdsInitializeSDK a échoué (0x00000002)"));

  body->failCameraList(result::communicationError);
  manager->detectCamera();
  settle();
  EXPECT_THAT(log.lines(), Contains("❌ Canon: EdsGetCameraList a échoué (0x00000003)"));
  EXPECT_FALSE(manager->cameraConnected());
}

// The observer is connected after start(), so the first connection is not recorded. Two requests
// in one turn must then show as a single drop and a single return; handling them separately in
// full would give four changes.
TEST_F(CanonSessionTest, ANewDetectionClosesTheOpenSessionFirst) {
  start();
  std::vector<bool> connected;
  QObject::connect(manager.get(), &CanonCameraManager::cameraConnectedChanged,
                   [&] { connected.push_back(manager->cameraConnected()); });
  manager->detectCamera();
  manager->detectCamera();
  settle();
  EXPECT_EQ(connected, (std::vector<bool>{false, true}));
  EXPECT_TRUE(body->isSessionOpen());
}

TEST_F(CanonSessionTest, EndingWhileADetectionHandsItsSessionOverLeavesNothingHeld) {
  start();
  manager->detectCamera();
  // Waits for the camera queue but delivers no main-thread events. The new session is thus opened
  // and on its way to the manager when the manager is destroyed, and it must still be closed.
  manager->cameraQueue().sync([] {});
  manager.reset();
  EXPECT_FALSE(body->isSessionOpen());
  EXPECT_THAT(body->audit(), IsEmpty());
}

TEST_F(CanonSessionTest, MirrorFollowsSleepAndWake) {
  event.config.canonEvfEnabled = true;
  start();
  run(100ms);
  notifications.post(CameraNotification::cameraShouldSleep);
  settle();
  EXPECT_EQ(body->propertyValue(property::evfMode), 0u);
  EXPECT_TRUE(logged("✅ Canon: Capteur en repos (Miroir baissé)."));
  // Sleep lowers the mirror without ending the live view. The manager goes on counting it as
  // running, and the wake below resumes the frames.
  EXPECT_TRUE(manager->isEvfRunning());

  // Posted by its literal text rather than the constant, so a change to the notification's name
  // would be noticed here.
  notifications.post(QStringLiteral("cameraShouldWake"));
  settle();
  EXPECT_EQ(body->propertyValue(property::evfMode), 1u);
  EXPECT_TRUE(logged("✅ Canon: Capteur prêt (Miroir relevé)."));
  EXPECT_TRUE(logged("✅ Canon EVF: flux repris après réveil"));

  body->setPropertySetResult(property::evfMode, result::internalError);
  // Zeroed so that a write made after the refused mode would show as a different value.
  body->setPropertyValue(property::evfOutputDevice, 0);
  notifications.post(CameraNotification::cameraShouldWake);
  settle();
  EXPECT_TRUE(logged("❌ Canon: Erreur de réouverture du miroir (0x00000002)"));
  EXPECT_EQ(body->propertyValue(property::evfOutputDevice), 0u) << "the output is not written after a refused mode";
}

TEST_F(CanonSessionTest, AWakeAfterASleepWithoutLiveViewOpensTheMirrorButStartsNoFrames) {
  event.config.canonEvfEnabled = false;
  start();
  observeFrames();
  notifications.post(CameraNotification::cameraShouldSleep);
  settle();
  // With the output at 0, the PC value found after the wake can only have been written by the
  // wake.
  body->setPropertyValue(property::evfOutputDevice, 0);

  notifications.post(CameraNotification::cameraShouldWake);
  run(1s);
  EXPECT_EQ(body->propertyValue(property::evfMode), 1u);
  EXPECT_EQ(body->propertyValue(property::evfOutputDevice), canon::value::evfOutputDevicePc);
  EXPECT_TRUE(logged("✅ Canon: Capteur prêt (Miroir relevé)."));
  EXPECT_FALSE(logged("✅ Canon EVF: flux repris après réveil"));
  EXPECT_FALSE(manager->isEvfRunning());
  EXPECT_EQ(body->liveViewFramesServed(), 0);
  EXPECT_TRUE(frames.isEmpty());
}

// --- shooting ------------------------------------------------------------------

class CanonShotTest : public CanonTestRig {};

TEST_F(CanonShotTest, ShutterOutcomes) {
  // commandResults are used up one per shutter command, and a command beyond the list succeeds.
  // Two refusals thus mean three commands, while six refusals reach the limit of six attempts and
  // cancel the shot.
  struct Case {
    const char* shows;
    QList<canon::EdsError> commandResults;
    SimulatedCanonSdk::ShotOutcome file;
    int commands;
    bool photo;
    QString lastLine;
    bool connectedAfter;
  };
  const auto busy = result::takePictureFocusFailed;
  const auto notReady = result::takePictureNotReady;
  const Case cases[] = {
      {"busy twice, then the shot",
       {busy, notReady},
       SimulatedCanonSdk::ShotOutcome::delivered,
       3,
       true,
       "🎉 PHOTO ENREGISTRÉE ET BUFFER CANON VIDÉ AVEC SUCCÈS !",
       true},
      {"busy on every attempt: cancelled, session kept",
       {busy, busy, busy, busy, busy, notReady},
       SimulatedCanonSdk::ShotOutcome::delivered,
       6,
       false,
       "⚠️ Mise au point impossible après plusieurs tentatives. Photo annulée, mais connexion maintenue.",
       true},
      {"another error: self-repair",
       {result::internalError},
       SimulatedCanonSdk::ShotOutcome::delivered,
       1,
       false,
       "🔧 Self-repair [1/3]: EdsSendCommand échoué (0x00000002)",
       false},
      {"a corrupt file ends the shot without an image",
       {},
       SimulatedCanonSdk::ShotOutcome::corrupt,
       1,
       false,
       "❌ Impossible de décoder l'image reçue.",
       true},
      {"a failed download ends the shot without an image",
       {},
       SimulatedCanonSdk::ShotOutcome::downloadFails,
       1,
       false,
       "❌ EdsDownload échoué (0x000000C1)",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    freshRig();
    start();
    body->queueTakePictureResults(c.commandResults);
    body->setNextShot(c.file);
    // Drops the lines of the session opening, so that indexes 0 and 1 below are the first lines of
    // the shot.
    log.clear();

    manager->takePhoto();
    // The flag is raised inside takePhoto() itself, before queue or timer has run.
    EXPECT_TRUE(manager->isTakingPhoto());
    // The waits between attempts do not count against this virtual time: the longest case makes
    // five of 0.2 s, 1 s in all, and still ends within these 200 ms.
    run(200ms);

    EXPECT_EQ(body->takePictureCommands(), c.commands);
    EXPECT_EQ(!manager->lastCapturedPhoto().isNull(), c.photo);
    EXPECT_FALSE(manager->isTakingPhoto());
    EXPECT_EQ(manager->cameraConnected(), c.connectedAfter);
    EXPECT_EQ(log.lines().value(0), "🔍 Canon: Evf_Mode=1 (prérequis capture) → 0x00000000");
    EXPECT_EQ(log.lines().value(1), "💥 CLIC CLAC ! Prise de photo en cours...");
    // Each refused attempt except the last announces a retry, so six commands give five such
    // lines, and a command that is not retried gives none.
    EXPECT_EQ(countLogged("⏳ Mise au point/appareil pas encore prêt. Nouvelle tentative dans 0.2s"), c.commands - 1);
    EXPECT_EQ(log.lines().last(), c.lastLine);
  }
}

TEST_F(CanonShotTest, TwoRequestsInOneTurnShootOnce) {
  start();
  manager->takePhoto();
  manager->takePhoto();
  // Checked before run(), so the refusal must happen in the second call itself.
  EXPECT_TRUE(logged("⚠️ Prise de vue déjà en cours, commande ignorée."));
  run(200ms);
  EXPECT_EQ(body->takePictureCommands(), 1);
}

TEST_F(CanonShotTest, WaitsForTheLiveViewModeOnlyBeforeTheSessionsFirstShot) {
  body->queueTakePictureResults({result::takePictureNotReady});
  start();
  manager->takePhoto();
  run(200ms);
  manager->takePhoto();
  run(200ms);
  // 400 ms is the wait before the session's first shot and 200 ms the retry after the refusal
  // queued above. The second shot adds nothing; a wait before every shot would give a third entry
  // of 400 ms.
  EXPECT_EQ(pauses(), (std::vector<Duration>{400ms, 200ms}));
  EXPECT_EQ(countLogged("🎉 PHOTO ENREGISTRÉE ET BUFFER CANON VIDÉ AVEC SUCCÈS !"), 2);
}

TEST_F(CanonShotTest, ALostFileEndsInTheWatchdogAndAReconnection) {
  start();
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::lost);
  manager->takePhoto();
  // Stops 10 ms short of the 10 s limit, so the two checks of the flag pin the watchdog from both
  // sides. The 1500 ms further down is the delay of the first reconnection attempt.
  run(9990ms);
  EXPECT_TRUE(manager->isTakingPhoto());
  run(10ms);
  EXPECT_FALSE(manager->isTakingPhoto());
  EXPECT_TRUE(logged("⏰ Watchdog: aucune réponse de la caméra en 10.0s → self-repair..."));
  EXPECT_TRUE(logged("🔧 Self-repair [1/3]: Timeout prise de vue (10.0s)"));
  run(1500ms);
  EXPECT_TRUE(logged("🔄 Self-repair: tentative de reconnexion dans 1.5s..."));
  EXPECT_TRUE(manager->cameraConnected());
  EXPECT_TRUE(manager->lastCapturedPhoto().isNull());
}

TEST_F(CanonShotTest, AFileArrivingAfterTheWatchdogIsDropped) {
  start();
  // The file is announced by the pump that runs in the same instant as the watchdog.
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::delivered, 100);
  // A delay of 100 pumps that ends at 10 s means one pump every 0.1 s. The watchdog wins the tie,
  // and the file that follows it must not be published.
  manager->takePhoto();
  run(10s);
  EXPECT_TRUE(logged("⏰ Watchdog: aucune réponse de la caméra en 10.0s → self-repair..."));
  EXPECT_TRUE(logged("⚠️ Canon: photo reçue après l'abandon de la prise de vue, ignorée."));
  EXPECT_TRUE(manager->lastCapturedPhoto().isNull());

  run(1500ms);
  ASSERT_TRUE(manager->cameraConnected());
  // Counts from here on, to show that the dropped file left nothing behind: the next shot
  // publishes exactly one image.
  int published = 0;
  QObject::connect(manager.get(), &CanonCameraManager::lastCapturedPhotoChanged, [&] { ++published; });
  manager->takePhoto();
  run(200ms);
  EXPECT_EQ(published, 1);
  EXPECT_FALSE(manager->isTakingPhoto());
}

TEST_F(CanonShotTest, AFileOfAShotTheCallerGaveUpOnIsNotTheNextShotsImage) {
  start();
  int published = 0;
  QObject::connect(manager.get(), &CanonCameraManager::lastCapturedPhotoChanged, [&] { ++published; });
  // At 0.1 s per pump the first file is due at 6 s. The second shot starts at 5 s with 20 pumps,
  // so its file is due at 7 s. The runs below stop at 6.5 s, when only the stale file has come,
  // and at 8 s, when the right one has too.
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::delivered, 60);
  manager->takePhoto();
  run(5s);
  // The photo sequence's own safety timer clears the flag and shoots again.
  manager->setIsTakingPhoto(false);
  body->setNextShot(SimulatedCanonSdk::ShotOutcome::delivered, 20);
  manager->takePhoto();
  run(1500ms);
  EXPECT_EQ(published, 0) << "the first shot's late file arrived first";
  EXPECT_EQ(countLogged("⚠️ Canon: photo reçue après l'abandon de la prise de vue, ignorée."), 1);
  run(1500ms);
  EXPECT_EQ(published, 1) << "the second shot's own file is published";
  EXPECT_FALSE(manager->isTakingPhoto());
  EXPECT_TRUE(manager->cameraConnected());
}

// --- live view -----------------------------------------------------------------

class CanonLiveViewTest : public CanonTestRig {
 protected:
  // Sets the body and the event before any test calls start(), because the live view begins with
  // the session. A test that calls freshRig() has to set the frame size again.
  void SetUp() override {
    body->setLiveViewSize(QSize(160, 120));
    event.config.canonEvfEnabled = true;
    event.config.selectedCameraID = QStringLiteral("usb-cam-1");
    observeFrames();
  }
};

TEST_F(CanonLiveViewTest, StreamsFramesAndHandsTheScreenBackToTheWebcam) {
  start();
  run(500ms);
  EXPECT_TRUE(manager->isEvfRunning());
  // Starting the live view stops the webcam once; ending it starts the webcam again with the id
  // chosen in the event's configuration.
  EXPECT_EQ(webcam.stops, 1);
  EXPECT_THAT(log.lines(), Contains("🔧 Canon EVF: Set Evf_Mode=1 → 0x0"));
  EXPECT_THAT(log.lines(), Contains("🔧 Canon EVF: Set Evf_OutputDevice → PC(2) → 0x0"));
  EXPECT_EQ(countLogged("✅ Canon EVF: flux démarré (24 fps)"), 1);
  ASSERT_FALSE(frames.isEmpty());
  EXPECT_EQ(frames.last().size(), QSize(160, 120));

  manager->applyEvfSetting(false);
  settle();
  EXPECT_FALSE(manager->isEvfRunning());
  EXPECT_EQ(webcam.starts, QStringList{"usb-cam-1"});
  EXPECT_EQ(body->propertyValue(property::evfMode), 0u);
  EXPECT_TRUE(logged("🛑 Canon EVF: flux arrêté"));

  manager->applyEvfSetting(false);
  EXPECT_EQ(webcam.starts.size(), 1) << "the webcam is not restarted when the live view was off";
}

TEST_F(CanonLiveViewTest, StoppingTakesTheComputerOffTheOutputsAndKeepsTheOthers) {
  constexpr quint32 cameraScreen = 1;
  start();
  run(500ms);
  // The PC output is 2 and the camera's screen 1, so the property holds 3. Stopping must clear
  // only the computer's bit and leave 1; writing 0 would switch off the camera's own screen.
  body->setPropertyValue(property::evfOutputDevice, canon::value::evfOutputDevicePc | cameraScreen);
  manager->stopEvfStream();
  settle();
  EXPECT_EQ(body->propertyValue(property::evfOutputDevice), cameraScreen);
  EXPECT_EQ(body->propertyValue(property::evfMode), 0u);
  const int served = body->liveViewFramesServed();
  run(500ms);
  EXPECT_EQ(body->liveViewFramesServed(), served) << "no frame is asked for after the stop";
}

TEST_F(CanonLiveViewTest, PausesForAShotAndResumesAfterIt) {
  start();
  run(200ms);
  manager->takePhoto();
  run(200ms);
  EXPECT_TRUE(logged("🔄 Canon EVF: reprise du flux après capture"));
  // One line comes from the first start and one from the resumption after the shot.
  EXPECT_EQ(countLogged("✅ Canon EVF: flux démarré (24 fps)"), 2);
  const auto before = frames.size();
  run(200ms);
  EXPECT_GT(frames.size(), before);
}

// While no screen shows the live view its frames are not fetched; the camera
// keeps its live view on, so the frames come back at the next tick, unless
// the sensor rests or a shot is under way, which bring them back themselves.
TEST_F(CanonLiveViewTest, HeldFramesAreNotFetchedAndComeBackAtTheNextTick) {
  start();
  run(300ms);
  manager->setEvfFramesHeld(true);
  // Settles before the counts are taken, so a frame already being fetched is not mistaken for one
  // fetched during the hold.
  settle();
  const int served = body->liveViewFramesServed();
  const auto shown = frames.size();
  run(1s);
  EXPECT_EQ(body->liveViewFramesServed(), served) << "no frame is downloaded while held";
  EXPECT_EQ(frames.size(), shown);
  EXPECT_TRUE(manager->isEvfRunning()) << "the live view itself stays on";
  EXPECT_EQ(body->propertyValue(property::evfMode), 1u);

  manager->setEvfFramesHeld(false);
  run(100ms);
  EXPECT_GT(frames.size(), shown) << "back within a frame period or two";

  // Held through a sleep and a wake: the wake leaves the frames held.
  manager->setEvfFramesHeld(true);
  notifications.post(CameraNotification::cameraShouldSleep);
  settle();
  notifications.post(CameraNotification::cameraShouldWake);
  run(1s);
  const auto afterWake = frames.size();
  run(500ms);
  EXPECT_EQ(frames.size(), afterWake) << "a wake does not end the hold";
  EXPECT_FALSE(logged("✅ Canon EVF: flux repris après réveil"));

  // Released while the sensor rests: no frame until the wake raised the mirror.
  notifications.post(CameraNotification::cameraShouldSleep);
  settle();
  manager->setEvfFramesHeld(false);
  // Counts the frames the body has served, not those shown, so a download whose image was then
  // thrown away would be noticed too.
  const int resting = body->liveViewFramesServed();
  run(500ms);
  EXPECT_EQ(body->liveViewFramesServed(), resting) << "no frame is asked of a lowered mirror";
  notifications.post(CameraNotification::cameraShouldWake);
  run(1500ms);
  EXPECT_GT(body->liveViewFramesServed(), resting);
  // Looks through the log of the whole test, since a request made while the mirror was down could
  // have failed without adding to the count.
  for (const QString& line : log.lines())
    EXPECT_FALSE(line.startsWith(QStringLiteral("⚠️ Canon EVF: EdsDownloadEvfImage"))) << line.toStdString();
}

TEST_F(CanonLiveViewTest, FailureRuns) {
  struct Case {
    const char* shows;
    int failures;
    int restarts;
    bool runningAfter;
  };
  // A series is 120 failures in a row. One fewer is forgiven, one full series costs one restart,
  // and 480 make four series: three restarts, then the manager gives up.
  for (const Case& c :
       {Case{"119 failures then a frame: no restart", 119, 0, true},
        Case{"120 failures: restart after 4 s", 120, 1, true}, Case{"the fourth run of 120 gives up", 480, 3, false}}) {
    SCOPED_TRACE(c.shows);
    freshRig();
    body->setLiveViewSize(QSize(160, 120));
    body->failLiveViewDownloads(c.failures, 0xA102);
    start();
    // Allows 45 ms per failure, a little over the 41.7 ms of a frame at 24 fps, 5 s per restart
    // for its 4 s wait, and 1 s to spare. For 120 failures and one restart that is 5400 + 5000 +
    // 1000 = 11400 ms.
    run(std::chrono::milliseconds(c.failures * 45 + c.restarts * 5000 + 1000));

    EXPECT_EQ(manager->isEvfRunning(), c.runningAfter);
    // The counter starts again with each series, so its "1x" line appears once per series: 480 /
    // 120 = 4 times. For 119 the division gives 0, and max raises it to the one series that did
    // begin.
    EXPECT_EQ(countLogged("⚠️ Canon EVF: EdsDownloadEvfImage a échoué — code 0xa102 (1x)"),
              std::max(1, c.failures / 120));
    EXPECT_TRUE(logged("⚠️ Canon EVF: EdsDownloadEvfImage a échoué — code 0xa102 (24x)"));
    EXPECT_TRUE(logged("🔍 Canon EVF: au moment du 1er échec → Evf_Mode=1, Evf_OutputDevice=2"));
    EXPECT_TRUE(logged("🔍 Canon EVF: taille du stream malgré l'échec → 0 octets"));
    for (int attempt = 1; attempt <= c.restarts; ++attempt)
      EXPECT_TRUE(logged(QStringLiteral("🔄 Canon EVF: redémarrage automatique (tentative %1/3)…").arg(attempt)));
    EXPECT_EQ(logged("❌ Canon EVF: abandon après 3 redémarrages sans succès"), !c.runningAfter);
  }
}

TEST_F(CanonLiveViewTest, TinyFramesAreIgnored) {
  // Only one frame is too small, so the frames after it must still come through.
  body->sendTinyLiveViewFrames(1);
  start();
  run(200ms);
  EXPECT_TRUE(logged("⚠️ Canon EVF: frame ignorée — dataLen=200 (< 1000 bytes)"));
  EXPECT_FALSE(frames.isEmpty());
}

// --- health and self-repair ------------------------------------------------------

class CanonRepairTest : public CanonTestRig {};

TEST_F(CanonRepairTest, ShutdownEventsAreReportedAndRepaired) {
  struct Case {
    const char* name;
    bool unplug;
  };
  for (const Case& c : {Case{"Shutdown", true}, Case{"WillSoonShutDown", false}}) {
    SCOPED_TRACE(c.name);
    freshRig();
    start();
    // Unplugging makes the body report "Shutdown"; the other event is sent while the camera stays
    // present. Both must lead to the same alert and the same repair.
    if (c.unplug)
      body->unplugCamera();
    else
      body->sendStateEvent(canon::event::stateWillSoonShutDown);
    run(100ms);
    EXPECT_TRUE(logged(QStringLiteral("⚡️ Canon: Événement déconnexion détecté (%1).").arg(c.name)));
    EXPECT_TRUE(logged("🔌 Canon: déconnexion détectée."));
    EXPECT_TRUE(logged("🔧 Self-repair [1/3]: Déconnexion signalée par le SDK"));
    EXPECT_EQ(alerts.disconnects, QStringList{event.safeFolderName()});
    EXPECT_FALSE(manager->cameraConnected());

    // Plugged in again before the first attempt, due 1.5 s after the loss, so that this attempt
    // finds a camera.
    if (c.unplug) body->replugCamera();
    run(1500ms);
    EXPECT_TRUE(logged("🔄 Self-repair: tentative de reconnexion dans 1.5s..."));
    EXPECT_TRUE(manager->cameraConnected());
  }
}

TEST_F(CanonRepairTest, AnExhaustedSeriesAlertsTheOperator) {
  start();
  int repairFailedPosts = 0;
  notifications.addObserver(CameraNotification::cameraRepairFailed, &observer, [&](const QVariantMap& payload) {
    EXPECT_TRUE(payload.isEmpty());
    ++repairFailedPosts;
  });
  body->unplugCamera();
  run(100ms);
  // The delay grows by 1.5 s with each attempt, so all three have been made after 9 s. The 100 ms
  // before it lets the pump report the loss.
  run(1500ms + 3000ms + 4500ms);

  EXPECT_TRUE(logged("🔄 Self-repair: tentative de reconnexion dans 1.5s..."));
  EXPECT_TRUE(logged("🔄 Self-repair: tentative de reconnexion dans 3.0s..."));
  EXPECT_TRUE(logged("🔄 Self-repair: tentative de reconnexion dans 4.5s..."));
  EXPECT_TRUE(logged("❌ Self-repair: 3 tentatives échouées. Intervention manuelle requise."));
  EXPECT_EQ(alerts.repairFailures, QStringList{event.safeFolderName()});
  EXPECT_EQ(repairFailedPosts, 1);

  log.clear();
  notifications.post(CameraNotification::cameraShouldReconnect);
  // The external request starts a new series at 1/3 although the last one was used up. Both lines
  // are logged while the notification is being posted, so no settle() is needed.
  EXPECT_THAT(log.lines(), ElementsAre("🔄 Canon: Demande de reconnexion externe...",
                                       "🔧 Self-repair [1/3]: Notification externe cameraShouldReconnect"));
  body->replugCamera();
  run(1600ms);
  EXPECT_TRUE(manager->cameraConnected());
}

TEST_F(CanonRepairTest, HealthCheck) {
  struct Case {
    const char* shows;
    canon::EdsError readResult;
    QString line;
    bool connectedAfter;
  };
  for (const Case& c :
       {Case{"writing its RAM is not a failure", result::takePictureFocusFailed,
             "⚠️ Health check : Appareil en cours d'écriture RAM, ignoré de façon sécurisée.", true},
        Case{"any other code repairs", result::communicationError, "🔧 Self-repair [1/3]: Health check: 0x000000C1",
             false}}) {
    SCOPED_TRACE(c.shows);
    freshRig();
    start();
    // Set only after start(), because opening the session also reads SaveTo back and would
    // otherwise meet this result.
    body->setPropertyGetResult(property::saveTo, c.readResult);
    // The check comes every 15 s and the run ends on that tick. The reconnection would need
    // another 1.5 s, so after a repair has begun the camera still shows as disconnected.
    run(15s);
    EXPECT_TRUE(logged(c.line));
    EXPECT_EQ(manager->cameraConnected(), c.connectedAfter);
    body->setPropertyGetResult(property::saveTo, result::ok);
  }
}

TEST_F(CanonRepairTest, NoHealthCheckWhileTheLiveViewRunsOrAShotIsUnderWay) {
  struct Case {
    const char* shows;
    bool liveView;
    bool shooting;
  };
  for (const Case& c : {Case{"live view running", true, false}, Case{"a shot under way", false, true},
                        Case{"neither: the check reads the camera", false, false}}) {
    SCOPED_TRACE(c.shows);
    freshRig();
    body->setLiveViewSize(QSize(160, 120));
    event.config.canonEvfEnabled = c.liveView;
    start();
    body->setPropertyGetResult(property::saveTo, result::communicationError);
    // A shot taken now, at 6 s, keeps its watchdog until 16 s. The test ends at 15.5 s, after the
    // check's tick but before the watchdog or a reconnection due at 16.5 s could change the
    // result.
    run(6s);
    if (c.shooting) {
      body->setNextShot(SimulatedCanonSdk::ShotOutcome::lost);
      manager->takePhoto();
    }
    // The check's tick at 15 s falls inside the shot's 10 s watchdog.
    run(9500ms);
    // The third case is the control: the same refused read does start a repair there, so the
    // silence of the other two comes from the check being skipped.
    const bool checked = !c.liveView && !c.shooting;
    EXPECT_EQ(logged("⚠️ Health check échoué (0x000000C1) → self-repair..."), checked);
    EXPECT_EQ(manager->cameraConnected(), !checked);
    body->setPropertyGetResult(property::saveTo, result::ok);
  }
}

// --- exposure --------------------------------------------------------------------

class CanonExposureTest : public CanonTestRig {};

TEST_F(CanonExposureTest, ReadsTheFourLabelsWhenTheSessionOpens) {
  // The same raw value 0x70 stands for ISO 3200 and for 1/125, so each property needs its own
  // table of labels. The aperture value 0x99 has no entry and shows as "Inconnu".
  body->setPropertyValue(property::isoSpeed, 0x70);
  body->setPropertyValue(property::tv, 0x70);
  body->setPropertyValue(property::av, 0x99);
  body->setPropertyValue(property::whiteBalance, 2);
  start();
  EXPECT_EQ(manager->currentISO(), "3200");
  EXPECT_EQ(manager->currentTv(), "1/125");
  EXPECT_EQ(manager->currentAv(), "Inconnu");
  EXPECT_EQ(manager->currentWB(), "Nuageux");
}

TEST_F(CanonExposureTest, WritesAPropertyAndShowsItsLabel) {
  start();
  manager->setSetting(property::isoSpeed, 0x68);
  settle();
  EXPECT_EQ(manager->currentISO(), "1600");
  EXPECT_TRUE(logged("✅ Canon: Paramètre mis à jour avec succès."));

  // A refused write must leave the old label in place, since the camera still holds the old value.
  body->setPropertySetResult(property::isoSpeed, result::internalError);
  manager->setSetting(property::isoSpeed, 0x48);
  settle();
  EXPECT_EQ(manager->currentISO(), "1600");
  EXPECT_TRUE(logged("❌ Canon: Erreur lors de la mise à jour (0x00000002)"));

  // setSetting() also writes properties that have no label here. It does not filter as the remote
  // notification does, and the ISO label stays untouched.
  manager->setSetting(property::availableShots, 0x48);
  settle();
  EXPECT_EQ(manager->currentISO(), "1600");
  EXPECT_EQ(body->propertyValue(property::availableShots), 0x48u);
}

TEST_F(CanonExposureTest, RemoteChangesWriteOnlyTheFourExposureProperties) {
  start();
  struct Case {
    const char* shows;
    QVariantMap payload;
    canon::PropertyId property;
    quint32 expected;
  };
  // The cases share one session, so a refused change is seen by the property keeping the value it
  // had: 2 for SaveTo, 1 for the output, 0x48 for the ISO. Numbers sent as text are refused too:
  // "96" would be 0x60, but the shutter speed stays at 0x70. The value -1 does not fit an unsigned
  // property.
  const Case cases[] = {
      {"white balance", {{"propID", 262}, {"value", 8u}}, property::whiteBalance, 8},
      {"aperture", {{"propID", 1029}, {"value", 64}}, property::av, 64},
      {"numbers given as text", {{"propID", "1030"}, {"value", "96"}}, property::tv, 0x70},
      {"SaveTo is not an exposure property", {{"propID", 0x0B}, {"value", 1u}}, property::saveTo, 2},
      {"live-view output is not either", {{"propID", 0x500}, {"value", 0u}}, property::evfOutputDevice, 1},
      {"a value out of range", {{"propID", 1026}, {"value", -1}}, property::isoSpeed, 0x48},
      {"no value", {{"propID", 1026}}, property::isoSpeed, 0x48},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    notifications.post(CameraNotification::remoteChangeCameraSetting, c.payload);
    settle();
    EXPECT_EQ(body->propertyValue(c.property), c.expected);
  }
  // The label still comes from the first case, so none of the later payloads disturbed it.
  EXPECT_EQ(manager->currentWB(), "Ombre");
}

TEST_F(CanonExposureTest, WithoutASessionNothingIsReadOrWritten) {
  // Unplugged before start(), so no session is ever opened and the labels keep their initial text.
  // The log is cleared of the "no camera" line, and both calls must then return without adding
  // one.
  body->unplugCamera();
  start();
  log.clear();
  manager->setSetting(property::isoSpeed, 0x68);
  manager->readCameraSettings();
  settle();
  EXPECT_THAT(log.lines(), IsEmpty());
  EXPECT_EQ(manager->currentISO(), "Inconnu");
}

}  // namespace
}  // namespace lumora::test
