#include "supervision/RemoteCommandExecutor.h"

#include "cloud/LeadSessionManager.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/serial/ArduinoController.h"
#include "support/InMemorySecureStore.h"
#include "support/PseudoTerminal.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The names the application observes for the executor.
const QStringList observedNames = {
    QStringLiteral("remoteRunRecovery"),      QStringLiteral("remoteGoHome"),
    QStringLiteral("remoteOpenAdmin"),        QStringLiteral("remoteOpenDiagnostic"),
    QStringLiteral("remoteStartSession"),     QStringLiteral("remoteConnectCamera"),
    QStringLiteral("remoteReconnectCamera"),  QStringLiteral("remoteTakeTestPhoto"),
    QStringLiteral("cameraShouldWake"),       QStringLiteral("cameraShouldSleep"),
    QStringLiteral("liveViewShouldRestart"),  QStringLiteral("remoteChangeCameraSetting"),
    QStringLiteral("remoteForcePause"),       QStringLiteral("remoteToggleLockscreen"),
};

// The executor against recording observers, the real settings store, lead
// gate and hardware controller (over a pseudo-terminal when linked).
struct Booth {
  explicit Booth(bool linked = false) {
    for (const QString& name : observedNames) {
      notifications.addObserver(name, &observers, [this, name](const QVariantMap& payload) {
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
        posts << (payload.isEmpty() ? name : name + u' ' + QString::fromUtf8(json));
      });
    }
    // A pose no command produces, so that every change shows.
    settings.updateActiveEvent([](BoothEvent& event) {
      event.config.isPortrait = false;
      event.config.isCameraInverted = true;
      event.config.liveViewZoom = 1.5;
    });
    if (linked) {
      arduino.connect(device.slavePath());
      EXPECT_TRUE(QTest::qWaitFor([this] { return arduino.isConnected(); }, 2000));
    }
  }

  void run(const QString& action, const std::optional<QJsonValue>& payload = std::nullopt) {
    executor.execute(action, payload);
  }
  // Lets `span` of virtual time pass; the deferred steps run at its start.
  void advance(Scheduler::Duration span = Scheduler::Duration(0)) {
    scheduler.advance(span);
    QCoreApplication::processEvents();
  }
  EventConfig config() const { return settings.activeEvent().config; }

  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  test::VirtualScheduler scheduler;
  NotificationCenter notifications;
  test::SequentialUuidSource uuids;
  LeadSessionManager leads{scheduler, uuids};
  test::PseudoTerminal device;
  ArduinoController arduino{defaults, scheduler};
  bool paused = false;
  int writes = 0;
  int pausesEnded = 0;
  QObject observers;
  QStringList posts;
  LogCapture log;
  RemoteCommandExecutor executor{{scheduler, notifications, settings, defaults, leads, arduino,
                                  [this] { return paused; }, [this] { ++pausesEnded; }}};
};

QJsonValue json(const char* text) {
  return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

QString missing(const char* command, const char* key) {
  return QStringLiteral("⚠️ [Remote] %1 ignorée : clé « %2 » absente ou invalide")
      .arg(QLatin1String(command), QLatin1String(key));
}

TEST(RemoteCommandExecutorTest, EachCommandPostsChangesOrCallsWhatItsNameSays) {
  struct Case {
    const char* label;
    const char* action;
    std::optional<QJsonValue> payload;
    QStringList posts;                            // after the deferred steps
    std::function<void(Booth&)> check = {};       // what else must hold then
    QStringList logs = {};
  };
  // Each field is its own write, as the settings store sees it.
  const auto pose = [](bool portrait, bool inverted, int writes) {
    return [=](Booth& booth) {
      EXPECT_EQ(booth.config().isPortrait, portrait);
      EXPECT_EQ(booth.config().isCameraInverted, inverted);
      EXPECT_EQ(booth.writes, writes);
    };
  };
  const auto unchanged = [](Booth& booth) {
    EXPECT_FALSE(booth.config().isPortrait);
    EXPECT_TRUE(booth.config().isCameraInverted);
    EXPECT_EQ(booth.config().liveViewZoom, 1.5);
    EXPECT_EQ(booth.writes, 0);
  };
  const std::vector<Case> cases = {
      {"black screen", "RECOVERY_BLACK_SCREEN", {}, {R"(remoteRunRecovery {"scenario":"blackLivePreview"})"}},
      {"camera stuck", "RECOVERY_CAMERA_STUCK", {}, {R"(remoteRunRecovery {"scenario":"cameraStuck"})"}},
      {"reboot", "RECOVERY_REBOOT_APN", {}, {R"(remoteRunRecovery {"scenario":"rebootAPN"})"}},
      {"live preview", "RECOVERY_BUG_LIVEPREVIEW", {}, {R"(remoteRunRecovery {"scenario":"bugLivePreview"})"}},
      {"unlock", "UNLOCK_SCREEN", {}, {}, [](Booth& b) { EXPECT_TRUE(b.leads.isUnlocked()); }},
      {"home", "GO_HOME", {}, {"remoteGoHome"}},
      {"admin", "OPEN_ADMIN", {}, {"remoteOpenAdmin"}},
      {"diagnostic", "OPEN_DIAGNOSTIC", {}, {"remoteOpenDiagnostic"}},
      {"session on a design", "START_SESSION", json(R"({"design_index":2})"), {R"(remoteStartSession {"designIndex":2})"}},
      {"session without payload", "START_SESSION", {}, {R"(remoteStartSession {"designIndex":null})"}},
      {"session with a null payload", "START_SESSION", json("null"), {R"(remoteStartSession {"designIndex":null})"}},
      {"session on a text index", "START_SESSION", json(R"({"design_index":"2"})"),
       {R"(remoteStartSession {"designIndex":null})"}},
      {"connect", "CONNECT_CAMERA", {}, {"remoteConnectCamera"}},
      {"reconnect", "RECONNECT_CAMERA", {}, {"remoteReconnectCamera"}},
      {"test photo", "TAKE_TEST_PHOTO", {}, {"remoteTakeTestPhoto"}},
      {"wake", "WAKE_CANON_MIRROR", {}, {"cameraShouldWake"}},
      {"close", "CLOSE_CANON_MIRROR", {}, {"cameraShouldSleep"}},
      {"reload, first half", "RELOAD_CANON_MIRROR", {}, {"cameraShouldSleep"}},
      {"restart live view", "RESTART_LIVEVIEW", {}, {"liveViewShouldRestart"}},
      {"rotation 0", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":0})"), {}, pose(false, false, 2)},
      {"rotation 90", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":90})"), {}, pose(true, false, 2)},
      {"rotation 90.0", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":90.0})"), {}, pose(true, false, 2)},
      {"rotation 270", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":270})"), {}, pose(true, true, 2)},
      {"rotation -90", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":-90})"), {}, pose(true, true, 2)},
      {"rotation 180", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":180})"), {}, unchanged},
      {"rotation 90.5", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":90.5})"), {}, unchanged,
       {missing("SET_LIVEVIEW_ROTATION", "degrees")}},
      {"rotation \"90\"", "SET_LIVEVIEW_ROTATION", json(R"({"degrees":"90"})"), {}, unchanged,
       {missing("SET_LIVEVIEW_ROTATION", "degrees")}},
      {"zoom 0", "SET_LIVEVIEW_ZOOM", json(R"({"zoom":0})"), {},
       [](Booth& b) { EXPECT_EQ(b.config().liveViewZoom, 0.0); }},
      {"zoom -2.5", "SET_LIVEVIEW_ZOOM", json(R"({"zoom":-2.5})"), {},
       [](Booth& b) { EXPECT_EQ(b.config().liveViewZoom, -2.5); }},
      {"ISO 400", "SET_CAMERA_ISO", json(R"({"value":"400"})"), {R"(remoteChangeCameraSetting {"propID":1026,"value":88})"}},
      {"ISO \"ISO 400\"", "SET_CAMERA_ISO", json(R"({"value":"ISO 400"})"), {}},
      {"ISO as a number", "SET_CAMERA_ISO", json(R"({"value":400})"), {}, {}, {missing("SET_CAMERA_ISO", "value")}},
      {"shutter", "SET_CAMERA_SHUTTER", json(R"({"value":"1/125"})"),
       {R"(remoteChangeCameraSetting {"propID":1030,"value":112})"}},
      {"aperture", "SET_CAMERA_APERTURE", json(R"({"value":"5.6"})"),
       {R"(remoteChangeCameraSetting {"propID":1029,"value":48})"}},
      {"white balance", "SET_CAMERA_WB", json(R"({"value":"Ombre"})"),
       {R"(remoteChangeCameraSetting {"propID":262,"value":8})"}},
      {"pause", "TOGGLE_PAUSE", {}, {"remoteForcePause"}},
      {"power on, first half", "POWER_ON_APN", {}, {}},
      {"power off", "POWER_OFF_APN", {}, {}},
      {"arduino on", "TOGGLE_ARDUINO", json(R"({"enabled":true})"), {},
       [](Booth& b) { EXPECT_TRUE(b.defaults.boolValue(QStringLiteral("enableArduinoPower"))); }},
      {"arduino on as 1", "TOGGLE_ARDUINO", json(R"({"enabled":1})"), {},
       [](Booth& b) { EXPECT_TRUE(b.defaults.boolValue(QStringLiteral("enableArduinoPower"))); }},
      {"arduino, array payload", "TOGGLE_ARDUINO", json(R"([{"enabled":true}])"), {},
       [](Booth& b) { EXPECT_FALSE(b.defaults.contains(QStringLiteral("enableArduinoPower"))); },
       {missing("TOGGLE_ARDUINO", "enabled")}},
      {"home, array payload", "GO_HOME", json(R"([{"enabled":true}])"), {"remoteGoHome"}},
      {"home in lower case", "go_home", {}, {}, {}, {QStringLiteral("❓ [Remote] Commande inconnue : go_home")}},
      {"fan without a link", "SET_FAN_SPEED", json(R"({"speed":40})"), {}},
      {"fan auto without a link", "SET_FAN_AUTO", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Booth booth;
    QObject::connect(&booth.settings, &AppSettings::activeEventChanged, [&booth] { ++booth.writes; });
    booth.log.clear();
    booth.run(QString::fromLatin1(c.action), c.payload);
    booth.advance();
    EXPECT_EQ(booth.posts, c.posts);
    if (c.check) c.check(booth);
    EXPECT_EQ(booth.log.lines(), c.logs);
  }
}

TEST(RemoteCommandExecutorTest, TheTableKnowsTheTwentyEightCommandsOfItsFourGroups) {
  EXPECT_EQ(RemoteCommandExecutor::commandNames().size(), 28);
}

TEST(RemoteCommandExecutorTest, DeferredStepsWaitForTheMainLoopAndRunInOrder) {
  Booth booth;
  booth.run(QStringLiteral("SET_LIVEVIEW_ZOOM"), json(R"({"zoom":3})"));
  booth.run(QStringLiteral("SET_LIVEVIEW_ZOOM"), json(R"({"zoom":4})"));
  booth.run(QStringLiteral("TOGGLE_PAUSE"));
  EXPECT_EQ(booth.config().liveViewZoom, 1.5) << "nothing before the next turn";
  EXPECT_TRUE(booth.posts.isEmpty());
  booth.advance();
  EXPECT_EQ(booth.config().liveViewZoom, 4.0) << "the later command wins";
  EXPECT_EQ(booth.posts, QStringList{QStringLiteral("remoteForcePause")});

  booth.paused = true;
  booth.run(QStringLiteral("TOGGLE_PAUSE"));
  booth.advance();
  EXPECT_EQ(booth.pausesEnded, 1) << "a running pause is ended instead";
  EXPECT_EQ(booth.posts.size(), 1);
}

TEST(RemoteCommandExecutorTest, TheSecondHalvesComeOneAndFiveSecondsLaterEvenAfterOtherCommands) {
  Booth booth(/*linked=*/true);
  booth.run(QStringLiteral("RELOAD_CANON_MIRROR"));
  booth.run(QStringLiteral("POWER_ON_APN"));
  EXPECT_EQ(booth.device.readExactly(12), "M3:40,48,53\n") << "the power-on pose leaves at once";
  booth.run(QStringLiteral("GO_HOME"));
  EXPECT_EQ(booth.posts, (QStringList{QStringLiteral("cameraShouldSleep"), QStringLiteral("remoteGoHome")}));

  booth.advance(999ms);
  EXPECT_EQ(booth.posts.size(), 2);
  booth.advance(1ms);
  EXPECT_EQ(booth.posts.last(), QStringLiteral("cameraShouldWake")) << "the mirror opens again after 1.0 s";
  booth.advance(3999ms);
  EXPECT_EQ(booth.posts.size(), 3);
  booth.advance(1ms);
  EXPECT_EQ(booth.posts.size(), 4);
  EXPECT_EQ(booth.posts.last(), QStringLiteral("cameraShouldWake")) << "the powered camera wakes after 5.0 s";
}

TEST(RemoteCommandExecutorTest, FanCommandsReachTheControllerOverTheSerialLink) {
  Booth booth(/*linked=*/true);
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":150})"));
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":35.0})"));
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":"35"})"));
  booth.run(QStringLiteral("SET_FAN_AUTO"));
  booth.run(QStringLiteral("POWER_OFF_APN"));
  EXPECT_EQ(booth.device.readExactly(35), "F_MAN:100\nF_MAN:35\nF_AUTO\nM2:39,41\n");
  booth.advance();
  EXPECT_TRUE(booth.device.readAvailable().isEmpty()) << "a speed given as text sends nothing";
  EXPECT_TRUE(booth.log.lines().contains(missing("SET_FAN_SPEED", "speed")));
}

}  // namespace
}  // namespace lumora
