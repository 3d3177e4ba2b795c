#pragma once

#include "cloud/backend/RealtimeChannel.h"
#include "cloud/backend/RealtimeClient.h"
#include "support/BackendRig.h"
#include "support/VirtualScheduler.h"

#include <QPointer>

namespace lumora::test {

// A realtime client with its timers in virtual time, against the development
// backend's realtime service on loopback.
struct RealtimeRig : BackendRig {
  static inline const QString probeSession = QStringLiteral("PROBE-SESSION");

  explicit RealtimeRig(bool signedIn = true) {
    if (signedIn) {
      EXPECT_EQ(signIn(*backend), std::nullopt);
    }
  }

  dev::DevRealtimeService& service() { return server.realtime(); }

  // Pumps the event loop, running what is due now in virtual time, until `done`.
  bool settle(const std::function<bool()>& done, int timeoutMs = 10000) {
    return QTest::qWaitFor(
        [&] {
          scheduler.advance(Scheduler::Duration(0));
          return done();
        },
        timeoutMs);
  }

  // Lets `span` of virtual time pass in steps of a second, each heartbeat
  // answered before the next is due, as on a live network.
  void pass(Scheduler::Duration span) {
    for (Scheduler::Duration done{0}; done < span; done += std::chrono::seconds(1)) {
      scheduler.advance(std::min<Scheduler::Duration>(std::chrono::seconds(1), span - done));
      EXPECT_TRUE(QTest::qWaitFor([&] { return !realtime.isAwaitingHeartbeat(); }, 5000)) << "a heartbeat went unanswered";
    }
  }

  // A lead as the web form writes it, sent at once to the channels listening for it.
  QJsonObject insertLead(const QString& sessionID) {
    const QJsonObject row = server.rest().insertRowAs(
        {}, QStringLiteral("leads"),
        {{QStringLiteral("session_id"), sessionID},
         {QStringLiteral("email"), QStringLiteral("guest@example.org")},
         {QStringLiteral("name"), QStringLiteral("Camille Invitée")},
         {QStringLiteral("phone"), QStringLiteral("+33 6 12 34 56 78")}});
    service().publishNewRows();
    return row;
  }

  // Waits until every frame the service sent before now has been read by the
  // client: a probe lead sent last arrives last on the same socket.
  void sync() {
    if (!probe) {
      probe = realtime.channel(QStringLiteral("probe"));
      probe->onInsert(QStringLiteral("public"), QStringLiteral("leads"), QStringLiteral("session_id=eq.") + probeSession);
      QObject::connect(probe, &RealtimeChannel::inserted, [this] { ++probesReceived; });
      probe->subscribe();
      ASSERT_TRUE(settle([&] { return probe->isLive(); })) << "the probe channel never came up";
    }
    const int expected = probesReceived + 1;
    insertLead(probeSession);
    ASSERT_TRUE(settle([&] { return probesReceived == expected; })) << "the probe lead never arrived";
  }

  // The frames of `event` the service received on `topic`.
  qsizetype received(const QString& event, const QString& topic) { return service().countOf(event, topic); }

  VirtualScheduler scheduler;
  std::unique_ptr<BackendClient> backend = makeClient();
  RealtimeClient realtime{*backend, scheduler};
  QPointer<RealtimeChannel> probe;
  int probesReceived = 0;
};

}  // namespace lumora::test
