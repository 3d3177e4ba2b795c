/*
 * Judges a device path without opening it, and words the reason when a port could not be opened.
 * isSerialTerminal() takes the device number from stat() and looks for a driver in
 * /proc/tty/drivers whose major and minor range cover it. serialOpenFailure() tries the causes in
 * order, from a missing path to a refused access, and falls back on the driver's text when none
 * applies.
 */
#include "devices/serial/SerialTerminal.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace lumora {

namespace {

// One line of /proc/tty/drivers: name, node, major, minors ("0-1048575" or "64"), type.
bool driverServes(const QString& line, unsigned major, unsigned minor) {
  const QStringList fields = line.simplified().split(QLatin1Char(' '));
  if (fields.size() < 5) return false;
  const QString& type = fields.at(4);
  if (type != QLatin1String("serial") && type != QLatin1String("pty:slave")) return false;
  if (fields.at(2).toUInt() != major) return false;
  // A single minor such as "64" has no dash, so first and last are the same element and the range
  // is 64 to 64. A bound that is not a number matches nothing.
  const QStringList range = fields.at(3).split(QLatin1Char('-'));
  bool firstOk = false, lastOk = false;
  const unsigned first = range.first().toUInt(&firstOk);
  const unsigned last = range.last().toUInt(&lastOk);
  return firstOk && lastOk && minor >= first && minor <= last;
}

// The group a user may join to open `path`: the port's own group when it is
// neither root's nor short of read and write (a tty port's group may only
// write, a root:root port has no group to join). Empty when there is none.
QString joinableGroup(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return {};
  // Both group bits are required: mode 0660 passes, while 0620 keeps only the write bit and gives
  // no group.
  if (status.st_gid == 0 || (status.st_mode & (S_IRGRP | S_IWGRP)) != (S_IRGRP | S_IWGRP)) return {};
  group entry{};
  group* found = nullptr;
  std::vector<char> buffer(16384);
  // gr_name points into buffer, so the name is copied into a QString before returning. A group id
  // without a name is given as its number.
  if (::getgrgid_r(status.st_gid, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
    return QString::fromLocal8Bit(found->gr_name);
  return QString::number(status.st_gid);
}

}  // namespace

bool isSerialTerminal(const QString& path) {
  struct stat status {};
  // stat() follows symbolic links, so a link to a port is judged by its target. The character
  // device test comes first because a block device may carry the same numbers.
  if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISCHR(status.st_mode))
    return false;
  QFile drivers(QStringLiteral("/proc/tty/drivers"));
  // Without the kernel's list nothing can be confirmed, so every path is refused.
  if (!drivers.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
  QTextStream lines(&drivers);
  QString line;
  while (lines.readLineInto(&line))
    if (driverServes(line, ::major(status.st_rdev), ::minor(status.st_rdev))) return true;
  return false;
}

QString serialOpenFailure(const QString& path, const QString& driverError) {
  const QByteArray name = QFile::encodeName(path);
  if (path.isEmpty() || !QFile::exists(path))
    return QStringLiteral("%1 n'existe pas : microcontrôleur débranché, ou un autre nom de port").arg(path);
  if (!isSerialTerminal(path)) return QStringLiteral("%1 n'est pas un port série").arg(path);
  // errno is read only once access() has failed, and before any other call can change it. Failures
  // other than EACCES go on to the driver's text.
  if (::access(name.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
    const QString group = joinableGroup(path);
    if (group.isEmpty())
      return QStringLiteral(
                 "accès refusé à %1 : aucun groupe ne peut l'ouvrir ; donnez-le au groupe « dialout » par une "
                 "règle udev (une ligne SUBSYSTEM==\"tty\", KERNEL==\"%2\", GROUP=\"dialout\", MODE=\"0660\" "
                 "dans /etc/udev/rules.d/), rebranchez-le, puis ajoutez l'utilisateur à ce groupe "
                 "(sudo usermod -aG dialout $USER) et ouvrez une nouvelle session")
          .arg(path, QFileInfo(path).fileName());
    return QStringLiteral(
               "accès refusé à %1 : ajoutez l'utilisateur au groupe « %2 » (sudo usermod -aG %2 $USER), "
               "puis ouvrez une nouvelle session")
        .arg(path, group);
  }
  return QStringLiteral("%1 : %2").arg(path, driverError);
}

}  // namespace lumora
