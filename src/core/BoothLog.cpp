#include "core/BoothLog.h"

#include "core/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace lumora {

namespace {

// The journal's levels: errors and warnings stand out in `journalctl`.
int priorityOf(const QString& line) {
  if (line.startsWith(QStringLiteral("❌")) || line.startsWith(QStringLiteral("🔴"))) return 3;
  if (line.startsWith(QStringLiteral("⚠️"))) return 4;
  return 6;
}

// A service's standard output connected to the journal announces it in
// JOURNAL_STREAM as "<device>:<inode>".
bool standardOutputIsJournal() {
  const QByteArray stream = qgetenv("JOURNAL_STREAM");
  struct stat output = {};
  if (stream.isEmpty() || ::fstat(STDOUT_FILENO, &output) != 0) return false;
  return stream == QByteArray::number(quint64(output.st_dev)) + ':' + QByteArray::number(quint64(output.st_ino));
}

}  // namespace

BoothLog::Places BoothLog::defaultPlaces() {
  const QString socket = qEnvironmentVariable("LUMORA_JOURNAL_SOCKET");
  return {socket.isEmpty() ? QStringLiteral("/run/systemd/journal/socket") : socket,
          QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/lumora.log")};
}

void BoothLog::keepLines(const Places& places) {
  if (standardOutputIsJournal()) return;
  static BoothLog log(places);
  setLogMirror([](const QString& line) { log.write(line); });
}

BoothLog::BoothLog(Places places) : places_(std::move(places)) {
  journal_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
}

BoothLog::~BoothLog() {
  if (journal_ >= 0) ::close(journal_);
  if (file_ >= 0) ::close(file_);
}

void BoothLog::takeQtMessages() {
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    switch (type) {
      case QtFatalMsg:
      case QtCriticalMsg: logLine(QStringLiteral("❌ Qt : ") + message); break;
      case QtWarningMsg: logLine(QStringLiteral("⚠️ Qt : ") + message); break;
      case QtDebugMsg:
      case QtInfoMsg: logLine(QStringLiteral("Qt : ") + message); break;
    }
  });
}

void BoothLog::write(const QString& line) {
  const QByteArray bytes = line.toUtf8();
  // The journal stamps its entries; a line in the file says its own time.
  if (!sendToJournal(QByteArrayLiteral("PRIORITY=") + QByteArray::number(priorityOf(line)) +
                     QByteArrayLiteral("\nSYSLOG_IDENTIFIER=") + identifier + QByteArrayLiteral("\nMESSAGE=") + bytes +
                     '\n'))
    appendToFile(timeStamp(QDateTime::currentDateTime()) + bytes + '\n');
}

QByteArray BoothLog::timeStamp(const QDateTime& localTime) {
  return localTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss ")).toUtf8();
}

// The journal's native protocol: one datagram of KEY=value lines. The log's
// lines hold no line break, so no value needs the binary form.
bool BoothLog::sendToJournal(const QByteArray& entry) {
  const QByteArray path = QFile::encodeName(places_.journalSocket);
  sockaddr_un address = {};
  if (journal_ < 0 || path.isEmpty() || size_t(path.size()) >= sizeof(address.sun_path)) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  return ::sendto(journal_, entry.constData(), size_t(entry.size()), MSG_NOSIGNAL,
                  reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == entry.size();
}

// The watchdog's loop writes to the same file and may have moved it aside:
// the line then goes to a new file at the path.
void BoothLog::appendToFile(const QByteArray& line) {
  const QByteArray path = QFile::encodeName(places_.filePath);
  struct stat opened = {};
  struct stat atPath = {};
  if (file_ >= 0 && (::fstat(file_, &opened) != 0 || ::stat(path.constData(), &atPath) != 0 ||
                     opened.st_ino != atPath.st_ino || opened.st_dev != atPath.st_dev)) {
    ::close(file_);
    file_ = -1;
  }
  if (file_ >= 0 && opened.st_size > 0 && opened.st_size + line.size() > places_.maxFileBytes) {
    ::close(file_);
    file_ = -1;
    QFile::remove(places_.filePath + QStringLiteral(".1"));
    QFile::rename(places_.filePath, places_.filePath + QStringLiteral(".1"));
  }
  if (file_ < 0) {
    QDir().mkpath(QFileInfo(places_.filePath).absolutePath());
    file_ = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  }
  if (file_ < 0) return;
  const ssize_t written = ::write(file_, line.constData(), size_t(line.size()));
  (void)written;
}

}  // namespace lumora
