/*
 * Parses the command line and then either serves the development backend or acts as a client of
 * one already running. parse() turns arguments into checked options or prints why it cannot; run()
 * picks the mode from the positional words. In serve(), the store opens first, the server and its
 * procedures are built on it, the outside services are attached, and only then does the listener
 * accept requests. The objects built there refer to one another and live on its stack, so they
 * last exactly as long as the event loop at its end. Account procedures work directly on the store
 * and share one rule for which objects belong to an account.
 */
#include "devbackend/program/DevBackendProgram.h"

#include "devbackend/DevBackendServer.h"
#include "devbackend/DevBodyLimitServer.h"
#include "devbackend/DevNtfyService.h"
#include "devbackend/DevSiteService.h"
#include "devbackend/SqliteDevBackendStore.h"
#include "devbackend/program/DevBackendPeer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTextStream>

namespace lumora::dev {

namespace {

// Deleting an account walks this list, so rows in a table not named here would stay behind.
const QStringList tables = {QStringLiteral("users"),          QStringLiteral("events"),
                            QStringLiteral("photos"),         QStringLiteral("leads"),
                            QStringLiteral("event_bundles"),  QStringLiteral("booth_status"),
                            QStringLiteral("booth_commands"), QStringLiteral("booth_heartbeat"),
                            QStringLiteral("removed_photos")};
// The buckets searched for an account's objects; one not listed here would neither count as used
// storage nor hold up the deletion of the account.
const QStringList buckets = {QStringLiteral("events-media"), QStringLiteral("event-bundles"),
                             QStringLiteral("supervision")};

// What lies below the account's own folder, whoever wrote it, and the
// Instagram uploads it stored: they count against its quota and leave with it.
QList<DevBackendStore::StoredObject> objectsOf(const DevBackendStore& store, const QString& userID) {
  QList<DevBackendStore::StoredObject> owned;
  for (const QString& bucket : buckets)
    for (const auto& object : store.objects(bucket)) {
      // The slash is required because section() returns the whole text when there is none:
      // "u1/a.jpg" lies in the folder of "u1", but an object named just "u1" does not.
      const bool inFolder = object.name.section(u'/', 0, 0) == userID && object.name.contains(u'/');
      const bool instagram = bucket == QLatin1String("events-media") &&
                             object.name.startsWith(QLatin1String("ig_temp/")) && object.owner == userID;
      if (inFolder || instagram) owned.append(object);
    }
  return owned;
}

// The procedures the booth calls, each on the calling account's own data.
void addProcedures(DevBackendServer& server, DevBackendStore& store, qint64 quotaBytes) {
  server.rest().addProcedure(QStringLiteral("my_storage_objects"), [&store](const DevCaller& caller) {
    QJsonArray listed;
    // A caller who is not a signed-in user gets an empty list, not an error.
    if (caller.isUser())
      for (const auto& object : objectsOf(store, caller.userID))
        listed.append(QJsonObject{{QStringLiteral("bucket_id"), object.bucket}, {QStringLiteral("name"), object.name}});
    return std::optional<QJsonValue>(listed);
  });
  server.rest().addProcedure(QStringLiteral("my_storage_status"), [&store, quotaBytes](const DevCaller& caller) {
    // Adds up the sizes kept in the rows without opening a file: objects of 300 and 700 bytes give
    // 1000. The quota is only reported here, next to the sum.
    qint64 used = 0;
    if (caller.isUser())
      for (const auto& object : objectsOf(store, caller.userID)) used += object.size;
    return std::optional<QJsonValue>(
        QJsonArray{QJsonObject{{QStringLiteral("used_bytes"), used}, {QStringLiteral("quota_bytes"), quotaBytes}}});
  });
  // The leads of the account's events, contact columns included: the one way to them.
  server.rest().addProcedure(QStringLiteral("my_leads"), [&store](const DevCaller& caller) {
    QJsonArray leads;
    for (const auto& row : store.rows(QStringLiteral("leads")))
      if (caller.isUser() && row.owner == caller.userID) leads.prepend(row.values);
    return std::optional<QJsonValue>(leads);
  });
  // As the hosted procedure: the booth removes the account's objects first,
  // and no account goes while one of them is left behind.
  server.rest().addAnsweringProcedure(QStringLiteral("delete_user_account"), [&store](const DevCaller& caller) {
    if (!objectsOf(store, caller.userID).isEmpty())
      return restError(500, QStringLiteral("55000"),
                       QStringLiteral("the account still stores objects: remove them first"));
    // rows() returns a list of its own, so rows can be removed while looping over it. The user
    // goes last: if the program stops midway the account still exists, and the call can be
    // repeated to finish.
    for (const QString& table : tables)
      for (const auto& row : store.rows(table))
        if (row.owner == caller.userID) store.removeRow(table, row.key);
    store.removeUser(caller.userID);
    return DevResponse::empty(204);
  });
}

QString defaultDataFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lumora-dev-backend");
}

// Parses a whole number from 1 up to the largest the target type holds; "0", "-5", "abc" and an
// empty text give nothing. The text is read as 64 bits and checked before the cast, so 3000000000
// is refused for a 32-bit int instead of wrapping to a negative value.
template <class Number>
std::optional<Number> positive(const QString& text) {
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (!ok || value <= 0 || value > std::numeric_limits<Number>::max()) return std::nullopt;
  return static_cast<Number>(value);
}

}  // namespace

std::optional<QHostAddress> DevBackendProgram::loopbackAddress(const QString& text) {
  if (text.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return QHostAddress(QHostAddress::LocalHost);
  const QHostAddress address(text);
  if (address.isNull() || !address.isLoopback()) return std::nullopt;
  return address;
}

// Returns options only when each check passed; otherwise it writes the reason to `err` and returns
// nothing, leaving the exit status to the caller.
std::optional<DevBackendProgram::Options> DevBackendProgram::parse(const QStringList& arguments, QTextStream& err) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("The development backend on this machine.\n"
                     "  lumora-dev-backend [options]                 serve\n"
                     "  lumora-dev-backend send-command NAME [--payload JSON] [--device ID]\n"
                     "  lumora-dev-backend insert-lead SESSION_ID --event ID"));
  parser.addHelpOption();
  // The defaults shown in the help and those used when an option is absent both come from this one
  // object, so they cannot drift apart.
  const Options defaults;
  const QCommandLineOption listen(QStringLiteral("listen"),
                                  QStringLiteral("Loopback address: localhost, 127.x.x.x or ::1."),
                                  QStringLiteral("address"), QStringLiteral("localhost"));
  const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port (0: any free one)."),
                                QStringLiteral("port"), QString::number(defaults.port));
  const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("Folder of the stored data."),
                                QStringLiteral("folder"), defaultDataFolder());
  const QCommandLineOption anonKey(QStringLiteral("anon-key"), QStringLiteral("The public key."), QStringLiteral("key"),
                                   defaults.anonKey);
  const QCommandLineOption lifetime(QStringLiteral("token-lifetime"), QStringLiteral("Access-token lifetime, seconds."),
                                    QStringLiteral("seconds"), QString::number(defaults.accessTokenLifetimeSeconds));
  const QCommandLineOption iterations(QStringLiteral("pbkdf2-iterations"),
                                      QStringLiteral("PBKDF2 rounds of a new password digest."),
                                      QStringLiteral("count"), QString::number(defaults.passwordIterations));
  const QCommandLineOption bodyLimit(QStringLiteral("body-limit"), QStringLiteral("Largest request body, bytes."),
                                     QStringLiteral("bytes"), QString::number(defaults.bodyLimit));
  const QCommandLineOption quota(QStringLiteral("quota"), QStringLiteral("Storage quota of an account, bytes."),
                                 QStringLiteral("bytes"), QString::number(defaults.quotaBytes));
  const QCommandLineOption email(QStringLiteral("account-email"),
                                 QStringLiteral("The development account, created at first start."),
                                 QStringLiteral("e-mail"));
  const QCommandLineOption password(QStringLiteral("account-password"),
                                    QStringLiteral("Its password (kept only as a salted digest)."),
                                    QStringLiteral("password"));
  const QCommandLineOption payload(QStringLiteral("payload"), QStringLiteral("send-command: the payload, JSON."),
                                   QStringLiteral("json"), defaults.payload);
  const QCommandLineOption event(QStringLiteral("event"),
                                 QStringLiteral("insert-lead: the id of the event the booth runs."),
                                 QStringLiteral("id"));
  const QCommandLineOption device(QStringLiteral("device"), QStringLiteral("send-command: the target booth's id."),
                                  QStringLiteral("id"));
  const QCommandLineOption confirm(
      QStringLiteral("confirm-email"),
      QStringLiteral("Sign-up awaits the e-mail's confirmation (none is sent), as a hosted "
                     "project with confirmation on; sign-in is refused until then."));
  parser.addOptions(
      {listen, port, data, anonKey, lifetime, iterations, bodyLimit, quota, email, password, payload, device, event, confirm});
  parser.addPositionalArgument(QStringLiteral("command"),
                               QStringLiteral("send-command or insert-lead, and its argument."));
  // parse() is used rather than process(), which would print the error and end the program itself
  // instead of reporting through `err`.
  if (!parser.parse(arguments)) {
    err << parser.errorText() << Qt::endl;
    return std::nullopt;
  }
  // showHelp() ends the process, so nothing after it runs when help was asked for.
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp();

  Options options;
  const auto address = loopbackAddress(parser.value(listen));
  if (!address) {
    err << "refused --listen " << parser.value(listen)
        << ": the development backend listens only on this machine (localhost, 127.x.x.x, ::1)" << Qt::endl;
    return std::nullopt;
  }
  options.listen = *address;
  bool portOk = false;
  // The port has its own check because 0 is allowed here, unlike in positive(). The upper bound
  // must come before the cast to 16 bits below: 70000 would otherwise become 4464.
  const uint portNumber = parser.value(port).toUInt(&portOk);
  const auto lifetimeValue = positive<qint64>(parser.value(lifetime));
  const auto iterationsValue = positive<int>(parser.value(iterations));
  const auto bodyLimitValue = positive<qint64>(parser.value(bodyLimit));
  const auto quotaValue = positive<qint64>(parser.value(quota));
  if (!portOk || portNumber > 65535 || !lifetimeValue || !iterationsValue || !bodyLimitValue || !quotaValue) {
    err << "a number option is not a positive number (or the port not one of 0-65535)" << Qt::endl;
    return std::nullopt;
  }
  options.port = quint16(portNumber);
  options.accessTokenLifetimeSeconds = *lifetimeValue;
  options.passwordIterations = *iterationsValue;
  options.bodyLimit = *bodyLimitValue;
  options.quotaBytes = *quotaValue;
  options.dataFolder = parser.value(data);
  options.anonKey = parser.value(anonKey);
  options.accountEmail = parser.value(email);
  options.accountPassword = parser.value(password);
  options.payload = parser.value(payload);
  options.device = parser.value(device);
  options.event = parser.value(event);
  options.confirmEmail = parser.isSet(confirm);
  options.command = parser.positionalArguments();

  // value(0) gives an empty text for an empty list, where indexing with [0] would be invalid.
  const QString command = options.command.value(0);
  // No words means serve; otherwise exactly two are needed, the command and its argument.
  // "send-command" alone is therefore refused, as is a third word.
  const bool known = options.command.isEmpty() ||
                     (options.command.size() == 2 &&
                      (command == QLatin1String("send-command") || command == QLatin1String("insert-lead")));
  if (!known) {
    err << "unknown command: " << options.command.join(u' ') << " (see --help)" << Qt::endl;
    return std::nullopt;
  }
  return options;
}

// Returns the exit status: 2 when the payload or credentials given to send-command are unusable,
// otherwise what the peer or serve() returned.
int DevBackendProgram::run(const Options& options) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  if (options.command.isEmpty()) return serve(options);

  QUrl base;
  base.setScheme(QStringLiteral("http"));
  base.setHost(options.listen.toString());
  base.setPort(options.port);
  DevBackendPeer peer(base, options.anonKey.toUtf8(), out, err);
  if (options.command[0] == QLatin1String("insert-lead")) return peer.insertLead(options.command[1], options.event);

  QJsonParseError parseError;
  const QJsonDocument payload =
      QJsonDocument::fromJson(QByteArrayLiteral("[") + options.payload.toUtf8() + QByteArrayLiteral("]"), &parseError);
  if (parseError.error != QJsonParseError::NoError || payload.array().size() != 1) {
    err << "--payload is not one JSON value: " << options.payload << Qt::endl;
    return 2;
  }
  // Only send-command signs in, so insert-lead has already returned above without needing an
  // account.
  if (options.accountEmail.isEmpty() || options.accountPassword.isEmpty()) {
    err << "send-command signs in as the development account: give --account-email and --account-password" << Qt::endl;
    return 2;
  }
  return peer.sendCommand(options.accountEmail, options.accountPassword, options.command[1], payload.array().first(),
                          options.device);
}

int DevBackendProgram::serve(const Options& options) {
  QTextStream out(stdout);
  QTextStream err(stderr);
  const auto print = [&out](const QString& line) { out << line << Qt::endl; };

  SqliteDevBackendStore store(options.dataFolder);
  // Checked before the first use of the store, as the signing secret and the accounts below are
  // read from its database.
  if (!store.openError().isEmpty()) {
    err << "cannot open the store in " << options.dataFolder << ": " << store.openError() << Qt::endl;
    return 1;
  }
  DevBackendSettings settings;
  settings.anonKey = options.anonKey;
  // Comes from the store rather than being drawn here, so access tokens signed before a restart
  // still match the secret afterwards.
  settings.jwtSecret = store.jwtSecret();
  settings.accessTokenLifetimeSeconds = options.accessTokenLifetimeSeconds;
  settings.passwordIterations = options.passwordIterations;
  settings.confirmEmail = options.confirmEmail;
  settings.recordRequests = false;
  DevBackendServer server(store, settings);
  addProcedures(server, store, options.quotaBytes);
  // The account is created only when its address is not stored yet. On later starts it is left
  // alone, so a different --account-password does not change the password.
  if (!options.accountEmail.isEmpty() && !options.accountPassword.isEmpty() &&
      !store.userByEmail(options.accountEmail)) {
    server.auth().addConfirmedUser(options.accountEmail, options.accountPassword);
    print(QStringLiteral("account %1 created").arg(options.accountEmail));
  }

  DevSiteService site(store, server.rest(), server.auth(), options.anonKey, print);
  DevNtfyService ntfy(print);
  // Handlers are tried in order and the first answer wins: the plain-text address reply, then
  // `ntfy`, then `site`. The lambda holds references to locals, which stay valid because serve()
  // does not return while the event loop runs.
  server.serveOutside([&](const DevRequest& request) -> std::optional<DevResponse> {
    const bool reads = request.method == "GET" || request.method == "HEAD";
    // The probe answers at its root, the IP echo at its root and at /ip.
    if (reads && (request.segments.isEmpty() || request.segments == QStringList{QStringLiteral("ip")}))
      return DevResponse{200, {{"Content-Type", "text/plain; charset=utf-8"}}, request.peerAddress.toUtf8() + '\n'};
    if (auto answer = ntfy.handle(request)) return answer;
    return site.handle(request);
  });

  DevBodyLimitServer listener(options.bodyLimit);
  // Listening comes before bind(), so a port already in use ends the program with status 1 and a
  // message rather than a server nobody can reach.
  if (!listener.listen(options.listen, options.port)) {
    err << "cannot listen on " << options.listen.toString() << " port " << options.port << ": "
        << listener.errorString() << Qt::endl;
    return 1;
  }
  server.bind(&listener);
  QObject::connect(&listener, &DevBodyLimitServer::refused, [&](qint64 size) {
    print(QStringLiteral("refused a request body of %1 bytes (limit %2)").arg(size).arg(options.bodyLimit));
  });
  QObject::connect(&server, &DevBackendServer::answered,
                   [&](const QByteArray& method, const QString& path, int status) {
                     print(QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(method), path).arg(status));
                   });
  const QString host = options.listen.protocol() == QAbstractSocket::IPv6Protocol
                           ? u'[' + options.listen.toString() + u']'
                           : options.listen.toString();
  print(QStringLiteral("listening on http://%1:%2 (data in %3)")
            .arg(host)
            .arg(listener.serverPort())
            .arg(options.dataFolder));
  // Blocks here while requests are served; the return value is the exit code of the event loop.
  return QCoreApplication::exec();
}

}  // namespace lumora::dev
