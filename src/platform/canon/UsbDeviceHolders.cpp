/*
 * Turns a USB port name into its device node, and finds who holds a file open by walking /proc:
 * the descriptor links of each numeric directory are compared with the file's canonical path, and
 * a match becomes a program name. Processes whose descriptors cannot be listed simply contribute
 * nothing.
 */
#include "platform/canon/UsbDeviceHolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace lumora::canon {

namespace {

// The path an open descriptor's link names, as the kernel wrote it.
QString linkTarget(const QString& link) {
  char buffer[4096];
  const QByteArray path = QFile::encodeName(link);
  const ssize_t length = ::readlink(path.constData(), buffer, sizeof(buffer));
  // readlink adds no terminating null, so the length bounds the bytes; a failure (-1) gives an
  // empty string.
  return length > 0 ? QFile::decodeName(QByteArray(buffer, length)) : QString();
}

// The program's full name from its command line ("comm" stops at 15
// characters, too short for gvfs-gphoto2-volume-monitor).
QString processName(const QString& pid) {
  QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid));
  if (commandLine.open(QIODevice::ReadOnly)) {
    // Arguments are separated by null bytes, so the first piece is the program: "/usr/bin/foo\0-v"
    // gives "foo".
    const QByteArray program = commandLine.readAll().split('\0').constFirst();
    if (!program.isEmpty()) return QFileInfo(QFile::decodeName(program)).fileName();
  }
  return QStringLiteral("pid ") + pid;
}

}  // namespace

QString usbDevicePath(const QString& port) {
  static const QRegularExpression usbPort(QStringLiteral("^usb:(\\d{3}),(\\d{3})$"));
  const QRegularExpressionMatch match = usbPort.match(port);
  if (!match.hasMatch()) return {};
  return QStringLiteral("/dev/bus/usb/%1/%2").arg(match.captured(1), match.captured(2));
}

QStringList processesHolding(const QString& path) {
  const QString target = QFileInfo(path).canonicalFilePath();
  QStringList names;
  // A missing file has an empty canonical path, which would otherwise equal the empty target of
  // every unreadable link.
  if (target.isEmpty()) return names;
  const QStringList pids = QDir(QStringLiteral("/proc")).entryList({QStringLiteral("[0-9]*")}, QDir::Dirs);
  for (const QString& pid : pids) {
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
      if (linkTarget(fds.filePath(fd)) != target) continue;
      const QString name = processName(pid);
      if (!names.contains(name)) names << name;
      // One matching descriptor settles this process.
      break;
    }
  }
  return names;
}

}  // namespace lumora::canon
