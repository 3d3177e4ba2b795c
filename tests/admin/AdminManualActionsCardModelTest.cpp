/*
 * Exercises the manual actions card through its model alone, with no page loaded. Each action is
 * run on a rig that records its effects: service calls, notifications, upload retries, bytes on
 * the controller link, login manager calls, launch steps and messages. The camera power tiles
 * depend on two separate states, the controller switch and the link, and the cooling depends on
 * the pause manager's admin mode. Tables of cases share one loop body, and a fresh rig is built
 * per case where leftovers would blur the result.
 */
#include "admin/MaintenanceCardsRig.h"

#include "devices/canon/CameraNotifications.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace lumora {
namespace {

using test::MaintenanceCardsRig;

QStringList tileKeys(const AdminManualActionsCardModel& model) {
  QStringList keys;
  // The order of the tiles is kept, so comparing key lists also checks the order in which they
  // appear.
  for (const QVariant& tile : model.tiles()) keys << tile.toMap().value(QStringLiteral("key")).toString();
  return keys;
}

TEST(AdminManualActionsCardModelTest, TheCameraPowerTilesFollowTheControllerSwitch) {
  MaintenanceCardsRig rig;
  const QStringList always{"openMirror",  "forceCooling", "reconnectCamera",
                           "restartLiveView", "forceCloud", "openFolder"};
  QSignalSpy changed(&rig.actions, &AdminManualActionsCardModel::tilesChanged);
  struct Case {
    bool usesArduino;
    QStringList keys;
  };
  const Case cases[] = {{false, always}, {true, always + QStringList{"cameraOn", "cameraOff", "cameraReboot"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.usesArduino);
    rig.setUsesArduino(c.usesArduino);
    EXPECT_EQ(tileKeys(rig.actions), c.keys);
  }
  // One signal for each of the two setUsesArduino() calls, the first one, which passes false,
  // included.
  EXPECT_EQ(changed.size(), 2);
  // Index 1 is forceCooling, which holds second place with or without the camera tiles.
  EXPECT_EQ(rig.actions.tiles().value(1).toMap().value(QStringLiteral("title")).toString(),
            QStringLiteral("Forcer Refroid."));
}

TEST(AdminManualActionsCardModelTest, EachTileAsksItsServiceThenSaysSo) {
  struct Case {
    const char* key;
    QString photoSource;
    QStringList calls;
    QString notification;
    int uploadRetries;
    QString message;
  };
  // reconnectCamera has one row per photo source, because the source decides which service is
  // called while the message stays the same. Empty fields mean that the effect must not happen.
  const Case cases[] = {
      {"openMirror", "canon", {}, CameraNotification::cameraShouldWake, 0,
       "👁️ Commande d'ouverture du miroir (Canon) envoyée."},
      {"reconnectCamera", "canon", {"detectCanonCamera"}, {}, 0, "🔄 Recherche d'appareils lancée."},
      {"reconnectCamera", "sony", {"detectSonyCamera"}, {}, 0, "🔄 Recherche d'appareils lancée."},
      {"reconnectCamera", "webcam", {"startWebcamPreview(,1)"}, {}, 0, "🔄 Recherche d'appareils lancée."},
      {"restartLiveView", "canon", {}, CameraNotification::liveViewShouldRestart, 0,
       "📺 Relance du Live View en cours..."},
      {"forceCloud", "canon", {}, {}, 1, "☁️ Synchronisation forcée."},
      {"cameraOn", "canon", {}, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.photoSource.toStdString());
    // A new rig per case starts the recorded calls, messages and upload retries afresh, so each
    // row is compared with its own effects only.
    MaintenanceCardsRig rig;
    rig.store.settings.updateActiveEvent([&](BoothEvent& event) { event.config.photoSource = c.photoSource; });
    QStringList posted;
    // Both notifications are watched in every case, so a tile that posts the wrong one, or both,
    // is caught. The name is captured by value because the loop variable is gone when the observer
    // runs.
    for (const QString& name : {CameraNotification::cameraShouldWake, CameraNotification::liveViewShouldRestart})
      rig.notifications.addObserver(name, nullptr, [&posted, name](const QVariantMap&) { posted << name; });
    rig.actions.runTile(QString::fromLatin1(c.key));
    EXPECT_EQ(rig.services.calls, c.calls);
    EXPECT_EQ(posted, c.notification.isEmpty() ? QStringList() : QStringList{c.notification});
    EXPECT_EQ(rig.uploadRetries, c.uploadRetries);
    EXPECT_EQ(rig.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message})
        << "a camera-power tile does nothing while the controller is not in use";
  }
}

TEST(AdminManualActionsCardModelTest, CameraPowerTilesSayWhenNoLinkCarriesTheirOrder) {
  MaintenanceCardsRig rig;
  rig.setUsesArduino(true);
  const QString noLink = QStringLiteral("⚠️ Aucune liaison avec l'Arduino : la commande n'a pas été envoyée.");
  struct Case {
    const char* key;
    QByteArray sent;
    QString message;
  };
  // Switching off and rebooting send the same first order; what sets the reboot apart is the
  // switch-on order that follows later.
  const Case cases[] = {
      {"cameraOn", "M3:40,48,53\n", QStringLiteral("🟢 APN Allumé.")},
      {"cameraOff", "M2:39,41\n", QStringLiteral("⚫ APN Éteint.")},
      {"cameraReboot", "M2:39,41\n", QStringLiteral("🔄 Redémarrage APN lancé (3s).")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    rig.messages.clear();
    rig.actions.runTile(QString::fromLatin1(c.key));
    // Without a link the success text must not appear; the list is cleared before each tile
    // because messages add up.
    EXPECT_EQ(rig.messages, QStringList{noLink});
  }
  ASSERT_TRUE(rig.connectDevice());
  // The three orders tried without a link must not have been kept and sent on connecting.
  EXPECT_EQ(rig.leftOver(), QByteArray());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    rig.messages.clear();
    rig.actions.runTile(QString::fromLatin1(c.key));
    // Each order is read in full before the next tile runs, so bytes of one case cannot be taken
    // for those of another.
    EXPECT_EQ(rig.received(c.sent.size()), c.sent);
    EXPECT_EQ(rig.messages, QStringList{c.message});
  }
  // The delay runs on the rig's scheduler, so moving it on by 3 s replaces a real wait. The order
  // then due is 12 bytes long, line end included.
  rig.scheduler.advance(std::chrono::seconds(3));
  EXPECT_EQ(rig.received(12), "M3:40,48,53\n") << "the camera comes back 3 s after a reboot";
}

TEST(AdminManualActionsCardModelTest, TheCoolingAskedForInThePanelStartsWhenThePanelCloses) {
  MaintenanceCardsRig rig;
  rig.pauses.setIsAdminMode(true);
  rig.actions.runTile(QStringLiteral("forceCooling"));
  // While the panel is open the request is only remembered; a pause now would come too early.
  EXPECT_FALSE(rig.pauses.isPaused());
  EXPECT_EQ(rig.messages, QStringList{QStringLiteral(
                              "❄️ Refroidissement de 5 minutes demandé : il démarrera à la fermeture du panneau admin.")});
  rig.pauses.setIsAdminMode(false);
  EXPECT_TRUE(rig.pauses.isPaused());
  // 5 minutes are 300 s, and the full time is still left, so the countdown starts when the panel
  // closes and not when the tile is tapped.
  EXPECT_EQ(rig.pauses.remainingPauseSeconds(), 300);
}

TEST(AdminManualActionsCardModelTest, ThePhotosTileOpensTheEventsFolderMadeIfMissing) {
  MaintenanceCardsRig rig;
  // Has to exist before the tile runs, since it records the opened address.
  test::RecordingFileHandler files;
  const QString folder =
      QDir(rig.store.pictures).filePath("LumoraApp/Events/" + rig.store.settings.activeEvent().safeFolderName());
  rig.actions.runTile(QStringLiteral("openFolder"));
  EXPECT_EQ(files.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
  // The test itself does not create the folder, so this checks that the tile leaves an existing
  // directory behind and does not just open a path.
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(rig.messages, QStringList());
}

TEST(AdminManualActionsCardModelTest, RebootAndPowerOffGoToTheLoginManagerAndARefusalIsShown) {
  struct Case {
    const char* shows;
    // A pointer to the member function lets one loop run both actions.
    void (AdminManualActionsCardModel::*action)();
    bool refuses;
    QString call;
    QStringList messages;
  };
  const Case cases[] = {
      {"reboot granted", &AdminManualActionsCardModel::rebootSystem, false, "Reboot quiet", {}},
      {"power-off granted", &AdminManualActionsCardModel::shutDownSystem, false, "PowerOff quiet", {}},
      {"reboot refused", &AdminManualActionsCardModel::rebootSystem, true, "Reboot quiet",
       {"⚠️ Le système a refusé de redémarrer l'ordinateur."}},
      {"power-off refused", &AdminManualActionsCardModel::shutDownSystem, true, "PowerOff quiet",
       {"⚠️ Le système a refusé d'éteindre l'ordinateur."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    MaintenanceCardsRig rig;
    ASSERT_TRUE(rig.loginManager.isPublished());
    rig.loginManager.standIn.setRefuses(c.refuses);
    (rig.actions.*c.action)();
    // Granted or refused, the request is made exactly once; a refusal adds a message and causes no
    // second try.
    EXPECT_EQ(rig.loginManager.standIn.calls(), QStringList{c.call});
    EXPECT_EQ(rig.messages, c.messages);
  }
}

TEST(AdminManualActionsCardModelTest, ARelaunchQuitsOnlyOnceTheNewInstanceRuns) {
  struct Case {
    bool starts;
    QStringList steps;
    QStringList messages;
  };
  // The session is marked clean before the start is tried, in both rows. If the start fails,
  // "keepRunning" takes the place of "quit" and the operator gets a message.
  const Case cases[] = {
      {true, {"markSessionClean", "startNewInstance", "quit"}, {}},
      {false,
       {"markSessionClean", "startNewInstance", "keepRunning"},
       {"⚠️ La nouvelle instance n'a pas pu démarrer : l'application continue."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.starts);
    MaintenanceCardsRig rig;
    // Decides whether the rig's launcher reports a successful start, so it must be set before the
    // relaunch.
    rig.launcherStarts = c.starts;
    rig.actions.restartApplication();
    EXPECT_EQ(rig.launches, c.steps);
    EXPECT_EQ(rig.messages, c.messages);
  }
}

}  // namespace
}  // namespace lumora
