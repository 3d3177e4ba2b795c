/*
 * Runs one program to its end per call; starting and finishing each get the full timeoutMs_, so a
 * slow call can last about twice that.
 */
#include "platform/launchagent/ProcessCommandRunner.h"

#include <QProcess>

namespace lumora::launchagent {

CommandResult ProcessCommandRunner::run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardInputFile(QProcess::nullDevice());
  process.start(program, arguments);
  CommandResult result;
  if (!process.waitForStarted(timeoutMs_)) return result;
  result.started = true;
  if (!process.waitForFinished(timeoutMs_)) {
    process.kill();
    process.waitForFinished();
    // What the program wrote before the kill is kept, while exitCode stays -1.
    result.output = process.readAll();
    return result;
  }
  result.output = process.readAll();
  if (process.exitStatus() == QProcess::NormalExit) result.exitCode = process.exitCode();
  return result;
}

}  // namespace lumora::launchagent
