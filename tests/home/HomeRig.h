#pragma once

#include "app/ShellRig.h"
#include "home/HomeController.h"
#include "support/RecordingRecovery.h"
#include "support/SequentialUuidSource.h"

#include <QStringList>

namespace lumora::test {

// The home controller over real settings, virtual time, a real recovery
// runner whose device calls and reports are recorded, and a lead-session gate
// with predictable session identifiers.
struct HomeRig : ShellRig {
  int shutdownMonitoringStarts = 0;
  SequentialUuidSource uuids;
  LeadSessionManager leads{scheduler, uuids};
  RecordingRecovery recording{scheduler, notifications, [this] { return settings.activeEvent(); }};
  RecoveryManager& recovery = recording.manager;
  // What the home screen's cover is, as the booth's pause and screensaver say it.
  QString cover;
  HomeController home{{settings, router, defaults, scheduler, notifications, leads, recovery,
                       [this] { ++shutdownMonitoringStarts; }, QUrl(QStringLiteral("https://site.example")),
                       [this] { return cover; }}};

  // Counts the posts of each camera notification.
  QStringList cameraPosts;
  void recordCameraPosts() {
    for (const char* name : {"cameraShouldSleep", "cameraShouldWake", "liveViewShouldRestart"}) {
      const QString text = QString::fromLatin1(name);
      notifications.addObserver(text, nullptr, [this, text](const QVariantMap&) { cameraPosts << text; });
    }
  }

  void showHome() {
    router.navigate(AppMode::home);
    home.appear();
    scheduler.advance(Scheduler::Duration(0));
  }
};

}  // namespace lumora::test
