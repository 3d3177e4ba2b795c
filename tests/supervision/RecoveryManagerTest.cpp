/*
 * Checks the order and timing of RecoveryManager's steps against a simulated Canon body. begin()
 * wires the manager to callables that write to a timeline, some of which then act on the body or
 * the controller. Posts and busy changes land on the same timeline, while progress values go into
 * their own list. A test calls begin(), starts a scenario, lets virtual time run and compares
 * these records. Between two scenarios in one test, freshRecovery() has to come before the next
 * begin().
 */
#include "supervision/RecoveryManager.h"

#include "devices/canon/CanonTestRig.h"

#include <gmock/gmock.h>

#include <optional>

namespace lumora::test {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;

// The recovery over a Canon controller on the simulated body, in virtual time.
// The hardware controller is a recording one: cutting the power unplugs the
// body, and switching it on plugs it back after the time the camera takes to
// boot. Everything the recovery does lands on one timeline, in milliseconds
// since the run started.
class RecoveryManagerTest : public CanonTestRig {
 protected:
  struct Hardware {
    bool cutsPower = true;  // false: no link, the orders reach nothing
    std::optional<Duration> bootTime = 0ms;  // none: the camera never comes back
    // When true, the body is unplugged as cameraShouldWake is posted. The wait for the connection
    // has already passed by then, so the loss shows up in the check at the end of the scenario.
    bool lostWhenMirrorOpens = false;
  };

  // The manager exists only after this call, so it must come before runRecovery(). The hardware is
  // stored first because the callables below read it when they fire.
  void begin(Hardware hardware) {
    hardware_ = hardware;
    start();
    // The callables are matched by position, and several have the same signature. Swapping two of
    // those, such as powerOff and powerOn, would still compile and show up just as a wrong
    // timeline.
    recovery = std::make_unique<RecoveryManager>(RecoveryManager::Collaborators{
        scheduler,
        notifications,
        [this] {
          // Counts the manager's own checks, which lets a test prove how often it polls and when
          // it stops.
          ++connectionReads;
          return manager->cameraConnected();
        },
        [this] {
          record(QStringLiteral("detectCamera"));
          manager->detectCamera();
        },
        [this] {
          record(QStringLiteral("powerOff"));
          // The order is on the timeline either way. With cutsPower false the body keeps its
          // power, so the scenario runs against a camera that never went off.
          if (hardware_.cutsPower) body->unplugCamera();
        },
        [this] {
          record(QStringLiteral("powerOn"));
          // The boot is timed from the power-on order: at 4000 ms with a bootTime of 2000 ms, the
          // body is back at 6000 ms. An empty bootTime schedules nothing.
          if (hardware_.cutsPower && hardware_.bootTime) scheduler.after(*hardware_.bootTime, [this] { body->replugCamera(); });
        },
        [this] { record(QStringLiteral("detectSony")); },
        [this](const QString&, bool) { record(QStringLiteral("webcam")); },
        [this] { return event; },
        [this](const QString& scenario, bool success, const QString&) {
          // The flag is written as 1 or 0, and the event argument is left out of the entry.
          record(QStringLiteral("report %1 %2").arg(scenario).arg(success));
        },
        [this](const QString& action, const QString&) { record(QStringLiteral("reportAction ") + action); },
        [this](const QString&) { record(QStringLiteral("alertOrganizer")); },
    });
    for (const char* name :
         {"cameraShouldWake", "liveViewShouldRestart", "cameraDidRecover", "liveViewDidRecover", "recoveryDidFail"}) {
      const QString text = QString::fromLatin1(name);
      notifications.addObserver(text, recovery.get(), [this, text](const QVariantMap&) {
        record(text);
        // The post is recorded before the body is unplugged, so its entry precedes whatever the
        // loss sets off.
        if (text == QLatin1String("cameraShouldWake") && hardware_.lostWhenMirrorOpens) body->unplugCamera();
      });
    }
    // With the manager as context object, Qt drops these connections when it is destroyed, so a
    // later begin() starts without old ones.
    QObject::connect(recovery.get(), &RecoveryManager::isRecoveringChanged, recovery.get(),
                     [this] { record(recovery->isRecovering() ? QStringLiteral("busy") : QStringLiteral("idle")); });
    QObject::connect(recovery.get(), &RecoveryManager::progressChanged, recovery.get(),
                     [this] { progressSteps << recovery->progress(); });
    // Taken last, so that any virtual time spent on starting the rig isn't counted and a scenario
    // begins at 0.
    origin = scheduler.elapsed();
  }

  // Entries are appended in call order, so those sharing a millisecond still show which came
  // first. With origin at 500, a search at 8500 reads "8000 detectCamera".
  void record(const QString& what) {
    timeline << QStringLiteral("%1 %2").arg((scheduler.elapsed() - origin).count()).arg(what);
  }

  // The manager goes first because its callables use the rig's controller, body and scheduler,
  // which the base class takes down next.
  void TearDown() override {
    recovery.reset();
    CanonTestRig::TearDown();
  }

  // Destroys the manager before the rig is replaced, then empties the records, so nothing written
  // during the teardown reaches the next case. The origin is left to begin().
  void freshRecovery() {
    recovery.reset();
    freshRig();
    timeline.clear();
    progressSteps.clear();
    connectionReads = 0;
  }

  std::unique_ptr<RecoveryManager> recovery;
  QStringList timeline;
  QList<double> progressSteps;
  int connectionReads = 0;
  Duration origin{0};

 private:
  Hardware hardware_;
};

TEST_F(RecoveryManagerTest, ScenariosFollowTheCameraThroughTheirSteps) {
  struct Case {
    const char* shows;
    RecoveryScenario scenario;
    Hardware hardware;
    bool cameraAtStart;
    QStringList timeline;
    QList<double> progress;
    const char* logLine;
  };
  // The steps of a reboot that reaches its end. A run whose camera never connects stops at 0.5 and
  // jumps to 1.0.
  const QList<double> fullReboot{0.1, 0.2, 0.4, 0.5, 0.6, 0.8, 1.0};
  // The reboot times add up from fixed steps: power on after 4 s, search at 8 s, live view 5 s
  // after the mirror post, outcome 1 s later and 3 s of display. A connection seen at 8.5 s thus
  // gives 8.5 + 5 + 1 + 3 = 17.5 s.
  const Case cases[] = {
      {"a camera that stayed on is seen at the second check: the controller drops its session while it searches",
       RecoveryScenario::rebootAPN,
       {.cutsPower = false},
       true,
       {"0 busy", "0 powerOff", "4000 powerOn", "8000 detectCamera", "8500 cameraShouldWake",
        "13500 liveViewShouldRestart", "14500 cameraDidRecover", "14500 report Éteindre et rallumer l'appareil photo 1",
        "17500 idle"},
       fullReboot,
       nullptr},
      {"a camera that boots slowly is found at the next check, half a second later",
       RecoveryScenario::blackLivePreview,
       {.bootTime = 2000ms},
       true,
       {"0 busy", "0 powerOff", "4000 powerOn", "8000 detectCamera", "8500 cameraShouldWake",
        "13500 liveViewShouldRestart", "14500 cameraDidRecover",
        "14500 report Écran noir : redémarrer l'appareil photo 1", "17500 idle"},
       fullReboot,
       nullptr},
      {"a camera that never connects fails 10 s after the first check: 21 s in all",
       RecoveryScenario::cameraStuck,
       {.bootTime = std::nullopt},
       true,
       {"0 busy", "0 powerOff", "4000 powerOn", "8000 detectCamera", "18000 recoveryDidFail",
        "18000 report Aucune photo : redémarrer l'appareil photo 0", "21000 idle"},
       {0.1, 0.2, 0.4, 0.5, 1.0},
       "❌ RecoveryManager : La caméra n'a pas répondu après 10s."},
      {"a camera lost once its mirror opens fails at the end",
       RecoveryScenario::rebootAPN,
       {.cutsPower = false, .lostWhenMirrorOpens = true},
       true,
       {"0 busy", "0 powerOff", "4000 powerOn", "8000 detectCamera", "8500 cameraShouldWake",
        "13500 liveViewShouldRestart", "14500 recoveryDidFail",
        "14500 report Éteindre et rallumer l'appareil photo 0", "17500 idle"},
       {0.1, 0.2, 0.4, 0.5, 0.6, 0.8, 1.0},
       "❌ RecoveryManager : La caméra a planté à l'ouverture du miroir."},
      {"the live-view fix with the camera connected: 6 s",
       RecoveryScenario::bugLivePreview,
       {},
       true,
       {"0 busy", "0 cameraShouldWake", "2000 liveViewShouldRestart", "3000 liveViewDidRecover",
        "3000 report Bug d'affichage LivePreview 1", "6000 idle"},
       {0.3, 0.7, 1.0},
       nullptr},
      {"the live-view fix without a camera posts nothing to it: 3 s",
       RecoveryScenario::bugLivePreview,
       {},
       false,
       {"0 busy", "0 recoveryDidFail", "0 report Bug d'affichage LivePreview 0", "3000 idle"},
       {1.0},
       "❌ RecoveryManager : L'appareil est déconnecté, impossible de relancer le LiveView."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shows);
    freshRecovery();
    // Has to follow freshRecovery(), which renews the rig, and precede begin(), so that the rig
    // starts with the camera already missing.
    if (!c.cameraAtStart) body->unplugCamera();
    begin(c.hardware);
    recovery->runRecovery(c.scenario);
    // Longer than the slowest case, which goes idle at 21 s, so a stray late entry would show up
    // too.
    run(22s);
    EXPECT_EQ(timeline, c.timeline);
    EXPECT_EQ(progressSteps, c.progress);
    // The outcome is read from the expected timeline: "DidRecover" matches cameraDidRecover and
    // liveViewDidRecover but not recoveryDidFail.
    const bool success = c.timeline.filter(QStringLiteral("DidRecover")).size() == 1;
    EXPECT_EQ(recovery->currentMessage(),
              success ? QStringLiteral("Récupération terminée avec succès !") : QStringLiteral("❌ Échec de la récupération."));
    // Progress ends at 1.0 after a failure as well, so it can't be used to tell success.
    EXPECT_DOUBLE_EQ(recovery->progress(), 1.0);
    if (c.logLine) {
      EXPECT_THAT(log.lines(), Contains(QString::fromUtf8(c.logLine)));
    }
  }
}

TEST_F(RecoveryManagerTest, TheWaitChecksTwentyTimesHalfASecondApart) {
  begin({.bootTime = std::nullopt});
  recovery->runRecovery(RecoveryScenario::cameraStuck);
  run(8000ms);
  EXPECT_EQ(connectionReads, 1) << "the first check follows the search at once";
  // Check number n falls at 8000 + (n - 1) * 500 ms, so the twentieth comes at 17500 ms, which is
  // where this run stops.
  run(9500ms);
  EXPECT_EQ(connectionReads, 20);
  EXPECT_EQ(recovery->currentMessage(), QStringLiteral("Vérification de la connexion (attente max 10s)..."));
  run(500ms);
  // The wait ends at 18000 ms without a twenty-first check.
  EXPECT_EQ(connectionReads, 20);
  EXPECT_EQ(recovery->currentMessage(), QStringLiteral("❌ Échec de la récupération."));
  EXPECT_THAT(log.lines(), Contains(QStringLiteral("🛠️ RecoveryManager: Recherche de l'appareil photo...")));
}

TEST_F(RecoveryManagerTest, ASecondRequestWhileOneRunsOrShowsItsResultChangesNothing) {
  begin({.cutsPower = false});
  recovery->runRecovery(RecoveryScenario::rebootAPN);
  for (Duration at : {1000ms, 13000ms}) {  // running, then showing its result
    SCOPED_TRACE(at.count());
    run(at);
    // Timeline, message and progress are copied before the extra requests, so a request that
    // merely changed the displayed text would be caught as well.
    const QStringList before = timeline;
    const QString message = recovery->currentMessage();
    const QList<double> progress = progressSteps;
    recovery->runRecovery(RecoveryScenario::bugLivePreview);
    recovery->runMenuAction(RecoveryMenuAction::openMirror);
    recovery->runMenuAction(RecoveryMenuAction::alertOrganizer);
    settle();
    EXPECT_EQ(timeline, before);
    EXPECT_EQ(recovery->currentMessage(), message);
    EXPECT_EQ(progressSteps, progress);
  }
  run(3500ms);
  // The filter also matches "reportAction", so a single hit means the refused menu actions left no
  // report either.
  EXPECT_EQ(timeline.filter(QStringLiteral("report")).size(), 1);
  // The same end as an undisturbed run: the refused requests neither restarted nor prolonged the
  // display.
  EXPECT_EQ(timeline.last(), QStringLiteral("17500 idle"));
}

}  // namespace
}  // namespace lumora::test
