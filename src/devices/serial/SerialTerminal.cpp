#include "devices/serial/SerialTerminal.h"

#include <QFile>
#include <QTextStream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lumora {

namespace {

// One line of /proc/tty/drivers: name, node, major, minors ("0-1048575" or "64"), type.
bool driverServes(const QString& line, unsigned major, unsigned minor) {
  const QStringList fields = line.simplified().split(QLatin1Char(' '));
  if (fields.size() < 5) return false;
  const QString& type = fields.at(4);
  if (type != QLatin1String("serial") && type != QLatin1String("pty:slave")) return false;
  if (fields.at(2).toUInt() != major) return false;
  const QStringList range = fields.at(3).split(QLatin1Char('-'));
  bool firstOk = false, lastOk = false;
  const unsigned first = range.first().toUInt(&firstOk);
  const unsigned last = range.last().toUInt(&lastOk);
  return firstOk && lastOk && minor >= first && minor <= last;
}

}  // namespace

bool isSerialTerminal(const QString& path) {
  struct stat status {};
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISCHR(status.st_mode))
    return false;
  QFile drivers(QStringLiteral("/proc/tty/drivers"));
  if (!drivers.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream lines(&drivers);
  QString line;
  while (lines.readLineInto(&line))
    if (driverServes(line, ::major(status.st_rdev), ::minor(status.st_rdev))) return true;
  return false;
}

}  // namespace lumora
