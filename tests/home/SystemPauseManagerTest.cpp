/*
 * Checks when the booth pauses to cool its camera, and the order in which the camera is put to
 * sleep and brought back. PauseRig builds a manager over a virtual scheduler, a wall clock tied to
 * it, temporary settings and a pseudo-terminal in place of the serial device. Tests start pauses
 * directly or through the configuration, move the time on, then compare the notifications, serial
 * commands and log lines. Serial input and output still need the real event loop, so advance also
 * processes Qt events and some tests wait for the link in real time.
 */
#include "home/SystemPauseManager.h"

#include "core/BoothBusy.h"
#include "core/Log.h"
#include "devices/serial/ArduinoController.h"
#include "home/Posted.h"
#include "support/PseudoTerminal.h"
#include "support/VirtualScheduler.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::PseudoTerminal;
using test::VirtualScheduler;
using Duration = Scheduler::Duration;

// A wall clock that moves with the virtual scheduler from a local date-time.
class SchedulerClock final : public Clock {
 public:
  // Keeps a reference to the scheduler, which must outlive the clock.
  SchedulerClock(const VirtualScheduler& scheduler, QDateTime start) : scheduler_(scheduler), start_(start) {}
  // Start plus the virtual time elapsed: from 14:29:50, advancing 30 s gives 14:30:20. Wall-clock
  // schedules and timers can therefore not drift apart.
  Instant now() const override { return Instant::fromDateTime(start_.addMSecs(scheduler_.elapsed().count())); }

 private:
  const VirtualScheduler& scheduler_;
  QDateTime start_;
};

// The day is fixed, so results do not depend on when the tests run.
QDateTime localTime(int hour, int minute, int second = 0) {
  return QDateTime(QDate(2026, 7, 14), QTime(hour, minute, second));
}

// How the booth's hardware-controller settings stand when the manager is created.
struct Hardware {
  bool power = false;
  // Left invalid, the setting is not written at all, which lets a test tell an absent choice from
  // an explicit one.
  QVariant coolingMethod;
};

struct PauseRig {
  // Observers and settings must be in place before the manager is built: with the power setting
  // on, creating it already connects to the serial device, using the port stored here.
  explicit PauseRig(QDateTime start = localTime(9, 0), Hardware hardware = {}) : clock(scheduler, start) {
    for (const char* name :
         {"cameraShouldSleep", "cameraShouldWake", "cameraShouldReconnect", "liveViewShouldRestart"}) {
      const QString text = QString::fromUtf8(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) {
        posted.push_back({text, scheduler.elapsed()});
      });
    }
    defaults.setValue(ArduinoController::enableArduinoPowerKey, hardware.power);
    defaults.setValue(ArduinoController::arduinoPortKey, device.slavePath());
    if (hardware.coolingMethod.isValid())
      defaults.setValue(SystemPauseManager::coolingMethodKey, hardware.coolingMethod);
    manager = std::make_unique<SystemPauseManager>(
        SystemPauseManager::Collaborators{scheduler, notifications, clock, defaults, arduino});
  }

  // The shared base for the tests: a pause of 5 minutes after 90 minutes of work. Tests change
  // single fields of the result when they need other settings.
  EventConfig config(PauseMode mode, QList<ScheduledPause> pauses = {}) const {
    EventConfig config;
    config.enableAutoPause = true;
    config.pauseMode = mode;
    config.pauseIntervalMinutes = 90;
    config.pauseDurationMinutes = 5;
    config.scheduledPauses = std::move(pauses);
    return config;
  }
  void configure(PauseMode mode, QList<ScheduledPause> pauses = {}) { manager->updateConfig(config(mode, pauses)); }
  void advance(Duration span) {
    scheduler.advance(span);
    // Moving the virtual clock does not deliver Qt events, and the serial link needs them to
    // progress.
    QCoreApplication::processEvents();
  }

  // Declaration order matters from here on: the folder must exist before the settings file in it,
  // the scheduler before the clock that reads it, and the manager goes last so that it is
  // destroyed before the objects it works with.
  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  SchedulerClock clock;
  PseudoTerminal device;
  ArduinoController arduino{defaults, scheduler};
  std::vector<Posted> posted;
  std::unique_ptr<SystemPauseManager> manager;
};

// The 2025 date and the 42 seconds differ from the tests' clock, so a match shows that only hour
// and minute count. Each call makes a new id, so a test that hands in the same slot twice keeps it
// in a variable.
ScheduledPause pauseAt(int hour, int minute, qint64 durationMinutes) {
  return {QUuid::createUuid(), Instant::fromDateTime(QDateTime(QDate(2025, 1, 1), QTime(hour, minute, 42))),
          durationMinutes};
}

TEST(SystemPauseManagerTest, APauseSleepsTheCameraCountsDownThenWakesItAndRestartsTheLiveView) {
  PauseRig rig;
  LogCapture log;
  rig.manager->triggerPause(5);
  EXPECT_TRUE(rig.manager->isPaused());
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 300);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("💤 Pause : Fermeture logicielle du miroir")});

  // One second short of the 300, so the countdown shows 1 and the wake-up has not begun.
  rig.advance(299s);
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 1);
  // At 302 s the camera was woken 2 s ago and the live view restarts now, yet the overlay goes
  // only at 303 s.
  rig.advance(3s);
  EXPECT_TRUE(rig.manager->isPaused()) << "the overlay stays while the camera wakes";
  rig.advance(1s);
  EXPECT_FALSE(rig.manager->isPaused());
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 1) << "the last value shown stays";

  const std::vector<Posted> expected = {
      {"cameraShouldSleep", 0s}, {"cameraShouldWake", 300s}, {"liveViewShouldRestart", 302s}};
  EXPECT_EQ(rig.posted, expected);
}

TEST(SystemPauseManagerTest, ThePowerPathCutsTheCameraAndBringsItBackInSteps) {
  PauseRig rig(localTime(9, 0), {.power = true, .coolingMethod = {}});
  // The connection is made in real time on the event loop, so moving the virtual clock alone would
  // not complete it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.arduino.isConnected(); }, 2000)) << "connected when created";
  LogCapture log;
  rig.manager->triggerPause(1);
  // The lengths count the line end: this command is eight characters plus the newline, and the one
  // for switching on is eleven plus the newline.
  EXPECT_EQ(rig.device.readExactly(9), "M2:39,41\n");
  EXPECT_TRUE(rig.posted.empty()) << "a camera without power needs no mirror order";

  rig.advance(60s);
  EXPECT_EQ(rig.device.readExactly(12), "M3:40,48,53\n");
  rig.advance(9s);
  EXPECT_TRUE(rig.manager->isPaused()) << "the overlay stays while the camera boots";
  rig.advance(1s);
  EXPECT_FALSE(rig.manager->isPaused());

  // Counted from the end of the pause at 60 s, the camera is reconnected after 5 s and woken after
  // 7, the live view restarts after 9, and the overlay goes after 10.
  const std::vector<Posted> expected = {
      {"cameraShouldReconnect", 65s}, {"cameraShouldWake", 67s}, {"liveViewShouldRestart", 69s}};
  EXPECT_EQ(rig.posted, expected);
  EXPECT_TRUE(log.lines().contains(QStringLiteral("🔌 Pause : Coupure physique de l'alimentation (Arduino)")));
  EXPECT_TRUE(log.lines().contains(QStringLiteral("🔌 Fin de Pause : Allumage physique de l'alimentation (Arduino)")));
}

TEST(SystemPauseManagerTest, AnUnplugDuringAPowerCutLogsTheLostTurnOnAtThePausesEnd) {
  PauseRig rig(localTime(9, 0), {.power = true, .coolingMethod = {}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return rig.arduino.isConnected(); }, 2000));
  rig.manager->triggerPause(1);
  EXPECT_EQ(rig.device.readExactly(9), "M2:39,41\n");
  rig.device.closeMaster();
  // Waits until the controller has noticed the lost device and dropped its serial manager, so that
  // the later command really finds no link.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rig.arduino.isConnected() && !rig.arduino.serialManager(); }, 2000));

  // Capturing starts only now, which keeps the messages about the pause's start and the unplugging
  // out of the exact comparison below.
  LogCapture log;
  rig.advance(60s);
  EXPECT_EQ(log.lines(),
            (QStringList{QStringLiteral("🔌 Fin de Pause : Allumage physique de l'alimentation (Arduino)"),
                         QStringLiteral("⚠️ Arduino: commande perdue, aucune liaison — M3:40,48,53")}));
}

TEST(SystemPauseManagerTest, TheCoolingMethodChoosesThePathAtEachPause) {
  struct Case {
    const char* shows;
    Hardware hardware;
    bool powerPath;
  };
  // The power path needs the controller enabled, and an absent method then counts as choosing it.
  // The first row asks for the serial method without a controller and still gets the mirror path.
  const Case cases[] = {
      {"no power controller", {.power = false, .coolingMethod = QStringLiteral("arduino")}, false},
      {"power controller, method absent", {.power = true, .coolingMethod = {}}, true},
      {"power controller, mirror chosen", {.power = true, .coolingMethod = QStringLiteral("mirror")}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    // Capturing must begin before the rig is built, because the connection message checked below
    // is logged while the manager is being created.
    LogCapture log;
    PauseRig rig(localTime(9, 0), c.hardware);
    rig.manager->triggerPause(1);
    EXPECT_EQ(log.lines().contains(QStringLiteral("🔌 Pause : Coupure physique de l'alimentation (Arduino)")),
              c.powerPath);
    // The mirror path posts one sleep notification at the start, the power path none.
    EXPECT_EQ(rig.posted.size(), c.powerPath ? 0u : 1u);
    // The automatic connection depends on the power setting alone, so it happens in the third row
    // too, although that pause uses the mirror.
    EXPECT_EQ(log.lines().first().startsWith(
                  QStringLiteral("🤖 Initialisation de l'App : Connexion auto à l'Arduino sur ")),
              c.hardware.power);
  }
}

TEST(SystemPauseManagerTest, ASecondResumeWhileWakingStartsNoSecondWakeUp) {
  for (const bool power : {false, true}) {
    SCOPED_TRACE(power ? "power path" : "mirror path");
    PauseRig rig(localTime(9, 0), {.power = power, .coolingMethod = {}});
    rig.manager->triggerPause(5);
    // Forgets what the start of the pause posted, so the counts below cover only the wake-ups.
    rig.posted.clear();
    rig.manager->endPause();
    rig.advance(1s);
    // Falls inside both wake-ups, which take 3 s on the mirror path and 10 s on the power path.
    rig.manager->endPause();
    // Long enough for either wake-up to finish, and for a second one wrongly started to show in
    // the count.
    rig.advance(20s);
    EXPECT_FALSE(rig.manager->isPaused());
    EXPECT_EQ(std::count_if(rig.posted.begin(), rig.posted.end(),
                            [](const Posted& p) { return p.name == QLatin1String("cameraShouldWake"); }),
              1);
    // No pause is running any more, yet this call must wake the camera again; the guard against a
    // second wake-up lasts only as long as the first.
    rig.manager->endPause();
    rig.advance(20s);
    EXPECT_EQ(std::count_if(rig.posted.begin(), rig.posted.end(),
                            [](const Posted& p) { return p.name == QLatin1String("cameraShouldWake"); }),
              2)
        << "once awake, a resume wakes the camera again";
  }
}

TEST(SystemPauseManagerTest, TheCountdownShowsMinutesAndSecondsOnTwoDigitsAtLeast) {
  // Minutes do not roll over into hours: 6000 s is shown as 100 minutes, on three digits.
  const std::pair<qint64, const char*> cases[] = {
      {300, "05:00"}, {59, "00:59"}, {1, "00:01"}, {0, "00:00"}, {6000, "100:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SystemPauseManager::countdownText(seconds), text) << seconds;
}

TEST(SystemPauseManagerTest, APauseOfNoMinutesEndsOnTheFirstTick) {
  PauseRig rig;
  // The countdown starts at 0, so the end must be recognised at zero or below rather than by
  // reaching zero from 1.
  rig.manager->triggerPause(0);
  rig.advance(1s);
  // The wake-up is the latest notification at 1 s, since the live view restarts only 2 s later.
  EXPECT_EQ(rig.posted.back(), (Posted{"cameraShouldWake", 1s}));
}

TEST(SystemPauseManagerTest, NoPauseStartsWhileTheAdminPanelIsOpen) {
  PauseRig rig;
  rig.manager->setIsAdminMode(true);
  rig.manager->triggerPause(5);
  EXPECT_FALSE(rig.manager->isPaused());
  EXPECT_TRUE(rig.posted.empty());
}

// A guest's session keeps its camera: whatever brings a pause due during it
// (the working time, a scheduled minute, a remote request) waits, and the
// pause starts as the session ends, once.
TEST(SystemPauseManagerTest, APauseDueDuringAGuestsSessionStartsWhenTheSessionEnds) {
  struct Case {
    const char* name;
    QDateTime start;
    std::function<void(PauseRig&)> bringDue;
    qint64 seconds;
  };
  // The pauses should last 5, 10 and 2 minutes, so the seconds expected at the end also tell which
  // source started the pause.
  const std::vector<Case> cases = {
      {"the working time", localTime(9, 0),
       [](PauseRig& rig) {
         rig.configure(PauseMode::interval);
         rig.advance(90min);
       },
       300},
      {"a scheduled minute", localTime(14, 29, 50),
       [](PauseRig& rig) {
         rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10)});
         rig.advance(30s);
       },
       600},
      {"a remote request", localTime(9, 0), [](PauseRig& rig) { rig.manager->triggerPause(2); }, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PauseRig rig(c.start);
    LogCapture log;
    // Holding this object marks the booth as busy. The optional lets the test end the session at a
    // chosen moment, before the scope closes.
    std::optional<BoothBusy::Hold> session(std::in_place);
    c.bringDue(rig);
    // Lets the due time pass well behind: the scheduled slot's minute is over by now, at 14:33:20,
    // and its pause must still come later.
    rig.advance(3min);
    EXPECT_FALSE(rig.manager->isPaused());
    EXPECT_TRUE(rig.posted.empty()) << "the camera is left alone";
    EXPECT_TRUE(log.lines().contains(QStringLiteral("⏸️ Pause reportée à la fin de la session en cours")));

    // Releasing the hold starts the pause within this very call, as the clock is not moved before
    // the checks. The countdown is therefore still at its full length.
    session.reset();
    EXPECT_TRUE(rig.manager->isPaused());
    EXPECT_EQ(rig.manager->remainingPauseSeconds(), c.seconds);
    ASSERT_FALSE(rig.posted.empty());
    EXPECT_EQ(rig.posted.front().name, QStringLiteral("cameraShouldSleep"));
    rig.manager->endPause();
    rig.advance(10s);
    { BoothBusy::Hold nextSession; }
    // A second session has just begun and ended on the line above; the deferred pause was used up
    // by the first and must not start again.
    EXPECT_FALSE(rig.manager->isPaused()) << "one pause for one due time";
  }
}

// The operator asks for a cooling pause from the panel itself: the pause
// starts as the panel closes, once, and not for a plain trigger.
TEST(SystemPauseManagerTest, APauseAskedForInTheAdminPanelStartsWhenThePanelCloses) {
  PauseRig rig;
  EXPECT_EQ(rig.manager->requestPause(5), SystemPauseManager::PauseRequest::started);
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 300);
  rig.manager->endPause();
  rig.advance(10s);
  ASSERT_FALSE(rig.manager->isPaused());

  rig.manager->setIsAdminMode(true);
  // A plain trigger inside the panel is dropped. Had it been kept, the countdown after closing
  // could show 420 s instead of 300.
  rig.manager->triggerPause(7);
  EXPECT_EQ(rig.manager->requestPause(5), SystemPauseManager::PauseRequest::keptForAdminExit);
  // Waiting does not release the kept request; only leaving the panel does.
  rig.advance(10min);
  EXPECT_FALSE(rig.manager->isPaused());

  rig.manager->setIsAdminMode(false);
  EXPECT_TRUE(rig.manager->isPaused());
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 300);
  // The 300 s of the pause and 10 s more, which covers the 3 s wake-up.
  rig.advance(300s + 10s);
  EXPECT_FALSE(rig.manager->isPaused());

  rig.manager->setIsAdminMode(true);
  rig.manager->setIsAdminMode(false);
  EXPECT_FALSE(rig.manager->isPaused()) << "a kept request starts one pause only";
}

TEST(SystemPauseManagerTest, AChangeOfScreenOrSettingsDuringAPauseLetsItEndWithItsWakeUp) {
  PauseRig rig;
  rig.configure(PauseMode::interval);
  rig.manager->triggerPause(5);
  rig.advance(100s);
  // Applying equal settings in the middle of a pause must leave the countdown alone, and so must
  // the changed settings below: 300 less 100 is still 200.
  rig.configure(PauseMode::interval);
  EventConfig changed = rig.config(PauseMode::interval);
  changed.pauseIntervalMinutes = 30;
  rig.manager->updateConfig(changed);
  EXPECT_TRUE(rig.manager->isPaused());
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 200);

  // Brings the time to 303 s, when the mirror path's wake-up is complete.
  rig.advance(203s);
  EXPECT_FALSE(rig.manager->isPaused());
  EXPECT_EQ(rig.posted, (std::vector<Posted>{
                            {"cameraShouldSleep", 0s}, {"cameraShouldWake", 300s}, {"liveViewShouldRestart", 302s}}));
  // Well short of the former 90 minutes, so a pause by now must come from the new interval of 30.
  rig.advance(30min);
  EXPECT_TRUE(rig.manager->isPaused()) << "the settings given during the pause rule the next one";
}

TEST(SystemPauseManagerTest, IntervalWorkingTimeRunsAcrossScreenChangesAndRestartsOnNewSettings) {
  PauseRig rig;
  rig.configure(PauseMode::interval);
  // Eight rounds give 80 minutes, with the same settings applied after each ten. If that restarted
  // the count, the pause expected at 90 minutes would not come.
  for (int screen = 0; screen < 8; ++screen) {
    rig.advance(10min);
    rig.configure(PauseMode::interval);
  }
  rig.advance(10min);
  EXPECT_TRUE(rig.manager->isPaused()) << "a busy booth still cools down after 90 minutes";
  // The 300 s of the pause plus the 3 s wake-up, after which the next working time can be
  // observed.
  rig.advance(303s);
  ASSERT_FALSE(rig.manager->isPaused());

  // An hour is already more than the new interval of 45 minutes, so carrying this time over would
  // make a pause due at once. The checks at 44 and 45 minutes show that the count starts anew.
  rig.advance(60min);
  EventConfig changed = rig.config(PauseMode::interval);
  changed.pauseIntervalMinutes = 45;
  rig.manager->updateConfig(changed);
  rig.advance(44min);
  EXPECT_FALSE(rig.manager->isPaused()) << "new settings count from their change";
  rig.advance(1min);
  EXPECT_TRUE(rig.manager->isPaused());
}

TEST(SystemPauseManagerTest, AnIntervalPauseDueInTheAdminPanelWaitsForAFullWorkingTimeAfterIt) {
  PauseRig rig;
  rig.configure(PauseMode::interval);
  rig.manager->setIsAdminMode(true);
  // The pause falls due at 90 minutes, inside the panel, and must be let go rather than kept for
  // the closing.
  rig.advance(95min);
  EXPECT_FALSE(rig.manager->isPaused());
  rig.manager->setIsAdminMode(false);
  rig.configure(PauseMode::interval);
  // Brings the total to 185 minutes; by then the next working time has brought its pause.
  rig.advance(90min);
  EXPECT_TRUE(rig.manager->isPaused());
}

TEST(SystemPauseManagerTest, WithoutAutomaticPausesNothingStartsByItself) {
  for (const bool configured : {false, true}) {
    SCOPED_TRACE(configured ? "automatic pauses off" : "no configuration yet");
    PauseRig rig;
    if (configured) {
      EventConfig config;
      config.enableAutoPause = false;
      // With automatic pauses on, one minute would bring a pause long before the 24 hours are
      // over.
      config.pauseIntervalMinutes = 1;
      rig.manager->updateConfig(config);
    }
    rig.advance(24h);
    EXPECT_TRUE(rig.posted.empty());
    // An idle manager leaves no timer behind, not even one that would find nothing to do.
    EXPECT_EQ(rig.scheduler.pendingCount(), 0u);
  }
}

TEST(SystemPauseManagerTest, AScheduledPauseStartsInItsMinuteForItsDuration) {
  PauseRig rig(localTime(14, 29, 20));
  rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10), pauseAt(16, 0, 3)});
  rig.advance(30s);
  EXPECT_FALSE(rig.manager->isPaused()) << "14:29:50";
  rig.advance(30s);
  EXPECT_TRUE(rig.manager->isPaused()) << "14:30:20";
  // The full 600 s at 14:30:20 show that the pause counts from the check that started it. Counting
  // from 14:30:00 would leave 580.
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 600);
}

TEST(SystemPauseManagerTest, AScheduledPauseFiresOncePerDay) {
  PauseRig rig(localTime(14, 30, 5));
  // The same slot, id included, is applied again below, as a change of screen would do.
  const ScheduledPause slot = pauseAt(14, 30, 1);
  rig.configure(PauseMode::scheduled, {slot});
  ASSERT_TRUE(rig.manager->isPaused()) << "applying the configuration checks at once";
  rig.manager->endPause();
  // The time is now 14:30:55, still inside the slot's minute, and the camera's 3 s wake-up is
  // over, so only the record of today's pause holds a second one back.
  rig.advance(50s);
  EXPECT_FALSE(rig.manager->isPaused()) << "not again within its own minute";
  rig.configure(PauseMode::scheduled, {slot});
  EXPECT_FALSE(rig.manager->isPaused());

  // Lands at 14:30:25 on the next day, where the slot counts as new again.
  rig.advance(24h - 30s);
  EXPECT_TRUE(rig.manager->isPaused()) << "the next day, same slot";
}

TEST(SystemPauseManagerTest, ASlotMetInTheAdminPanelIsNotUsedUp) {
  PauseRig rig(localTime(14, 29, 50));
  const ScheduledPause slot = pauseAt(14, 30, 10);
  rig.configure(PauseMode::scheduled, {slot});
  rig.manager->setIsAdminMode(true);
  // The slot's time is met while pauses are barred; marking it as done for the day here would lose
  // it.
  rig.advance(30s);
  EXPECT_FALSE(rig.manager->isPaused()) << "14:30:20 in the admin panel";

  rig.manager->setIsAdminMode(false);
  // Applying the configuration checks the schedule at once, so the pause does not have to wait for
  // the next periodic check.
  rig.configure(PauseMode::scheduled, {slot});
  EXPECT_TRUE(rig.manager->isPaused()) << "leaving the panel within the minute";
}

TEST(SystemPauseManagerTest, TwoScheduledPausesInOneMinuteStartInListOrder) {
  PauseRig rig(localTime(14, 30, 5));
  rig.configure(PauseMode::scheduled, {pauseAt(14, 30, 10), pauseAt(14, 30, 3)});
  // Both slots match at 14:30:05, and the 600 s belong to the first in the list.
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 600);
  rig.manager->endPause();
  // The wake-up ends at 14:30:08, still within the minute, and the second slot starts right then:
  // its countdown is at the full 180 s.
  rig.advance(3s);
  EXPECT_TRUE(rig.manager->isPaused()) << "the second one, once the first has ended";
  EXPECT_EQ(rig.manager->remainingPauseSeconds(), 180);
}

}  // namespace
}  // namespace lumora
