// Another process of the booth reading the offline cache from the keyring:
// "check EMAIL PASSWORD" exits 0 when the cache accepts them, 1 otherwise.
#include "cloud/OfflineCredentialCache.h"
#include "core/LibsecretStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() != 3 || args[0] != QLatin1String("check")) return 2;
  QTemporaryDir dir;
  lumora::UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  lumora::LibsecretStore keyring;
  return lumora::OfflineCredentialCache(keyring, defaults).accepts(args[1], args[2]) ? 0 : 1;
}
