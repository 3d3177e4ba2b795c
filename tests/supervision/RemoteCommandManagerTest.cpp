#include "supervision/RemoteCommandManager.h"

#include "core/Log.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;
using test::FixedClock;
using test::VirtualScheduler;

struct Rig {
  VirtualScheduler scheduler;
  FixedClock clock{Instant{800'000'000}};
  std::vector<Scheduler::Duration> pushes;
  RemoteCommandManager manager{{scheduler, clock, [this] { pushes.push_back(scheduler.elapsed()); }}};
};

TEST(RemoteCommandManagerTest, StartListeningRecordsTheSessionStartAndPushesStatusEveryFiveSeconds) {
  Rig rig;
  QSignalSpy started(&rig.manager, &RemoteCommandManager::sessionStartedAtChanged);
  rig.clock.set(Instant{800'000'100});
  LogCapture log;

  rig.manager.startListening();
  EXPECT_EQ(rig.manager.sessionStartedAt(), Instant{800'000'100}.toDateTime());
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(log.lines(), QStringList{QStringLiteral("🚀 [Remote] listenForCommands() annulé — currentUserID est nil")});

  rig.scheduler.advance(12s);
  EXPECT_EQ(rig.pushes, (std::vector<Scheduler::Duration>{5s, 10s})) << "no push at the start";
}

TEST(RemoteCommandManagerTest, ListeningAgainRestartsTheSessionAndReplacesTheTimer) {
  Rig rig;
  rig.manager.startListening();
  rig.scheduler.advance(3s);
  rig.clock.set(Instant{800'000'003});
  rig.manager.startListening();
  rig.scheduler.advance(9s);

  EXPECT_EQ(rig.manager.sessionStartedAt(), Instant{800'000'003}.toDateTime());
  EXPECT_EQ(rig.pushes, (std::vector<Scheduler::Duration>{8s})) << "the first timer never fires";
}

}  // namespace
}  // namespace lumora
