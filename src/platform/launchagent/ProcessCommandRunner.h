#pragma once

#include "platform/launchagent/CommandRunner.h"

namespace lumora::launchagent {

// Runs the program found on PATH through QProcess; one that hangs is killed
// after `timeoutMs`.
class ProcessCommandRunner final : public CommandRunner {
 public:
  explicit ProcessCommandRunner(int timeoutMs = 30'000) : timeoutMs_(timeoutMs) {}
  CommandResult run(const QString& program, const QStringList& arguments) override;

 private:
  int timeoutMs_;
};

}  // namespace lumora::launchagent
