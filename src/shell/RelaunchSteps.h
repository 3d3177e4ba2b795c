#pragma once

#include <functional>
#include <optional>

namespace lumora {

// What starting this application again does, in this order.
struct RelaunchSteps {
  std::function<void()> markSessionClean;  // this run ends on purpose
  std::function<bool()> startNewInstance;  // true once the new instance runs
  std::function<void()> keepRunning;       // the start failed: this run goes on as before
  std::function<void()> quit;
};

// Marks this run clean, starts a new instance and quits only when that start
// succeeded: an unattended booth whose relaunch fails keeps serving rather
// than going dark. Returns whether it quits. The new instance waits for this
// one to let go of the devices before it opens them.
bool relaunch(const RelaunchSteps& steps);

// scripts/start-booth.sh names, in LUMORA_RELAUNCH_STATUS, the exit status
// with which a booth it started asks for a new run; none when the booth was
// started otherwise (or the value is no status of its own: 0 and 1 mean a quit
// and a crash).
std::optional<int> startScriptRelaunchStatus();

// Exactly one party starts the next run: the watchdog's loop when its service
// is active, else the start script's loop when it started this run (it keeps
// the session bus, the keyring and the kiosk), else this run itself. Two would
// make two booths; none, a dark one.
struct RelaunchOwner {
  enum class Party { watchdog, startScript, booth };
  Party party = Party::booth;
  // The status this run then ends with, for the loop that starts the next one.
  int exitStatus = 0;

  friend bool operator==(const RelaunchOwner&, const RelaunchOwner&) = default;
};
RelaunchOwner relaunchOwner(bool watchdogActive, int watchdogStatus, std::optional<int> startScriptStatus);

}  // namespace lumora
