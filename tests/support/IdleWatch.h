#pragma once

#include "home/InactivityManager.h"

#include <QList>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace lumora::test {

// The booth's idle detector on a test's clock, watching a guest's session:
// when it put the camera to sleep. The screensaver and the mirror are on, as
// on the booth the issue was seen on.
struct IdleWatch {
  explicit IdleWatch(Scheduler& scheduler, std::function<EventConfig()> config)
      : manager({scheduler, notifications,
                 [config = std::move(config)] {
                   EventConfig watched = config();
                   watched.screensaverEnabled = true;
                   watched.screensaverCanonMirrorDown = true;
                   return watched;
                 },
                 [] { return false; }}) {
    notifications.addObserver(QStringLiteral("cameraShouldSleep"), nullptr,
                              [this, &scheduler](const QVariantMap&) { sleeps << scheduler.elapsed(); });
    manager.startMonitoring(int(delay.count()));
  }

  // The session, back home at `home`, kept the camera awake throughout; `run`
  // moves the clock one idle delay on, and the camera sleeps then, once.
  void expectAwakeUntilHome(Scheduler::Duration home, const std::function<void(Scheduler::Duration)>& run) {
    EXPECT_TRUE(sleeps.isEmpty()) << "asleep at " << sleeps.first().count() << " ms, home at " << home.count();
    EXPECT_FALSE(manager.isInactive());
    run(delay);
    EXPECT_EQ(sleeps, QList<Scheduler::Duration>{home + delay});
  }

  static constexpr std::chrono::seconds delay{10};

  NotificationCenter notifications;
  QList<Scheduler::Duration> sleeps;
  InactivityManager manager;
};

}  // namespace lumora::test
