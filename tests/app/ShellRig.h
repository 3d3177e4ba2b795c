#pragma once

#include "app/RecordingShellServices.h"
#include "app/RootController.h"
#include "support/InMemorySecureStore.h"
#include "support/VirtualScheduler.h"

#include <QTemporaryDir>

#include <functional>

namespace lumora::test {

// The root controller with real settings in a temporary folder, virtual time
// and services that record what the shell asks of them.
struct ShellRig {
  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  InMemorySecureStore keyring;
  AppSettings settings{defaults, keyring};
  AppRouter router{defaults, settings};
  RecordingShellServices services;
  VirtualScheduler scheduler;
  NotificationCenter notifications;
  RootController root{router, settings, services, scheduler, notifications, defaults};

  // One change of the active event's configuration, stored as the booth stores it.
  void editConfig(const std::function<void(EventConfig&)>& change) {
    settings.updateActiveEvent([&](BoothEvent& e) { change(e.config); });
  }
};

}  // namespace lumora::test
