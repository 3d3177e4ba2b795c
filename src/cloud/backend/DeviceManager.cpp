/*
 * Gives the machine a readable name and a lasting identifier. The name is looked up on each call,
 * from the machine-info file first and the system's host name next, while the identifier is
 * created once and then read back from the user defaults.
 */
#include "cloud/backend/DeviceManager.h"

#include "core/SharedInstances.h"
#include "core/UserDefaults.h"
#include "core/UuidSource.h"

#include <QFile>
#include <QSysInfo>

namespace lumora {

namespace {

// PRETTY_HOSTNAME of a machine-info file: shell-style KEY=value lines, the
// value possibly quoted with its quotes and backslashes escaped.
QString prettyHostName(const QString& filePath) {
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    // The first matching line decides, even when its value is empty; deviceName() then falls back
    // to the host name.
    if (!line.startsWith(QLatin1String("PRETTY_HOSTNAME="))) continue;
    QString value = line.mid(int(qstrlen("PRETTY_HOSTNAME=")));
    // Unescaping applies only between matching quotes: "Booth \"A\"" becomes Booth "A", while an
    // unquoted value keeps its backslashes.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front()) {
      value = value.mid(1, value.size() - 2);
      QString unescaped;
      for (qsizetype i = 0; i < value.size(); ++i) {
        // Skips the backslash and takes the next character literally; a backslash at the very end
        // has nothing to escape and is kept.
        if (value[i] == u'\\' && i + 1 < value.size()) ++i;
        unescaped.append(value[i]);
      }
      value = unescaped;
    }
    return value.trimmed();
  }
  return {};
}

}  // namespace

DeviceManager::DeviceManager(UserDefaults& defaults, QString machineInfoFile)
    : defaults_(defaults), machineInfoFile_(std::move(machineInfoFile)) {}

DeviceManager& DeviceManager::shared() {
  static DeviceManager& manager =
      SharedInstances::keep(std::unique_ptr<DeviceManager>(new DeviceManager(UserDefaults::shared())));
  return manager;
}

QString DeviceManager::deviceName() const {
  const QString pretty = prettyHostName(machineInfoFile_);
  if (!pretty.isEmpty()) return pretty;
  const QString host = QSysInfo::machineHostName();
  return host.isEmpty() ? unknownName : host;
}

QString DeviceManager::deviceUUID() const {
  // Tests for presence, not content, so that an existing identity is never replaced. Removing the
  // key makes the machine a new device.
  if (defaults_.contains(uuidKey)) return defaults_.string(uuidKey);
  const QString made = uuidText(QUuid::createUuid());
  defaults_.setValue(uuidKey, made);
  return made;
}

}  // namespace lumora
