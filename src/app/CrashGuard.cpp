#include "app/CrashGuard.h"

#include "app/AppDelegate.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

CrashGuard::Report* exceptionReport = nullptr;
char markerPathBuffer[4096];
bool markedClean = false;
constexpr char runningMarker[] = "running\n";
constexpr char reportedMarker[] = "reported\n";
constexpr char exceptionHeader[] = "exception\n";

// Only async-signal-safe calls, as the signal handler uses it too.
void writeMarker(const char* text, size_t length) {
  if (markerPathBuffer[0] == '\0') return;
  const int fd = ::open(markerPathBuffer, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  ssize_t written = ::write(fd, text, length);
  (void)written;
  ::close(fd);
}

void writeMarker(const QByteArray& content) {
  writeMarker(content.constData(), static_cast<size_t>(content.size()));
}

// The exception's text stays in the marker until it is reported: a crash off
// the main thread, or before the report is set up, is told by the next run.
// The abort that ends the process is part of this crash: it must not leave a
// fatal-signal marker that the next launch would report again.
void onTerminate() {
  const std::exception_ptr exception = std::current_exception();
  if (exception) {
    const QString reason = AppDelegate::crashReportText(exception);
    writeMarker(exceptionHeader + reason.toUtf8());
    if (exceptionReport && *exceptionReport && (*exceptionReport)(reason))
      writeMarker(reportedMarker, sizeof(reportedMarker) - 1);
  }
  std::signal(SIGABRT, SIG_DFL);
  std::abort();
}

// The marker holds the signal number as text.
void onFatalSignal(int signalNumber) {
  const char digits[3] = {static_cast<char>('0' + signalNumber / 10 % 10), static_cast<char>('0' + signalNumber % 10),
                          '\n'};
  writeMarker(digits, sizeof(digits));
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

QString signalName(int signalNumber) {
  switch (signalNumber) {
    case SIGSEGV: return QStringLiteral("SIGSEGV");
    case SIGBUS: return QStringLiteral("SIGBUS");
    case SIGFPE: return QStringLiteral("SIGFPE");
    case SIGILL: return QStringLiteral("SIGILL");
    case SIGABRT: return QStringLiteral("SIGABRT");
    default: return QStringLiteral("signal %1").arg(signalNumber);
  }
}

}  // namespace

std::optional<UnexpectedEnd> CrashGuard::start(const QString& markerPath, const Count& count) {
  // The marker stays until this run's own replaces it: an end is never
  // forgotten, whatever moment this start ends at.
  std::optional<UnexpectedEnd> previous = previousEnd(markerPath);
  if (previous && count) count(*previous);
  const QByteArray path = QFile::encodeName(markerPath);
  std::memset(markerPathBuffer, 0, sizeof(markerPathBuffer));
  std::strncpy(markerPathBuffer, path.constData(), sizeof(markerPathBuffer) - 1);
  markRunning();
  std::set_terminate(onTerminate);
  for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signalNumber, onFatalSignal);
  return previous;
}

void CrashGuard::setExceptionReport(Report report) {
  static Report installed;
  installed = std::move(report);
  exceptionReport = &installed;
}

void CrashGuard::markCleanEnd() {
  markedClean = true;
  if (markerPathBuffer[0] != '\0') ::unlink(markerPathBuffer);
}

void CrashGuard::markRunning() {
  markedClean = false;
  writeMarker(runningMarker, sizeof(runningMarker) - 1);
}

void CrashGuard::whileEnding(const std::function<void()>& ending) {
  const bool clean = markedClean;
  if (clean) markRunning();
  ending();
  if (clean) markCleanEnd();
}

bool CrashGuard::endsClean() {
  return markedClean;
}

std::optional<UnexpectedEnd> CrashGuard::takePreviousEnd(const QString& markerPath) {
  std::optional<UnexpectedEnd> previous = previousEnd(markerPath);
  QFile::remove(markerPath);
  return previous;
}

std::optional<UnexpectedEnd> CrashGuard::previousEnd(const QString& markerPath) {
  QFile marker(markerPath);
  if (!marker.exists()) return std::nullopt;
  const QByteArray content = marker.open(QIODevice::ReadOnly) ? marker.readAll() : QByteArray();
  if (content == reportedMarker) return std::nullopt;
  if (content == UnexpectedEnd::frozenMarker) return UnexpectedEnd{UnexpectedEnd::Kind::frozen, {}};
  if (content.startsWith(exceptionHeader))
    return UnexpectedEnd{UnexpectedEnd::Kind::exception, QString::fromUtf8(content.mid(sizeof(exceptionHeader) - 1))};
  bool isNumber = false;
  const int signalNumber = content.trimmed().toInt(&isNumber);
  if (isNumber)
    return UnexpectedEnd{UnexpectedEnd::Kind::fatalSignal,
                         AppDelegate::crashReportText(QStringLiteral("Signal fatal"), signalName(signalNumber))};
  // "running", or a marker cut short as the run was killed.
  return UnexpectedEnd{UnexpectedEnd::Kind::killed, {}};
}

}  // namespace lumora
