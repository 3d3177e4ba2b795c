/*
 * Runs a RemoteCommandManager against a loopback backend and checks both directions of its
 * traffic: rows inserted in booth_commands reach the executor and get a status written back, and a
 * booth_status row goes out on a five-second tick. CommandBooth ties the parts together; its
 * executor callback records the run, keeps the settle callback and returns the outcome the test
 * prepared. Timers follow a virtual scheduler, date stamps a separate FixedClock, while requests
 * travel over real sockets, so the tests alternate between advancing time and settling on a
 * condition. Command tests call listen() before inserting, as earlier rows are not run, and
 * drain() before counting marks.
 */
#include "supervision/RemoteCommandManager.h"

#include "core/Log.h"
#include "devices/serial/ArduinoController.h"
#include "settings/AppSettings.h"
#include "support/FixedClock.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/RealtimeRig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::FixedClock;

// Compared with whole log lines, so a change of wording in the manager has to be made here too.
const QString nilLine = QStringLiteral("🚀 [Remote] listenForCommands() annulé — currentUserID est nil");
const QString commandsTopic = QStringLiteral("realtime:remote_commands");
const QString ourBooth = QStringLiteral("6b1f8a2c-booth-ours");

// The booth's command channel against the development backend on loopback;
// the test inserts rows as the dashboard does, as the account's other session.
struct CommandBooth : test::RealtimeRig {
  // One call of the executor. Runs are appended as they happen, so the index in the list is the
  // order in which commands ran.
  struct Run {
    QString action;
    // Unset when the row has no payload key; a JSON null in the row arrives as a set value that
    // holds null.
    std::optional<QJsonValue> payload;
    QStringList statuses;  // of every command row when the command ran
  };

  // A signed-out rig leaves account unset. The manager reads account through a callback, so a test
  // may still assign it after construction.
  explicit CommandBooth(bool signedIn = true) : RealtimeRig(signedIn) {
    if (signedIn) account = userID.toUpper();  // the session's spelling; the filter uses lower case
  }

  // The channel is looked up by name at each call, so no pointer is kept across a restart of the
  // listener or a reconnection.
  bool listening() {
    for (RealtimeChannel* channel : realtime.channels())
      if (channel->name() == QLatin1String("remote_commands")) return channel->isLive();
    return false;
  }
  // A fatal assertion returns from this helper alone: the failure is recorded, but the calling
  // test goes on with its next line.
  void listen() {
    manager.startListening();
    ASSERT_TRUE(settle([&] { return listening(); })) << "the command channel never came up";
  }

  // A row as the dashboard inserts it: pending, for this account, to every booth.
  QJsonObject insert(QJsonObject values, bool withStatus = true) {
    // Values given by the test win over the defaults. Passing withStatus as false leaves the key
    // out altogether, which is a different case from a status with the wrong text.
    if (!values.contains(QLatin1String("user_id"))) values.insert(QStringLiteral("user_id"), userID);
    if (withStatus && !values.contains(QLatin1String("status")))
      values.insert(QStringLiteral("status"), QStringLiteral("pending"));
    // The row is stored first and published after that. The returned object carries the id by
    // which tests find the row again.
    const QJsonObject row = server.rest().insertRowAs(userID, QStringLiteral("booth_commands"), values);
    service().publishNewRows();
    return row;
  }
  QJsonObject command(const QString& name, QJsonObject more = {}) {
    more.insert(QStringLiteral("command"), name);
    return insert(more);
  }

  // Reads the stored row, not what the booth believes about it. Undefined means either that no row
  // has this id or that the row lacks the column, so a comparison with a string or with null fails
  // in both cases.
  QJsonValue statusOf(const QJsonValue& id, QLatin1String column = QLatin1String("status")) {
    for (const auto& row : store.rows(QStringLiteral("booth_commands")))
      if (row.values.value(QLatin1String("id")) == id) return row.values.value(column);
    return QJsonValue::Undefined;
  }
  QStringList statuses() {
    QStringList all;
    for (const auto& row : store.rows(QStringLiteral("booth_commands")))
      all << row.values.value(QLatin1String("status")).toString();
    return all;
  }
  QStringList actions() const {
    QStringList names;
    for (const Run& run : runs) names << run.action;
    return names;
  }
  // Counts requests, not rows: a command that first reports that it waits and later ends accounts
  // for two.
  qsizetype marks() { return server.countOf("PATCH", QStringLiteral("/rest/v1/booth_commands")); }
  // Every row inserted before now has been seen and every run row's mark has
  // reached the backend.
  void drain() {
    sync();
    // The equality holds only while each run yields exactly one mark. Tests whose commands settle
    // later must count marks themselves, since a waiting command yields two and a silent one none
    // until it ends.
    ASSERT_TRUE(settle([&] { return marks() == runs.size(); }));
    // Advancing by zero lets work that is already due run without bringing the next status tick
    // any closer.
    scheduler.advance(Scheduler::Duration(0));
  }

  // What the status row reads, as the booth's services would report it.
  RemoteCommandManager::StatusSources sources() {
    // A positional aggregate: the entries must keep the order of the StatusSources fields, and
    // swapping two of the bool callbacks would still compile. The callbacks read the booth when
    // they are called, so a test can fill uploaded after the manager has been built.
    return {settings,
            [this] { return QStringLiteral("Borne %1").arg(device.right(4)); },
            [this] { return arduino.currentTemperature(); },
            [] { return true; },
            [] { return false; },
            [this] { return uploaded; },
            [] { return true; },
            [] {
              return QStringList{QStringLiteral("DNP_DS620"), QStringLiteral("PDF")};
            },
            [] {
              return QList<DeviceItem>{{QStringLiteral("usb-cam-1"), QStringLiteral("Cam Link 4K")}};
            },
            [] {
              return QList<DeviceItem>{{QStringLiteral("alsa_input.usb"), QStringLiteral("NT-USB")}};
            },
            [] {
              return RemoteCommandManager::CameraLabels{QStringLiteral("400"), QStringLiteral("1/125"),
                                                        QStringLiteral("5.6"), QStringLiteral("Auto")};
            },
            QStringLiteral("/proc/stat"),
            QStringLiteral("/proc/meminfo")};
  }
  // Further managers share the scheduler, clock, settings, realtime client and backend with the
  // first one and record into the same runs. A deviceID makes the new manager act as another booth
  // of the same account; without one it takes the booth's own id. With no echoes, no public
  // address is asked for.
  std::unique_ptr<RemoteCommandManager> makeManager(QList<QUrl> echoes = {}, std::optional<QString> deviceID = {}) {
    return std::make_unique<RemoteCommandManager>(RemoteCommandManager::Collaborators{
        scheduler, clock, sources(), std::move(echoes), realtime, *backend, [this] { return account; },
        [this, deviceID] { return deviceID.value_or(device); }, [this](const QString& userID) { configured << userID; },
        [this](const QString& action, const std::optional<QJsonValue>& payload, CommandOutcome::Settle settle) {
          // The snapshot of statuses is taken before the outcome is returned, so it shows this
          // command's own row before its mark.
          runs.append({action, payload, statuses()});
          // Keyed by command name: a second run of the same command replaces the callback of the
          // first.
          settles.insert(action, std::move(settle));
          return outcomes.value(action);
        }});
  }

  LogCapture log;
  // Advancing the scheduler does not move this clock, so tests that check dates set both. Instant
  // counts seconds from 2001-01-01 UTC: 800,000,000 plus 978,307,200 is Unix time 1,778,307,200,
  // which is 2026-05-09T06:13:20Z in the status rows.
  FixedClock clock{Instant{800'000'000}};
  std::optional<QString> account;
  QString device = ourBooth;
  QList<Run> runs;
  // What the executor says of each command; carried out when not named.
  QHash<QString, CommandOutcome> outcomes;
  // How each command that goes on hands over its end.
  QHash<QString, CommandOutcome::Settle> settles;
  QStringList configured;
  // Members are built from top to bottom, so the folder exists before defaults takes a path in it
  // and is removed after the settings objects are gone.
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  ArduinoController arduino{defaults, scheduler};
  QStringList uploaded;
  // Declared after everything its callbacks and collaborators refer to, so that it is built last
  // and destroyed first. A member that the manager uses must go above this line.
  std::unique_ptr<RemoteCommandManager> owned = makeManager();
  // Dangles once owned has been reset, so a test that restarts the booth has to go on with the
  // pointer from its own makeManager() call.
  RemoteCommandManager& manager = *owned;
};

const QString statusNilLine = QStringLiteral("🚀 [Remote] pushStatus() annulé — currentUserID est nil");

TEST(RemoteCommandManagerTest, StartListeningRecordsTheSessionStartAndPushesStatusEveryFiveSeconds) {
  CommandBooth booth;
  QSignalSpy started(&booth.manager, &RemoteCommandManager::sessionStartedAtChanged);
  // The clock moves after the manager was built, so the expected time shows that the start is
  // stamped in startListening() and not in the constructor.
  booth.clock.set(Instant{800'000'100});

  booth.manager.startListening();
  EXPECT_EQ(booth.manager.sessionStartedAt(), Instant{800'000'100}.toDateTime());
  EXPECT_EQ(started.count(), 1);

  // Answered pushes: a tick while one is under way would be skipped.
  QSignalSpy sent(&booth.manager, &RemoteCommandManager::statusSent);
  const auto pushes = [&] { return sent.count(); };
  // Waits for one push more than expected. In a passing run that push never comes, so settle()
  // uses up its limit of 300, which gives a surplus push time to show itself, and the count
  // returned equals expected.
  const auto pushesAfter = [&](Scheduler::Duration span, qsizetype expected) {
    booth.scheduler.advance(span);
    booth.settle([&] { return pushes() > expected; }, 300);
    return pushes();
  };
  EXPECT_EQ(pushesAfter(4999ms, 0), 0) << "no push at the start";
  EXPECT_EQ(pushesAfter(1ms, 1), 1);
  EXPECT_EQ(pushesAfter(5s, 2), 2);

  // The restart happens at 13 s of virtual time. The old timer would fire at 15 s and the new one
  // fires at 18 s, so a count still at 2 after 4999 ms, at 17.999 s, shows that the old timer is
  // gone.
  booth.scheduler.advance(3s);
  booth.clock.set(Instant{800'000'113});
  booth.manager.startListening();
  EXPECT_EQ(pushesAfter(4999ms, 2), 2) << "the first timer stops";
  EXPECT_EQ(booth.manager.sessionStartedAt(), Instant{800'000'113}.toDateTime());
  EXPECT_EQ(pushesAfter(1ms, 3), 3);
}

TEST(RemoteCommandManagerTest, GuestAndOfflineSessionsLogOneLineAndJoinNothing) {
  // The three names are treated just like a missing account, although each of them is a set,
  // non-empty string.
  for (const std::optional<QString>& session :
       {std::optional<QString>(), std::optional<QString>(QStringLiteral("guest")),
        std::optional<QString>(QStringLiteral("offline_auto_user")),
        std::optional<QString>(QStringLiteral("offline_user"))}) {
    SCOPED_TRACE(session.value_or(QStringLiteral("nobody")).toStdString());
    CommandBooth booth(/*signedIn=*/false);
    booth.account = session;
    booth.manager.startListening();
    // Two seconds stay short of the first status tick. That tick logs a cancel line of its own
    // which also contains "[Remote]" and would break the exact comparison below.
    booth.pass(2s);
    EXPECT_EQ(booth.log.lines().filter(QStringLiteral("[Remote]")), QStringList{nilLine});
    EXPECT_EQ(booth.server.countOf("POST", QStringLiteral("/rest/v1/booth_status")), 0);
    EXPECT_TRUE(booth.realtime.channels().isEmpty());
    EXPECT_EQ(booth.received(QStringLiteral("phx_join"), commandsTopic), 0);
    EXPECT_TRUE(booth.configured.isEmpty()) << "no push topic without an account";
  }
}

TEST(RemoteCommandManagerTest, OnlyPendingRowsOfThisAccountForThisBoothRunAndAreMarked) {
  CommandBooth booth;
  booth.listen();
  EXPECT_EQ(booth.configured, QStringList{booth.userID}) << "the push topic follows the account, in lower case";
  const auto& joins = booth.service().received();
  // The join frame is searched for by event and topic because the service records other frames as
  // well.
  const auto join = std::find_if(joins.cbegin(), joins.cend(), [](const auto& frame) {
    return frame.event == QLatin1String("phx_join") && frame.topic == commandsTopic;
  });
  ASSERT_NE(join, joins.cend());
  // The filter must carry the lower-case id although account holds the upper-case spelling; the
  // comparison with userID would catch a filter built from the session's text unchanged.
  EXPECT_EQ(join->payload.value(QLatin1String("config"))
                .toObject()
                .value(QLatin1String("postgres_changes"))
                .toArray()
                .first()
                .toObject()
                .value(QLatin1String("filter"))
                .toString(),
            QStringLiteral("user_id=eq.") + booth.userID);

  struct Case {
    const char* label;
    QJsonObject row;
    bool runs;
    bool withStatus = true;
  };
  // A row runs when its status is exactly "pending", its command is a string, and its device_id is
  // this booth's or is null or absent, which addresses every booth. An empty string or a number as
  // device_id matches no booth. Three of the cases run: device null, device absent and this booth.
  const std::vector<Case> cases = {
      {"status executed", {{"status", "executed"}}, false},
      {"status Pending", {{"status", "Pending"}}, false},
      {"status missing", {}, false, false},
      {"device null", {{"device_id", QJsonValue::Null}}, true},
      {"device absent", {}, true},
      {"device 42", {{"device_id", 42}}, false},
      {"device empty", {{"device_id", ""}}, false},
      {"another booth", {{"device_id", "6b1f8a2c-booth-other"}}, false},
      {"this booth", {{"device_id", ourBooth}}, true},
      {"command as a number", {{"command", 7}}, false},
  };
  QStringList expectedRuns;
  QList<QJsonValue> ids;
  for (const Case& c : cases) {
    QJsonObject row = c.row;
    // The label doubles as the command name, so the recorded actions can be compared directly with
    // the labels of the accepted cases.
    if (!row.contains(QLatin1String("command"))) row.insert(QStringLiteral("command"), QString::fromLatin1(c.label));
    ids << booth.insert(row, c.withStatus).value(QLatin1String("id"));
    if (c.runs) expectedRuns << QString::fromLatin1(c.label);
  }
  // Goes last and is left out of expectedRuns, so the comparison of actions also shows that a row
  // with a numeric id is not run at all.
  booth.insert({{"id", 4242}, {"command", "GO_HOME"}});
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == expectedRuns.size(); }));
  // Reaching the expected number of runs is not enough, as a refused row might still be on its
  // way. Draining gives a wrongly accepted one the chance to show up in the counts.
  booth.drain();

  EXPECT_EQ(booth.actions(), expectedRuns);
  for (qsizetype i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    // What a refused row must still hold: no status key if none was inserted, the case's own text
    // if it gave one, otherwise the default "pending". Accepted cases do not use the value.
    const QJsonValue untouched = !cases[i].withStatus ? QJsonValue(QJsonValue::Undefined)
                                 : cases[i].row.contains(QLatin1String("status"))
                                     ? cases[i].row.value(QLatin1String("status"))
                                     : QJsonValue(QStringLiteral("pending"));
    EXPECT_EQ(booth.statusOf(ids[i]), cases[i].runs ? QJsonValue(QStringLiteral("executed")) : untouched);
  }
  EXPECT_EQ(booth.statusOf(4242), QStringLiteral("pending")) << "an id given as a number is never marked";
  EXPECT_EQ(booth.marks(), expectedRuns.size()) << "refused rows are not touched";
}

TEST(RemoteCommandManagerTest, ARowOfAnotherAccountPastTheFilterIsRefused) {
  CommandBooth booth;
  booth.listen();
  // Emitting on the channel itself goes around the filter on the backend, so the manager's own
  // check of user_id is what gets tested: another account's id, a number, and no id at all.
  RealtimeChannel* channel = booth.realtime.channels().first();
  const QString stranger = QStringLiteral("0e5d9c1a-3b7f-4c2e-9a6d-1f2e3d4c5b6a");
  emit channel->inserted({{"id", "4d3c2b1a-0000-4000-8000-000000000001"},
                          {"user_id", stranger},
                          {"command", "OPEN_ADMIN"},
                          {"status", "pending"}});
  emit channel->inserted({{"id", "4d3c2b1a-0000-4000-8000-000000000002"},
                          {"user_id", 17},
                          {"command", "OPEN_ADMIN"},
                          {"status", "pending"}});
  emit channel->inserted(
      {{"id", "4d3c2b1a-0000-4000-8000-000000000003"}, {"command", "OPEN_ADMIN"}, {"status", "pending"}});
  // A valid row after the three refused ones. Once it has run and been drained, an OPEN_ADMIN
  // accepted before it would appear in front of GO_HOME in the actions.
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  EXPECT_EQ(booth.actions(), QStringList{QStringLiteral("GO_HOME")});
  EXPECT_EQ(booth.marks(), 1);
}

TEST(RemoteCommandManagerTest, APayloadReachesTheExecutorAsReceived) {
  CommandBooth booth;
  booth.listen();
  booth.command(QStringLiteral("START_SESSION"));
  booth.command(QStringLiteral("START_SESSION"), {{"payload", QJsonValue::Null}});
  booth.command(QStringLiteral("START_SESSION"), {{"payload", QJsonObject{{"design_index", 2}}}});
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 3; }));
  // The runs are matched to the inserts by index, which relies on rows being run in insert order.
  EXPECT_EQ(booth.runs[0].payload, std::nullopt) << "no payload key, no payload";
  EXPECT_EQ(booth.runs[1].payload, std::optional<QJsonValue>(QJsonValue::Null)) << "a null payload stays null";
  EXPECT_EQ(booth.runs[2].payload, std::optional<QJsonValue>(QJsonObject{{"design_index", 2}}));
}

TEST(RemoteCommandManagerTest, RowsRunInInsertOrderEachTakenAfterThePreviousMark) {
  CommandBooth booth;
  booth.listen();
  const QJsonValue first = booth.command(QStringLiteral("CLOSE_CANON_MIRROR")).value(QLatin1String("id"));
  QTest::qWait(5);  // the dashboard's second click
  booth.command(QStringLiteral("WAKE_CANON_MIRROR"));
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 2; }));
  booth.drain();
  EXPECT_EQ(booth.actions(), (QStringList{QStringLiteral("CLOSE_CANON_MIRROR"), QStringLiteral("WAKE_CANON_MIRROR")}));
  // The snapshots list rows in insert order. With both rows stored, the first run sees pending,
  // pending and the second sees executed, pending. Should the first command run during the short
  // wait above, its snapshot holds its own row alone, and last() is pending as well.
  EXPECT_EQ(booth.runs[0].statuses.last(), QStringLiteral("pending")) << "the second row waits";
  EXPECT_EQ(booth.runs[1].statuses.first(), QStringLiteral("executed")) << "taken once the first was marked";
  EXPECT_EQ(booth.statuses(), (QStringList{QStringLiteral("executed"), QStringLiteral("executed")}));
  EXPECT_EQ(booth.statusOf(first), QStringLiteral("executed"));
}

// The dashboard tells done from refused: the row says "executed" or "failed"
// with the executor's reason, and a step that ends this process waits until
// the row says so.
TEST(RemoteCommandManagerTest, EachRowSaysWhetherItsCommandWasCarriedOutAndWhyNot) {
  CommandBooth booth;
  QJsonValue restart;
  // Undefined until the restart runs (a plain QJsonValue is null).
  QJsonValue statusWhenRestarting{QJsonValue::Undefined};
  // A reason in the outcome turns the mark into "failed"; the row gets the text in its reason
  // column.
  booth.outcomes.insert(QStringLiteral("NO_SUCH_COMMAND"), {QStringLiteral("commande inconnue"), {}});
  // The second field is a step to be run after the mark. It captures restart by reference because
  // the id is known only once the row has been inserted below, and it reads the stored status at
  // the moment it runs.
  booth.outcomes.insert(QStringLiteral("RESTART_APP"),
                        {std::nullopt, [&] { statusWhenRestarting = booth.statusOf(restart); }});
  booth.listen();
  const QJsonValue done = booth.command(QStringLiteral("GO_HOME")).value(QLatin1String("id"));
  const QJsonValue refused = booth.command(QStringLiteral("NO_SUCH_COMMAND")).value(QLatin1String("id"));
  restart = booth.command(QStringLiteral("RESTART_APP")).value(QLatin1String("id"));
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 3; }));
  booth.drain();
  // The drain counts mark requests as the server receives them, while the step follows its own
  // mark, so it may still be outstanding and needs a wait of its own.
  ASSERT_TRUE(booth.settle([&] { return !statusWhenRestarting.isUndefined(); }));

  struct Expected {
    QJsonValue id;
    const char* status;
    QJsonValue reason;
  };
  // An executed row must hold a real null as its reason. A column that was never written would
  // read as undefined, which does not equal null.
  for (const Expected& row :
       {Expected{done, "executed", QJsonValue::Null}, Expected{refused, "failed", QStringLiteral("commande inconnue")},
        Expected{restart, "executed", QJsonValue::Null}}) {
    SCOPED_TRACE(row.status);
    EXPECT_EQ(booth.statusOf(row.id), QString::fromLatin1(row.status));
    EXPECT_EQ(booth.statusOf(row.id, QLatin1String("reason")), row.reason);
  }
  EXPECT_EQ(statusWhenRestarting, QStringLiteral("executed")) << "the restart came after its report";
}

// A command that waits for the booth says so on its row and holds up none of
// the rows after it; its row is marked again when it ends, and the mark that
// said it waits never comes after that.
TEST(RemoteCommandManagerTest, AWaitingCommandKeepsItsRowPendingWithItsReasonUntilItEnds) {
  CommandBooth booth;
  const QString waiting = QStringLiteral("en attente de l'accueil : borne occupée par un invité");
  // Two of the commands give a text to show while they wait. MONITORING_TEST settles later without
  // one, so its row gets no mark until it ends.
  for (const char* name : {"LOCK_BOOTH", "RECOVERY_CAMERA_STUCK", "MONITORING_TEST"}) {
    CommandOutcome later;
    later.settlesLater = true;
    if (QLatin1String(name) != QLatin1String("MONITORING_TEST")) later.waiting = waiting;
    booth.outcomes.insert(QString::fromLatin1(name), later);
  }
  booth.listen();
  const QJsonValue lock = booth.command(QStringLiteral("LOCK_BOOTH")).value(QLatin1String("id"));
  const QJsonValue recovery = booth.command(QStringLiteral("RECOVERY_CAMERA_STUCK")).value(QLatin1String("id"));
  const QJsonValue test = booth.command(QStringLiteral("MONITORING_TEST")).value(QLatin1String("id"));
  const QJsonValue home = booth.command(QStringLiteral("GO_HOME")).value(QLatin1String("id"));
  ASSERT_TRUE(booth.settle([&] { return booth.statusOf(home) == QStringLiteral("executed"); }))
      << "the rows after a waiting one go on";
  for (const QJsonValue& id : {lock, recovery}) {
    EXPECT_EQ(booth.statusOf(id), QStringLiteral("pending"));
    EXPECT_EQ(booth.statusOf(id, QLatin1String("reason")), waiting);
  }
  EXPECT_EQ(booth.statusOf(test), QStringLiteral("pending"));
  EXPECT_FALSE(booth.statusOf(test, QLatin1String("reason")).isString()) << "an answer awaited says nothing";
  const qsizetype marksBefore = booth.marks();
  // One waiting mark each for LOCK_BOOTH and RECOVERY_CAMERA_STUCK and the final mark of GO_HOME.
  // A fourth would mean that MONITORING_TEST was marked before it had an answer.
  EXPECT_EQ(marksBefore, 3);

  // Calling the kept callback is how a command reports its end. An empty outcome ends the row as
  // executed, one with a reason as failed, the same rule as for commands that finish at once.
  booth.settles.value(QStringLiteral("LOCK_BOOTH"))({});
  booth.settles.value(QStringLiteral("RECOVERY_CAMERA_STUCK"))(
      {QStringLiteral("borne occupée par un invité depuis 10 min")});
  booth.settles.value(QStringLiteral("MONITORING_TEST"))(
      {QStringLiteral("notification non délivrée : Connection refused")});
  ASSERT_TRUE(booth.settle([&] { return booth.marks() == marksBefore + 3; }));
  // The count rises when a request arrives, which can be before the row has changed, so the status
  // of the command settled last is awaited too.
  ASSERT_TRUE(booth.settle([&] { return booth.statusOf(test) != QStringLiteral("pending"); }));
  struct Expected {
    QJsonValue id;
    const char* status;
    QJsonValue reason;
  };
  for (const Expected& row :
       {Expected{lock, "executed", QJsonValue::Null},
        Expected{recovery, "failed", QStringLiteral("borne occupée par un invité depuis 10 min")},
        Expected{test, "failed", QStringLiteral("notification non délivrée : Connection refused")}}) {
    SCOPED_TRACE(row.status);
    EXPECT_EQ(booth.statusOf(row.id), QString::fromLatin1(row.status));
    EXPECT_EQ(booth.statusOf(row.id, QLatin1String("reason")), row.reason);
  }

  // It ends before the backend has answered the mark that says it waits.
  CommandOutcome quick;
  quick.settlesLater = true;
  quick.waiting = waiting;
  booth.outcomes.insert(QStringLiteral("UNLOCK_BOOTH"), quick);
  const QJsonValue unlock = booth.command(QStringLiteral("UNLOCK_BOOTH")).value(QLatin1String("id"));
  // Waits only until the executor has been called, not for the waiting mark to be answered, so
  // that the settle below can overtake it.
  ASSERT_TRUE(booth.settle([&] { return booth.settles.contains(QStringLiteral("UNLOCK_BOOTH")); }));
  booth.settles.value(QStringLiteral("UNLOCK_BOOTH"))({});
  // Five more than the first three: the ends of the three earlier commands, then the waiting mark
  // and the final mark of UNLOCK_BOOTH.
  ASSERT_TRUE(booth.settle([&] { return booth.marks() == marksBefore + 5; }));
  booth.sync();
  // Had the waiting mark been written last, the row would be back at pending with the waiting
  // text.
  EXPECT_EQ(booth.statusOf(unlock), QStringLiteral("executed"));
  EXPECT_EQ(booth.statusOf(unlock, QLatin1String("reason")), QJsonValue(QJsonValue::Null));
}

TEST(RemoteCommandManagerTest, TheSameRowDeliveredTwiceRunsOnce) {
  CommandBooth booth;
  booth.listen();
  // One row is stored but its change is delivered twice, so a second run could come only from the
  // repeated delivery.
  booth.service().duplicateNextChange();
  booth.command(QStringLiteral("TAKE_TEST_PHOTO"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  // A later command flushes out the duplicate: if the second copy had been queued, TAKE_TEST_PHOTO
  // would appear twice before GO_HOME.
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 2; }));
  booth.drain();
  EXPECT_EQ(booth.actions(), (QStringList{QStringLiteral("TAKE_TEST_PHOTO"), QStringLiteral("GO_HOME")}));
  EXPECT_EQ(booth.marks(), 2);
}

TEST(RemoteCommandManagerTest, ListeningTwiceLeavesTheFirstChannelAndRunsEachRowOnce) {
  CommandBooth booth;
  booth.listen();
  booth.listen();
  // The first channel has to leave. If both stayed joined, each insert would be delivered once per
  // channel.
  EXPECT_TRUE(booth.settle([&] { return booth.received(QStringLiteral("phx_leave"), commandsTopic) == 1; }));
  EXPECT_EQ(booth.service().joinedTopics().count(commandsTopic), 1);
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  EXPECT_EQ(booth.runs.size(), 1);
  EXPECT_EQ(booth.configured.size(), 2) << "each start configures the push topic";
}

TEST(RemoteCommandManagerTest, TheNextRowRunsAfterTheConnectionCameBackOrAJoinWasLost) {
  struct Case {
    // The label names the case in failure messages; disturb takes the channel down, and recover
    // moves virtual time just far enough for the client to bring it back.
    const char* label;
    std::function<void(CommandBooth&)> disturb;
    std::function<void(CommandBooth&)> recover;  // the realtime client's own retries, in virtual time
  };
  const auto reconnect = [](CommandBooth& b) { b.scheduler.advance(1s); };
  const std::vector<Case> cases = {
      {"network cut then restored", [](CommandBooth& b) { b.service().dropConnections(); }, reconnect},
      {"join lost once",
       [](CommandBooth& b) {
         // Set before the connections drop, so that the join lost is the one sent after the
         // reconnection.
         b.service().ignoreNextJoins(1);
         b.service().dropConnections();
       },
       [](CommandBooth& b) {
         b.scheduler.advance(1s);
         // The first join came from listen(), the second is the one being ignored. It must have
         // been sent before time moves on, as its timeout cannot run out earlier.
         ASSERT_TRUE(b.settle([&] { return b.received(QStringLiteral("phx_join"), commandsTopic) == 2; }));
         // First the unanswered join runs out, then a further second brings the retry.
         b.scheduler.advance(RealtimeClient::joinTimeout);
         b.scheduler.advance(1s);
       }},
      {"token expired on the live channel",
       [](CommandBooth& b) {
         // A token issued under this setting lasts 100,000 s and so outlives the 20,000 s that
         // pass, while the one in use when the time passes expires. The channel then comes back
         // without any virtual time, which is why recover is empty.
         b.server.settings().accessTokenLifetimeSeconds = 100'000;
         b.service().passTime(20'000);
       },
       [](CommandBooth&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandBooth booth;
    booth.listen();
    c.disturb(booth);
    // The channel must be seen down first. Otherwise the wait after recover could succeed on the
    // old state, and the command would be inserted into a connection that is about to go.
    ASSERT_TRUE(booth.settle([&] { return !booth.listening(); }));
    c.recover(booth);
    ASSERT_TRUE(booth.settle([&] { return booth.listening(); }));
    booth.command(QStringLiteral("GO_HOME"));
    ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
    booth.drain();
    EXPECT_EQ(booth.statuses(), QStringList{QStringLiteral("executed")});
  }
}

TEST(RemoteCommandManagerTest, ARowInsertedWhileTheBoothWasNotListeningStaysPending) {
  CommandBooth booth;
  booth.command(QStringLiteral("OPEN_ADMIN"));  // before the booth listens
  booth.listen();
  booth.service().dropConnections();
  ASSERT_TRUE(booth.settle([&] { return !booth.listening(); }));
  // Inserted while no channel is live. Coming back does not fetch what was missed, so an old
  // command cannot take effect long after it was given.
  booth.command(QStringLiteral("OPEN_DIAGNOSTIC"));  // while it is offline
  booth.scheduler.advance(1s);
  ASSERT_TRUE(booth.settle([&] { return booth.listening(); }));
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  EXPECT_EQ(booth.actions(), QStringList{QStringLiteral("GO_HOME")});
  // In insert order: the row from before listening, the one from the offline spell, and the one
  // that ran.
  EXPECT_EQ(booth.statuses(),
            (QStringList{QStringLiteral("pending"), QStringLiteral("pending"), QStringLiteral("executed")}));
}

// ---- Status broadcast

qsizetype statusPosts(CommandBooth& booth) {
  return booth.server.countOf("POST", QStringLiteral("/rest/v1/booth_status"));
}

// Returns the rows as stored. A booth's later posts rewrite its row, so this list can be shorter
// than the count from statusPosts().
QList<QJsonObject> statusRows(CommandBooth& booth) {
  QList<QJsonObject> rows;
  for (const auto& row : booth.store.rows(QStringLiteral("booth_status"))) rows.append(row.values);
  return rows;
}

// Lets the next tick of `manager` come and waits for its row's answer.
void nextPush(CommandBooth& booth, RemoteCommandManager& manager, Scheduler::Duration span = 5s) {
  // The spy's wait() accepts only signals emitted while it waits. This works because the answer
  // arrives through the event loop after advance() has returned; a push already answered earlier
  // would not count. The span must reach the manager's next tick.
  QSignalSpy sent(&manager, &RemoteCommandManager::statusSent);
  booth.scheduler.advance(span);
  ASSERT_TRUE(sent.wait(10'000)) << "no status row went out";
}

// A loopback address where nothing listens: a request to it fails at once.
QUrl refusingAddress() {
  // Listening without a port number takes a free one. The server closes when the function returns,
  // which leaves an address whose port was free a moment ago.
  QTcpServer server;
  server.listen(QHostAddress::LocalHost);
  return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()));
}

QStringList keysOf(const QJsonObject& object) {
  QStringList keys = object.keys();
  keys.sort();
  return keys;
}

// Lets the expected keys be written in whatever order reads best.
QStringList sorted(QStringList list) {
  list.sort();
  return list;
}

// The row goes out every 5 s: one name of 100 000 characters, an event's or
// a printer's, must not make each of them that long.
TEST(RemoteCommandManagerTest, OneLongNameCannotMakeEveryStatusRowLong) {
  CommandBooth booth;
  const QString huge(100'000, u'É');
  // A character written as two units sits across the cut.
  const QString emojiAtTheCut = QString(253, u'a') + QStringLiteral("😀") + QString(1000, u'b');
  booth.settings.updateActiveEvent([&](BoothEvent& event) {
    event.name = huge;
    event.config.printer10x15 = huge;
    event.config.photoWebcamID = emojiAtTheCut;
  });
  booth.manager.startListening();
  nextPush(booth, booth.manager);
  const QJsonObject payload = statusRows(booth).value(0).value("payload").toObject();
  // Each É takes two bytes in UTF-8, so a cut name is about 511 bytes with its ellipsis, against
  // 200,000 bytes for the full one. The limit leaves room for the three names and the remaining
  // fields.
  EXPECT_LT(QJsonDocument(payload).toJson(QJsonDocument::Compact).size(), 8'000);
  // The ellipsis counts towards the limit: 254 characters and the mark make 255.
  const QString cut = QString(254, u'É') + u'…';
  EXPECT_EQ(payload.value("active_event_name").toString(), cut);
  EXPECT_EQ(payload.value("available_events").toArray().first().toObject().value("name").toString(), cut);
  EXPECT_EQ(payload.value("printer_1").toString(), cut);
  // The folder name is derived from the event, so its length is checked rather than its exact
  // text.
  EXPECT_LE(payload.value("active_event_folder").toString().size(), 255);
  EXPECT_EQ(payload.value("selected_webcam").toString(), QString(253, u'a') + u'…') << "never half a character";
}

TEST(RemoteCommandManagerTest, TheFirstRowComesFiveSecondsAfterTheStartWithTheBoothsState) {
  CommandBooth booth;
  const BoothEvent active = booth.settings.activeEvent();
  const QString folder = active.safeFolderName();
  // Two of the files lie in the active event's folder and one in another event's, hence a
  // pending_sync of 2 further down.
  booth.uploaded = {QStringLiteral("/media/%1/photo_1.jpg").arg(folder),
                    QStringLiteral("/media/%1/anim_2.gif").arg(folder),
                    QStringLiteral("/media/2026-01-01_Autre_abcdef/photo_9.jpg")};
  // Built in local time because the row gives the shutdown as the hour and minute on the booth's
  // own clock, not in UTC like the other stamps.
  const QDateTime evening(QDate::currentDate(), QTime(22, 30), Qt::LocalTime);
  booth.settings.updateActiveEvent([&](BoothEvent& event) {
    event.config.enableScheduledShutdown = false;
    event.config.scheduledShutdownTime = Instant::fromDateTime(evening);
    event.config.currentPrintCount = 12;
    event.config.lockscreen.isLocked = true;
  });
  booth.clock.set(Instant{800'000'000});
  booth.manager.startListening();
  // The quarter second tells two formats apart: updated_at drops it and reads 06:13:25Z, while
  // last_ping keeps it as 1,778,307,205.25.
  booth.clock.set(Instant{800'000'005.25});
  booth.scheduler.advance(4999ms);
  EXPECT_EQ(statusPosts(booth), 0);
  // The remaining millisecond completes the five seconds, so the first row is pinned to the tick
  // itself.
  nextPush(booth, booth.manager, 1ms);

  const QList<QJsonObject> rows = statusRows(booth);
  ASSERT_EQ(rows.size(), 1);
  const QJsonObject row = rows.first();
  EXPECT_EQ(keysOf(row), sorted({"user_id", "device_id", "device_name", "payload", "updated_at"}));
  EXPECT_EQ(row.value("user_id"), booth.userID) << "the account's id in lower case";
  EXPECT_EQ(row.value("device_id"), ourBooth);
  EXPECT_EQ(row.value("device_name"), QStringLiteral("Borne ours"));
  EXPECT_EQ(row.value("updated_at"), QStringLiteral("2026-05-09T06:13:25Z")) << "whole seconds, UTC";

  const QJsonObject payload = row.value("payload").toObject();
  // The whole set of keys is compared, so a field added to or removed from the payload fails here
  // even if its value is checked nowhere else.
  EXPECT_EQ(keysOf(payload), sorted({"cpu_usage",
                                     "ram_used",
                                     "temperature",
                                     "is_paused",
                                     "is_locked",
                                     "cloud_online",
                                     "pending_sync",
                                     "last_ping",
                                     "public_ip",
                                     "session_started_at",
                                     "active_event_name",
                                     "active_event_id",
                                     "active_event_folder",
                                     "available_events",
                                     "print_count",
                                     "print_limit",
                                     "printer_1",
                                     "printer_2",
                                     "available_printers",
                                     "photo_source",
                                     "arduino_enabled",
                                     "webcams",
                                     "mics",
                                     "selected_webcam",
                                     "selected_mic",
                                     "scheduled_shutdown_enabled",
                                     "scheduled_shutdown_time",
                                     "camera_iso",
                                     "camera_shutter",
                                     "camera_aperture",
                                     "camera_wb",
                                     "monitoring"}));
  EXPECT_EQ(keysOf(payload.value("monitoring").toObject()),
            sorted({"enabled", "ntfy_url", "ntfy_topic", "alert_crash", "alert_camera_disconnect", "alert_recovery",
                    "notify_photo", "notify_gif", "notify_boomerang", "notify_video", "notify_guestbook",
                    "heartbeat_enabled", "heartbeat_interval_minutes"}));
  EXPECT_EQ(payload.value("session_started_at"), QStringLiteral("2026-05-09T06:13:20Z"));
  EXPECT_EQ(payload.value("public_ip"), QString()) << "no echo configured: nothing asked";
  EXPECT_EQ(payload.value("last_ping").toDouble(), 1'778'307'205.25);
  EXPECT_EQ(payload.value("temperature"), 0.0) << "no controller connected";
  EXPECT_EQ(payload.value("scheduled_shutdown_enabled"), false);
  EXPECT_EQ(payload.value("scheduled_shutdown_time"), QStringLiteral("22:30")) << "sent while the shutdown is off";
  EXPECT_EQ(payload.value("pending_sync"), 2) << "the active event's linked files only";
  EXPECT_EQ(payload.value("is_locked"), true);
  EXPECT_EQ(payload.value("is_paused"), true);
  EXPECT_EQ(payload.value("cloud_online"), false);
  EXPECT_EQ(payload.value("print_count"), 12);
  EXPECT_EQ(payload.value("print_limit"), active.config.printLimit);
  EXPECT_EQ(payload.value("active_event_id"), active.id);
  EXPECT_EQ(payload.value("active_event_folder"), folder);
  EXPECT_EQ(payload.value("available_printers"), QJsonArray({"DNP_DS620", "PDF"}));
  EXPECT_EQ(payload.value("mics"), QJsonArray({QJsonObject{{"id", "alsa_input.usb"}, {"name", "NT-USB"}}}));
  EXPECT_EQ(payload.value("webcams"), QJsonArray({QJsonObject{{"id", "usb-cam-1"}, {"name", "Cam Link 4K"}}}));
  EXPECT_EQ(payload.value("camera_shutter"), QStringLiteral("1/125"));
  EXPECT_EQ(payload.value("monitoring").toObject().value("ntfy_topic"), QStringLiteral("lumora-alerts"));
  // Load and memory are read from the running machine's /proc, so no exact value can be expected,
  // only a plausible range.
  const double load = payload.value("cpu_usage").toDouble();
  EXPECT_TRUE(load >= 0 && load <= 100);
  EXPECT_GT(payload.value("ram_used").toDouble(), 0.0);
}

// A guest or offline booth ticks every 5 s all day: its cancel line comes once
// per change of state, not at every tick.
TEST(RemoteCommandManagerTest, WithoutAnAccountTheCancelLineComesOncePerChangeAndNoRowIsWritten) {
  for (const std::optional<QString>& session :
       {std::optional<QString>(), std::optional<QString>(QStringLiteral("guest"))}) {
    CommandBooth booth;
    const std::optional<QString> signedIn = booth.account;
    booth.account = session;
    booth.manager.startListening();
    // Thirty seconds hold six ticks, yet a single cancel line is expected.
    booth.scheduler.advance(30s);
    // A condition that is never true uses up the whole limit, giving an unwanted row time to reach
    // the server before the count is taken.
    booth.settle([] { return false; }, 200);
    EXPECT_EQ(booth.log.lines().count(statusNilLine), 1);
    EXPECT_EQ(statusPosts(booth), 0);

    QSignalSpy sent(&booth.manager, &RemoteCommandManager::statusSent);
    // One push with an account ends the silent stretch. When the account goes again, six more
    // ticks add exactly one further line, which makes two in all.
    booth.account = signedIn;
    booth.scheduler.advance(5s);
    ASSERT_TRUE(booth.settle([&] { return sent.count() == 1; }));
    booth.account = session;
    booth.scheduler.advance(30s);
    booth.settle([] { return false; }, 200);
    EXPECT_EQ(booth.log.lines().count(statusNilLine), 2) << "signed out again";
    EXPECT_EQ(statusPosts(booth), 1);
  }
}

TEST(RemoteCommandManagerTest, ThePublicAddressIsTheFirstUsableEchoAnswer) {
  struct Case {
    const char* label;
    QList<QByteArray> answers;  // of the echoes that listen, in order
    int refusing;               // echoes in front of them where nothing listens
    QString address;
    QList<qsizetype> asked;  // requests each listening echo got over two pushes
  };
  // Answers are trimmed, then accepted from 1 to 63 characters: 64 letters fall through to the
  // next echo, 63 are taken as they are, and a blank answer counts as none. The content is not
  // checked to be an address.
  const std::vector<Case> cases = {
      {"an address and a newline", {"1.2.3.4\n", "9.9.9.9"}, 0, QStringLiteral("1.2.3.4"), {1, 0}},
      {"64 characters: the next echo", {QByteArray(64, 'a'), " 5.6.7.8 "}, 0, QStringLiteral("5.6.7.8"), {1, 1}},
      {"63 characters", {QByteArray(63, 'b')}, 0, QString(63, u'b'), {1}},
      {"an empty answer, then a refused echo", {"  \n"}, 1, QString(), {2}},
      {"all three refused", {}, 3, QString(), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CommandBooth booth;
    std::vector<std::unique_ptr<test::LoopbackHttpServer>> echoes;
    QList<QUrl> addresses;
    for (const QByteArray& answer : c.answers) {
      echoes.push_back(std::make_unique<test::LoopbackHttpServer>());
      echoes.back()->setResponse(200, answer);
      addresses.append(QUrl(echoes.back()->baseUrl() + u'/'));
    }
    // The refusing addresses follow the listening ones, so addresses[c.answers.size()] below is
    // the first of them.
    for (int i = 0; i < c.refusing; ++i) addresses.append(refusingAddress());
    auto manager = booth.makeManager(addresses);
    manager->startListening();
    nextPush(booth, *manager);
    // The second push shows what is remembered. An address found at the first push is used again,
    // so its echo stays at one request; with none found the echoes are asked anew, which gives the
    // 2 in the fourth case.
    nextPush(booth, *manager);

    const QJsonObject payload = statusRows(booth).value(0).value("payload").toObject();
    EXPECT_EQ(payload.value("public_ip"), c.address);
    for (std::size_t i = 0; i < echoes.size(); ++i) EXPECT_EQ(echoes[i]->requests().size(), c.asked[qsizetype(i)]);
    const QStringList failures =
        booth.log.lines().filter(QStringLiteral("☁️ [Remote] Erreur recuperation IP publique via "));
    // Failures are logged at each push: three refusing echoes over two pushes give six lines.
    EXPECT_EQ(failures.size(), c.refusing * 2) << "one line per refused echo and push";
    if (c.refusing > 0) {
      EXPECT_TRUE(failures.first().startsWith(QStringLiteral("☁️ [Remote] Erreur recuperation IP publique via ") +
                                              addresses[c.answers.size()].toString() + " : "));
    }
  }
}

TEST(RemoteCommandManagerTest, AnEchoThatNeverAnswersIsDroppedAfterEightSeconds) {
  CommandBooth booth;
  test::LoopbackHttpServer silent(test::LoopbackHttpServer::Answer::hang);
  test::LoopbackHttpServer echo;
  echo.setResponse(200, "7.7.7.7");
  auto manager = booth.makeManager({QUrl(silent.baseUrl() + u'/'), QUrl(echo.baseUrl() + u'/')});
  manager->startListening();
  booth.scheduler.advance(5s);
  // The request must have arrived before time moves on, so that the eight seconds are measured
  // with the first echo really being waited for.
  ASSERT_TRUE(silent.waitForRequests(1));
  // Runs from 5 s to 12.999 s of virtual time, one millisecond short of the limit. The tick at 10
  // s falls inside this wait and must not start a second push.
  booth.scheduler.advance(7999ms);
  booth.settle([] { return false; }, 100);
  EXPECT_TRUE(echo.requests().isEmpty()) << "still waiting on the first echo";
  // Attached before the last millisecond, since the push completes only after the second echo has
  // answered.
  QSignalSpy sent(manager.get(), &RemoteCommandManager::statusSent);
  booth.scheduler.advance(1ms);
  ASSERT_TRUE(sent.wait(10'000));
  EXPECT_EQ(statusRows(booth).value(0).value("payload").toObject().value("public_ip"), QStringLiteral("7.7.7.7"));
  EXPECT_EQ(
      booth.log.lines().filter(QStringLiteral("IP publique")),
      QStringList{QStringLiteral("☁️ [Remote] Erreur recuperation IP publique via %1/ : délai de 8 s dépassé")
                      .arg(silent.baseUrl())});
  EXPECT_EQ(statusPosts(booth), 1) << "the ticks during the wait were skipped";
}

TEST(RemoteCommandManagerTest, AnAddressFoundIsAskedAgainOnlyMoreThanSixHundredSecondsLater) {
  CommandBooth booth;
  test::LoopbackHttpServer echo;
  echo.setResponse(200, "1.2.3.4");
  auto manager = booth.makeManager({QUrl(echo.baseUrl() + u'/')});
  manager->startListening();
  nextPush(booth, *manager);  // found at 5 s
  // The address is found at 5 s and 120 more ticks lead to 605 s, an age of exactly 600 s. The
  // next tick, at 610 s, is the first one past the limit. The FixedClock stands still throughout,
  // so the age is measured on the scheduler.
  for (int tick = 0; tick < 120; ++tick) nextPush(booth, *manager);
  EXPECT_EQ(booth.scheduler.elapsed(), 605s);
  EXPECT_EQ(echo.requests().size(), 1) << "exactly 600 s later: not yet";
  nextPush(booth, *manager);
  EXPECT_EQ(echo.requests().size(), 2);
}

TEST(RemoteCommandManagerTest, EachBoothKeepsOneRowOfItsOwnAcrossRestarts) {
  CommandBooth booth;
  // Same account, clock and scheduler but another device id, so both managers tick at the same
  // moments and only the id separates their rows.
  auto other = booth.makeManager({}, QStringLiteral("6b1f8a2c-booth-other"));
  booth.manager.startListening();
  other->startListening();
  QSignalSpy otherSent(other.get(), &RemoteCommandManager::statusSent);
  nextPush(booth, booth.manager);
  // Its push must have come back: one still in flight would make it skip the next tick.
  ASSERT_TRUE(otherSent.count() > 0 || otherSent.wait(10'000));
  EXPECT_EQ(statusRows(booth).size(), 2) << "two booths of one account, two rows";

  // Destroying the manager ends its timer as closing the application would. Without this the old
  // and the restarted manager would both post for the same device.
  booth.owned.reset();
  booth.clock.set(Instant{800'000'600});
  auto restarted = booth.makeManager();
  restarted->startListening();
  nextPush(booth, *restarted);
  // Two posts from the tick at 5 s and two from the tick at 10 s, one of each pair from the other
  // booth, which kept running. nextPush() waits for the restarted manager alone, so the other's
  // post is awaited here.
  ASSERT_TRUE(booth.settle([&] { return statusPosts(booth) == 4; })) << "the other booth's row never went out";
  const QList<QJsonObject> rows = statusRows(booth);
  ASSERT_EQ(rows.size(), 2) << "the restarted booth rewrote its row";
  // The clock stands 600 s after 06:13:20, so both rows must read 06:23:20. An older stamp would
  // mean that a row was not rewritten.
  for (const QJsonObject& row : rows)
    EXPECT_EQ(row.value("updated_at"), QStringLiteral("2026-05-09T06:23:20Z"))
        << row.value("device_id").toString().toStdString();
}

TEST(RemoteCommandManagerTest, ASlowBackendSkipsTicksAndRowsNeverGoBackInTime) {
  CommandBooth booth;
  booth.manager.startListening();
  // Holds back the answer to the first push while virtual time jumps ahead to the next tick.
  booth.server.delayNext({"POST", QStringLiteral("/rest/v1/booth_status"), {}}, 1500ms);
  QSignalSpy sent(&booth.manager, &RemoteCommandManager::statusSent);
  booth.clock.set(Instant{800'000'005});
  booth.scheduler.advance(5s);
  // The first request must have reached the server before the next tick, otherwise that tick would
  // not find a push under way.
  ASSERT_TRUE(booth.settle([&] { return statusPosts(booth) == 1; }));
  booth.clock.set(Instant{800'000'010});
  booth.scheduler.advance(5s);  // the first row's answer is still on its way
  ASSERT_TRUE(sent.wait(10'000));
  EXPECT_EQ(statusPosts(booth), 1) << "the tick that found a push running was skipped";
  // Kept now, because the next push overwrites the same row.
  const QJsonValue first = statusRows(booth).value(0).value("updated_at");

  booth.clock.set(Instant{800'000'015});
  nextPush(booth, booth.manager);
  EXPECT_EQ(statusPosts(booth), 2);
  EXPECT_EQ(first, QStringLiteral("2026-05-09T06:13:25Z"));
  // The skipped tick would have stamped 06:13:30. The row goes straight from :25 to :35, so the
  // skipped state is not sent late either.
  EXPECT_EQ(statusRows(booth).value(0).value("updated_at"), QStringLiteral("2026-05-09T06:13:35Z"));
}

}  // namespace
}  // namespace lumora
