/*
 * Drives the admin card of the watchdog through a real WatchdogManager whose surroundings are
 * faked. Actions on the card queue background work in the Rig; nothing reaches the service manager
 * until runHeld lets that work go and then delivers the events it left for this thread. The tests
 * look at the card both before and after that step, which shows what the screen does without
 * waiting. The unit file on disk and the faked `is-active` answer together decide the final state.
 */
#include "admin/WatchdogAdminCardModel.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"
#include "supervision/WatchdogManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace lumora {
namespace {

// The user's service manager, answering `is-active` as told and recording
// calls; the background work is held until the test lets it run, so a call
// that would wait for the service manager on the main thread shows.
struct ServiceManager : launchagent::CommandRunner {
  // The verb is looked for in the second argument, and value(1) gives an empty string for a
  // shorter list. Anything but `is-active` succeeds with no output.
  launchagent::CommandResult run(const QString&, const QStringList& arguments) override {
    calls << arguments.join(u' ');
    if (arguments.value(1) == QLatin1String("is-active")) return {true, 0, state};
    return {true, 0, {}};
  }
  QStringList calls;
  QByteArray state = "inactive\n";
};

// The manager gets a pointer to services and a callback that captures this Rig, so the Rig must be
// declared before the manager and outlive it.
struct Rig {
  WatchdogManager::Collaborators collaborators(const QString& unitFolder) {
    return {.scheduler = scheduler,
            .clock = clock,
            .heartbeatPath = dir.filePath(QStringLiteral("heartbeat")),
            .sentinelPath = dir.filePath(QStringLiteral("no_restart")),
            .runner = &services,
            .unitFolder = unitFolder,
            .scriptPath = dir.filePath(QStringLiteral("share/loop.sh")),
            .logPath = dir.filePath(QStringLiteral("state/lumora_watchdog.log")),
            .processName = QStringLiteral("lumora"),
            .launchCommand = {QStringLiteral("/opt/lumora/bin/lumora")},
            .inBackground = [this](std::function<void()> work) { held.push_back(std::move(work)); }};
  }
  void runHeld() {
    // The list is taken out before it runs, so work queued by a running job goes into a fresh list
    // and waits for the next runHeld instead of disturbing this loop.
    for (auto& work : std::exchange(held, {})) work();
    QCoreApplication::processEvents();
  }
  // Leaves an empty file: its presence is enough for the card to report the unit as installed. The
  // file closes when `unit` goes out of scope.
  void writeUnit(const WatchdogManager& watchdog) {
    QDir().mkpath(QFileInfo(watchdog.unitPath()).path());
    QFile unit(watchdog.unitPath());
    unit.open(QIODevice::WriteOnly);
  }

  QTemporaryDir dir;
  test::VirtualScheduler scheduler;
  test::FixedClock clock;
  ServiceManager services;
  std::vector<std::function<void()>> held;
};

TEST(WatchdogAdminCardModelTest, StatesFromTheManagersFlagsAskedAwayFromTheScreen) {
  struct Case {
    const char* what;
    bool unit;
    QByteArray answer;
    WatchdogAdminCardModel::State state;
    QString text;
  };
  // The first row answers "active" without a unit file and still expects notInstalled, so the
  // missing file outweighs the service manager's answer.
  const Case cases[] = {
      {"no unit", false, "active\n", WatchdogAdminCardModel::State::notInstalled,
       QStringLiteral("Non installé — l'app ne redémarre pas en cas de crash")},
      {"unit not running", true, "inactive\n", WatchdogAdminCardModel::State::inactive,
       QStringLiteral("Installé mais inactif (relancez la session)")},
      {"unit running", true, "active\n", WatchdogAdminCardModel::State::active,
       QStringLiteral("Actif — l'app redémarre automatiquement en cas de crash")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig rig;
    WatchdogManager watchdog(rig.collaborators(rig.dir.filePath(QStringLiteral("units"))));
    WatchdogAdminCardModel card(watchdog);
    if (c.unit) rig.writeUnit(watchdog);
    rig.services.state = c.answer;
    card.refresh();
    EXPECT_TRUE(rig.services.calls.isEmpty()) << "the screen never waits for the service manager";
    // Until the held work has run, the card keeps its starting state, even in the rows where the
    // unit is already on disk.
    EXPECT_EQ(card.state(), WatchdogAdminCardModel::State::notInstalled);
    rig.runHeld();
    EXPECT_EQ(card.state(), c.state);
    EXPECT_EQ(card.statusText(), c.text);
    EXPECT_EQ(card.isInstalled(), c.unit);
    EXPECT_EQ(card.logLine(), QStringLiteral("Logs : ") + rig.dir.filePath(QStringLiteral("state/lumora_watchdog.log")));
  }
}

TEST(WatchdogAdminCardModelTest, AnInstallErrorShowsUntilDismissedAndChangesNoFlag) {
  Rig rig;
  // A plain file named "config" stands where the unit folder needs a directory, so creating
  // config/systemd/user below it fails.
  QFile blocker(rig.dir.filePath(QStringLiteral("config")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  WatchdogManager watchdog(rig.collaborators(rig.dir.filePath(QStringLiteral("config/systemd/user"))));
  WatchdogAdminCardModel card(watchdog);
  QSignalSpy states(&card, &WatchdogAdminCardModel::stateChanged);

  card.install();
  rig.runHeld();
  EXPECT_TRUE(card.showError());
  EXPECT_TRUE(card.installError().contains(QStringLiteral("config/systemd/user"))) << card.installError().toStdString();
  EXPECT_EQ(card.state(), WatchdogAdminCardModel::State::notInstalled);
  EXPECT_EQ(states.count(), 0);
  EXPECT_TRUE(rig.services.calls.isEmpty()) << "nothing enabled";

  card.dismissError();
  EXPECT_FALSE(card.showError());
  EXPECT_FALSE(card.installError().isEmpty()) << "the text stays until the next failure";

  // With the blocking file gone, the same folder can be created and the second install succeeds.
  QFile::remove(rig.dir.filePath(QStringLiteral("config")));
  rig.services.state = "active\n";
  card.install();
  EXPECT_FALSE(card.showError());
  EXPECT_EQ(card.state(), WatchdogAdminCardModel::State::notInstalled) << "until the manager's own refresh";
  rig.runHeld();
  EXPECT_EQ(card.state(), WatchdogAdminCardModel::State::active);

  card.uninstall();
  rig.runHeld();
  // The fake would still answer "active" here, so this state cannot come from `is-active`.
  EXPECT_EQ(card.state(), WatchdogAdminCardModel::State::notInstalled);
}

}  // namespace
}  // namespace lumora
