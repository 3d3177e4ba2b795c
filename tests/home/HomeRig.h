#pragma once

#include "app/ShellRig.h"
#include "home/HomeController.h"
#include "support/SequentialUuidSource.h"

#include <QStringList>

namespace lumora::test {

// The home controller over real settings, virtual time, a real recovery
// runner whose device calls are recorded, and a lead-session gate with
// predictable session identifiers.
struct HomeRig : ShellRig {
  QStringList deviceCalls;
  QStringList reports;
  bool cameraConnected = true;
  int shutdownMonitoringStarts = 0;
  SequentialUuidSource uuids;
  LeadSessionManager leads{scheduler, uuids};
  RecoveryManager recovery{{
      scheduler,
      notifications,
      [this] { return cameraConnected; },
      [this] { deviceCalls << QStringLiteral("detectCanon"); },
      [this] { deviceCalls << QStringLiteral("powerOff"); },
      [this] { deviceCalls << QStringLiteral("powerOn"); },
      [this] { deviceCalls << QStringLiteral("detectSony"); },
      [this](const QString& cameraId, bool) { deviceCalls << QStringLiteral("webcam ") + cameraId; },
      [this] { return settings.activeEvent(); },
      [this](const QString& scenario, bool success, const QString&) {
        reports << QStringLiteral("recovery:%1:%2").arg(scenario).arg(success);
      },
      [this](const QString& action, const QString&) { reports << QStringLiteral("action:") + action; },
      [this](const QString&) { reports << QStringLiteral("organizer"); },
  }};
  HomeController home{{settings, router, defaults, scheduler, notifications, leads, recovery,
                       [this] { ++shutdownMonitoringStarts; }, QUrl(QStringLiteral("https://site.example"))}};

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
