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
constexpr char reportedMarker[] = "reported\n";

// Only async-signal-safe calls, as the signal handler uses it too.
void writeMarker(const char* text, size_t length) {
  const int fd = ::open(markerPathBuffer, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return;
  ssize_t written = ::write(fd, text, length);
  (void)written;
  ::close(fd);
}

// The abort that ends the process is part of the crash just reported: it must
// not leave a fatal-signal marker that the next launch would report again.
void onTerminate() {
  const std::exception_ptr exception = std::current_exception();
  if (crashReport && exception) {
    (*crashReport)(AppDelegate::crashReportText(exception));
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

void CrashGuard::install(const QString& markerPath, Report report) {
  static Report installed;
  installed = std::move(report);
  crashReport = &installed;
  std::set_terminate(onTerminate);

  const QByteArray path = QFile::encodeName(markerPath);
  std::strncpy(markerPathBuffer, path.constData(), sizeof(markerPathBuffer) - 1);
  for (int signalNumber : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signalNumber, onFatalSignal);
}

CrashGuard::PreviousCrash CrashGuard::takePreviousCrash(const QString& markerPath) {
  QFile marker(markerPath);
  if (!marker.open(QIODevice::ReadOnly)) return {};
  const QByteArray content = marker.readAll();
  marker.close();
  marker.remove();
  if (content == reportedMarker) return {PreviousCrash::Kind::alreadyReported, {}};
  const int signalNumber = content.trimmed().toInt();
  return {PreviousCrash::Kind::fatalSignal,
          AppDelegate::crashReportText(QStringLiteral("Signal fatal"), signalName(signalNumber))};
}

void CrashGuard::reportPreviousCrash(const PreviousCrash& crash, const Report& report) {
  if (crash.kind != PreviousCrash::Kind::fatalSignal) return;
  logLine(QStringLiteral("🔴 Fin anormale de la session précédente : ") + crash.reason);
  report(crash.reason);
}

}  // namespace lumora
