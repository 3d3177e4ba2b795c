#pragma once

// What the benchmarks that run the real booth share: their own process started
// again inside bench/booth-session.sh (a private screen, session bus and
// keyring), and the end of the programs they start.
#include <QProcess>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace lumora {

// Inside a booth session already: false. Otherwise the program starts again
// inside one and this returns only when that fails.
inline bool startsInBoothSession(int argc, char** argv, const char* sessionScript) {
  if (qEnvironmentVariableIsSet("BOOTH_SESSION_BUS")) return false;
  std::vector<char*> command{const_cast<char*>("bash"), const_cast<char*>(sessionScript)};
  command.insert(command.end(), argv, argv + argc);
  command.push_back(nullptr);
  execvp("bash", command.data());
  std::perror("bash");
  return true;
}

// Ends a program the benchmark started.
inline void end(QProcess& process) {
  process.terminate();
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished(5000);
  }
}

}  // namespace lumora
