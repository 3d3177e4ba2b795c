// The commands the home screen carries out, sent from the dashboard while a
// guest is in a session, while the gallery is open and while a camera
// recovery runs: what each row says, and that nothing ran behind the guest's back.

#include "devices/serial/ArduinoController.h"
#include "home/HomeRig.h"
#include "supervision/RemoteCommandExecutor.h"
#include "supervision/RemoteCommandManager.h"
#include "support/FixedClock.h"
#include "support/RealtimeRig.h"
#include "support/RecordingPowerControl.h"

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// Both texts are compared whole with the reason stored on a row, so any rewording where the
// reasons are produced breaks these tests. The first goes with rows still pending, the second with
// rows already failed.
const QString guestWait = QStringLiteral("en attente de l'accueil : borne occupée par un invité");
const QString recovering = QStringLiteral("récupération de l'appareil photo en cours");

// The command channel on the development backend, the real executor, and the
// real router, root view, home screen and recovery runner it drives.
struct RemoteBooth {
  // The executor gets the router and the recovery runner before the manager starts listening, so
  // the first command received already meets an executor that follows the booth. An EXPECT is used
  // because ASSERT macros cannot return from a constructor; a test therefore carries on even when
  // the channel stays down.
  RemoteBooth() {
    executor.followBooth(booth.router, booth.recovery);
    manager.startListening();
    EXPECT_TRUE(pump([&] {
      for (RealtimeChannel* channel : net.realtime.channels())
        if (channel->name() == QLatin1String("remote_commands")) return channel->isLive();
      return false;
    })) << "the command channel never came up";
    booth.showHome();
  }

  // Runs what is due now on both clocks until `done`.
  bool pump(const std::function<bool()>& done) {
    // Advancing by zero runs the work already due on the booth's scheduler without moving its
    // time. Waiting here therefore never uses up a command's time limit; only the explicit
    // advances in the tests do.
    return net.settle([&] {
      booth.scheduler.advance(Scheduler::Duration(0));
      return done();
    });
  }

  // A row as the dashboard inserts it.
  QJsonValue send(const QString& command, const QJsonObject& payload = {}) {
    // The row is inserted under the same user id the manager is given below, then published as a
    // separate step. The returned id is the handle for following the row in later checks.
    const QJsonObject row = net.server.rest().insertRowAs(net.userID, QStringLiteral("booth_commands"),
                                                          {{QStringLiteral("user_id"), net.userID},
                                                           {QStringLiteral("command"), command},
                                                           {QStringLiteral("payload"), payload},
                                                           {QStringLiteral("status"), QStringLiteral("pending")}});
    net.service().publishNewRows();
    return row.value(QLatin1String("id"));
  }

  struct Row {
    QString status;
    // Kept as a JSON value so that null, expected on executed rows, stays distinct from an empty
    // string.
    QJsonValue reason;
    bool operator==(const Row&) const = default;
  };
  // Reads the backend's stored rows, so the tests see what was written back. An unknown id gives
  // an empty status, which matches none of the expected ones.
  Row row(const QJsonValue& id) {
    for (const auto& stored : net.store.rows(QStringLiteral("booth_commands")))
      if (stored.values.value(QLatin1String("id")) == id)
        return {stored.values.value(QLatin1String("status")).toString(), stored.values.value(QLatin1String("reason"))};
    return {};
  }
  // Waits until every row named says what `expected` says.
  void expectRows(const QList<std::pair<QJsonValue, Row>>& expected) {
    // All rows must match at the same moment. For a pending row the reason is what counts: it is
    // inserted as pending without one, so guestWait shows that the command was handled and put on
    // hold.
    const auto all = [&] {
      for (const auto& [id, wanted] : expected)
        if (row(id) != wanted) return false;
      return true;
    };
    // The result is ignored because the loop below compares again field by field and reports which
    // status or reason differs.
    pump(all);
    for (const auto& [id, wanted] : expected) {
      const Row got = row(id);
      EXPECT_EQ(got.status, wanted.status);
      EXPECT_EQ(got.reason, wanted.reason) << got.reason.toString().toStdString();
    }
  }

  bool locked() const { return booth.settings.activeEvent().config.lockscreen.isLocked; }

  // Declaration order matters: the executor and the manager take references to the members above
  // them, and members are destroyed in reverse order.
  test::RealtimeRig net;
  test::HomeRig booth;
  // No test moves this clock; the wait for home runs out through the booth's scheduler alone.
  test::FixedClock clock{Instant{800'000'000}};
  ArduinoController arduino{booth.defaults, booth.scheduler};
  test::RecordingPowerControl computer;
  RemoteCommandExecutor executor{{booth.scheduler, booth.notifications, booth.settings, booth.defaults, booth.leads,
                                  arduino, [] { return false; }, [] {}, clock, computer,
                                  [](const QString&, qint64, qint64) {}, [] {}, [] { return false; }, [] {}, [] {},
                                  [] {}, [] {}, [] {}, [](auto) {}}};
  RemoteCommandManager manager{
      {net.scheduler,
       clock,
       {booth.settings, [] { return QString(); }, [] { return 0.0f; }, [] { return false; }, [] { return true; },
        [] { return QStringList(); }, [] { return false; }, [] { return QStringList(); },
        [] { return QList<DeviceItem>(); }, [] { return QList<DeviceItem>(); },
        [] { return RemoteCommandManager::CameraLabels(); }},
       {},
       net.realtime,
       *net.backend,
       [this] { return std::optional<QString>(net.userID); },
       [] { return QStringLiteral("booth-under-test"); },
       [](const QString&) {},
       [this](const QString& action, const std::optional<QJsonValue>& payload, CommandOutcome::Settle settle) {
         // Joins the two halves: the manager passes on the action and payload, and the settle
         // callback moves to the executor, so a command held now can report its result later.
         return executor.execute(action, payload, std::move(settle));
       }}};
};

TEST(RemoteHomeCommandsTest, DuringASessionTheSessionIsRefusedAndTheOthersWaitForHome) {
  RemoteBooth remote;
  remote.booth.router.navigate(AppMode::photo);

  // Index 0 is a real choice, so the later check against nullopt tells "no design forced" from
  // "first design forced".
  const QJsonValue session = remote.send(QStringLiteral("START_SESSION"), {{"design_index", 0}});
  const QJsonValue recovery = remote.send(QStringLiteral("RECOVERY_CAMERA_STUCK"));
  const QJsonValue lock = remote.send(QStringLiteral("LOCK_BOOTH"));
  remote.expectRows({{session, {"failed", QStringLiteral("borne occupée par un invité")}},
                     {recovery, {"pending", guestWait}},
                     {lock, {"pending", guestWait}}});
  // Five minutes stays below the ten-minute wait limit, so both held commands are still alive when
  // the guest leaves.
  remote.booth.scheduler.advance(5min);
  EXPECT_EQ(remote.booth.router.currentMode(), AppMode::photo) << "the guest's session goes on";
  EXPECT_FALSE(remote.booth.recovery.isRecovering());
  EXPECT_TRUE(remote.booth.recording.calls.isEmpty()) << "the camera kept its power";
  EXPECT_FALSE(remote.locked());
  EXPECT_EQ(remote.booth.router.forcedDesignIndex(), std::nullopt);

  // The guest's visit ends on the home screen.
  remote.booth.showHome();
  // The recovery was sent first, yet the lock is executed too: a running recovery does not refuse
  // it.
  remote.expectRows({{recovery, {"executed", QJsonValue::Null}}, {lock, {"executed", QJsonValue::Null}}});
  EXPECT_TRUE(remote.booth.recovery.isRecovering());
  // Taking a slice of one compares only the first call and, on an empty list, fails the check
  // instead of reading out of bounds.
  EXPECT_EQ(remote.booth.recording.calls.mid(0, 1), QStringList{QStringLiteral("powerOff")});
  EXPECT_TRUE(remote.locked());
  EXPECT_EQ(remote.booth.router.currentMode(), AppMode::home);
}

TEST(RemoteHomeCommandsTest, DuringARecoveryTheLockRunsAndTheSessionAndASecondRecoveryAreRefused) {
  RemoteBooth remote;
  // Started directly on the runner, not by a command, so the rows below meet a recovery already
  // under way.
  remote.booth.recovery.runRecovery(RecoveryScenario::rebootAPN);
  ASSERT_TRUE(remote.booth.recovery.isRecovering());

  const QJsonValue session = remote.send(QStringLiteral("START_SESSION"));
  const QJsonValue recovery = remote.send(QStringLiteral("RECOVERY_BUG_LIVEPREVIEW"));
  const QJsonValue lock = remote.send(QStringLiteral("LOCK_BOOTH"));
  remote.expectRows(
      {{session, {"failed", recovering}}, {recovery, {"failed", recovering}}, {lock, {"executed", QJsonValue::Null}}});
  EXPECT_EQ(remote.booth.router.currentMode(), AppMode::home) << "no countdown, no capture mid-recovery";
  EXPECT_EQ(remote.booth.router.forcedDesignIndex(), std::nullopt);
  EXPECT_TRUE(remote.locked());
  // The single power-off belongs to the recovery started above; a second would mean the refused
  // command had run.
  EXPECT_EQ(remote.booth.recording.calls.count(QStringLiteral("powerOff")), 1) << "one reboot, not two";

  // Sent once the lock is confirmed, so the unlocked state below comes from this command and not
  // from the starting state.
  const QJsonValue unlock = remote.send(QStringLiteral("UNLOCK_BOOTH"));
  remote.expectRows({{unlock, {"executed", QJsonValue::Null}}});
  EXPECT_FALSE(remote.locked());
}

TEST(RemoteHomeCommandsTest, AGalleryLeftOpenRefusesAWaitingCommandAfterTenMinutes) {
  RemoteBooth remote;
  remote.booth.router.navigate(AppMode::gallery);
  const QJsonValue lock = remote.send(QStringLiteral("LOCK_BOOTH"));
  const QJsonValue session = remote.send(QStringLiteral("START_SESSION"));
  remote.expectRows(
      {{lock, {"pending", guestWait}}, {session, {"failed", QStringLiteral("borne occupée par un invité")}}});
  // Advancing by exactly the limit is enough to fail the waiting row. The expected reason spells
  // out 10 min, so a change to the constant concerns that text as well.
  remote.booth.scheduler.advance(RemoteCommandExecutor::homeWaitLimit);
  remote.expectRows({{lock, {"failed", QStringLiteral("borne occupée par un invité depuis 10 min")}}});
  // Going home and letting a second pass gives a command still held its chance to run, so an
  // unlocked booth shows it was dropped.
  remote.booth.showHome();
  remote.booth.scheduler.advance(1s);
  EXPECT_FALSE(remote.locked()) << "a refused command never runs afterwards";
  EXPECT_EQ(remote.booth.router.currentMode(), AppMode::home);
}

}  // namespace
}  // namespace lumora
