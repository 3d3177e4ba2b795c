#include "app/QuitSignals.h"

#include "core/Log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <sys/socket.h>
#include <unistd.h>

namespace lumora {

namespace {

int signalPipe[2] = {-1, -1};

void onQuitSignal(int signalNumber) {
  const char byte = static_cast<char>(signalNumber);
  ssize_t written = ::write(signalPipe[0], &byte, 1);
  (void)written;
}

}  // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
    logLine(QStringLiteral("⚠️ Signaux d'arrêt non surveillés"));
    return;
  }
  notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [] {
    char byte = 0;
    ssize_t received = ::read(signalPipe[1], &byte, 1);
    (void)received;
    logLine(QStringLiteral("🛑 Arrêt demandé par le système (signal %1)").arg(static_cast<int>(byte)));
    QCoreApplication::quit();
  });
  struct sigaction action = {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) sigaction(signalNumber, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  for (int signalNumber : {SIGTERM, SIGINT, SIGHUP}) std::signal(signalNumber, SIG_DFL);
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
}

}  // namespace lumora

#include "moc_QuitSignals.cpp"
