#include "app/CrashGuard.h"

#include "app/AppDelegate.h"
#include "core/Log.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <unistd.h>

namespace lumora {

namespace {

CrashGuard::Report* crashReport = nullptr;
char markerPathBuffer[4096];

void onTerminate() {
  const std::exception_ptr exception = std::current_exception();
  if (crashReport && exception) (*crashReport)(AppDelegate::crashReportText(exception));
  std::abort();
}

// Only async-signal-safe calls: the marker holds the signal number as text.
void onFatalSignal(int signalNumber) {
  const int fd = ::open(markerPathBuffer, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd >= 0) {
    char digits[4] = {static_cast<char>('0' + signalNumber / 10 % 10), static_cast<char>('0' + signalNumber % 10), '\n',
                      0};
    ssize_t written = ::write(fd, digits, 3);
    (void)written;
    ::close(fd);
  }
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

void CrashGuard::install(const QString& markerPath, Report report) {
  static Report installed;
  installed = std::move(report);
  crashReport = &installed;
  std::set_terminate(onTerminate);

  const QByteArray path = QFile::encodeName(markerPath);
  std::strncpy(markerPathBuffer, path.constData(), sizeof(markerPathBuffer) - 1);
  for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signalNumber, onFatalSignal);
}

void CrashGuard::reportPreviousFatalSignal(const QString& markerPath, const Report& report) {
  QFile marker(markerPath);
  if (!marker.open(QIODevice::ReadOnly)) return;
  const int signalNumber = marker.readAll().trimmed().toInt();
  marker.close();
  marker.remove();
  const QString reason = AppDelegate::crashReportText(QStringLiteral("Signal fatal"), signalName(signalNumber));
  logLine(QStringLiteral("🔴 Fin anormale de la session précédente : ") + reason);
  report(reason);
}

}  // namespace lumora
