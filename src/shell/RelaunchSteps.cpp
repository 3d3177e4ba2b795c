#include "shell/RelaunchSteps.h"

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

}  // namespace lumora
