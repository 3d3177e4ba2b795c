// A booth process for the restart test: signs in, queues the files named on
// its command line and drains until the test kills it.
//   upload-queue-child <backend url> <public key> <e-mail> <password> <settings file> <file>...
#include "cloud/CloudSyncManager.h"
#include "cloud/ConnectivitySource.h"
#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"

#include <QCoreApplication>

using namespace lumora;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 7) return 2;
  BackendClient client(QUrl(args[1]), args[2]);
  UserDefaults defaults(args[5]);
  ConnectivitySource connectivity;
  std::unique_ptr<CloudSyncManager> queue;
  client.signIn(args[3], args[4], [&](const std::optional<BackendError>& error) {
    if (error) return app.exit(3);
    queue = std::make_unique<CloudSyncManager>(CloudSyncManager::Collaborators{
        client, defaults, Scheduler::shared(), connectivity, Clock::system(), QUrl(QStringLiteral("https://site.test")),
        QUrl(args[1])});
    for (const QString& file : args.mid(6)) queue->addToQueue(file, QStringLiteral("E1"), QStringLiteral("Gala"), {});
  });
  return app.exec();
}
