/*
 * Checks where a device's identifier and display name come from. The identity test runs several
 * managers over one settings file, so each later one meets what was stored before it. The name
 * test rewrites a machine-info file for each case and falls back on the system's host name.
 */
#include "cloud/backend/DeviceManager.h"

#include "core/UserDefaults.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

namespace lumora {
namespace {

TEST(DeviceManagerTest, TheIdentityIsMadeOnceAndWhateverIsStoredIsKept) {
  QTemporaryDir dir;
  const QString settings = dir.filePath(QStringLiteral("settings.ini"));
  QString first;
  {
    // This scope ends the first `UserDefaults` before the file is opened again, so the later
    // comparison goes through what was stored.
    UserDefaults defaults(settings);
    DeviceManager device(defaults, dir.filePath(QStringLiteral("none")));
    first = device.deviceUUID();
    EXPECT_EQ(device.deviceUUID(), first);
    EXPECT_EQ(first, first.toUpper());
    EXPECT_FALSE(QUuid::fromString(first).isNull());
  }
  UserDefaults reopened(settings);
  EXPECT_EQ(DeviceManager(reopened).deviceUUID(), first) << "a restart keeps it";
  // Not a UUID, yet expected back unchanged: a stored value is not checked for its form.
  reopened.setValue(DeviceManager::uuidKey, QStringLiteral("booth-7"));
  EXPECT_EQ(DeviceManager(reopened).deviceUUID(), QStringLiteral("booth-7"));
  reopened.setValue(DeviceManager::uuidKey, QString());
  EXPECT_EQ(DeviceManager(reopened).deviceUUID(), QString()) << "even an empty text is kept";
}

TEST(DeviceManagerTest, TheNameIsThePrettyHostNameElseTheHostName) {
  struct Case {
    const char* name;
    QByteArray machineInfo;  // empty: no file
    QString expected;        // empty: the host name
  };
  const Case cases[] = {
      {"quoted, with an escaped quote", "CHASSIS=desktop\nPRETTY_HOSTNAME=\"Borne \\\"Salle A\\\"\"\n",
       QStringLiteral("Borne \"Salle A\"")},
      {"bare", "PRETTY_HOSTNAME=Borne-2\n", QStringLiteral("Borne-2")},
      {"no pretty name", "CHASSIS=desktop\nICON_NAME=computer\n", {}},
      {"no file", {}, {}},
  };
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath(QStringLiteral("machine-info"));
    // Without this, the "no file" case would read the file left by the case before it.
    QFile::remove(file);
    if (!c.machineInfo.isEmpty()) {
      QFile out(file);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(c.machineInfo);
    }
    const QString hostName = QSysInfo::machineHostName();
    // Worked out at run time, so the test also holds on a machine that reports no host name.
    const QString expected = c.expected.isEmpty() ? (hostName.isEmpty() ? DeviceManager::unknownName : hostName) : c.expected;
    EXPECT_EQ(DeviceManager(defaults, file).deviceName(), expected);
  }
}

}  // namespace
}  // namespace lumora
