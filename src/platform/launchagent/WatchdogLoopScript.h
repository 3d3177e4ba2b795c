#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace lumora::launchagent {

// What the relaunch loop watches and how long it waits between its steps.
struct WatchdogLoopParameters {
  // A heartbeat older than this, from a process at least this old, is a freeze.
  std::chrono::seconds freezeThreshold{30};
  std::chrono::milliseconds checkPause{3'000};
  std::chrono::milliseconds stopMarkerPause{30'000};
  std::chrono::milliseconds afterLaunchPause{12'000};
  std::chrono::milliseconds afterKillPause{5'000};
  QString sentinelPath;
  QString heartbeatPath;
  // The booth's process name as the kernel keeps it: at most 15 bytes.
  QString processName;
  // The program and its arguments that start the booth again.
  QStringList launchCommand;
};

// A bash script that runs forever: every check it consumes the stop marker and
// stands back, relaunches a booth that has gone, or kills and relaunches one
// whose heartbeat stopped. It looks only at the current user's processes.
QString watchdogLoopScript(const WatchdogLoopParameters& parameters);

// `text` as one bash word, taken literally: no expansion of `$`, backquotes or globs.
QString shellQuoted(const QString& text);

}  // namespace lumora::launchagent
