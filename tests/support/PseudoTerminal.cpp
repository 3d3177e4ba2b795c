/*
 * Opens the master end of a terminal pair and talks through it without blocking. The timed calls
 * alternate between running the event loop and polling for at most 10 ms, so code under test on
 * the same thread gets to do its half. After a failed opening or closeMaster(), `master_` is -1:
 * reads then give nothing and writes return false.
 */
#include "support/PseudoTerminal.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>
#include <cerrno>

namespace lumora::test {

PseudoTerminal::PseudoTerminal() {
  // O_NOCTTY keeps the terminal from becoming the process's controlling one; O_NONBLOCK lets
  // readAvailable() stop once the buffer is empty.
  master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (master_ < 0) return;
  if (::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    closeMaster();
    return;
  }
  char name[128] = {};
  if (::ptsname_r(master_, name, sizeof name) != 0) {
    closeMaster();
    return;
  }
  slavePath_ = QString::fromLocal8Bit(name);
}

PseudoTerminal::~PseudoTerminal() {
  closeMaster();
}

QByteArray PseudoTerminal::readAvailable() {
  QByteArray bytes;
  char chunk[256];
  for (;;) {
    const ssize_t count = master_ < 0 ? -1 : ::read(master_, chunk, sizeof chunk);
    if (count <= 0) break;
    bytes.append(chunk, count);
  }
  return bytes;
}

// May return more than `count`, since it takes all that is waiting (asked for 4 with 6 there, it
// returns 6), or fewer once the time is up.
QByteArray PseudoTerminal::readExactly(qsizetype count, int timeoutMs) {
  QByteArray bytes;
  const QDeadlineTimer deadline(timeoutMs);
  while (bytes.size() < count && !deadline.hasExpired()) {
    QCoreApplication::processEvents();
    pollfd descriptor{master_, POLLIN, 0};
    ::poll(&descriptor, 1, 10);
    bytes += readAvailable();
  }
  return bytes;
}

bool PseudoTerminal::write(const QByteArray& bytes) {
  if (master_ < 0) return false;
  // A partial write also returns false, though its first bytes have gone out.
  return ::write(master_, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

bool PseudoTerminal::writeAll(const QByteArray& bytes, int timeoutMs) {
  if (master_ < 0) return false;
  qsizetype written = 0;
  const QDeadlineTimer deadline(timeoutMs);
  while (written < bytes.size() && !deadline.hasExpired()) {
    const ssize_t count = ::write(master_, bytes.constData() + written, size_t(bytes.size() - written));
    if (count > 0) {
      written += count;
      continue;
    }
    // The terminal's buffer is full: let the reader at the other end empty it.
    QCoreApplication::processEvents();
    pollfd descriptor{master_, POLLOUT, 0};
    ::poll(&descriptor, 1, 10);
  }
  return written == bytes.size();
}

bool PseudoTerminal::isHungUp() const {
  pollfd descriptor{master_, POLLIN, 0};
  // POLLHUP is reported without being asked for, and poll skips a descriptor of -1, so a closed
  // master gives false.
  return ::poll(&descriptor, 1, 0) > 0 && (descriptor.revents & POLLHUP) != 0;
}

void PseudoTerminal::closeMaster() {
  if (master_ >= 0) ::close(master_);
  // Makes a second call, such as the destructor's, do nothing.
  master_ = -1;
}

}  // namespace lumora::test
