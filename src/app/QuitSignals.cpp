/*
 * Turns termination signals into an ordinary Qt quit. The handler only writes the signal's number
 * into a socket pair; a notifier on the other end wakes in the event loop, where logging and
 * quitting are allowed. A byte written before the notifier exists waits in the socket. The pair
 * and the handlers belong to the whole process, so one instance at a time may use them.
 */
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
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Runs in signal context, where only async-signal-safe calls such as write are permitted: no
// logging, allocation or Qt here.
void onQuitSignal(int signalNumber) {
  const char byte = static_cast<char>(signalNumber);
  ssize_t written = ::write(signalPipe[0], &byte, 1);
  (void)written;
}

}  // namespace

void QuitSignals::catchEarly() {
  // Lets the constructor call this again without replacing a pair that may already hold a byte.
  if (signalPipe[0] >= 0) return;
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) {
    signalPipe[0] = signalPipe[1] = -1;
    logLine(QStringLiteral("⚠️ Signaux d'arrêt non surveillés"));
    return;
  }
  struct sigaction action = {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  // Restarts many of the system calls a signal interrupts, which would otherwise fail with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signalNumber : quitSignals) sigaction(signalNumber, &action, nullptr);
}

QuitSignals::QuitSignals(QObject* parent) : QObject(parent) {
  catchEarly();
  if (signalPipe[1] < 0) return;
  notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &QuitSignals::onSignal);
}

QuitSignals::~QuitSignals() {
  // Default handling returns before the descriptors close, so no later signal writes to a closed
  // one.
  for (int signalNumber : quitSignals) std::signal(signalNumber, SIG_DFL);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
}

void QuitSignals::onSignal() {
  char byte = 0;
  // Takes one byte per activation; a second signal's byte keeps the socket readable and activates
  // the notifier again.
  ssize_t received = ::read(signalPipe[1], &byte, 1);
  (void)received;
  logLine(QStringLiteral("🛑 Arrêt demandé par le système (signal %1)").arg(static_cast<int>(byte)));
  asked_ = true;
  // Does nothing before the application's loop runs: the call queued by
  // quitOnceRunningIfAsked quits then.
  QCoreApplication::quit();
}

void QuitSignals::quitOnceRunningIfAsked() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is read when the queued call runs, so a signal handled after the posting still
        // counts.
        if (asked_) QCoreApplication::quit();
      },
      Qt::QueuedConnection);
}

}  // namespace lumora

#include "moc_QuitSignals.cpp"
