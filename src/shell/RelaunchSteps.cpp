/*
 * Runs a relaunch through the caller's callbacks, and settles which party starts the next run and
 * with which exit status.
 */
#include "shell/RelaunchSteps.h"

#include <QtGlobal>

namespace lumora {

bool relaunch(const RelaunchSteps& steps) {
  steps.markSessionClean();
  if (!steps.startNewInstance()) {
    steps.keepRunning();
    return false;
  }
  steps.quit();
  return true;
}

std::optional<int> startScriptRelaunchStatus() {
  bool ok = false;
  const int status = qEnvironmentVariableIntValue("LUMORA_RELAUNCH_STATUS", &ok);
  // ok stays false when the variable is unset or not a number; 2 and 125 themselves are accepted.
  if (!ok || status < 2 || status > 125) return std::nullopt;
  return status;
}

RelaunchOwner relaunchOwner(bool watchdogActive, int watchdogStatus, std::optional<int> startScriptStatus) {
  if (watchdogActive) return {RelaunchOwner::Party::watchdog, watchdogStatus};
  if (startScriptStatus) return {RelaunchOwner::Party::startScript, *startScriptStatus};
  return {};
}

}  // namespace lumora
