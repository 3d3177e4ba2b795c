#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace lumora::launchagent {

struct CommandResult {
  bool started = false;
  int exitCode = -1;
  // Standard output and standard error, in the order the program wrote them.
  QByteArray output;

  bool succeeded() const { return started && exitCode == 0; }
};

// Runs a program with an argument list and waits for it. Never a shell line:
// nothing in an argument can change what runs.
class CommandRunner {
 public:
  virtual ~CommandRunner() = default;
  virtual CommandResult run(const QString& program, const QStringList& arguments) = 0;
};

}  // namespace lumora::launchagent
