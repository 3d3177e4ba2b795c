/*
 * Drives a realtime client against the rig's service and checks joining, reconnecting, heartbeats,
 * token renewal and the handling of bad frames. Reconnection, heartbeat and join delays follow the
 * rig's virtual scheduler, while frames cross a socket in real time. Tests therefore alternate:
 * `jump` to a deadline, then `settle` until the network has caught up. `Listening` gathers rows,
 * failures and log lines from the start of a test, so counts are totals, and `hearsALead` proves
 * that the channel still delivers after what was done to it.
 */
#include "cloud/backend/RealtimeClient.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/RealtimeRig.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;

const QString session = QStringLiteral("0B5E55ED-0000-4000-8000-00000000CAFE");
// The channel is asked for as `leads`; on the wire its topic carries the `realtime:` prefix, which
// frame counts must use.
const QString topic = QStringLiteral("realtime:leads");

// A client with one channel listening for the leads of `session`.
struct Listening : RealtimeRig {
  // Passing false lets a test choose the token lifetime before signing in, or sign in with a
  // backend of its own.
  explicit Listening(bool signedIn = true) : RealtimeRig(signedIn) {}

  void subscribe() {
    // The filter and both listeners are in place before `subscribe`, so the join can carry the
    // filter and no early row or failure is missed. A second call points `channel` at the new
    // object, while `rows` and `failures` go on collecting from both.
    channel = realtime.channel(QStringLiteral("leads"));
    channel->onInsert(QStringLiteral("public"), QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session);
    QObject::connect(channel, &RealtimeChannel::inserted, [this](const QJsonObject& record) { rows.append(record); });
    QObject::connect(channel, &RealtimeChannel::subscriptionFailed, [this](const QString& reason) { failures.append(reason); });
    channel->subscribe();
  }
  // `channel` is a QPointer and turns null once its object is deleted, hence the test before the
  // call.
  bool live() { return settle([&] { return channel && channel->isLive(); }); }
  // A lead inserted now reaches the channel.
  bool hearsALead() {
    // Counted before the insertion and compared together with the id, so a row delivered earlier
    // can't pass for the new one.
    const qsizetype before = rows.size();
    const QString id = insertLead(session).value(QLatin1String("id")).toString();
    return settle([&] { return rows.size() > before && rows.last().value(QLatin1String("id")).toString() == id; });
  }
  // Counts what the service received since the rig began: 1 after the first join, 2 after one
  // rejoin.
  qsizetype joins() { return received(QStringLiteral("phx_join"), topic); }
  // Read from the client's log rather than from the service, because an attempt on a closed port
  // reaches no service that could count it.
  qsizetype connectionAttempts() { return log.lines().filter(QStringLiteral("📡 Realtime : connexion à")).size(); }
  // Advances virtual time by `span` at once, then lets the network settle.
  void jump(Scheduler::Duration span) {
    scheduler.advance(span);
    // Handles what is already waiting without blocking for more. An answer still on its way needs
    // a `settle` after the jump.
    QCoreApplication::processEvents();
  }

  LogCapture log;
  QPointer<RealtimeChannel> channel;
  QList<QJsonObject> rows;
  QStringList failures;
};

TEST(RealtimeClientTest, JoinsWithTheConfigAndTokenTheServiceExpectsAndDeliversInsertedRows) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  const auto frames = rig.service().received();
  const auto join = std::find_if(frames.cbegin(), frames.cend(),
                                 [](const auto& frame) { return frame.event == QLatin1String("phx_join"); });
  // Stops the test here if no join was found, before the iterator is dereferenced.
  ASSERT_NE(join, frames.cend());
  EXPECT_EQ(join->vsn, QStringLiteral("1.0.0"));
  // A join is its own reference: later frames name it by this value, which is how an answer to an
  // earlier join can be told apart.
  EXPECT_EQ(join->ref, join->joinRef);
  EXPECT_EQ(join->payload.value(QLatin1String("access_token")).toString(), rig.backend->session()->accessToken);
  const QJsonObject config = join->payload.value(QLatin1String("config")).toObject();
  EXPECT_EQ(config.value(QLatin1String("broadcast")).toObject(),
            (QJsonObject{{QStringLiteral("ack"), false}, {QStringLiteral("self"), false}}));
  EXPECT_EQ(config.value(QLatin1String("presence")).toObject(),
            (QJsonObject{{QStringLiteral("key"), QString()}, {QStringLiteral("enabled"), false}}));
  EXPECT_EQ(config.value(QLatin1String("private")), QJsonValue(false));
  EXPECT_EQ(config.value(QLatin1String("postgres_changes")).toArray(),
            (QJsonArray{QJsonObject{{QStringLiteral("event"), QStringLiteral("INSERT")},
                                    {QStringLiteral("schema"), QStringLiteral("public")},
                                    {QStringLiteral("table"), QStringLiteral("leads")},
                                    {QStringLiteral("filter"), QStringLiteral("session_id=eq.") + session}}}));

  EXPECT_TRUE(rig.hearsALead());
  EXPECT_EQ(rig.rows.last().value(QLatin1String("session_id")).toString(), session);
  EXPECT_FALSE(rig.rows.last().contains(QLatin1String("email"))) << "a lead's contact columns stay in the backend";
  for (const QString& line : rig.log.lines()) {
    EXPECT_FALSE(line.contains(rig.anonKey())) << "the address is logged without its query";
    EXPECT_FALSE(line.contains(rig.backend->session()->accessToken));
  }
  for (const auto& request : rig.server.received())
    if (request.path == QLatin1String("/realtime/v1/websocket")) {
      // The whole query is compared, so any further parameter would fail, not just a token.
      EXPECT_EQ(request.query, QStringLiteral("apikey=%1&vsn=1.0.0").arg(QString::fromUtf8(rig.anonKey())))
          << "the user's token never travels in the socket's address";
    }
}

TEST(RealtimeClientTest, ADroppedSocketComesBackAfterOneSecondAndRejoinsUnderANewJoinRef) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  rig.service().dropConnections();
  // The wait before reconnecting starts when the client notices the loss, so the clock must not be
  // moved before that.
  ASSERT_TRUE(rig.settle([&] { return !rig.realtime.isConnected(); }));
  EXPECT_FALSE(rig.channel->isLive());

  // One millisecond short of the delay the count is still 1; the next millisecond brings the
  // second attempt. Together they pin the delay to exactly 1000 ms.
  rig.jump(999ms);
  EXPECT_EQ(rig.connectionAttempts(), 1);
  rig.jump(1ms);
  EXPECT_EQ(rig.connectionAttempts(), 2);
  ASSERT_TRUE(rig.live());
  EXPECT_EQ(rig.joins(), 2);
  QStringList joinRefs;
  for (const auto& frame : rig.service().received())
    if (frame.event == QLatin1String("phx_join")) joinRefs.append(frame.joinRef);
  EXPECT_NE(joinRefs.first(), joinRefs.last());
  EXPECT_TRUE(rig.hearsALead());
}

TEST(RealtimeClientTest, ReconnectionWaitsOneTwoFiveThenTenSecondsWhileTheServiceIsAway) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  rig.server.stop();  // nobody listens on the port any more
  ASSERT_TRUE(rig.settle([&] { return !rig.realtime.isConnected(); }));
  // Ten seconds stands twice to show that the wait stops growing there. Over the loop the attempts
  // go from 1 to 6 in 28 s of virtual time.
  const Scheduler::Duration waits[] = {1s, 2s, 5s, 10s, 10s};
  int attempts = 1;
  for (Scheduler::Duration wait : waits) {
    rig.jump(wait - 1ms);
    EXPECT_EQ(rig.connectionAttempts(), attempts) << "before " << wait.count() << " ms";
    rig.jump(1ms);
    EXPECT_EQ(rig.connectionAttempts(), ++attempts) << "at " << wait.count() << " ms";
    // The refused connection is noticed before the next wait starts.
    ASSERT_TRUE(rig.settle([&] { return !rig.realtime.isOpening(); }));
  }
}

TEST(RealtimeClientTest, AnUnansweredHeartbeatClosesTheSocketWhichComesBack) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  rig.service().skipHeartbeatReplies(true);
  rig.jump(RealtimeClient::heartbeatInterval);
  ASSERT_TRUE(rig.settle([&] { return rig.service().countOf(QStringLiteral("heartbeat")) == 1; }));
  // Real time, not virtual: it gives a socket closed by mistake the chance to show it before the
  // check.
  QTest::qWait(50);
  EXPECT_TRUE(rig.realtime.isConnected()) << "one heartbeat in flight is no fault";
  // Replies are on again before the second interval, so the close can be due only to the first
  // heartbeat, which stays unanswered. The new socket then gets its replies as usual.
  rig.service().skipHeartbeatReplies(false);
  rig.jump(RealtimeClient::heartbeatInterval);
  EXPECT_FALSE(rig.realtime.isConnected()) << "the next was due with the first unanswered";
  ASSERT_TRUE(rig.settle([&] { return rig.service().openSockets() == 0; }));
  rig.jump(1s);
  ASSERT_TRUE(rig.live());
  EXPECT_EQ(rig.joins(), 2);
  EXPECT_TRUE(rig.hearsALead());
}

TEST(RealtimeClientTest, ARenewedTokenReachesTheChannelAndAnExpiredOneIsRenewedBeforeTheChannelRejoins) {
  Listening rig(/*signedIn=*/false);
  // Set before signing in, because the lifetime has to apply to the first token.
  rig.server.settings().accessTokenLifetimeSeconds = 100;
  ASSERT_EQ(BackendRig::signIn(*rig.backend), std::nullopt);
  rig.subscribe();
  ASSERT_TRUE(rig.live());

  // Any session refresh: the new token goes to the joined channel.
  rig.server.settings().accessTokenLifetimeSeconds = 10'000;
  ASSERT_EQ(BackendRig::outcome([&](auto done) { rig.backend->renewSession(done); }), std::nullopt);
  ASSERT_TRUE(rig.settle([&] { return rig.received(QStringLiteral("access_token"), topic) == 1; }));
  const auto frames = rig.service().received();
  const auto renewal = std::find_if(frames.cbegin(), frames.cend(),
                                    [](const auto& frame) { return frame.event == QLatin1String("access_token"); });
  EXPECT_EQ(renewal->payload.value(QLatin1String("access_token")).toString(), rig.backend->session()->accessToken);
  // 200 s is past the first token's 100 s but well within the second's 10,000 s. The channel stays
  // up without a second join only if the service took the new token.
  rig.service().passTime(200);  // past the first token's end
  EXPECT_TRUE(rig.hearsALead());
  EXPECT_EQ(rig.joins(), 1);

  // The service ends the channel when its token runs out: the session is
  // renewed, then the channel joins again with the new token.
  rig.server.settings().accessTokenLifetimeSeconds = 100'000;
  const QString expiring = rig.backend->session()->accessToken;
  rig.service().passTime(20'000);
  ASSERT_TRUE(rig.settle([&] { return rig.joins() == 2 && rig.channel->isLive(); }));
  EXPECT_NE(rig.backend->session()->accessToken, expiring);
  EXPECT_TRUE(rig.hearsALead()) << "no subscription is lost";
}

TEST(RealtimeClientTest, ATokenRunningOutIsRenewedAtAHeartbeatAndHandedToTheJoinedChannel) {
  Listening rig(/*signedIn=*/false);
  // A backend and client of the test's own, so that their clock can be moved by hand. The server,
  // keyring and scheduler are still the rig's.
  FixedClock clock(Instant::fromDateTime(QDateTime::currentDateTimeUtc()));
  BackendClient backend(rig.server.baseUrl(), rig.server.settings().anonKey, rig.keyring, clock);
  RealtimeClient realtime(backend, rig.scheduler);
  ASSERT_EQ(BackendRig::signIn(backend), std::nullopt);
  auto* channel = realtime.channel(QStringLiteral("leads"));
  channel->onInsert(QStringLiteral("public"), QStringLiteral("leads"), QStringLiteral("session_id=eq.") + session);
  channel->subscribe();
  ASSERT_TRUE(rig.settle([&] { return channel->isLive(); }));
  const QString first = backend.session()->accessToken;

  rig.scheduler.advance(RealtimeClient::heartbeatInterval);
  // The answer has to be in before the next interval, or the client would take the heartbeat as
  // unanswered and close the socket.
  ASSERT_TRUE(rig.settle([&] { return !realtime.isAwaitingHeartbeat(); }));
  EXPECT_EQ(backend.session()->accessToken, first) << "an hour left: nothing to renew";

  // Advancing the scheduler does not move this clock, so token age is set here: 3600 - 60 = 3540 s
  // later, an hour-long token has about a minute left, and the next heartbeat renews it.
  clock.set(Instant{clock.now().secondsSinceReferenceDate + 3600 - 60});
  rig.scheduler.advance(RealtimeClient::heartbeatInterval);
  ASSERT_TRUE(rig.settle([&] { return rig.received(QStringLiteral("access_token"), topic) == 1; }));
  EXPECT_NE(backend.session()->accessToken, first);
  const auto frames = rig.service().received();
  EXPECT_EQ(frames.last().payload.value(QLatin1String("access_token")).toString(), backend.session()->accessToken);
  // Still one join: the token was handed over on the open channel, not by joining again.
  EXPECT_EQ(rig.joins(), 1);
}

TEST(RealtimeClientTest, AnUnansweredJoinFailsAfterTenSecondsAndIsTriedAgainASecondLater) {
  Listening rig;
  rig.service().ignoreNextJoins();
  rig.subscribe();
  ASSERT_TRUE(rig.settle([&] { return rig.joins() == 1; }));
  // 9 s and 999 ms stop one millisecond short of the ten seconds, so no failure may be reported
  // yet.
  rig.pass(9s);
  rig.jump(999ms);
  EXPECT_TRUE(rig.failures.isEmpty());
  rig.jump(1ms);
  EXPECT_EQ(rig.failures, QStringList{QStringLiteral("timeout")});
  // The wait for the retry starts at the failure, which puts the second join 11 s after the first.
  rig.jump(999ms);
  EXPECT_EQ(rig.joins(), 1);
  rig.jump(1ms);
  ASSERT_TRUE(rig.live());
  EXPECT_EQ(rig.joins(), 2);
  EXPECT_TRUE(rig.hearsALead());
}

TEST(RealtimeClientTest, AJoinAnswerThatComesAfterTheTimeOutIsNotTakenForTheNextTry) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  rig.service().dropConnections();
  ASSERT_TRUE(rig.settle([&] { return !rig.realtime.isConnected(); }));
  // This delay is real time, while the time-out below is virtual. The jump over `joinTimeout`
  // takes almost no real time, so the join expires with its answer still under way.
  rig.service().delayFrames(std::chrono::milliseconds(300));
  rig.jump(1s);
  ASSERT_TRUE(rig.settle([&] { return rig.joins() == 2; }));
  rig.jump(RealtimeClient::joinTimeout);
  EXPECT_EQ(rig.failures, QStringList{QStringLiteral("timeout")});
  // Longer than the 300 ms delay, so the answer lands before the retry is due.
  QTest::qWait(500);  // the late answer arrives while the channel waits to try again
  EXPECT_FALSE(rig.channel->isLive());
  EXPECT_EQ(rig.channel->state(), RealtimeChannel::State::errored);
  // Lifted before the retry, so the third join is answered promptly.
  rig.service().delayFrames(std::chrono::milliseconds(0));
  rig.jump(1s);
  ASSERT_TRUE(rig.live());
  EXPECT_EQ(rig.joins(), 3);
  EXPECT_TRUE(rig.hearsALead());
}

TEST(RealtimeClientTest, ARefusedJoinIsTriedAgainAfterOneTwoAndFiveSecondsUnlessTheRefusalIsFinal) {
  {
    SCOPED_TRACE("a passing refusal");
    Listening rig;
    // Joins 1 to 3 are refused and the fourth is accepted, which takes the loop through each of
    // the three waits once.
    rig.service().refuseNextJoins(QStringLiteral("Unable to subscribe to changes with given parameters"), 3);
    rig.subscribe();
    ASSERT_TRUE(rig.settle([&] { return rig.failures.size() == 1; }));
    int joins = 1;
    for (Scheduler::Duration wait : {1s, 2s, 5s}) {
      rig.jump(wait - 1ms);
      EXPECT_EQ(rig.joins(), joins);
      rig.jump(1ms);
      ++joins;
      ASSERT_TRUE(rig.settle([&] { return rig.joins() == joins; })) << "no join after " << wait.count() << " ms";
      // The next wait starts with the refusal, so it must have arrived before time moves on. The
      // fourth join has no refusal to wait for.
      if (joins <= 3) {
        ASSERT_TRUE(rig.settle([&] { return rig.failures.size() == joins; }));
      }
    }
    ASSERT_TRUE(rig.live());
    EXPECT_EQ(rig.failures.size(), 3);
    EXPECT_TRUE(rig.hearsALead());
  }
  for (const char* reason : {"Unauthorized", "TenantNotFound", "RealtimeDisabledForTenant"}) {
    SCOPED_TRACE(reason);
    Listening rig;
    rig.service().refuseNextJoins(QString::fromLatin1(reason));
    rig.subscribe();
    ASSERT_TRUE(rig.settle([&] { return rig.failures.size() == 1; }));
    // Far beyond the longest wait seen above, so a retry that was still planned would have shown
    // up as a second join.
    rig.pass(60s);
    EXPECT_EQ(rig.joins(), 1) << "a final refusal is not tried again";
    // A final refusal ends in `closed`, whereas a channel waiting to try again is `errored`.
    EXPECT_EQ(rig.channel->state(), RealtimeChannel::State::closed);
  }
}

TEST(RealtimeClientTest, HostileFramesAreDroppedWithOneLineEachKindAndTheChannelListensOn) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  // %1 takes the subscription ids and %2 the inserted record, so the cases can vary either one in
  // an otherwise well-formed change.
  const QString change = QStringLiteral(
      R"({"topic":"realtime:leads","event":"postgres_changes","ref":null,"payload":{"ids":[%1],"data":{"type":"INSERT","record":%2}}})");
  struct Case {
    const char* name;
    QString frame;
    QString line;  // empty: dropped without a word
  };
  const Case cases[] = {
      {"not JSON", QStringLiteral("{topic"), QStringLiteral("pas un objet JSON")},
      {"an array", QStringLiteral(R"(["1","1","realtime:leads","phx_reply",{}])"), QStringLiteral("pas un objet JSON")},
      {"a number", QStringLiteral("42"), QStringLiteral("pas un objet JSON")},
      {"a number for the topic", QStringLiteral(R"({"topic":5,"event":"phx_reply","payload":{}})"), QStringLiteral("trame mal formée")},
      {"a text payload", QStringLiteral(R"({"topic":"realtime:leads","event":"phx_reply","payload":"ok"})"), QStringLiteral("trame mal formée")},
      {"a number ref", QStringLiteral(R"({"topic":"realtime:leads","event":"phx_reply","payload":{},"ref":7})"), QStringLiteral("trame mal formée")},
      {"an unknown event", QStringLiteral(R"({"topic":"realtime:leads","event":"presence_diff","payload":{}})"), QStringLiteral("événement inconnu")},
      {"an unknown topic", QStringLiteral(R"({"topic":"realtime:other","event":"broadcast","payload":{}})"), QStringLiteral("canal inconnu")},
      {"a change for another subscription", change.arg(QStringLiteral("1"), QStringLiteral(R"({"id":"x","session_id":"%1"})").arg(session)),
       QStringLiteral("changement pour un autre abonnement")},
      {"a change for ids given as text", change.arg(QStringLiteral(R"("30000000")"), QStringLiteral(R"({"id":"y"})")),
       QStringLiteral("changement pour un autre abonnement")},
      {"a close of an earlier join", QStringLiteral(R"({"topic":"realtime:leads","event":"phx_close","payload":{},"join_ref":"999"})"), {}},
      {"an answer to no request", QStringLiteral(R"({"topic":"realtime:leads","event":"phx_reply","payload":{"status":"error"},"ref":"999"})"), {}},
  };
  // Two rounds, because the log must hold one line for each kind however often it comes back.
  for (int round = 0; round < 2; ++round)
    for (const Case& c : cases) rig.service().sendText(c.frame);
  rig.service().sendBinary("\x01\x02");
  // The checks below expect that nothing happened, a condition `settle` can't wait for, so the
  // frames must be dealt with first.
  rig.sync();

  EXPECT_TRUE(rig.rows.isEmpty()) << "no hostile change reaches the channel's feed";
  EXPECT_TRUE(rig.channel->isLive());
  EXPECT_EQ(rig.connectionAttempts(), 1) << "none of them closes the socket";
  const QStringList dropped = rig.log.lines().filter(QStringLiteral("trame ignorée"));
  // A set, since several cases share a line: ten cases with a text give five kinds, and the binary
  // frame makes six. The 25 frames sent must therefore leave exactly six lines.
  QSet<QString> kinds;
  for (const Case& c : cases)
    if (!c.line.isEmpty()) kinds.insert(c.line);
  kinds.insert(QStringLiteral("trame binaire"));
  EXPECT_EQ(dropped.size(), kinds.size()) << dropped.join(u'\n').toStdString();
  for (const QString& kind : kinds) EXPECT_EQ(dropped.filter(kind).size(), 1) << kind.toStdString();
  EXPECT_TRUE(rig.hearsALead());
  // The lead just heard is the only row, so nothing from the frames above arrived late.
  EXPECT_EQ(rig.rows.size(), 1);
}

TEST(RealtimeClientTest, AFrameOverTheLimitClosesTheSocketWhichComesBack) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  // Each `x` is one byte in UTF-8, so the message is 16 bytes over the limit.
  rig.service().sendText(QString(int(RealtimeClient::maxFrameBytes) + 16, u'x'));
  ASSERT_TRUE(rig.settle([&] { return !rig.realtime.isConnected(); }));
  rig.jump(1s);
  ASSERT_TRUE(rig.live());
  EXPECT_TRUE(rig.hearsALead());
}

TEST(RealtimeClientTest, ANewChannelOnAJoinedTopicLeavesTheOldOneFirstSoNoRowArrivesTwice) {
  Listening rig;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  // Keeps watch on the first channel, since `subscribe` is about to point `rig.channel` at its
  // successor. It turns null when the old object is deleted.
  QPointer<RealtimeChannel> first = rig.channel;
  rig.subscribe();
  ASSERT_TRUE(rig.live());
  EXPECT_EQ(rig.realtime.channels().size(), 1);
  EXPECT_TRUE(rig.settle([&] { return first.isNull(); })) << "the old channel is forgotten";
  QStringList events;
  for (const auto& frame : rig.service().received())
    if (frame.topic == topic) events.append(frame.event);
  // The order is the point: a join sent before the leave would leave two subscriptions open on one
  // topic for a while, and a lead could arrive through both.
  EXPECT_EQ(events, (QStringList{QStringLiteral("phx_join"), QStringLiteral("phx_leave"), QStringLiteral("phx_join")}));
  EXPECT_TRUE(rig.hearsALead());
  // `hearsALead` returns at the first copy of the row, so the traffic is let through once more
  // before counting; a second copy would make the size 2.
  rig.sync();
  EXPECT_EQ(rig.rows.size(), 1);
}

}  // namespace
}  // namespace lumora::test
