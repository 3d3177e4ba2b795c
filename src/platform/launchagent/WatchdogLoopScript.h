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
  // A booth that ends this soon after the loop started it, twice in a row or
  // more, is started again only after firstBackOff, then twice as long each
  // time, up to maxBackOff; one that ran longer brings the usual pace back.
  std::chrono::milliseconds shortRun{60'000};
  std::chrono::milliseconds firstBackOff{30'000};
  std::chrono::milliseconds maxBackOff{240'000};
  QString sentinelPath;
  QString heartbeatPath;
  // The booth's run marker: the loop writes "freeze" there before it kills a
  // frozen booth, so its next run knows how it ended. None when empty.
  QString runMarkerPath;
  // Where the loop's lines go besides its output when that is not the
  // journal: to the journal through systemd-cat when its socket is there,
  // else appended to the booth's log file, moved to "<file>.1" past maxLogBytes.
  QString journalSocket{QStringLiteral("/run/systemd/journal/socket")};
  QString logFilePath;
  qint64 maxLogBytes = 2 * 1024 * 1024;
  // The file the service manager appends the loop's output to, kept open:
  // past maxLogBytes it is copied to "<file>.1" and emptied. None when empty.
  QString outputFilePath;
  // The booth's process name as the kernel keeps it: at most 15 bytes.
  QString processName;
  // The program and its arguments that start the booth again.
  QStringList launchCommand;
};

// A bash script that runs forever: every check it consumes the stop marker and
// stands back, relaunches a booth that has gone, or kills and relaunches one
// whose heartbeat stopped, backing off a booth that keeps ending within its
// first minute. It looks only at the current user's processes.
QString watchdogLoopScript(const WatchdogLoopParameters& parameters);

// `text` as one bash word, taken literally: no expansion of `$`, backquotes or globs.
QString shellQuoted(const QString& text);

}  // namespace lumora::launchagent
