#pragma once

// What the benchmarks that run the real booth share: their own process started
// again inside bench/booth-session.sh (a private screen, session bus and
// keyring), and the end of the programs they start.
#include <QProcess>

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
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

// Whether a program the benchmark started still runs. The benchmarks run no
// event loop, so a program's end is only seen when asked for: it is reaped
// then, and its exit status read.
inline bool stillRuns(QProcess& process) {
  return process.state() == QProcess::Running && !process.waitForFinished(0);
}

// How a program that stillRuns() found gone ended, in words. The booth logs a
// line when it is asked to stop (SIGTERM, SIGINT, SIGHUP) and its run marker
// keeps a crash's signal, but a SIGKILL ends it with no trace at all.
inline QByteArray howItEnded(const QProcess& process) {
  if (process.exitStatus() == QProcess::NormalExit)
    return "it quit with code " + QByteArray::number(process.exitCode());
  const int signalNumber = process.exitCode();
  QByteArray text = "it was ended by signal " + QByteArray::number(signalNumber) + " (" + strsignal(signalNumber) + ")";
  switch (signalNumber) {
    case SIGKILL:
      return text +
             ": killed from outside, not a crash of its own (the kernel's out-of-memory killer, see dmesg, "
             "or a kill by name of this user's programs on this machine)";
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT:
      return text + ": the booth crashed";
    default:
      return text;
  }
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
