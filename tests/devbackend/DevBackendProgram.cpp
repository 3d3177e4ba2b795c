// Serves the development backend on a loopback port for checks by hand, with
// other clients of the hosted service:
//   lumora_devbackend_server [--port N] [--user e-mail:password]...
#include "devbackend/DevBackendServer.h"
#include "devbackend/InMemoryDevBackendStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({QStringLiteral("port"), QStringLiteral("Loopback port (0: any free one)."), QStringLiteral("port"),
                    QStringLiteral("54321")});
  parser.addOption({QStringLiteral("user"), QStringLiteral("An account to create, as e-mail:password."),
                    QStringLiteral("user")});
  // Ends the process itself on --help or an unknown option, so nothing below runs then.
  parser.process(app);

  lumora::dev::InMemoryDevBackendStore store;
  lumora::dev::DevBackendServer server(store);
  for (const QString& user : parser.values(QStringLiteral("user")))
    server.auth().addUser(user.section(u':', 0, 0), user.section(u':', 1));
  // The procedure keeps a reference to the store, which is declared before the server and so
  // outlives it; the sum is taken afresh at each call.
  server.rest().addProcedure(QStringLiteral("my_storage_status"), [&store](const lumora::dev::DevCaller& caller) {
    qint64 bytes = 0;
    for (const auto& object : store.objects(QStringLiteral("events-media")))
      if (object.owner == caller.userID) bytes += object.data.size();
    return std::optional<QJsonValue>(QJsonObject{{QStringLiteral("used_bytes"), bytes}});
  });
  // toUShort gives 0 for text that is no number or exceeds 65535, so such a port means any free
  // one.
  if (server.listenOnLoopback(parser.value(QStringLiteral("port")).toUShort()) == 0) {
    QTextStream(stderr) << "cannot listen on the loopback port\n";
    return 1;
  }
  QTextStream out(stdout);
  out << "url " << server.baseUrl().toString() << "\nanon key " << server.settings().anonKey << '\n';
  // Flushed so that a reader behind a pipe gets the address before the event loop starts.
  out.flush();
  QObject::connect(&server, &lumora::dev::DevBackendServer::answered,
                   [&out](const QByteArray& method, const QString& path, int status) {
                     out << method << ' ' << path << ' ' << status << '\n';
                     out.flush();
                   });
  return app.exec();
}
