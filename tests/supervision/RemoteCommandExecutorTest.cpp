/*
 * Drives a RemoteCommandExecutor with named commands and JSON payloads, then compares what comes
 * out: posted notifications, calls into other services, stored settings, serial bytes, log lines
 * and the returned outcome. The fixture builds real settings, lead gate and Arduino controller
 * around recording callbacks, and time is virtual, so a delay of minutes passes in one call. A
 * command may act at once, on the next scheduler turn, after its report, or once the booth is back
 * home, so the order of run, activity change and advance matters in the tests. The last group of
 * tests lets a child process really exit, and the parent then reads the settings file it left.
 */
#include "supervision/RemoteCommandExecutor.h"

#include "shell/RelaunchSteps.h"
#include "supervision/WatchdogManager.h"

#include "cloud/LeadSessionManager.h"
#include "core/Log.h"
#include "devices/canon/CameraNotifications.h"
#include "devices/serial/ArduinoController.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/PseudoTerminal.h"
#include "support/RecordingPowerControl.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The names the application observes for the executor.
const QStringList observedNames = {
    QStringLiteral("remoteRunRecovery"),       QStringLiteral("remoteGoHome"),
    QStringLiteral("remoteOpenAdmin"),         QStringLiteral("remoteOpenDiagnostic"),
    QStringLiteral("remoteStartSession"),      QStringLiteral("remoteConnectCamera"),
    QStringLiteral("remoteReconnectCamera"),   QStringLiteral("remoteTakeTestPhoto"),
    QStringLiteral("cameraShouldWake"),        QStringLiteral("cameraShouldSleep"),
    QStringLiteral("liveViewShouldRestart"),   QStringLiteral("remoteChangeCameraSetting"),
    QStringLiteral("remoteForcePause"),        QStringLiteral("remoteToggleLockscreen"),
    QStringLiteral("takeSupervisionSnapshot"),
};

// The executor against recording observers, the real settings store, lead
// gate and hardware controller (over a pseudo-terminal when linked).
struct Booth {
  // The lambdas made here and in the member initialisers hold `this`, so a Booth has to stay at
  // the address where it was built. With `linked` false the controller has no board, and the power
  // and fan commands are refused for it.
  explicit Booth(bool linked = false) {
    for (const QString& name : observedNames) {
      notifications.addObserver(name, &observers, [this, name](const QVariantMap& payload) {
        // QJsonObject keeps its keys sorted and Compact adds no spaces, so a payload has one fixed
        // text that the tables can compare, such as {"propID":1026,"value":88}.
        const QByteArray json = QJsonDocument(QJsonObject::fromVariantMap(payload)).toJson(QJsonDocument::Compact);
        // A post without payload is recorded as its bare name, "remoteGoHome"; one with a payload
        // as name, space, JSON.
        posts << (payload.isEmpty() ? name : name + u' ' + QString::fromUtf8(json));
      });
    }
    // A pose no command produces, so that every change shows.
    settings.updateActiveEvent([](BoothEvent& event) {
      // The rotation rows end in portrait/inverted false/false, true/false or true/true. Starting
      // from false/true means each of them changes at least one field, and a refused rotation is
      // recognisable by this pair still being there.
      event.config.isPortrait = false;
      event.config.isCameraInverted = true;
      // Differs from the zooms the tests send (0, -2.5, 3 and 4), so an unchanged 1.5 proves that
      // nothing was written.
      event.config.liveViewZoom = 1.5;
    });
    if (linked) {
      arduino.connect(device.slavePath());
      // Opening the link needs the real event loop, so this waits up to 2000 ms of real time, not
      // of the virtual clock. EXPECT only records a failure here and the constructor goes on.
      EXPECT_TRUE(QTest::qWaitFor([this] { return arduino.isConnected(); }, 2000));
    }
  }

  // As the channel does: the command, then its report, then what waits for
  // the report. What a command that goes on settles to later lands in `settled`.
  CommandOutcome run(const QString& action, const std::optional<QJsonValue>& payload = std::nullopt) {
    // The callback is for commands that end after execute has returned. It writes "ACTION
    // executed" or "ACTION reason" into `settled`; a command that ends at once shows only in the
    // returned outcome, so `settled` stays empty for it.
    CommandOutcome outcome = executor.execute(action, payload, [this, action](const CommandOutcome& ended) {
      settled << action + u' ' + ended.refusal.value_or(QStringLiteral("executed"));
    });
    // Restarting has to wait until the outcome is known to the sender, so that step comes back as
    // a function and is called here. A test that uses execute directly must call it itself.
    if (outcome.afterReport) outcome.afterReport();
    return outcome;
  }
  // Lets `span` of virtual time pass; the deferred steps run at its start.
  void advance(Scheduler::Duration span = Scheduler::Duration(0)) {
    // A zero span still runs the steps that are due now, which is how the tests reach the next
    // turn without moving the clock.
    scheduler.advance(span);
    // The virtual scheduler does not turn the Qt event loop, so events queued by Qt objects are
    // delivered here.
    QCoreApplication::processEvents();
  }
  EventConfig config() const { return settings.activeEvent().config; }

  // Members are built top to bottom and destroyed bottom to top. The folder has to exist before
  // `defaults` opens a file in it, and the services before the executor that refers to them.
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
  // Read through a callback at the moment the executor asks, so a test can change it after the
  // Booth is built. The same holds for `watchdogActive`, `activity` and `relaunch`.
  bool paused = false;
  // Stays 0 unless a test connects activeEventChanged to it, which the tables do only after their
  // setup so that setup writes are not counted.
  int writes = 0;
  // The payload of a table row, kept here so that a row's `arrange` can replace it with one built
  // from this booth's own data.
  std::optional<QJsonValue> payload;
  int pausesEnded = 0;
  // The object the observations are registered with.
  QObject observers;
  QStringList posts;
  // The calls into the other services, in order.
  QStringList calls;
  // 2026-03-14 09:00:00 UTC.
  test::FixedClock clock{Instant{795'171'600}};
  test::RecordingPowerControl computer;
  // Chooses the path of RESTART_APP: true goes to the watchdog restart callback, false to
  // `relaunch`.
  bool watchdogActive = false;
  // A replaceable function, so that a test can let the new instance fail or run the real relaunch
  // steps. It returns whether the new instance started.
  std::function<bool()> relaunch = [this] {
    calls << "relaunch";
    return true;
  };
  // Collects the log lines from here on, including those of the constructor. Tests that compare
  // all lines clear it just before the command.
  LogCapture log;
  // At rest by default, so that commands needing the home screen run without waiting unless a test
  // says otherwise.
  BoothActivity activity = BoothActivity::atRest;
  // One entry for each command that ended after its execute call, in the order in which they
  // ended.
  QStringList settled;
  // The test push's pending answer; none is sent without a server.
  std::function<void(const std::optional<MonitoringManager::ServerAnswer>&)> pushAnswer;
  // Makes the test push answer with nullopt inside the call itself, the case where there is no
  // server to send to.
  bool noPushServer = false;
  // Declared last so that it is destroyed first, while the services it refers to still exist. The
  // list is positional: a callback put in the wrong place may still compile when its signature
  // fits, as with the many that take and return nothing.
  RemoteCommandExecutor executor{{scheduler,
                                  notifications,
                                  settings,
                                  defaults,
                                  leads,
                                  arduino,
                                  [this] { return paused; },
                                  [this] { ++pausesEnded; },
                                  clock,
                                  computer,
                                  [this](const QString& eventID, qint64 count, qint64 limit) {
                                    // Recorded as text with its arguments, so that RESET_PRINTS
                                    // with limit 250 shows as "sync <event id> 0 250".
                                    calls << QStringLiteral("sync %1 %2 %3").arg(eventID).arg(count).arg(limit);
                                  },
                                  [this] { calls << "retry uploads"; },
                                  [this] { return watchdogActive; },
                                  [this] { calls << "watchdog restart"; },
                                  [this] { calls << "full shutdown"; },
                                  [this] { calls << "screenshot"; },
                                  [this] { calls << "start heartbeat"; },
                                  [this] { calls << "stop heartbeat"; },
                                  [this](auto done) {
                                    calls << "test notification";
                                    // Answering inside the call lets the executor know the result
                                    // before execute returns, so the command is refused rather
                                    // than left to settle later.
                                    if (noPushServer) return done(std::nullopt);
                                    // Kept so that the test decides when the server answers, and
                                    // with what.
                                    pushAnswer = std::move(done);
                                  },
                                  [this] { return relaunch(); },
                                  [this] { return activity; }}};
};

// QJsonDocument reads only an object or an array at the top level. The text is wrapped in brackets
// and the first element taken, so a bare null works as well: "null" is parsed as [null].
QJsonValue json(const char* text) {
  return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().first();
}

// The complete log line of a refusal. The part after " refusée : " is also the reason carried in
// the outcome, which reasonIn relies on.
QString refused(const char* command, const QString& reason) {
  return QStringLiteral("⚠️ [Remote] %1 refusée : %2").arg(QLatin1String(command), reason);
}

// One reason covers both a key that is absent and one with a value of the wrong type, as with
// "degrees" given as 90.5 or as "90".
QString missing(const char* command, const char* key) {
  return refused(command, QStringLiteral("clé « %1 » absente ou invalide").arg(QLatin1String(key)));
}

// A refusal's one line, as the row's reason says it.
QString reasonIn(const QStringList& logs) {
  // No line means no refusal, and the empty text matches a refusal that is not set.
  if (logs.isEmpty()) return {};
  // An unknown command has its own log form without " refusée : ", so its reason cannot be cut out
  // of the line.
  if (logs.first().startsWith(QStringLiteral("❓"))) return QStringLiteral("commande inconnue");
  // section with start 1 and no end keeps everything after the first separator. The server refusal
  // needs that, as its reason contains the separator again: "… refusée : adresse refusée : https,
  // ou http …" gives "adresse refusée : https, ou http …" in full.
  return logs.first().section(QStringLiteral(" refusée : "), 1);
}

// One row for each case: the command runs on a fresh Booth at rest, the deferred steps follow,
// then posts, state, log and outcome are compared. Rows that expect nothing are as important as
// the others, as they show that a bad payload has no partial effect.
TEST(RemoteCommandExecutorTest, EachCommandPostsChangesOrCallsWhatItsNameSays) {
  struct Case {
    const char* label;
    const char* action;
    // nullopt means that no payload was sent at all, which differs from a payload that is JSON
    // null. START_SESSION treats both as "no design chosen".
    std::optional<QJsonValue> payload;
    QStringList posts;                       // after the deferred steps
    std::function<void(Booth&)> check = {};  // what else must hold then
    QStringList logs = {};                   // a refused command's line, with its reason
  };
  // Each field is its own write, as the settings store sees it.
  const auto pose = [](bool portrait, bool inverted, int writes) {
    // Captures by copy because the returned lambda is stored in the table and outlives this call.
    return [=](Booth& booth) {
      EXPECT_EQ(booth.config().isPortrait, portrait);
      EXPECT_EQ(booth.config().isCameraInverted, inverted);
      // A rotation sets two fields, so two changes are expected even where one value stays as it
      // was: 90 degrees turns false/true into true/false, 270 turns it into true/true, and both
      // count 2.
      EXPECT_EQ(booth.writes, writes);
    };
  };
  // For refused rotations: the starting pose and zoom are intact and nothing was stored, not even
  // the same values again.
  const auto unchanged = [](Booth& booth) {
    EXPECT_FALSE(booth.config().isPortrait);
    EXPECT_TRUE(booth.config().isCameraInverted);
    EXPECT_EQ(booth.config().liveViewZoom, 1.5);
    EXPECT_EQ(booth.writes, 0);
  };
  // The reason for an index of the wrong type or with a fraction. An integer outside the designs
  // offered gets another reason, which names the number and the count.
  const QString badIndex = QStringLiteral("clé « design_index » invalide");
  // Builds a row with no posts and one log line. With two designs offered the valid indexes are 0
  // and 1, so 2 and -1 are out of range, while 0.0 counts as the integer 0.
  const auto sessionRefused = [](const char* label, const char* payload, const QString& reason) {
    return Case{label, "START_SESSION", json(payload), {}, {}, {refused("START_SESSION", reason)}};
  };
  // JSON has a single number type, so 90.0 is accepted as 90 while 90.5 and "90" are refused; -90
  // gives the same pose as 270. Camera values must match a known label exactly: "400" is found and
  // posted as 88, "ISO 400" is not. Command names are case-sensitive. A payload that a command
  // does not use, as the array sent with GO_HOME, does not stop it.
  const std::vector<Case> cases = {
      {"black screen", "RECOVERY_BLACK_SCREEN", {}, {R"(remoteRunRecovery {"scenario":"blackLivePreview"})"}},
      {"camera stuck", "RECOVERY_CAMERA_STUCK", {}, {R"(remoteRunRecovery {"scenario":"cameraStuck"})"}},
      {"reboot", "RECOVERY_REBOOT_APN", {}, {R"(remoteRunRecovery {"scenario":"rebootAPN"})"}},
      {"live preview", "RECOVERY_BUG_LIVEPREVIEW", {}, {R"(remoteRunRecovery {"scenario":"bugLivePreview"})"}},
      {"unlock", "UNLOCK_SCREEN", {}, {}, [](Booth& b) { EXPECT_TRUE(b.leads.isUnlocked()); }},
      {"home", "GO_HOME", {}, {"remoteGoHome"}},
      {"admin", "OPEN_ADMIN", {}, {"remoteOpenAdmin"}},
      {"diagnostic", "OPEN_DIAGNOSTIC", {}, {"remoteOpenDiagnostic"}},
      // The event offers its two default designs.
      {"session on the last design",
       "START_SESSION",
       json(R"({"design_index":1})"),
       {R"(remoteStartSession {"designIndex":1})"}},
      {"session on a design given as 0.0",
       "START_SESSION",
       json(R"({"design_index":0.0})"),
       {R"(remoteStartSession {"designIndex":0})"}},
      {"session without payload", "START_SESSION", {}, {R"(remoteStartSession {"designIndex":null})"}},
      {"session with a null payload", "START_SESSION", json("null"), {R"(remoteStartSession {"designIndex":null})"}},
      {"session with a null index",
       "START_SESSION",
       json(R"({"design_index":null})"),
       {R"(remoteStartSession {"designIndex":null})"}},
      sessionRefused("session past the last design", R"({"design_index":2})",
                     QStringLiteral("aucun modèle n°2 : l'événement en propose 2")),
      sessionRefused("session on a negative design", R"({"design_index":-1})",
                     QStringLiteral("aucun modèle n°-1 : l'événement en propose 2")),
      sessionRefused("session on a text index", R"({"design_index":"1"})", badIndex),
      sessionRefused("session on a fraction", R"({"design_index":0.5})", badIndex),
      sessionRefused("session on a boolean", R"({"design_index":true})", badIndex),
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
      {"rotation 180",
       "SET_LIVEVIEW_ROTATION",
       json(R"({"degrees":180})"),
       {},
       unchanged,
       {refused("SET_LIVEVIEW_ROTATION", QStringLiteral("angle de 180° non pris en charge (0, 90, 270 ou -90)"))}},
      {"rotation 90.5",
       "SET_LIVEVIEW_ROTATION",
       json(R"({"degrees":90.5})"),
       {},
       unchanged,
       {missing("SET_LIVEVIEW_ROTATION", "degrees")}},
      {"rotation \"90\"",
       "SET_LIVEVIEW_ROTATION",
       json(R"({"degrees":"90"})"),
       {},
       unchanged,
       {missing("SET_LIVEVIEW_ROTATION", "degrees")}},
      {"zoom 0",
       "SET_LIVEVIEW_ZOOM",
       json(R"({"zoom":0})"),
       {},
       [](Booth& b) { EXPECT_EQ(b.config().liveViewZoom, 0.0); }},
      {"zoom -2.5",
       "SET_LIVEVIEW_ZOOM",
       json(R"({"zoom":-2.5})"),
       {},
       [](Booth& b) { EXPECT_EQ(b.config().liveViewZoom, -2.5); }},
      {"ISO 400",
       "SET_CAMERA_ISO",
       json(R"({"value":"400"})"),
       {R"(remoteChangeCameraSetting {"propID":1026,"value":88})"}},
      {"ISO \"ISO 400\"",
       "SET_CAMERA_ISO",
       json(R"({"value":"ISO 400"})"),
       {},
       {},
       {refused("SET_CAMERA_ISO", QStringLiteral("valeur absente des réglages de l'appareil"))}},
      {"ISO as a number", "SET_CAMERA_ISO", json(R"({"value":400})"), {}, {}, {missing("SET_CAMERA_ISO", "value")}},
      {"shutter",
       "SET_CAMERA_SHUTTER",
       json(R"({"value":"1/125"})"),
       {R"(remoteChangeCameraSetting {"propID":1030,"value":112})"}},
      {"aperture",
       "SET_CAMERA_APERTURE",
       json(R"({"value":"5.6"})"),
       {R"(remoteChangeCameraSetting {"propID":1029,"value":48})"}},
      {"white balance",
       "SET_CAMERA_WB",
       json(R"({"value":"Ombre"})"),
       {R"(remoteChangeCameraSetting {"propID":262,"value":8})"}},
      {"pause", "TOGGLE_PAUSE", {}, {"remoteForcePause"}},
      // Without a microcontroller nothing switches: said, never "executed".
      {"power on without a link",
       "POWER_ON_APN",
       {},
       {},
       {},
       {refused("POWER_ON_APN", QStringLiteral("aucun microcontrôleur relié"))}},
      {"power off without a link",
       "POWER_OFF_APN",
       {},
       {},
       {},
       {refused("POWER_OFF_APN", QStringLiteral("aucun microcontrôleur relié"))}},
      {"arduino on",
       "TOGGLE_ARDUINO",
       json(R"({"enabled":true})"),
       {},
       [](Booth& b) { EXPECT_TRUE(b.defaults.boolValue(QStringLiteral("enableArduinoPower"))); }},
      {"arduino on as 1",
       "TOGGLE_ARDUINO",
       json(R"({"enabled":1})"),
       {},
       [](Booth& b) { EXPECT_TRUE(b.defaults.boolValue(QStringLiteral("enableArduinoPower"))); }},
      {"arduino, array payload",
       "TOGGLE_ARDUINO",
       json(R"([{"enabled":true}])"),
       {},
       [](Booth& b) { EXPECT_FALSE(b.defaults.contains(QStringLiteral("enableArduinoPower"))); },
       {missing("TOGGLE_ARDUINO", "enabled")}},
      {"home, array payload", "GO_HOME", json(R"([{"enabled":true}])"), {"remoteGoHome"}},
      {"home in lower case", "go_home", {}, {}, {}, {QStringLiteral("❓ [Remote] Commande inconnue : go_home")}},
      {"fan without a link",
       "SET_FAN_SPEED",
       json(R"({"speed":40})"),
       {},
       {},
       {refused("SET_FAN_SPEED", QStringLiteral("aucun microcontrôleur relié"))}},
      {"fan auto without a link",
       "SET_FAN_AUTO",
       {},
       {},
       {},
       {refused("SET_FAN_AUTO", QStringLiteral("aucun microcontrôleur relié"))}},
  };
  // A new Booth for each row, so no setting, post or scheduled step carries over to the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Booth booth;
    // Connected after the constructor has set its pose, which would otherwise count as a write.
    QObject::connect(&booth.settings, &AppSettings::activeEventChanged, [&booth] { ++booth.writes; });
    // Drops whatever was logged while the Booth was built, as the comparison below is with the
    // complete list of lines.
    booth.log.clear();
    const CommandOutcome outcome = booth.run(QString::fromLatin1(c.action), c.payload);
    // Some commands, such as the zoom, write only on the next scheduler turn; without this their
    // rows would see the old state.
    booth.advance();
    EXPECT_EQ(booth.posts, c.posts);
    // Calling an empty std::function throws, and rows that need no further check leave it empty.
    if (c.check) c.check(booth);
    // Holds for accepted commands too: they must log nothing at this point.
    EXPECT_EQ(booth.log.lines(), c.logs);
    // Links the two ways in which a refusal is told: the reason in the outcome has to be the one
    // in the log, and an accepted command has neither.
    EXPECT_EQ(outcome.refusal.value_or(QString()), c.logs.isEmpty() ? QString() : reasonIn(c.logs))
        << "refused exactly when a line says why";
  }
}

// The zoom and the pause are put off to the next turn, while commands such as GO_HOME post inside
// the call. Two zooms in a row must be applied in the order of their arrival, so 3 then 4 ends at
// 4.0.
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

  // The same command now takes the other branch: with a pause running, it calls the callback that
  // ends it and posts nothing, so the single remoteForcePause from before stays alone.
  booth.paused = true;
  booth.run(QStringLiteral("TOGGLE_PAUSE"));
  booth.advance();
  EXPECT_EQ(booth.pausesEnded, 1) << "a running pause is ended instead";
  EXPECT_EQ(booth.posts.size(), 1);
}

// Both follow-ups are timed from virtual time 0, as nothing advances the clock between the
// commands. The steps below add up to 999, 1000, 4999 and 5000 ms, so each wake is checked one
// millisecond before it is due and again when it is due.
TEST(RemoteCommandExecutorTest, TheSecondHalvesComeOneAndFiveSecondsLaterEvenAfterOtherCommands) {
  // A linked board is needed: without one POWER_ON_APN is refused and no second wake would follow.
  Booth booth(/*linked=*/true);
  booth.run(QStringLiteral("RELOAD_CANON_MIRROR"));
  booth.run(QStringLiteral("POWER_ON_APN"));
  // The count is the length of the expected text with its newline: 3 for "M3:", 8 for "40,48,53"
  // and 1 for the line end.
  EXPECT_EQ(booth.device.readExactly(12), "M3:40,48,53\n") << "the power-on pose leaves at once";
  booth.run(QStringLiteral("GO_HOME"));
  // No time has passed yet, so the sleep and the return home were posted inside their own calls,
  // and GO_HOME did not cancel the wakes still to come.
  EXPECT_EQ(booth.posts, (QStringList{QStringLiteral("cameraShouldSleep"), QStringLiteral("remoteGoHome")}));

  booth.advance(999ms);
  EXPECT_EQ(booth.posts.size(), 2);
  booth.advance(1ms);
  EXPECT_EQ(booth.posts.last(), QStringLiteral("cameraShouldWake")) << "the mirror opens again after 1.0 s";
  booth.advance(3999ms);
  // At 4999 ms there are still three posts. The count is needed because the previous wake has the
  // same name, and looking at the last post alone could not tell them apart.
  EXPECT_EQ(booth.posts.size(), 3);
  booth.advance(1ms);
  EXPECT_EQ(booth.posts.size(), 4);
  EXPECT_EQ(booth.posts.last(), QStringLiteral("cameraShouldWake")) << "the powered camera wakes after 5.0 s";
}

// Five commands but four lines on the wire. A speed of 150 is limited to 100, 35.0 is sent as
// "35", and the speed given as text is refused before anything reaches the board.
TEST(RemoteCommandExecutorTest, FanCommandsReachTheControllerOverTheSerialLink) {
  Booth booth(/*linked=*/true);
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":150})"));
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":35.0})"));
  booth.run(QStringLiteral("SET_FAN_SPEED"), json(R"({"speed":"35"})"));
  booth.run(QStringLiteral("SET_FAN_AUTO"));
  booth.run(QStringLiteral("POWER_OFF_APN"));
  // The four lines have 10, 9, 7 and 9 bytes, 35 in all. Reading them as one block also checks
  // their order and that nothing lies between them.
  EXPECT_EQ(booth.device.readExactly(35), "F_MAN:100\nF_MAN:35\nF_AUTO\nM2:39,41\n");
  booth.advance();
  // The block above could be complete with more bytes behind it; an empty read after another turn
  // rules that out.
  EXPECT_TRUE(booth.device.readAvailable().isEmpty()) << "a speed given as text sends nothing";
  EXPECT_TRUE(booth.log.lines().contains(missing("SET_FAN_SPEED", "speed")));
}

// The booth, settings and monitoring groups against recording services.
TEST(RemoteCommandExecutorTest, BoothSettingsAndMonitoringCommands) {
  struct Case {
    const char* label;
    const char* action;
    std::optional<QJsonValue> payload;
    // Every row has a check here, so the loop calls it without testing for an empty function.
    std::function<void(Booth&)> check;
    QStringList logs = {};
    // Prepares the booth before the command. It runs before writes are counted and before the log
    // is cleared, so it may store settings freely.
    std::function<void(Booth&)> arrange = {};
  };
  // Compares the whole list of service calls, so that an additional call fails the row as well as
  // a missing one.
  const auto calls = [](QStringList expected) { return [=](Booth& b) { EXPECT_EQ(b.calls, expected); }; };
  const auto posted = [](QStringList expected) { return [=](Booth& b) { EXPECT_EQ(b.posts, expected); }; };
  // `change` is applied to a default MonitoringConfig and the result compared as a whole. A
  // command that touched another field besides its own would fail, not only one that missed its
  // own.
  const auto monitoring = [](std::function<void(MonitoringConfig&)> change, QStringList expectedCalls = {}) {
    return [=](Booth& b) {
      MonitoringConfig expected;
      change(expected);
      EXPECT_EQ(b.settings.monitoringConfig(), expected);
      // A second store opened on the same file, so the comparison sees what was written to disk
      // and not what the first one holds in memory.
      UserDefaults stored(b.folder.filePath(QStringLiteral("settings.ini")));
      EXPECT_EQ(AppSettings(stored, b.keyring).monitoringConfig(), expected) << "a change is stored at once";
      EXPECT_EQ(b.calls, expectedCalls);
    };
  };
  const QString serverRefused =
      refused("MONITORING_SET_SERVER", QStringLiteral("adresse refusée : https, ou http sur cette machine seulement"));
  // No monitoring field differs from the defaults. Service calls may still be expected:
  // MONITORING_DISABLE stops the heartbeat although monitoring is off from the start.
  const auto unchangedMonitoring = [=](QStringList expectedCalls = {}) {
    return monitoring([](MonitoringConfig&) {}, expectedCalls);
  };
  // For refused monitoring commands: the configuration stays at its defaults, no service is called
  // and exactly one line is logged.
  const auto monitoringRefused = [=](const char* label, const char* action, QJsonValue payload, const QString& reason) {
    return Case{label, action, std::move(payload), unchangedMonitoring(), {refused(action, reason)}};
  };
  // Takes the interval expected in the settings, not the one sent. Intervals below one minute are
  // raised to 1, so the rows sending 0 and -5 both expect 1, while 15 stays 15. Each accepted
  // interval also starts the heartbeat.
  const auto heartbeat = [=](qint64 minutes) {
    return monitoring([=](MonitoringConfig& c) { c.heartbeatIntervalMinutes = minutes; }, {"start heartbeat"});
  };
  // The pointer to member names the EventConfig field to read, so one helper serves the photo
  // source, both printers, the webcam and the microphone. One write is expected for each.
  const auto configText = [](QString EventConfig::*field, const char* value) {
    return [=](Booth& b) {
      EXPECT_EQ(b.config().*field, QString::fromUtf8(value));
      EXPECT_EQ(b.writes, 1);
    };
  };
  // The time 22:30 is taken on the clock's day in the local time zone. The day is converted before
  // the hour is set, so the expected value is right wherever the test runs.
  const QDateTime evening(Instant{795'171'600}.toDateTime().toLocalTime().date(), QTime(22, 30), Qt::LocalTime);
  // The stored time before the command, 71,600 seconds before the fixed clock. It lies on another
  // moment than `evening`, so the checks can tell an untouched time from a changed one.
  const Instant morning = Instant{795'100'000};
  // Gives the flag and the time known values, so that a row can show which of the two a command
  // changed.
  const auto withSchedule = [=](Booth& b) {
    b.settings.updateActiveEvent([&](BoothEvent& e) {
      e.config.enableScheduledShutdown = false;
      e.config.scheduledShutdownTime = morning;
    });
  };
  // A count and a limit that are both other than zero: the reset has to turn 37 into 0 and leave
  // 250 alone.
  const auto withPrints = [](Booth& b) {
    b.settings.updateActiveEvent([](BoothEvent& e) {
      e.config.currentPrintCount = 37;
      e.config.printLimit = 250;
    });
  };
  // The active event stays first in the list, which the row that selects it again relies on. The
  // second is a copy with its own id and the name "Gala", by which the rows see whether the switch
  // took place.
  const auto withTwoEvents = [](Booth& b) {
    BoothEvent other = b.settings.activeEvent();
    other.id = QStringLiteral("7D0B5C1E-0000-4000-8000-00000000BEEF");
    other.name = QStringLiteral("Gala");
    b.settings.setAllEvents({b.settings.activeEvent(), other});
  };
  // An object without either key and no payload at all have the same reason, as neither asks for a
  // change.
  const QString nothingToSchedule = QStringLiteral("rien à changer : « enabled » ou « time » attendu");
  // Refused as a whole: neither the flag nor the time changes.
  const auto scheduleRefused = [=](const char* label, std::optional<QJsonValue> payload, const QString& reason) {
    // The rows with one bad key and one good one matter most here: "enabled" as text beside a
    // valid 22:30 must not let the time through. Zero writes shows that the keys are checked
    // before the first one is stored.
    return Case{label,
                "SET_SCHEDULED_SHUTDOWN",
                std::move(payload),
                [=](Booth& b) {
                  EXPECT_EQ(b.writes, 0);
                  EXPECT_FALSE(b.config().enableScheduledShutdown);
                  EXPECT_EQ(b.config().scheduledShutdownTime, morning);
                },
                {refused("SET_SCHEDULED_SHUTDOWN", reason)},
                withSchedule};
  };
  // Texts may have up to 255 characters: 255 is stored and 256 refused. "enabled" may be true or
  // 1, but not 2, null or text. A server address has to be https, or http on this machine; an
  // empty one is accepted and clears the setting. For the heartbeat an empty object changes
  // nothing but still starts it, and one bad key refuses the whole command.
  const std::vector<Case> cases = {
      // Booth.
      {"reset prints keeps the limit",
       "RESET_PRINTS",
       {},
       [](Booth& b) {
         EXPECT_EQ(b.config().currentPrintCount, 0);
         EXPECT_EQ(b.writes, 1);
         // The new count and the unchanged limit go out with the id of the active event, after the
         // 37 has been replaced by 0.
         EXPECT_EQ(b.calls, QStringList{QStringLiteral("sync %1 0 250").arg(b.settings.activeEvent().id)});
       },
       {},
       withPrints},
      {"force sync", "FORCE_SYNC", {}, calls({"retry uploads"})},
      {"restart with the watchdog",
       "RESTART_APP",
       {},
       calls({"watchdog restart"}),
       {},
       [](Booth& b) { b.watchdogActive = true; }},
      {"restart without the watchdog", "RESTART_APP", {}, calls({"relaunch"})},
      {"restart whose new instance fails",
       "RESTART_APP",
       {},
       calls({"relaunch"}),
       {QStringLiteral("❌ [Remote] Redémarrage impossible : la borne reste en service")},
       [](Booth& b) {
         // Still records the call before it fails, so the row can show that the start was tried
         // once. What follows is a log line saying that the booth stays in service.
         b.relaunch = [&b] {
           b.calls << "relaunch";
           return false;
         };
       }},
      {"reboot", "REBOOT_MAC", {}, [](Booth& b) { EXPECT_EQ(b.computer.requests, QStringList{"reboot"}); }},
      {"reboot refused",
       "REBOOT_MAC",
       {},
       [](Booth& b) { EXPECT_EQ(b.computer.requests, QStringList{"reboot"}); },
       {refused("REBOOT_MAC", QStringLiteral("le système a refusé de redémarrer l'ordinateur"))},
       [](Booth& b) { b.computer.accepts = false; }},
      {"shut down", "SHUTDOWN_MAC", {}, [](Booth& b) { EXPECT_EQ(b.computer.requests, QStringList{"powerOff"}); }},
      {"full shutdown", "EXECUTE_FULL_SHUTDOWN", {}, calls({"full shutdown"})},
      {"enabled with the time as 22h30",
       "SET_SCHEDULED_SHUTDOWN",
       json(R"({"enabled":true,"time":"22h30"})"),
       [=](Booth& b) {
         EXPECT_FALSE(b.config().enableScheduledShutdown) << "refused as a whole";
         EXPECT_EQ(b.config().scheduledShutdownTime, morning);
         EXPECT_EQ(b.writes, 0);
       },
       {refused("SET_SCHEDULED_SHUTDOWN", QStringLiteral("heure illisible, HH:mm attendu"))},
       withSchedule},
      {"enabled with the time 22:30",
       "SET_SCHEDULED_SHUTDOWN",
       json(R"({"enabled":true,"time":"22:30"})"),
       [=](Booth& b) {
         EXPECT_TRUE(b.config().enableScheduledShutdown);
         EXPECT_EQ(b.config().scheduledShutdownTime.toDateTime(), evening);
         // The flag and the time are separate fields, each with its own write; a row that sends
         // only one of them expects 1.
         EXPECT_EQ(b.writes, 2);
       },
       {},
       withSchedule},
      {"only the time 22:30",
       "SET_SCHEDULED_SHUTDOWN",
       json(R"({"time":"22:30"})"),
       [=](Booth& b) {
         // A time sent alone must not switch the scheduled shutdown on.
         EXPECT_FALSE(b.config().enableScheduledShutdown);
         EXPECT_EQ(b.config().scheduledShutdownTime.toDateTime(), evening) << "today, seconds 0, local time";
         EXPECT_EQ(b.writes, 1);
       },
       {},
       withSchedule},
      scheduleRefused("an empty schedule", json("{}"), nothingToSchedule),
      scheduleRefused("a schedule without payload", {}, nothingToSchedule),
      scheduleRefused("enabled as text, with a good time", json(R"({"enabled":"true","time":"22:30"})"),
                      QStringLiteral("clé « enabled » invalide")),
      scheduleRefused("enabled as 2", json(R"({"enabled":2})"), QStringLiteral("clé « enabled » invalide")),
      scheduleRefused("enabled as null", json(R"({"enabled":null})"), QStringLiteral("clé « enabled » invalide")),
      scheduleRefused("the time as a number", json(R"({"enabled":true,"time":2230})"),
                      QStringLiteral("clé « time » invalide")),
      {"enabled as 1",
       "SET_SCHEDULED_SHUTDOWN",
       json(R"({"enabled":1})"),
       [=](Booth& b) {
         EXPECT_TRUE(b.config().enableScheduledShutdown);
         EXPECT_EQ(b.writes, 1);
       },
       {},
       withSchedule},
      {"lock", "LOCK_BOOTH", {}, posted({R"(remoteToggleLockscreen {"isLocked":true})"})},
      {"unlock", "UNLOCK_BOOTH", {}, posted({R"(remoteToggleLockscreen {"isLocked":false})"})},
      {"screenshot", "TAKE_MAC_SCREENSHOT", {}, calls({"screenshot"})},
      {"snapshot", "TAKE_SNAPSHOT", {}, posted({"takeSupervisionSnapshot"})},
      // Settings.
      {"an unknown event",
       "SET_ACTIVE_EVENT",
       json(R"({"event_id":"no-such-event"})"),
       [](Booth& b) {
         EXPECT_EQ(b.writes, 0);
         // Checks the name, as a switch to the other event would show as "Gala".
         EXPECT_NE(b.settings.activeEvent().name, QStringLiteral("Gala"));
       },
       {refused("SET_ACTIVE_EVENT", QStringLiteral("aucun événement de cet identifiant sur cette borne"))},
       withTwoEvents},
      {"the active event again",
       "SET_ACTIVE_EVENT",
       {},
       [](Booth& b) {
         EXPECT_EQ(b.writes, 1) << "assigned again, so stored again";
         // Selecting the event that is already active must not replace it with something else or
         // reorder the list, though it is stored again.
         EXPECT_EQ(b.settings.activeEvent(), b.settings.allEvents().first());
       },
       {},
       [=](Booth& b) {
         withTwoEvents(b);
         // The event's id is known only once the booth exists, so the payload cannot stand in the
         // table. The loop sends booth.payload for this reason, not the row's own.
         b.payload = QJsonObject{{"event_id", b.settings.activeEvent().id}};
       }},
      {"another event",
       "SET_ACTIVE_EVENT",
       json(R"({"event_id":"7D0B5C1E-0000-4000-8000-00000000BEEF"})"),
       [](Booth& b) { EXPECT_EQ(b.settings.activeEvent().name, QStringLiteral("Gala")); },
       {},
       withTwoEvents},
      {"photo source", "SET_PHOTO_SOURCE", json(R"({"source":"sony"})"), configText(&EventConfig::photoSource, "sony")},
      {"a printer that is not installed", "SET_PRINTER_1", json(R"({"printer":"Not_Installed_Queue"})"),
       configText(&EventConfig::printer10x15, "Not_Installed_Queue")},
      {"strip printer", "SET_PRINTER_2", json(R"({"printer":"DNP_DS620"})"),
       configText(&EventConfig::printer5x15, "DNP_DS620")},
      {"webcam", "SET_WEBCAM", json(R"({"id":"usb-cam-2"})"), configText(&EventConfig::photoWebcamID, "usb-cam-2")},
      {"microphone", "SET_MIC", json(R"({"id":"alsa_input.usb"})"),
       configText(&EventConfig::audioInputDeviceID, "alsa_input.usb")},
      {"a printer name of 255 characters", "SET_PRINTER_1", QJsonObject{{"printer", QString(255, u'P')}},
       [](Booth& b) { EXPECT_EQ(b.config().printer10x15, QString(255, u'P')); }},
      {"a printer name of 100 000 characters",
       "SET_PRINTER_1",
       QJsonObject{{"printer", QString(100'000, u'P')}},
       [](Booth& b) {
         EXPECT_EQ(b.writes, 0);
         // The refused text must not be stored, and the zero writes above rule out a shortened
         // version of it too.
         EXPECT_NE(b.config().printer10x15.size(), 100'000);
       },
       {refused("SET_PRINTER_1", QStringLiteral("texte trop long (255 caractères au plus)"))}},
      {"a webcam id of 256 characters",
       "SET_WEBCAM",
       QJsonObject{{"id", QString(256, u'w')}},
       [](Booth& b) { EXPECT_EQ(b.writes, 0); },
       {refused("SET_WEBCAM", QStringLiteral("texte trop long (255 caractères au plus)"))}},
      {"microphone without its key",
       "SET_MIC",
       json(R"({"mic":"x"})"),
       [](Booth& b) { EXPECT_EQ(b.writes, 0); },
       {missing("SET_MIC", "id")}},
      // Monitoring.
      {"enable",
       "MONITORING_ENABLE",
       {},
       monitoring([](MonitoringConfig& c) { c.isEnabled = true; }, {"start heartbeat"})},
      {"disable", "MONITORING_DISABLE", {}, unchangedMonitoring({"stop heartbeat"})},
      {"server and topic", "MONITORING_SET_SERVER", json(R"({"url":"https://ntfy.example.org","topic":"booth-7"})"),
       monitoring([](MonitoringConfig& c) {
         c.ntfyServerURL = QStringLiteral("https://ntfy.example.org");
         c.ntfyTopic = QStringLiteral("booth-7");
       })},
      {"a file: server",
       "MONITORING_SET_SERVER",
       json(R"({"url":"file:///etc/passwd","topic":"x"})"),
       unchangedMonitoring(),
       {serverRefused}},
      {"an http server elsewhere",
       "MONITORING_SET_SERVER",
       json(R"({"url":"http://ntfy.example.org","topic":"x"})"),
       unchangedMonitoring(),
       {serverRefused}},
      {"a server without a host",
       "MONITORING_SET_SERVER",
       json(R"({"url":"https://","topic":"x"})"),
       unchangedMonitoring(),
       {serverRefused}},
      monitoringRefused("a server that is not a string", "MONITORING_SET_SERVER", json(R"({"url":42,"topic":"x"})"),
                        QStringLiteral("clé « url » invalide")),
      monitoringRefused("a server given as null", "MONITORING_SET_SERVER", json(R"({"url":null,"topic":"x"})"),
                        QStringLiteral("clé « url » invalide")),
      monitoringRefused("a topic that is not a string", "MONITORING_SET_SERVER",
                        json(R"({"url":"https://ntfy.example.org","topic":["x"]})"),
                        QStringLiteral("clé « topic » invalide")),
      monitoringRefused("a topic of 100 000 characters", "MONITORING_SET_SERVER",
                        QJsonObject{{"topic", QString(100'000, u't')}},
                        QStringLiteral("texte trop long (255 caractères au plus)")),
      monitoringRefused("neither server nor topic", "MONITORING_SET_SERVER", json("{}"),
                        QStringLiteral("rien à changer : « url » ou « topic » attendu")),
      {"only a topic", "MONITORING_SET_SERVER", json(R"({"topic":"booth-8"})"),
       monitoring([](MonitoringConfig& c) { c.ntfyTopic = QStringLiteral("booth-8"); })},
      {"an http server on this machine", "MONITORING_SET_SERVER",
       json(R"({"url":"http://127.0.0.1:8080/ntfy","topic":"x"})"), monitoring([](MonitoringConfig& c) {
         c.ntfyServerURL = QStringLiteral("http://127.0.0.1:8080/ntfy");
         c.ntfyTopic = QStringLiteral("x");
       })},
      {"alerts switched off by an empty server", "MONITORING_SET_SERVER", json(R"({"url":""})"),
       monitoring([](MonitoringConfig& c) { c.ntfyServerURL.clear(); })},
      {"crash alerts off", "MONITORING_TOGGLE_ALERT", json(R"({"type":"crash","enabled":false})"),
       monitoring([](MonitoringConfig& c) { c.alertOnCrash = false; })},
      {"camera alerts off", "MONITORING_TOGGLE_ALERT", json(R"({"type":"camera","enabled":false})"),
       monitoring([](MonitoringConfig& c) { c.alertOnCameraDisconnect = false; })},
      {"an alert of type photo",
       "MONITORING_TOGGLE_ALERT",
       json(R"({"type":"photo","enabled":true})"),
       unchangedMonitoring(),
       {refused("MONITORING_TOGGLE_ALERT", QStringLiteral("type inconnu"))}},
      {"an alert without enabled",
       "MONITORING_TOGGLE_ALERT",
       json(R"({"type":"recovery"})"),
       unchangedMonitoring(),
       {missing("MONITORING_TOGGLE_ALERT", "enabled")}},
      {"gif captures on", "MONITORING_TOGGLE_CAPTURE", json(R"({"type":"gif","enabled":true})"),
       monitoring([](MonitoringConfig& c) { c.notifyOnGif = true; })},
      {"heartbeat every 0", "MONITORING_SET_HEARTBEAT", json(R"({"interval":0})"), heartbeat(1)},
      {"heartbeat every -5", "MONITORING_SET_HEARTBEAT", json(R"({"interval":-5})"), heartbeat(1)},
      {"heartbeat every 1", "MONITORING_SET_HEARTBEAT", json(R"({"interval":1})"), heartbeat(1)},
      {"heartbeat every 15", "MONITORING_SET_HEARTBEAT", json(R"({"interval":15})"), heartbeat(15)},
      {"heartbeat, empty payload", "MONITORING_SET_HEARTBEAT", json("{}"), unchangedMonitoring({"start heartbeat"})},
      {"heartbeat on", "MONITORING_SET_HEARTBEAT", json(R"({"enabled":true})"),
       monitoring([](MonitoringConfig& c) { c.heartbeatEnabled = true; }, {"start heartbeat"})},
      monitoringRefused("heartbeat on as text, every 15", "MONITORING_SET_HEARTBEAT",
                        json(R"({"enabled":"on","interval":15})"), QStringLiteral("clé « enabled » invalide")),
      monitoringRefused("heartbeat every 7.5 minutes", "MONITORING_SET_HEARTBEAT", json(R"({"interval":7.5})"),
                        QStringLiteral("clé « interval » invalide")),
      {"test notification", "MONITORING_TEST", {}, calls({"test notification"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Booth booth;
    // Set before `arrange`, which may overwrite it.
    booth.payload = c.payload;
    if (c.arrange) c.arrange(booth);
    // After `arrange`, so that `writes` counts only what the command itself stores.
    QObject::connect(&booth.settings, &AppSettings::activeEventChanged, [&booth] { ++booth.writes; });
    booth.log.clear();
    const CommandOutcome outcome = booth.run(QString::fromLatin1(c.action), booth.payload);
    booth.advance();
    c.check(booth);
    EXPECT_EQ(booth.log.lines(), c.logs);
    // The row whose new instance fails logs a line that is no refusal. reasonIn would find no
    // separator in it, so the outcome is compared only for rows with no line or with a refusal.
    if (c.logs.isEmpty() || c.logs.first().contains(QStringLiteral(" refusée : "))) {
      EXPECT_EQ(outcome.refusal.value_or(QString()), reasonIn(c.logs)) << "refused exactly when a line says why";
    }
  }
}

// The commands the home screen carries out, wherever the booth stands: run
// now, wait for home, or refused with the reason the row gives.
TEST(RemoteCommandExecutorTest, HomeCommandsRunWaitOrAreRefusedByWhereTheBoothStands) {
  using A = BoothActivity;
  // A row gives at most one of the three results: posts at once, a refusal, or the text of a wait.
  struct Case {
    const char* action;
    A activity;
    QStringList posts;     // at once
    QString refusal = {};  // empty when not refused
    QString waiting = {};  // empty when it does not wait
  };
  const QString guest = QStringLiteral("borne occupée par un invité");
  const QString admin = QStringLiteral("panneau d'administration ouvert");
  const QString choosing = QStringLiteral("choix de l'événement à l'écran");
  const QString recovering = QStringLiteral("récupération de l'appareil photo en cours");
  const QString unknown = QStringLiteral("écran de la borne inconnu");
  // The start of the text in `waiting`, followed by the reason for which the booth is not at home.
  // The same reason alone serves as the refusal for commands that may not wait.
  const QString waitFor = QStringLiteral("en attente de l'accueil : ");
  const QString recovery = QStringLiteral(R"(remoteRunRecovery {"scenario":"cameraStuck"})");
  const QString session = QStringLiteral(R"(remoteStartSession {"designIndex":null})");
  const QString lock = QStringLiteral(R"(remoteToggleLockscreen {"isLocked":true})");
  const QString unlock = QStringLiteral(R"(remoteToggleLockscreen {"isLocked":false})");
  const QString noBoard = QStringLiteral("aucun microcontrôleur relié");
  // START_SESSION never waits, as a session started long after it was asked for would surprise
  // whoever stands there. Recoveries and camera commands wait for a guest, the admin panel or the
  // event choice, but are refused during a recovery. Locking and unlocking also run during a
  // recovery. An unknown screen refuses them all.
  const std::vector<Case> cases = {
      {"RECOVERY_CAMERA_STUCK", A::atRest, {recovery}},
      {"RECOVERY_CAMERA_STUCK", A::recovering, {}, recovering},
      {"RECOVERY_CAMERA_STUCK", A::guestVisit, {}, {}, waitFor + guest},
      {"RECOVERY_CAMERA_STUCK", A::adminOpen, {}, {}, waitFor + admin},
      {"RECOVERY_CAMERA_STUCK", A::choosingEvent, {}, {}, waitFor + choosing},
      {"START_SESSION", A::atRest, {session}},
      {"START_SESSION", A::recovering, {}, recovering},
      {"START_SESSION", A::guestVisit, {}, guest},
      {"START_SESSION", A::adminOpen, {}, admin},
      {"START_SESSION", A::choosingEvent, {}, choosing},
      {"LOCK_BOOTH", A::atRest, {lock}},
      {"LOCK_BOOTH", A::recovering, {lock}},
      {"LOCK_BOOTH", A::guestVisit, {}, {}, waitFor + guest},
      {"LOCK_BOOTH", A::adminOpen, {}, {}, waitFor + admin},
      {"UNLOCK_BOOTH", A::recovering, {unlock}},
      {"UNLOCK_BOOTH", A::guestVisit, {}, {}, waitFor + guest},
      {"RECOVERY_CAMERA_STUCK", A::unknown, {}, unknown},
      {"START_SESSION", A::unknown, {}, unknown},
      {"LOCK_BOOTH", A::unknown, {}, unknown},
      // What drives the camera never fires under a guest's countdown, nor
      // while a recovery drives it.
      {"TAKE_TEST_PHOTO", A::atRest, {QStringLiteral("remoteTakeTestPhoto")}},
      {"TAKE_TEST_PHOTO", A::guestVisit, {}, {}, waitFor + guest},
      {"TAKE_TEST_PHOTO", A::recovering, {}, recovering},
      {"TAKE_TEST_PHOTO", A::unknown, {}, unknown},
      {"CONNECT_CAMERA", A::guestVisit, {}, {}, waitFor + guest},
      {"RECONNECT_CAMERA", A::adminOpen, {}, {}, waitFor + admin},
      {"RECONNECT_CAMERA", A::recovering, {}, recovering},
      {"WAKE_CANON_MIRROR", A::guestVisit, {}, {}, waitFor + guest},
      {"CLOSE_CANON_MIRROR", A::guestVisit, {}, {}, waitFor + guest},
      {"RELOAD_CANON_MIRROR", A::guestVisit, {}, {}, waitFor + guest},
      {"RESTART_LIVEVIEW", A::choosingEvent, {}, {}, waitFor + choosing},
      // Without a board the power commands are refused for it, wherever the booth stands.
      {"POWER_OFF_APN", A::atRest, {}, noBoard},
      {"POWER_OFF_APN", A::guestVisit, {}, noBoard},
      {"POWER_ON_APN", A::recovering, {}, noBoard},
  };
  for (const Case& c : cases) {
    // The activity shows as its number in the trace; with the command name it identifies the row,
    // as the rows have no label.
    SCOPED_TRACE(QStringLiteral("%1 while %2").arg(c.action).arg(int(c.activity)).toStdString());
    Booth booth;
    // Set before the command, as the executor asks for the activity while it decides.
    booth.activity = c.activity;
    const CommandOutcome outcome = booth.run(QString::fromLatin1(c.action));
    booth.advance();
    EXPECT_EQ(booth.posts, c.posts);
    EXPECT_EQ(outcome.refusal.value_or(QString()), c.refusal);
    EXPECT_EQ(outcome.waiting.value_or(QString()), c.waiting);
    // settlesLater tells the sender to expect a second report through the callback. A refusal and
    // an immediate run are final, so it must be false for both.
    EXPECT_EQ(outcome.settlesLater, !c.waiting.isEmpty()) << "only a waiting command ends later";
    // A wait is logged as well as a refusal, in its own form. A command that runs at once leaves
    // the list empty.
    QStringList lines;
    if (!c.refusal.isEmpty()) lines << refused(c.action, c.refusal);
    if (!c.waiting.isEmpty()) lines << QStringLiteral("⏳ [Remote] %1 %2").arg(c.action, c.waiting);
    EXPECT_EQ(booth.log.lines(), lines);
  }
}

// A booth whose screens nobody wired to the executor: what needs home is
// refused with why, never run as if home showed.
TEST(RemoteCommandExecutorTest, AnExecutorThatFollowsNoBoothRunsNothingThatNeedsHome) {
  Booth booth;
  // The list stops before the last two callbacks, the relaunch and the booth activity, which keep
  // their defaults. The notification centre and the scheduler are those of the Booth, so whatever
  // this executor posts would appear in booth.posts.
  RemoteCommandExecutor executor({booth.scheduler, booth.notifications, booth.settings, booth.defaults, booth.leads,
                                  booth.arduino, [] { return false; }, [] {}, booth.clock, booth.computer,
                                  [](const QString&, qint64, qint64) {}, [] {}, [] { return false; }, [] {}, [] {},
                                  [] {}, [] {}, [] {}, [](auto) {}});
  for (const char* action : {"RECOVERY_CAMERA_STUCK", "START_SESSION", "LOCK_BOOTH", "UNLOCK_BOOTH"}) {
    SCOPED_TRACE(action);
    EXPECT_EQ(executor.execute(QString::fromLatin1(action), std::nullopt).refusal,
              QStringLiteral("écran de la borne inconnu"));
  }
  // Goes past the longest wait, so a command that was quietly kept instead of refused would have
  // had its chance to run.
  booth.advance(RemoteCommandExecutor::homeWaitLimit);
  EXPECT_TRUE(booth.posts.isEmpty());
}

// Three commands wait while GO_HOME, sent last, runs at once: it brings the home screen back and
// cannot wait for it. The others must keep their order, since a lock run after the unlock would
// leave the booth locked.
TEST(RemoteCommandExecutorTest, WaitingCommandsRunInOrderOnceHomeIsBack) {
  Booth booth;
  booth.activity = BoothActivity::guestVisit;
  booth.run(QStringLiteral("LOCK_BOOTH"));
  booth.run(QStringLiteral("RECOVERY_REBOOT_APN"));
  booth.run(QStringLiteral("UNLOCK_BOOTH"));
  booth.run(QStringLiteral("GO_HOME"));
  EXPECT_EQ(booth.posts, QStringList{QStringLiteral("remoteGoHome")}) << "nothing else behind the guest's back";

  booth.activity = BoothActivity::adminOpen;
  // The executor learns of a new activity through this call and then reads it from the callback;
  // changing the variable alone sets nothing in motion.
  booth.executor.boothActivityChanged();
  // Half of the ten-minute limit, so the commands are still waiting and none has been refused for
  // its age.
  booth.advance(5min);
  EXPECT_EQ(booth.posts.size(), 1) << "the admin panel is no home screen";
  EXPECT_TRUE(booth.settled.isEmpty());

  booth.log.clear();
  booth.activity = BoothActivity::atRest;
  booth.executor.boothActivityChanged();
  // Reported twice on purpose: the second report arrives before the waiting commands have run and
  // must not make them run twice.
  booth.executor.boothActivityChanged();
  EXPECT_EQ(booth.posts.size(), 1) << "the screen that comes in settles first";
  booth.advance();
  EXPECT_EQ(booth.posts,
            (QStringList{QStringLiteral("remoteGoHome"), QStringLiteral(R"(remoteToggleLockscreen {"isLocked":true})"),
                         QStringLiteral(R"(remoteRunRecovery {"scenario":"rebootAPN"})"),
                         QStringLiteral(R"(remoteToggleLockscreen {"isLocked":false})")}))
      << "in arrival order, once each";
  EXPECT_EQ(booth.settled,
            (QStringList{"LOCK_BOOTH executed", "RECOVERY_REBOOT_APN executed", "UNLOCK_BOOTH executed"}));
  // The exact list also shows that a late run is logged once for each command, in the order of the
  // posts.
  EXPECT_EQ(booth.log.lines(), (QStringList{"▶️ [Remote] LOCK_BOOTH exécutée au retour à l'accueil",
                                            "▶️ [Remote] RECOVERY_REBOOT_APN exécutée au retour à l'accueil",
                                            "▶️ [Remote] UNLOCK_BOOTH exécutée au retour à l'accueil"}));
  // A deadline left behind for a command that has already run would add a fourth entry here.
  booth.advance(RemoteCommandExecutor::homeWaitLimit);
  EXPECT_EQ(booth.settled.size(), 3) << "their deadlines went with them";
}

// Two ways in which a waiting command ends without running: its time runs out, or home returns
// with a recovery already under way.
TEST(RemoteCommandExecutorTest, AWaitIsBoundedAndARecoveryAtHomeRefusesAWaitingOne) {
  Booth booth;
  booth.activity = BoothActivity::guestVisit;
  booth.run(QStringLiteral("LOCK_BOOTH"));
  // One millisecond before the limit the command is still waiting; the next millisecond ends it,
  // so the limit itself counts as too late.
  booth.advance(RemoteCommandExecutor::homeWaitLimit - 1ms);
  EXPECT_TRUE(booth.settled.isEmpty());
  booth.log.clear();
  booth.advance(1ms);
  // The reason names where the booth stood and how long the wait was, which fixes homeWaitLimit at
  // ten minutes.
  EXPECT_EQ(booth.settled, QStringList{"LOCK_BOOTH borne occupée par un invité depuis 10 min"});
  EXPECT_EQ(booth.log.lines(),
            QStringList{refused("LOCK_BOOTH", QStringLiteral("borne occupée par un invité depuis 10 min"))});
  // Coming home after the refusal must not bring the command back, as the sender has already been
  // told that it failed.
  booth.activity = BoothActivity::atRest;
  booth.executor.boothActivityChanged();
  booth.advance();
  EXPECT_TRUE(booth.posts.isEmpty()) << "a refused command never runs afterwards";

  // The guest's session asked for a recovery itself, which still runs when home comes back.
  booth.settled.clear();
  booth.activity = BoothActivity::guestVisit;
  booth.run(QStringLiteral("RECOVERY_BLACK_SCREEN"));
  booth.run(QStringLiteral("LOCK_BOOTH"));
  // The booth goes from the visit straight into a recovery. That counts as home for LOCK_BOOTH,
  // which runs, but a second recovery on top of the running one is refused.
  booth.activity = BoothActivity::recovering;
  booth.executor.boothActivityChanged();
  booth.advance();
  EXPECT_EQ(booth.settled,
            (QStringList{"RECOVERY_BLACK_SCREEN récupération de l'appareil photo en cours", "LOCK_BOOTH executed"}));
  // Only the lock was posted, so the refused recovery left no trace among the notifications.
  EXPECT_EQ(booth.posts, QStringList{QStringLiteral(R"(remoteToggleLockscreen {"isLocked":true})")});
}

// A test photo, a camera setting and a power cut asked for during a guest's
// countdown wait for home, then run there in their order.
TEST(RemoteCommandExecutorTest, CameraCommandsDuringAVisitRunOnceHomeIsBack) {
  // Linked, because without a board POWER_OFF_APN would be refused at once and never reach the
  // wait.
  Booth booth(/*linked=*/true);
  booth.activity = BoothActivity::guestVisit;
  booth.run(QStringLiteral("TAKE_TEST_PHOTO"));
  // A command with a payload has to keep it while it waits; the value 88 posted below shows that
  // "400" was still there.
  booth.run(QStringLiteral("SET_CAMERA_ISO"), json(R"({"value":"400"})"));
  booth.run(QStringLiteral("POWER_OFF_APN"));
  booth.advance(1min);
  // A minute of waiting stays well under the limit, so silence here means that the commands are
  // held and not that they were refused.
  EXPECT_TRUE(booth.posts.isEmpty()) << "no shutter under the guest's countdown";
  EXPECT_TRUE(booth.device.readAvailable().isEmpty()) << "no power cut either";

  booth.activity = BoothActivity::atRest;
  booth.executor.boothActivityChanged();
  booth.advance();
  EXPECT_EQ(booth.posts, (QStringList{QStringLiteral("remoteTakeTestPhoto"),
                                      QStringLiteral(R"(remoteChangeCameraSetting {"propID":1026,"value":88})")}));
  // The cut goes to the board only after home is back; the 9 bytes are "M2:39,41" and its newline.
  EXPECT_EQ(booth.device.readExactly(9), "M2:39,41\n");
  EXPECT_EQ(booth.settled,
            (QStringList{"TAKE_TEST_PHOTO executed", "SET_CAMERA_ISO executed", "POWER_OFF_APN executed"}));
}

// The index counts the designs that are enabled, not those stored. With a disabled one put first,
// three are stored and two offered, so 2 is refused although a third entry exists.
TEST(RemoteCommandExecutorTest, SessionIndexCountsTheDesignsOffered) {
  Booth booth;
  booth.settings.updateActiveEvent([](BoothEvent& event) {
    // Copied before the list is changed, so that the new entry differs from the first design only
    // in being disabled.
    PrintDesign hidden = event.config.designs.first();
    hidden.isEnabled = false;
    event.config.designs.prepend(hidden);
  });
  // ASSERT, because the refusal below means something only if the list really has three entries.
  ASSERT_EQ(booth.config().designs.size(), 3);
  EXPECT_EQ(booth.run(QStringLiteral("START_SESSION"), json(R"({"design_index":2})")).refusal,
            QStringLiteral("aucun modèle n°2 : l'événement en propose 2"));
  EXPECT_TRUE(booth.run(QStringLiteral("START_SESSION"), json(R"({"design_index":1})")).accepted());
  // Index 1 is posted as it came, not converted to position 2 of the stored list, so the receiver
  // has to count the enabled designs too.
  EXPECT_EQ(booth.posts, QStringList{QStringLiteral(R"(remoteStartSession {"designIndex":1})")});
}

// The test push settles its row with the server's answer.
TEST(RemoteCommandExecutorTest, TheTestPushIsFailedWhenTheServerDoesNotTakeIt) {
  using Answer = MonitoringManager::ServerAnswer;
  struct Case {
    const char* label;
    std::optional<Answer> answer;
    // The complete entry expected in `settled`, with the command name in front.
    QString settled;
  };
  // Status 0 stands for no answer at all, and the text is then the error alone. With a status the
  // text names it, as in "HTTP 403 : Forbidden". The body plays no part in these texts.
  const std::vector<Case> cases = {
      {"taken", Answer{200, "{}", {}}, "MONITORING_TEST executed"},
      {"nobody answers", Answer{0, {}, QStringLiteral("Connection refused")},
       "MONITORING_TEST notification non délivrée : Connection refused"},
      {"the server refuses", Answer{403, {}, QStringLiteral("Forbidden")},
       "MONITORING_TEST notification non délivrée : HTTP 403 : Forbidden"},
      {"the server fails", Answer{502, {}, QStringLiteral("Bad Gateway")},
       "MONITORING_TEST notification non délivrée : HTTP 502 : Bad Gateway"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Booth booth;
    const CommandOutcome outcome = booth.run(QStringLiteral("MONITORING_TEST"));
    EXPECT_TRUE(outcome.settlesLater);
    // It does settle later, but unlike a command held for the home screen it has no waiting text
    // to show.
    EXPECT_FALSE(outcome.waiting) << "the row stays as it is meanwhile";
    EXPECT_TRUE(booth.settled.isEmpty());
    // Calling an empty std::function would throw, so the row ends here if the executor never asked
    // for the push.
    ASSERT_TRUE(booth.pushAnswer);
    // Answers as the server would; the executor settles inside this call, so no advance is needed
    // before the check.
    booth.pushAnswer(c.answer);
    EXPECT_EQ(booth.settled, QStringList{c.settled});
  }

  // With no server the answer comes during execute. The reason is then in the outcome itself and
  // the callback stays silent, so the command is not reported twice.
  Booth booth;
  booth.noPushServer = true;
  const CommandOutcome outcome = booth.run(QStringLiteral("MONITORING_TEST"));
  EXPECT_EQ(outcome.refusal, QStringLiteral("notification non délivrée : aucune adresse de serveur de push valide"))
      << "nothing sent: refused at once";
  EXPECT_FALSE(outcome.settlesLater);
  EXPECT_TRUE(booth.settled.isEmpty());
}

// RESTART_APP as the booth's own process meets it: the child ends, or goes on.
class RestartAppTest : public ::testing::Test {
 protected:
  // The child runs this test again from the start in a new process: it finds
  // the parent's folder in its environment.
  void SetUp() override {
    // In this style the death test starts the program afresh in a child instead of only forking,
    // which suits a process with Qt objects. The child goes through SetUp again before it reaches
    // the EXPECT_EXIT body.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Empty in the parent, which then uses its own folder. In the child it holds the parent's
    // folder, since the child's own temporary folder has another path and the parent would look
    // for the results in vain.
    const QByteArray inherited = qgetenv(folderVariable);
    const QString base = inherited.isEmpty() ? folder.path() : QString::fromLocal8Bit(inherited);
    // Set before EXPECT_EXIT starts the child, which inherits the environment.
    qputenv(folderVariable, base.toLocal8Bit());
    settingsFile = base + QStringLiteral("/settings.ini");
    started = base + QStringLiteral("/new-instance-started");
  }
  // The next test runs in the same process. Were the variable still set, it would take itself for
  // a child and use a folder that has been removed.
  void TearDown() override { qunsetenv(folderVariable); }

  static constexpr const char* folderVariable = "LUMORA_RESTART_TEST_FOLDER";
  QTemporaryDir folder;
  // The store that the child writes and the parent reads afterwards, separate from the
  // settings.ini in the Booth's own folder.
  QString settingsFile;
  // A file whose existence proves that the new instance was launched.
  QString started;
};

// True tells the next launch that the previous run ended in order; a run still going on keeps it
// false.
const QString lastSessionCleanKey = QStringLiteral("lastSessionClean");

// The relaunch as the application runs it, with its start and quit as given.
RelaunchSteps relaunchSteps(UserDefaults& defaults, std::function<bool()> start) {
  return {.markSessionClean =
              [&defaults] {
                // Written and synced at once, because the process ends soon after and both the new
                // instance and the parent read the value from the file.
                defaults.setValue(lastSessionCleanKey, true);
                defaults.sync();
              },
          .startNewInstance = std::move(start),
          .keepRunning = [&defaults] { defaults.setValue(lastSessionCleanKey, false); },
          .quit = [] { std::exit(0); }};
}

// The body runs in the child, the EXPECT below it in the parent. Status 1 can only come from the
// restart: if triggerRestart came back, the child would go on to print "still running" and exit
// with 0, failing the test.
TEST_F(RestartAppTest, WithTheWatchdogTheProcessEndsWithStatusOneAndACleanSession) {
  EXPECT_EXIT(
      {
        Booth booth;
        UserDefaults defaults(settingsFile);
        defaults.setValue(lastSessionCleanKey, false);
        test::VirtualScheduler scheduler;
        test::FixedClock clock;
        WatchdogManager watchdog({scheduler, clock});
        watchdog.setRelaunchPreparation([&] {
          // The preparation is what turns the false written at the start into true. It has to
          // reach the disk before the process ends, hence the sync.
          defaults.setValue(lastSessionCleanKey, true);
          defaults.sync();
        });
        booth.watchdogActive = true;
        RemoteCommandExecutor executor(
            {booth.scheduler, booth.notifications, booth.settings, booth.defaults, booth.leads, booth.arduino,
             [] { return false; }, [] {}, booth.clock, booth.computer, [](const QString&, qint64, qint64) {}, [] {},
             [] { return true; }, [&] { watchdog.triggerRestart(); }, [] {}, [] {}, [] {}, [] {}, [](auto) {}});
        executor.execute(QStringLiteral("RESTART_APP"), std::nullopt).afterReport();
        std::fprintf(stderr, "still running\n");
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  // Reads through a new store on the file, as the child's memory is gone with its process.
  EXPECT_TRUE(UserDefaults(settingsFile).boolValue(lastSessionCleanKey)) << "the next launch reports no unclean end";
}

// Takes the path without a watchdog. The quit step exits with 0, while a relaunch that returned
// would reach the exit with 2, so the status tells the two apart.
TEST_F(RestartAppTest, WithoutTheWatchdogANewInstanceStartsAndThisOneQuits) {
  EXPECT_EXIT(
      {
        Booth booth;
        UserDefaults defaults(settingsFile);
        booth.relaunch = [&] {
          // "touch" plays the new instance: it creates the file `started`, which the parent can
          // look for. It is started detached, so it can outlive the child that exits right after.
          return relaunch(
              relaunchSteps(defaults, [&] { return QProcess::startDetached(QStringLiteral("touch"), {started}); }));
        };
        booth.run(QStringLiteral("RESTART_APP"));
        std::fprintf(stderr, "still running\n");
        std::exit(2);
      },
      ::testing::ExitedWithCode(0), "");
  // The detached process may still be on its way when the child has ended, so the file is awaited
  // for up to ten seconds of real time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(started); }, 10'000)) << "the new instance was started";
  EXPECT_TRUE(UserDefaults(settingsFile).boolValue(lastSessionCleanKey));
}

// When the start fails, the relaunch must return instead of quitting. The child then reaches its
// own exit with 0, and as a quit would give 0 too, it is the "still running" text on stderr that
// proves the difference.
TEST_F(RestartAppTest, ANewInstanceThatCannotStartKeepsThisOneRunning) {
  EXPECT_EXIT(
      {
        Booth booth;
        UserDefaults defaults(settingsFile);
        booth.relaunch = [&] {
          return relaunch(relaunchSteps(defaults, [&] {
            // A path inside the test's own folder where no program was placed, so startDetached
            // returns false.
            return QProcess::startDetached(settingsFile + QStringLiteral(".no-such-program"), {});
          }));
        };
        booth.run(QStringLiteral("RESTART_APP"));
        defaults.sync();
        std::fprintf(stderr, "still running: %s\n", qPrintable(booth.log.lines().join(u'|')));
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "still running: ❌ \\[Remote\\] Redémarrage impossible : la borne reste en service");
  // The default is true here, so a missing key would fail the check: false has to be in the file.
  // The clean mark set for the restart must be taken back, or a later crash of this run would pass
  // for an orderly end.
  EXPECT_FALSE(UserDefaults(settingsFile).boolValue(lastSessionCleanKey, true)) << "this run goes on, not clean yet";
}

}  // namespace
}  // namespace lumora
