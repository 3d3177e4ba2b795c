/*
 * Checks the monitoring section from its setters to the heartbeats and test messages they lead to.
 * A setter writes the config to the store, and the manager reads it back through a callback and
 * sends heartbeats that the rig notes. Two clocks are at work: heartbeats and the test mark follow
 * the virtual scheduler, while answers from the loopback server need the real event loop. Whether
 * the section is open matters as well, since changes made elsewhere and late answers count only
 * for the visit in progress.
 */
#include "MonitoringSwitchFields.h"
#include "admin/AdminMonitoringSettingsModel.h"
#include "settings/AppSettings.h"
#include "supervision/MonitoringManager.h"
#include "support/InMemorySecureStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/VirtualScheduler.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace lumora {
namespace {

using namespace std::chrono_literals;

// The section over a real store and a real monitoring manager in virtual
// time; heartbeats are recorded at the virtual time they are sent.
struct Rig {
  // The section starts out open, so changes made through store() reach the manager. The model is
  // the last member, so all it uses is built by then.
  Rig() { model.open(); }

  // Writes to the settings without going through the model, as a change from elsewhere would. The
  // current config is read first, so fields that the change does not touch keep their values.
  void store(const std::function<void(MonitoringConfig&)>& change) {
    MonitoringConfig config = settings.monitoringConfig();
    change(config);
    settings.setMonitoringConfig(config);
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  test::InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  test::VirtualScheduler scheduler;
  QNetworkAccessManager network;
  std::vector<Scheduler::Duration> heartbeats;
  // The config is fetched from the settings on each call instead of being fixed at construction,
  // so later changes are seen. Settings, scheduler and the heartbeat list must be declared before
  // the manager that uses them.
  MonitoringManager manager{{scheduler, network, [this] { return settings.monitoringConfig(); },
                             [this] { heartbeats.push_back(scheduler.elapsed()); }}};
  AdminMonitoringSettingsModel model{settings, manager, scheduler};
};

TEST(AdminMonitoringSettingsModelTest, SwitchesStartAndStopTheHeartbeatOnChangeOnly) {
  Rig rig;
  // Both switches are needed: this one alone sends nothing, and turning on isEnabled then sends
  // the first heartbeat.
  rig.model.setSwitch(QStringLiteral("heartbeatEnabled"), true);
  EXPECT_TRUE(rig.heartbeats.empty()) << "monitoring is still off";
  rig.model.setSwitch(QStringLiteral("isEnabled"), true);
  ASSERT_EQ(rig.heartbeats.size(), 1u) << "one at once";
  rig.scheduler.advance(2min);
  EXPECT_EQ(rig.heartbeats.size(), 2u) << "then one per default interval";

  rig.model.setSwitch(QStringLiteral("notifyOnPhoto"), true);
  EXPECT_EQ(rig.heartbeats.size(), 2u) << "another switch leaves the heartbeat alone";
  EXPECT_TRUE(rig.settings.monitoringConfig().notifyOnPhoto);

  rig.model.setHeartbeatInterval(3);
  ASSERT_EQ(rig.heartbeats.size(), 3u) << "a new interval restarts at once";
  // The restart came at virtual minute 2, so with a period of 3 the next heartbeat is due at
  // minute 5: none by minute 4, one after the last minute.
  rig.scheduler.advance(2min);
  EXPECT_EQ(rig.heartbeats.size(), 3u);
  rig.scheduler.advance(1min);
  EXPECT_EQ(rig.heartbeats.size(), 4u) << "with the new period";

  rig.model.setSwitch(QStringLiteral("isEnabled"), false);
  // 30 minutes is the longest interval the model accepts, so a heartbeat still running would have
  // shown up in this time.
  rig.scheduler.advance(30min);
  EXPECT_EQ(rig.heartbeats.size(), 4u) << "monitoring off stops it";
  rig.model.setSwitch(QStringLiteral("isEnabled"), true);
  EXPECT_EQ(rig.heartbeats.size(), 5u) << "and on again restarts it, the heartbeat switch being on";

  rig.model.setSwitch(QStringLiteral("heartbeatEnabled"), false);
  rig.scheduler.advance(30min);
  EXPECT_EQ(rig.heartbeats.size(), 5u);
}

TEST(AdminMonitoringSettingsModelTest, EachSwitchFlipsItsOwnFieldAndNoOther) {
  Rig rig;
  for (const test::MonitoringSwitchField& c : test::monitoringSwitchFields) {
    for (const bool on : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (on ? " on" : " off"));
      // Taken from the store just before the switch, with a single field changed; comparing whole
      // configs then exposes any other field that moved.
      MonitoringConfig expected = rig.settings.monitoringConfig();
      expected.*c.field = on;
      rig.model.setSwitch(QString::fromLatin1(c.name), on);
      EXPECT_EQ(rig.settings.monitoringConfig(), expected);
      EXPECT_EQ(rig.model.config().value(QString::fromLatin1(c.name)), QVariant(on));
    }
  }
}

TEST(AdminMonitoringSettingsModelTest, ChangesMadeElsewhereCountOnlyWhileTheSectionIsShown) {
  Rig rig;
  // Both switches change in one write, which must give one heartbeat and not two.
  rig.store([](MonitoringConfig& c) { c.isEnabled = c.heartbeatEnabled = true; });
  EXPECT_EQ(rig.heartbeats.size(), 1u) << "a remote change while shown";
  rig.model.close();
  rig.store([](MonitoringConfig& c) { c.heartbeatIntervalMinutes = 5; });
  // A restart sends a heartbeat at once, so an unchanged count shows that there was none, even
  // though virtual time stands still here.
  EXPECT_EQ(rig.heartbeats.size(), 1u) << "not shown: the running heartbeat stays as it was";
  rig.model.open();
  EXPECT_EQ(rig.heartbeats.size(), 1u) << "showing the section changes nothing";
}

TEST(AdminMonitoringSettingsModelTest, IntervalStaysWithinOneToThirtyMinutesAndUnknownSwitchesChangeNothing) {
  struct Case {
    int asked;
    qint64 stored;
  };
  Rig rig;
  // Values outside the range go to the nearest bound: 0 and -5 become 1, and 31 becomes 30.
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{30, 30}, Case{31, 30}, Case{-5, 1}}) {
    rig.model.setHeartbeatInterval(c.asked);
    EXPECT_EQ(rig.settings.monitoringConfig().heartbeatIntervalMinutes, c.stored) << c.asked;
  }
  const MonitoringConfig before = rig.settings.monitoringConfig();
  // Both names belong to real config fields that are not switches, so setSwitch() must ignore them
  // and not write true into a text or a number.
  rig.model.setSwitch(QStringLiteral("ntfyTopic"), true);
  rig.model.setSwitch(QStringLiteral("heartbeatIntervalMinutes"), true);
  EXPECT_EQ(rig.settings.monitoringConfig(), before);
  EXPECT_EQ(rig.model.config().value(QStringLiteral("ntfyTopic")).toString(), QStringLiteral("lumora-alerts"));
}

TEST(AdminMonitoringSettingsModelTest, TheTestMarkShowsOnlyWhatTheServerAcceptedForThreeSeconds) {
  test::LoopbackHttpServer server;
  Rig rig;
  EXPECT_FALSE(rig.model.canSendTest()) << "no server yet";
  // Without a server the call does nothing: no sent mark and no failure text either.
  rig.model.sendTest();
  EXPECT_TRUE(rig.model.testFailure().isEmpty());
  EXPECT_FALSE(rig.model.testSent());

  rig.store([&](MonitoringConfig& c) { c.ntfyServerURL = server.baseUrl(); });
  ASSERT_TRUE(rig.model.canSendTest());
  rig.model.sendTest();
  ASSERT_TRUE(server.waitForRequests(1));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.model.testSent(); }, 5000));
  // The mark's 3 s run on the virtual clock from the moment the answer is handled: still shown
  // after 2 s, gone one second later.
  rig.scheduler.advance(2s);
  EXPECT_TRUE(rig.model.testSent());
  rig.scheduler.advance(1s);
  EXPECT_FALSE(rig.model.testSent()) << "3 s after the answer";

  server.setResponse(500, "down");
  rig.model.sendTest();
  // The refusal arrives over real HTTP, so it is awaited in real time; advancing the scheduler
  // would not bring it in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.model.testFailure().isEmpty(); }, 5000));
  EXPECT_FALSE(rig.model.testSent()) << "a refusal is never confirmed";
  EXPECT_TRUE(rig.model.testFailure().startsWith(QStringLiteral("❌ Échec de l'envoi : ")))
      << rig.model.testFailure().toStdString();
  rig.scheduler.advance(10s);
  EXPECT_FALSE(rig.model.testFailure().isEmpty()) << "the failure stays until the next try";
  EXPECT_EQ(server.requests().size(), 2);
}

TEST(AdminMonitoringSettingsModelTest, AnAnswerToAnEarlierVisitShowsNothingOnTheNext) {
  struct Case {
    const char* answer;
    int status;
  };
  const Case cases[] = {{"accepted", 200}, {"refused", 500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    test::LoopbackHttpServer server;
    server.setResponse(c.status, "answer");
    Rig rig;
    rig.store([&](MonitoringConfig& config) { config.ntfyServerURL = server.baseUrl(); });
    rig.model.sendTest();
    // Closed and reopened straight after sending, before the test waits for anything, so the
    // answer belongs to the visit that has ended.
    rig.model.close();
    rig.model.open();
    ASSERT_TRUE(server.waitForRequests(1));
    // The checks below expect nothing to happen, so there is no condition to wait for and a fixed
    // time has to do.
    QTest::qWait(300);  // room for the answer to arrive
    EXPECT_FALSE(rig.model.testSent());
    EXPECT_TRUE(rig.model.testFailure().isEmpty()) << rig.model.testFailure().toStdString();
  }
}

}  // namespace
}  // namespace lumora
