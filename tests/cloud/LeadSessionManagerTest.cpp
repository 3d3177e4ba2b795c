/*
 * Exercises the gate that keeps a guest session locked until its lead arrives, first with direct
 * calls and no realtime client, then over a socket to the development backend. A reset takes
 * effect when the virtual scheduler runs, so the tests advance it by zero before they read the
 * lock or the session ID. The backend tests wait until the session's channel is live, insert a
 * lead, and then either settle until the gate opens or sync and check that it stayed shut. The
 * captured log and the frames the service received show whether the channel was joined, heard and
 * left as often as it should be.
 */
#include "cloud/LeadSessionManager.h"
#include "core/Log.h"
#include "support/RealtimeRig.h"
#include "support/SequentialUuidSource.h"
#include "support/VirtualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using test::RealtimeRig;

TEST(LeadSessionManagerTest, ResetOnTheNextTurnAndLeadsOfTheCurrentSessionOnly) {
  test::VirtualScheduler scheduler;
  test::SequentialUuidSource uuids;
  LeadSessionManager leads(scheduler, uuids);
  EXPECT_FALSE(leads.isUnlocked());
  const QString first = leads.currentSessionID();

  // A reset without lead capture opens the gate and keeps the session ID. The lock is read before
  // and after the scheduler runs, because the change must come on the next turn and not inside the
  // call.
  leads.resetSession(false);
  EXPECT_FALSE(leads.isUnlocked());
  scheduler.advance(Scheduler::Duration(0));
  EXPECT_TRUE(leads.isUnlocked());
  EXPECT_EQ(leads.currentSessionID(), first);

  // A reset with lead capture locks the gate again under a new ID, which is what makes the first
  // ID stale for the calls below.
  leads.resetSession(true);
  scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(leads.isUnlocked());
  const QString second = leads.currentSessionID();
  EXPECT_NE(second, first);

  leads.leadReceived(first);
  EXPECT_FALSE(leads.isUnlocked()) << "a late lead of an earlier guest opens nothing";
  leads.leadReceived(second);
  EXPECT_TRUE(leads.isUnlocked());
}

// The gate against the development backend's realtime service.
struct LeadGate : RealtimeRig {
  explicit LeadGate(bool signedIn = true) : RealtimeRig(signedIn) {}

  // Topic as it travels in the frames: session "AB" gives "realtime:leads_channel_AB". The
  // client's own channel name lacks the "realtime:" prefix, so channelLive() matches on
  // "leads_channel_" alone.
  static QString topicOf(const QString& sessionID) { return QStringLiteral("realtime:leads_channel_") + sessionID; }

  // A new guest session whose channel is live at the service.
  QString waitingSession() {
    // The order matters: the new ID can be read only after the scheduler has run the reset, and
    // the topic to wait for is built from that ID.
    leads.resetSession(true);
    scheduler.advance(Scheduler::Duration(0));
    const QString id = leads.currentSessionID();
    // Both ends have to agree, the service listing the topic and the client's channel being live,
    // so that a lead inserted afterwards has a listener. EXPECT is used since gtest's ASSERT
    // cannot return from a function that yields a value.
    EXPECT_TRUE(settle([&] { return service().joinedTopics().contains(topicOf(id)) && channelLive(); }))
        << "the session's channel never came up";
    EXPECT_FALSE(leads.isUnlocked());
    return id;
  }
  // Reports on the first lead channel in the client's list, and false when there is none, as after
  // a lead has ended the listener.
  bool channelLive() {
    for (RealtimeChannel* channel : realtime.channels())
      if (channel->name().startsWith(QLatin1String("leads_channel_"))) return channel->isLive();
    return false;
  }
  QStringList leadLines() { return log.lines().filter(QStringLiteral("NOUVEAU LEAD")); }

  // Members are destroyed in reverse order, so the manager goes first, while the log, the ID
  // source and the rig's scheduler and realtime client still exist.
  LogCapture log;
  test::SequentialUuidSource uuids;
  LeadSessionManager leads{scheduler, uuids, &realtime};
};

TEST(LeadSessionManagerTest, TheFirstLeadOfTheSessionOpensTheGateAndLeavesTheChannel) {
  LeadGate gate;
  const QString id = gate.waitingSession();
  EXPECT_EQ(id, id.toUpper());
  const QJsonObject lead = gate.insertLead(id);

  ASSERT_TRUE(gate.settle([&] { return gate.leads.isUnlocked(); }));
  // The leave frame reaches the service some time after the gate opens, so it is waited for before
  // the service's topics and the client's channels are checked.
  EXPECT_TRUE(gate.settle([&] { return gate.received(QStringLiteral("phx_leave"), LeadGate::topicOf(id)) == 1; }));
  EXPECT_FALSE(gate.service().joinedTopics().contains(LeadGate::topicOf(id)));
  EXPECT_TRUE(gate.realtime.channels().isEmpty()) << "the channel is removed from the client";

  // The lines are copied here, before the second lead is inserted, and cover the listener's start
  // and the first lead.
  const QStringList lines = gate.log.lines();
  EXPECT_TRUE(lines.contains(QStringLiteral("🎧 SESSIONS LEAD : Démarrage de l'écoute pour ") + id));
  ASSERT_EQ(gate.leadLines().size(), 1);
  EXPECT_EQ(gate.leadLines().first(), QStringLiteral("🎉 NOUVEAU LEAD REÇU : {\"id\":\"%1\",\"session_id\":\"%2\"}")
                                          .arg(lead.value(QLatin1String("id")).toString(), id));
  for (const QString& line : lines) {
    EXPECT_FALSE(line.contains(QStringLiteral("guest@example.org"))) << "the guest's contact data stay in the backend";
    EXPECT_FALSE(line.contains(QStringLiteral("Camille")));
    EXPECT_FALSE(line.contains(QStringLiteral("+33")));
    EXPECT_FALSE(line.contains(gate.anonKey())) << "the socket's address is logged without its query";
  }

  // The channel has been left by now, so this lead has no listener and the count of lead lines
  // stays at one.
  gate.insertLead(id);
  gate.sync();
  EXPECT_EQ(gate.leadLines().size(), 1) << "a second lead of the same session is not received";
}

TEST(LeadSessionManagerTest, ALeadOfAnEarlierSessionOpensNothing) {
  LeadGate gate;
  const QString first = gate.waitingSession();
  // The second reset replaces the first session while that one still waits for its lead, so its
  // channel must be left without any lead having come.
  const QString second = gate.waitingSession();
  ASSERT_NE(first, second);
  EXPECT_TRUE(gate.settle([&] { return gate.received(QStringLiteral("phx_leave"), LeadGate::topicOf(first)) == 1; }))
      << "the earlier session's channel is left before the new one listens";

  gate.insertLead(first);
  gate.sync();
  // Runs whatever the lead might have queued for the next turn. Without it, a gate that opened
  // wrongly could still look locked here.
  gate.scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(gate.leads.isUnlocked());
  EXPECT_TRUE(gate.leadLines().isEmpty());

  gate.insertLead(second);
  EXPECT_TRUE(gate.settle([&] { return gate.leads.isUnlocked(); }));
}

TEST(LeadSessionManagerTest, ALeadOfAnotherBoothsSessionIsNotDelivered) {
  LeadGate gate;
  const QString id = gate.waitingSession();
  gate.insertLead(QStringLiteral("6F1C0D2E-0000-4000-8000-0000000000AA"));
  gate.sync();
  gate.scheduler.advance(Scheduler::Duration(0));
  EXPECT_FALSE(gate.leads.isUnlocked());
  EXPECT_TRUE(gate.leadLines().isEmpty());
  EXPECT_TRUE(gate.service().joinedTopics().contains(LeadGate::topicOf(id))) << "the session still listens";
}

TEST(LeadSessionManagerTest, LeadCaptureSwitchedOffWhileWaitingOpensAtOnceAndALateLeadStillEndsTheListener) {
  LeadGate gate;
  const QString id = gate.waitingSession();
  // Nothing is awaited from the service here: the reset alone opens the gate, and it keeps both
  // the session ID and the joined channel.
  gate.leads.resetSession(false);
  gate.scheduler.advance(Scheduler::Duration(0));
  EXPECT_TRUE(gate.leads.isUnlocked());
  EXPECT_EQ(gate.leads.currentSessionID(), id);
  EXPECT_TRUE(gate.service().joinedTopics().contains(LeadGate::topicOf(id))) << "the listener keeps running";

  // The spy starts after the gate has opened, so it counts only what the late lead causes.
  QSignalSpy changes(&gate.leads, &LeadSessionManager::isUnlockedChanged);
  gate.insertLead(id);
  EXPECT_TRUE(gate.settle([&] { return gate.received(QStringLiteral("phx_leave"), LeadGate::topicOf(id)) == 1; }));
  gate.scheduler.advance(Scheduler::Duration(0));
  EXPECT_TRUE(gate.leads.isUnlocked());
  EXPECT_EQ(changes.count(), 0) << "no visible change";
  EXPECT_EQ(gate.leadLines().size(), 1);
}

TEST(LeadSessionManagerTest, ALeadSentWhileTheSocketWasDownOpensTheGateOnceTheChannelRejoins) {
  struct Case {
    const char* name;
    bool signedIn;
  };
  const Case cases[] = {{"account booth", true}, {"guest booth", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeadGate gate(c.signedIn);
    const QString id = gate.waitingSession();
    // Counts the requests for stored leads, which are the way to a lead that the feed never
    // delivered.
    const auto leadQuestions = [&] { return gate.server.countOf("GET", QStringLiteral("/rest/v1/leads")); };
    ASSERT_TRUE(gate.settle([&] { return leadQuestions() == 1; })) << "the first join asks too";

    gate.service().dropConnections();
    ASSERT_TRUE(gate.settle([&] { return !gate.realtime.isConnected(); }));
    gate.insertLead(id);  // published while no socket listens: the feed never tells it
    gate.scheduler.advance(Scheduler::Duration(0));
    EXPECT_FALSE(gate.leads.isUnlocked());

    // Moves virtual time past the first reconnection delay. The rejoin then asks for leads again,
    // which takes the count from 1 to 2.
    gate.scheduler.advance(RealtimeClient::retryDelay(0));
    ASSERT_TRUE(gate.settle([&] { return gate.leads.isUnlocked(); })) << "the rejoined channel asked for it";
    EXPECT_EQ(leadQuestions(), 2) << "once per join";
    EXPECT_EQ(gate.leadLines().size(), 1);
    EXPECT_TRUE(gate.settle([&] { return gate.received(QStringLiteral("phx_leave"), LeadGate::topicOf(id)) == 1; }))
        << "the session's channel is left as after a lead told by the feed";
  }
}

TEST(LeadSessionManagerTest, ARefusedSubscriptionStaysLockedUntilTheBypass) {
  LeadGate gate;
  // Set before the reset, so that the refusal meets the session's first join.
  gate.service().refuseNextJoins(QStringLiteral("Unauthorized: this tenant does not allow it"));
  gate.leads.resetSession(true);
  gate.scheduler.advance(Scheduler::Duration(0));
  const QString id = gate.leads.currentSessionID();
  ASSERT_TRUE(gate.settle([&] { return gate.received(QStringLiteral("phx_join"), LeadGate::topicOf(id)) == 1; }));
  gate.sync();
  // Sixty seconds go by for a retry to show itself; the join count must still be 1 afterwards.
  gate.pass(std::chrono::seconds(60));
  gate.sync();
  EXPECT_EQ(gate.received(QStringLiteral("phx_join"), LeadGate::topicOf(id)), 1) << "a final refusal is not tried again";
  EXPECT_FALSE(gate.leads.isUnlocked());

  gate.leads.setIsUnlocked(true);  // the home screen's bypass
  EXPECT_TRUE(gate.leads.isUnlocked());
}

TEST(LeadSessionManagerTest, AGuestSessionJoinsWithThePublicKeyAloneAndStillHearsItsLead) {
  LeadGate gate(/*signedIn=*/false);
  const QString id = gate.waitingSession();
  const auto joins = gate.service().received();
  // Picks this session's join out of all frames received. The ASSERT below keeps the iterator from
  // being read when no such frame exists.
  const auto join = std::find_if(joins.cbegin(), joins.cend(), [&](const auto& frame) {
    return frame.event == QLatin1String("phx_join") && frame.topic == LeadGate::topicOf(id);
  });
  ASSERT_NE(join, joins.cend());
  EXPECT_EQ(join->payload.value(QLatin1String("access_token")).toString(), gate.server.settings().anonKey);

  gate.insertLead(id);
  EXPECT_TRUE(gate.settle([&] { return gate.leads.isUnlocked(); }));
}

TEST(LeadSessionManagerTest, OneChangeEventDeliveredTwiceOpensTheGateOnce) {
  LeadGate gate;
  const QString id = gate.waitingSession();
  QSignalSpy changes(&gate.leads, &LeadSessionManager::isUnlockedChanged);
  gate.service().duplicateNextChange();
  gate.insertLead(id);
  ASSERT_TRUE(gate.settle([&] { return gate.leads.isUnlocked(); }));
  // The gate opens on the first copy, so the test goes on until the second has had its chance to
  // arrive; only then do the counts of one prove anything.
  gate.sync();
  gate.scheduler.advance(Scheduler::Duration(0));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(gate.leadLines().size(), 1);
  EXPECT_EQ(gate.received(QStringLiteral("phx_leave"), LeadGate::topicOf(id)), 1);
}

}  // namespace
}  // namespace lumora
