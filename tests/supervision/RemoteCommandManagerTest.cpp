#include "supervision/RemoteCommandManager.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/RealtimeRig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::FixedClock;

const QString nilLine = QStringLiteral("🚀 [Remote] listenForCommands() annulé — currentUserID est nil");
const QString commandsTopic = QStringLiteral("realtime:remote_commands");
const QString ourBooth = QStringLiteral("6b1f8a2c-booth-ours");

// The booth's command channel against the development backend on loopback;
// the test inserts rows as the dashboard does, as the account's other session.
struct Booth : test::RealtimeRig {
  struct Run {
    QString action;
    std::optional<QJsonValue> payload;
    QStringList statuses;  // of every command row when the command ran
  };

  explicit Booth(bool signedIn = true) : RealtimeRig(signedIn) {
    if (signedIn) account = userID.toUpper();  // the session's spelling; the filter uses lower case
  }

  bool listening() {
    for (RealtimeChannel* channel : realtime.channels())
      if (channel->name() == QLatin1String("remote_commands")) return channel->isLive();
    return false;
  }
  void listen() {
    manager.startListening();
    ASSERT_TRUE(settle([&] { return listening(); })) << "the command channel never came up";
  }

  // A row as the dashboard inserts it: pending, for this account, to every booth.
  QJsonObject insert(QJsonObject values, bool withStatus = true) {
    if (!values.contains(QLatin1String("user_id"))) values.insert(QStringLiteral("user_id"), userID);
    if (withStatus && !values.contains(QLatin1String("status")))
      values.insert(QStringLiteral("status"), QStringLiteral("pending"));
    const QJsonObject row = server.rest().insertRowAs(userID, QStringLiteral("booth_commands"), values);
    service().publishNewRows();
    return row;
  }
  QJsonObject command(const QString& name, QJsonObject more = {}) {
    more.insert(QStringLiteral("command"), name);
    return insert(more);
  }

  QJsonValue statusOf(const QJsonValue& id) {
    for (const auto& row : store.rows(QStringLiteral("booth_commands")))
      if (row.values.value(QLatin1String("id")) == id) return row.values.value(QLatin1String("status"));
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
  qsizetype marks() { return server.countOf("PATCH", QStringLiteral("/rest/v1/booth_commands")); }
  // Every row inserted before now has been seen and every run row's mark has
  // reached the backend.
  void drain() {
    sync();
    ASSERT_TRUE(settle([&] { return marks() == runs.size(); }));
    scheduler.advance(Scheduler::Duration(0));
  }

  LogCapture log;
  FixedClock clock{Instant{800'000'000}};
  std::optional<QString> account;
  QString device = ourBooth;
  std::vector<Scheduler::Duration> pushes;
  QList<Run> runs;
  QStringList configured;
  RemoteCommandManager manager{{scheduler, clock, [this] { pushes.push_back(scheduler.elapsed()); }, realtime,
                                *backend, [this] { return account; }, [this] { return device; },
                                [this](const QString& userID) { configured << userID; },
                                [this](const QString& action, const std::optional<QJsonValue>& payload) {
                                  runs.append({action, payload, statuses()});
                                }}};
};

TEST(RemoteCommandManagerTest, StartListeningRecordsTheSessionStartAndPushesStatusEveryFiveSeconds) {
  Booth booth(/*signedIn=*/false);
  QSignalSpy started(&booth.manager, &RemoteCommandManager::sessionStartedAtChanged);
  booth.clock.set(Instant{800'000'100});

  booth.manager.startListening();
  EXPECT_EQ(booth.manager.sessionStartedAt(), Instant{800'000'100}.toDateTime());
  EXPECT_EQ(started.count(), 1);

  booth.scheduler.advance(12s);
  EXPECT_EQ(booth.pushes, (std::vector<Scheduler::Duration>{5s, 10s})) << "no push at the start";

  booth.scheduler.advance(1s);
  booth.clock.set(Instant{800'000'113});
  booth.manager.startListening();
  booth.scheduler.advance(9s);
  EXPECT_EQ(booth.manager.sessionStartedAt(), Instant{800'000'113}.toDateTime());
  EXPECT_EQ(booth.pushes, (std::vector<Scheduler::Duration>{5s, 10s, 18s})) << "the first timer stops";
}

TEST(RemoteCommandManagerTest, GuestAndOfflineSessionsLogOneLineAndJoinNothing) {
  for (const std::optional<QString>& session :
       {std::optional<QString>(), std::optional<QString>(QStringLiteral("guest")),
        std::optional<QString>(QStringLiteral("offline_auto_user")),
        std::optional<QString>(QStringLiteral("offline_user"))}) {
    SCOPED_TRACE(session.value_or(QStringLiteral("nobody")).toStdString());
    Booth booth(/*signedIn=*/false);
    booth.account = session;
    booth.manager.startListening();
    booth.pass(2s);
    EXPECT_EQ(booth.log.lines().filter(QStringLiteral("[Remote]")), QStringList{nilLine});
    EXPECT_TRUE(booth.realtime.channels().isEmpty());
    EXPECT_EQ(booth.received(QStringLiteral("phx_join"), commandsTopic), 0);
    EXPECT_TRUE(booth.configured.isEmpty()) << "no push topic without an account";
  }
}

TEST(RemoteCommandManagerTest, OnlyPendingRowsOfThisAccountForThisBoothRunAndAreMarked) {
  Booth booth;
  booth.listen();
  EXPECT_EQ(booth.configured, QStringList{booth.userID}) << "the push topic follows the account, in lower case";
  const auto& joins = booth.service().received();
  const auto join = std::find_if(joins.cbegin(), joins.cend(), [](const auto& frame) {
    return frame.event == QLatin1String("phx_join") && frame.topic == commandsTopic;
  });
  ASSERT_NE(join, joins.cend());
  EXPECT_EQ(join->payload.value(QLatin1String("config")).toObject().value(QLatin1String("postgres_changes"))
                .toArray().first().toObject().value(QLatin1String("filter")).toString(),
            QStringLiteral("user_id=eq.") + booth.userID);

  struct Case {
    const char* label;
    QJsonObject row;
    bool runs;
    bool withStatus = true;
  };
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
    if (!row.contains(QLatin1String("command"))) row.insert(QStringLiteral("command"), QString::fromLatin1(c.label));
    ids << booth.insert(row, c.withStatus).value(QLatin1String("id"));
    if (c.runs) expectedRuns << QString::fromLatin1(c.label);
  }
  booth.insert({{"id", 4242}, {"command", "GO_HOME"}});
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == expectedRuns.size(); }));
  booth.drain();

  EXPECT_EQ(booth.actions(), expectedRuns);
  for (qsizetype i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    const QJsonValue untouched = !cases[i].withStatus                            ? QJsonValue(QJsonValue::Undefined)
                                 : cases[i].row.contains(QLatin1String("status")) ? cases[i].row.value(QLatin1String("status"))
                                                                                  : QJsonValue(QStringLiteral("pending"));
    EXPECT_EQ(booth.statusOf(ids[i]), cases[i].runs ? QJsonValue(QStringLiteral("executed")) : untouched);
  }
  EXPECT_EQ(booth.statusOf(4242), QStringLiteral("pending")) << "an id given as a number is never marked";
  EXPECT_EQ(booth.marks(), expectedRuns.size()) << "refused rows are not touched";
}

TEST(RemoteCommandManagerTest, ARowOfAnotherAccountPastTheFilterIsRefused) {
  Booth booth;
  booth.listen();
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
  emit channel->inserted({{"id", "4d3c2b1a-0000-4000-8000-000000000003"},
                          {"command", "OPEN_ADMIN"},
                          {"status", "pending"}});
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  EXPECT_EQ(booth.actions(), QStringList{QStringLiteral("GO_HOME")});
  EXPECT_EQ(booth.marks(), 1);
}

TEST(RemoteCommandManagerTest, APayloadReachesTheExecutorAsReceived) {
  Booth booth;
  booth.listen();
  booth.command(QStringLiteral("START_SESSION"));
  booth.command(QStringLiteral("START_SESSION"), {{"payload", QJsonValue::Null}});
  booth.command(QStringLiteral("START_SESSION"), {{"payload", QJsonObject{{"design_index", 2}}}});
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 3; }));
  EXPECT_EQ(booth.runs[0].payload, std::nullopt) << "no payload key, no payload";
  EXPECT_EQ(booth.runs[1].payload, std::optional<QJsonValue>(QJsonValue::Null)) << "a null payload stays null";
  EXPECT_EQ(booth.runs[2].payload, std::optional<QJsonValue>(QJsonObject{{"design_index", 2}}));
}

TEST(RemoteCommandManagerTest, RowsRunInInsertOrderEachTakenAfterThePreviousMark) {
  Booth booth;
  booth.listen();
  const QJsonValue first = booth.command(QStringLiteral("CLOSE_CANON_MIRROR")).value(QLatin1String("id"));
  QTest::qWait(5);  // the dashboard's second click
  booth.command(QStringLiteral("WAKE_CANON_MIRROR"));
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 2; }));
  booth.drain();
  EXPECT_EQ(booth.actions(), (QStringList{QStringLiteral("CLOSE_CANON_MIRROR"), QStringLiteral("WAKE_CANON_MIRROR")}));
  EXPECT_EQ(booth.runs[0].statuses.last(), QStringLiteral("pending")) << "the second row waits";
  EXPECT_EQ(booth.runs[1].statuses.first(), QStringLiteral("executed")) << "taken once the first was marked";
  EXPECT_EQ(booth.statuses(), (QStringList{QStringLiteral("executed"), QStringLiteral("executed")}));
  EXPECT_EQ(booth.statusOf(first), QStringLiteral("executed"));
}

TEST(RemoteCommandManagerTest, TheSameRowDeliveredTwiceRunsOnce) {
  Booth booth;
  booth.listen();
  booth.service().duplicateNextChange();
  booth.command(QStringLiteral("TAKE_TEST_PHOTO"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return booth.runs.size() == 2; }));
  booth.drain();
  EXPECT_EQ(booth.actions(), (QStringList{QStringLiteral("TAKE_TEST_PHOTO"), QStringLiteral("GO_HOME")}));
  EXPECT_EQ(booth.marks(), 2);
}

TEST(RemoteCommandManagerTest, ListeningTwiceLeavesTheFirstChannelAndRunsEachRowOnce) {
  Booth booth;
  booth.listen();
  booth.listen();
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
    const char* label;
    std::function<void(Booth&)> disturb;
    std::function<void(Booth&)> recover;  // the realtime client's own retries, in virtual time
  };
  const auto reconnect = [](Booth& b) { b.scheduler.advance(1s); };
  const std::vector<Case> cases = {
      {"network cut then restored", [](Booth& b) { b.service().dropConnections(); }, reconnect},
      {"join lost once",
       [](Booth& b) {
         b.service().ignoreNextJoins(1);
         b.service().dropConnections();
       },
       [](Booth& b) {
         b.scheduler.advance(1s);
         ASSERT_TRUE(b.settle([&] { return b.received(QStringLiteral("phx_join"), commandsTopic) == 2; }));
         b.scheduler.advance(RealtimeClient::joinTimeout);
         b.scheduler.advance(1s);
       }},
      {"token expired on the live channel",
       [](Booth& b) {
         b.server.settings().accessTokenLifetimeSeconds = 100'000;
         b.service().passTime(20'000);
       },
       [](Booth&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Booth booth;
    booth.listen();
    c.disturb(booth);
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
  Booth booth;
  booth.command(QStringLiteral("OPEN_ADMIN"));  // before the booth listens
  booth.listen();
  booth.service().dropConnections();
  ASSERT_TRUE(booth.settle([&] { return !booth.listening(); }));
  booth.command(QStringLiteral("OPEN_DIAGNOSTIC"));  // while it is offline
  booth.scheduler.advance(1s);
  ASSERT_TRUE(booth.settle([&] { return booth.listening(); }));
  booth.command(QStringLiteral("GO_HOME"));
  ASSERT_TRUE(booth.settle([&] { return !booth.runs.isEmpty(); }));
  booth.drain();
  EXPECT_EQ(booth.actions(), QStringList{QStringLiteral("GO_HOME")});
  EXPECT_EQ(booth.statuses(),
            (QStringList{QStringLiteral("pending"), QStringLiteral("pending"), QStringLiteral("executed")}));
}

}  // namespace
}  // namespace lumora
