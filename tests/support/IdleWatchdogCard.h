#pragma once

#include "admin/WatchdogAdminCardModel.h"
#include "support/FixedClock.h"
#include "support/VirtualScheduler.h"
#include "supervision/WatchdogManager.h"

#include <QTemporaryDir>

namespace lumora::test {

// The diagnostics' watchdog card over a manager with no service manager and
// its files in a folder of its own: it shows as not installed.
struct IdleWatchdogCard {
  QTemporaryDir dir;
  VirtualScheduler scheduler;
  FixedClock clock;
  WatchdogManager watchdog{{.scheduler = scheduler,
                            .clock = clock,
                            .heartbeatPath = dir.filePath(QStringLiteral("heartbeat")),
                            .sentinelPath = dir.filePath(QStringLiteral("no_restart")),
                            .unitFolder = dir.filePath(QStringLiteral("units")),
                            .scriptPath = dir.filePath(QStringLiteral("loop.sh")),
                            .logPath = dir.filePath(QStringLiteral("watchdog.log")),
                            .inBackground = [](std::function<void()> work) { work(); }}};
  WatchdogAdminCardModel card{watchdog};
};

}  // namespace lumora::test
