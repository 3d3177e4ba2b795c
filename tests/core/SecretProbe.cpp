// Stands in for the booth under scripts/start-booth.sh in the keyring test:
// "store ACCOUNT SECRET" keeps a secret through the booth's SecureStore,
// "read ACCOUNT" prints it back. Exits 0 on success, 1 otherwise.
#include "core/LibsecretStore.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  // As the booth starts: the reads below race the session opening ahead.
  lumora::LibsecretStore::openSessionAhead();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString service = QStringLiteral("ch.lumora.app.secrets");
  lumora::LibsecretStore store;
  if (args.size() == 3 && args[0] == QLatin1String("store"))
    return store.store(service, args[1], args[2].toUtf8()) == lumora::SecureStore::Status::Ok ? 0 : 1;
  if (args.size() == 2 && args[0] == QLatin1String("read")) {
    const lumora::SecureStore::ReadResult result = store.read(service, args[1]);
    if (result.status != lumora::SecureStore::Status::Ok) return 1;
    std::fputs(result.secret.constData(), stdout);
    return 0;
  }
  return 2;
}
