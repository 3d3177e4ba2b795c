/*
 * Runs a loopback HTTP server that imitates a hosted backend over one shared store. handleRequest
 * turns an incoming request into a DevRequest, takes at most one queued test hook, and gets a
 * response from the hook, the thread-pool password sign-in or answer(), which routes by path to
 * the auth, table or storage service. deliver() then writes, delays, holds or cuts that response
 * and lets the realtime service publish new rows. WebSocket upgrades leave this path early for the
 * realtime service. The constructor must register tables, the heartbeat procedure, the account
 * callback and buckets before requests arrive.
 */
#include "devbackend/DevBackendServer.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHttpServerRequest>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <utility>

namespace lumora::dev {

namespace {

// Filled by the photos table's onRemoved below. hostedTables does not list it, so the constructor
// registers no REST table of this name.
const QString removedPhotos = QStringLiteral("removed_photos");

// The names are compared byte for byte with hook routes, countOf() and the "HEAD" and "OPTIONS"
// checks, so they stay upper case. An unlisted method becomes "UNKNOWN", which a hook with an
// empty method still matches.
QByteArray methodName(QHttpServerRequest::Method method) {
  switch (method) {
    case QHttpServerRequest::Method::Get:
      return "GET";
    case QHttpServerRequest::Method::Put:
      return "PUT";
    case QHttpServerRequest::Method::Delete:
      return "DELETE";
    case QHttpServerRequest::Method::Post:
      return "POST";
    case QHttpServerRequest::Method::Head:
      return "HEAD";
    case QHttpServerRequest::Method::Options:
      return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
      return "PATCH";
    default:
      return "UNKNOWN";
  }
}

// Query items as the services read them: "+" is a space, then percent-decoding.
QList<std::pair<QString, QString>> decodedQuery(const QString& encoded) {
  // Pairs keep their order and repeated names. For example "a=b+c&&d" gives (a, "b c") and (d,
  // ""): the empty part between the two ampersands is skipped, and an item without "=" gets an
  // empty value.
  QList<std::pair<QString, QString>> items;
  for (const QString& item : encoded.split(u'&', Qt::SkipEmptyParts)) {
    // Only the first "=" separates name from value, so "x=eq.a=b" becomes x with the value
    // "eq.a=b".
    const qsizetype equals = item.indexOf(u'=');
    // The plus signs must be replaced before percent-decoding: "1%2B1+2" then gives "1+1 2", while
    // the other order would turn the encoded plus into a space too.
    const auto decode = [](QString text) { return QUrl::fromPercentEncoding(text.replace(u'+', u' ').toLatin1()); };
    if (equals < 0)
      items.append({decode(item), QString()});
    else
      items.append({decode(item.left(equals)), decode(item.mid(equals + 1))});
  }
  return items;
}

// Hands the still encoded query back through encodedQuery, because hooks and the request record
// match against that text, while the services get the decoded pairs.
DevRequest toDevRequest(const QHttpServerRequest& request, QString& encodedQuery) {
  DevRequest parsed;
  parsed.method = methodName(request.method());
  const QUrl url = request.url();
  // The path starts with a slash, so the split yields an empty first part, which mid(1) drops:
  // "/rest/v1/events" leaves rest, v1 and events.
  parsed.encodedSegments = url.path(QUrl::FullyEncoded).split(u'/').mid(1);
  // Decoding comes after splitting, so an encoded slash (%2F) stays inside its segment. Empty
  // segments are left out here but kept in encodedSegments, so after a double slash the same index
  // can mean different segments in the two lists.
  for (const QString& segment : std::as_const(parsed.encodedSegments))
    if (!segment.isEmpty()) parsed.segments.append(QUrl::fromPercentEncoding(segment.toLatin1()));
  encodedQuery = url.query(QUrl::FullyEncoded);
  parsed.query = decodedQuery(encodedQuery);
  // Names are folded to lower case, the form in which this file asks for them. A repeated header
  // is joined in order of arrival: two "Prefer" lines "a" and "b" become "a,b".
  for (const auto& [name, value] : request.headers()) {
    const QByteArray key = name.toLower();
    const QByteArray previous = parsed.headers.value(key);
    parsed.headers.insert(key, previous.isEmpty() ? value : previous + ',' + value);
  }
  parsed.body = request.body();
  const QHostAddress peer = request.remoteAddress();
  parsed.peerAddress = peer.toIPv4Address() ? QHostAddress(peer.toIPv4Address()).toString() : peer.toString();
  return parsed;
}

// The tables of the hosted schema (backend/lumora.sql), with its keys, column
// grants and text bounds.
QList<std::pair<QString, DevRestService::Table>> hostedTables(DevBackendStore& store) {
  const auto bounds = [](std::initializer_list<std::pair<const char*, int>> columns) {
    QHash<QString, int> longest;
    for (const auto& [column, length] : columns) longest.insert(QString::fromLatin1(column), length);
    return longest;
  };
  const QString userID = QStringLiteral("user_id");
  const auto named = [](const char* list) { return QString::fromLatin1(list).split(u','); };
  const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"),
                                QRegularExpression::CaseInsensitiveOption);
  // Nobody inserts a profile through the API: the row comes from the account callback set in the
  // constructor. The id, email, quota and creation time are absent from the updatable columns.
  const DevRestService::Table users{
      .columns = named("id,email,first_name,last_name,company_name,preferred_locale,terms_accepted_at,ntfy_topic,"
                       "storage_quota_bytes,created_at"),
      .primaryKey = {QStringLiteral("id")},
      .ownerColumn = QStringLiteral("id"),
      .insertable = QStringList{},
      .updatable = QStringList{QStringLiteral("first_name"), QStringLiteral("last_name"),
                               QStringLiteral("company_name"), QStringLiteral("preferred_locale"),
                               QStringLiteral("terms_accepted_at"), QStringLiteral("ntfy_topic")},
      .deletable = false,
      .maxLengths = bounds({{"first_name", 200},
                            {"last_name", 200},
                            {"company_name", 200},
                            {"preferred_locale", 35},
                            {"ntfy_topic", 64}})};
  const DevRestService::Table events{
      .columns = named("id,user_id,name,folder_name,event_slug,is_public,print_count,print_limit,created_at,updated_at"),
      .primaryKey = {QStringLiteral("id")},
      .ownerColumn = userID,
      .maxLengths = bounds({{"id", 100}, {"name", 500}, {"folder_name", 500}, {"event_slug", 600}})};
  // A photo's id is the account's own, one UUID spelt in upper case.
  const DevRestService::Table photos{
      .columns = named("id,user_id,event_id,storage_path,image_url,session_id,created_at"),
      .primaryKey = {userID, QStringLiteral("id")},
      .uniqueKeys = {{QStringLiteral("storage_path")}},
      .ownerColumn = userID,
      .maxLengths =
          bounds({{"id", 100}, {"event_id", 100}, {"storage_path", 1024}, {"image_url", 2048}, {"session_id", 100}}),
      .folderColumn = QStringLiteral("storage_path"),
      .ownedReferences = {{QStringLiteral("event_id"), QStringLiteral("events")}},
      .patterns = {{QStringLiteral("id"),
                    QRegularExpression(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))}},
      // Its page then says that the photo is no longer online.
      .onRemoved = [&store](const DevBackendStore::Row& row) {
        // Keeps the owner beside the id, since photos are keyed by both and an id alone does not
        // name one photo. The store is captured by reference, so it must outlive the copy of this
        // table that rest_ holds.
        store.insertRow(removedPhotos, row.owner,
                        {{QStringLiteral("user_id"), row.owner}, {QStringLiteral("id"), row.values.value(QLatin1String("id"))}});
      }};
  // The contact details can be inserted but are not in the readable columns, which matters because
  // readByAll opens the rows beyond their owner. user_id is not insertable either, so a client
  // cannot name the owner itself.
  const DevRestService::Table leads{
      .columns = named("id,session_id,event_id,user_id,name,email,phone,consent,created_at"),
      .primaryKey = {QStringLiteral("id")},
      .readable = QStringList{QStringLiteral("id"), QStringLiteral("session_id")},
      .insertable = QStringList{QStringLiteral("session_id"), QStringLiteral("event_id"), QStringLiteral("name"),
                                QStringLiteral("email"), QStringLiteral("phone"), QStringLiteral("consent")},
      .updatable = QStringList{},
      .deletable = false,
      .readByAll = true,
      .maxLengths = bounds({{"event_id", 100}, {"name", 200}, {"email", 320}, {"phone", 50}}),
      .patterns = {{QStringLiteral("session_id"), uuid}},
      // A lead for no event would belong to nobody, and no booth waits for it.
      .rowCheck = [](const QJsonObject&, const QString& owner) -> std::optional<DevResponse> {
        // The owner is worked out before this check and is empty when none was found. 23503 is
        // PostgreSQL's code for a foreign key violation.
        if (!owner.isEmpty()) return std::nullopt;
        return restError(409, QStringLiteral("23503"), QStringLiteral("no event of this id takes leads"));
      }};
  // The key pairs the account with the event, so two accounts can each have a bundle for the same
  // event id. booth_status does the same with its device id.
  const DevRestService::Table bundles{.columns = named("user_id,event_id,name,event_date,modified_at,asset_count,total_size"),
                                      .primaryKey = {userID, QStringLiteral("event_id")},
                                      .ownerColumn = userID,
                                      .maxLengths = bounds({{"event_id", 100}, {"name", 500}})};
  const DevRestService::Table status{.columns = named("user_id,device_id,device_name,payload,updated_at"),
                                     .primaryKey = {userID, QStringLiteral("device_id")},
                                     .ownerColumn = userID,
                                     .maxLengths = bounds({{"device_id", 100}, {"device_name", 255}})};
  const DevRestService::Table commands{
      .columns = named("id,user_id,device_id,command,payload,status,reason,created_at,updated_at"),
      .primaryKey = {QStringLiteral("id")},
                                       .ownerColumn = userID,
                                       .maxLengths = bounds({{"device_id", 100}, {"command", 100}, {"reason", 2000}})};
  // Written only through send_heartbeat(), read by no key.
  const DevRestService::Table heartbeat{.columns = named("key_digest,booth_id,event_name,app_version,updated_at"),
                                        .primaryKey = {QStringLiteral("key_digest")},
                                        .readable = QStringList{},
                                        .insertable = QStringList{},
                                        .updatable = QStringList{},
                                        .deletable = false};
  // These names are also spelt out elsewhere: "events" in the photos' ownedReferences, "users" in
  // the constructor and "booth_heartbeat" in sendHeartbeat. Renaming one means changing both
  // places.
  return {{QStringLiteral("users"), users},
          {QStringLiteral("events"), events},
          {QStringLiteral("photos"), photos},
          {QStringLiteral("leads"), leads},
          {QStringLiteral("event_bundles"), bundles},
          {QStringLiteral("booth_status"), status},
          {QStringLiteral("booth_commands"), commands},
          {QStringLiteral("booth_heartbeat"), heartbeat}};
}

// A booth's heartbeat, as send_heartbeat() of the hosted schema writes it:
// its row is found by the digest of the booth's own key, its time is ours.
// Rows a week old go, so that what anyone adds with the public key stays bounded.
DevResponse sendHeartbeat(DevBackendStore& store, const QJsonObject& arguments) {
  // 22023 is PostgreSQL's code for an invalid parameter value, so a refusal looks like one raised
  // by the database function.
  const auto refused = [](const QString& message) {
    return DevResponse::json(400, QJsonObject{{QStringLiteral("code"), QStringLiteral("22023")},
                                              {QStringLiteral("message"), message}});
  };
  const QString key = arguments.value(QLatin1String("booth_key")).toString();
  // A missing or non-string argument reads as an empty string, so it is refused here and by the
  // booth id check below. The event name and version have only an upper bound and may be missing.
  if (key.size() < 16 || key.size() > 100) return refused(QStringLiteral("a booth key has 16 to 100 characters"));
  const QString booth = arguments.value(QLatin1String("booth_id")).toString();
  if (booth.isEmpty() || booth.size() > 255) return refused(QStringLiteral("a booth id has 1 to 255 characters"));
  if (arguments.value(QLatin1String("event_name")).toString().size() > 500 ||
      arguments.value(QLatin1String("app_version")).toString().size() > 50)
    return refused(QStringLiteral("an event name has at most 500 characters, a version 50"));
  const QDateTime now = QDateTime::currentDateTimeUtc();
  // Only the SHA-256 digest of the key goes into the store, never the key itself. The time is
  // written in the same format that the age check below parses.
  const QJsonObject values{
      {QStringLiteral("key_digest"),
       QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex())},
      {QStringLiteral("booth_id"), booth},
      {QStringLiteral("event_name"), arguments.value(QLatin1String("event_name"))},
      {QStringLiteral("app_version"), arguments.value(QLatin1String("app_version"))},
      {QStringLiteral("updated_at"), now.toString(Qt::ISODateWithMs)}};
  const QString table = QStringLiteral("booth_heartbeat");
  bool written = false;
  // The digest is compared before the age, so a booth returning after more than a week refreshes
  // its own row instead of losing it. For other rows the age test is strict: one exactly 7 days
  // old stays, one a millisecond older goes.
  for (const auto& row : store.rows(table)) {
    if (row.values.value(QLatin1String("key_digest")) == values.value(QLatin1String("key_digest"))) {
      store.updateRow(table, row.key, values);
      written = true;
    } else if (QDateTime::fromString(row.values.value(QLatin1String("updated_at")).toString(), Qt::ISODateWithMs) <
               now.addDays(-7)) {
      store.removeRow(table, row.key);
    }
  }
  // The empty owner marks a row that belongs to no account, as the caller proves itself only by
  // its booth key.
  if (!written) store.insertRow(table, QString(), values);
  return DevResponse::empty(204);
}

}  // namespace

// Members are built in the order the header declares them. settings_ must stay before auth_, and
// both before realtime_, which receives references to them. auth_ refers to settings_ rather than
// copying it, so changes made through settings() reach it.
DevBackendServer::DevBackendServer(DevBackendStore& store, DevBackendSettings settings, QObject* parent)
    : QAbstractHttpServer(parent),
      store_(store),
      settings_(std::move(settings)),
      auth_(store, settings_),
      rest_(store),
      storage_(store),
      realtime_(*this, store, settings_, auth_) {
  // The reference is not const, so that each table can be moved out of the temporary list.
  for (auto& [name, table] : hostedTables(store_)) rest_.addTable(name, std::move(table));
  rest_.addPublicProcedure(QStringLiteral("send_heartbeat"),
                           [this](const QJsonObject& arguments) { return sendHeartbeat(store_, arguments); });
  // Every account has its profile row, which the booths read and fill (the
  // monitoring topic among others).
  auth_.onAccountCreated([this](const DevBackendStore::User& user) {
    // Runs only for accounts created after this registration; an account already in the store when
    // the server is built gets no profile row from here.
    rest_.insertRowAs(user.id, QStringLiteral("users"),
                      {{QStringLiteral("id"), user.id}, {QStringLiteral("email"), user.email}});
  });
  store_.addBucket({QStringLiteral("events-media"), true});
  store_.addBucket({QStringLiteral("event-bundles"), false});
  store_.addBucket({QStringLiteral("supervision"), false});
}

DevBackendServer::~DevBackendServer() = default;

quint16 DevBackendServer::listenOnLoopback(quint16 port) {
  return listen(QHostAddress::LocalHost, port);
}

QString DevBackendServer::host() const {
  const auto listening = servers();
  const quint16 port = listening.isEmpty() ? 0 : listening.first()->serverPort();
  return QStringLiteral("127.0.0.1:%1").arg(port);
}

QUrl DevBackendServer::baseUrl() const {
  return QUrl(QStringLiteral("http://") + host());
}

// The flag is set first, so a request that still gets through is aborted by handleRequest instead
// of answered. Nothing sets it back, so a stopped server does not serve again.
void DevBackendServer::stop() {
  stopped_ = true;
  for (QTcpServer* server : servers()) server->close();
  for (const QPointer<QTcpSocket>& socket : std::as_const(sockets_))
    if (socket) socket->abort();
  sockets_.clear();
  realtime_.dropConnections();
}

void DevBackendServer::failNext(const Route& route, int status, QByteArray body, QByteArray contentType, int times) {
  hooks_.append(
      {Hook::Kind::fail, route, times, DevResponse{status, {{"Content-Type", contentType}}, std::move(body)}});
}

void DevBackendServer::delayNext(const Route& route, std::chrono::milliseconds delay, int times) {
  // The empty response is never read: handleRequest uses a hook's own response only for the fail
  // kind. The cut and hold hooks leave it empty for the same reason.
  hooks_.append({Hook::Kind::delay, route, times, {}, delay});
}

void DevBackendServer::cutNext(const Route& route, int times) {
  hooks_.append({Hook::Kind::cut, route, times, {}});
}

void DevBackendServer::holdNext(const Route& route, int times) {
  hooks_.append({Hook::Kind::hold, route, times, {}});
}

void DevBackendServer::releaseHeld() {
  // held_ is emptied before the first send, so a slot on delayedAnswerSettled may hold new answers
  // or call releaseHeld() again without disturbing this loop or sending twice.
  for (const Deferred& deferred : std::exchange(held_, {})) send(deferred);
}

void DevBackendServer::send(const Deferred& deferred) {
  // The pointer turns null once the socket is deleted, but a socket object can outlast its
  // connection, so both are checked. The signal is emitted either way, which lets a test wait for
  // it even when the client has left.
  const bool connected = deferred.socket && deferred.socket->state() == QAbstractSocket::ConnectedState;
  if (connected) deferred.socket->write(deferred.response.wire(deferred.headOnly));
  emit delayedAnswerSettled(connected);
}

qsizetype DevBackendServer::countOf(const QByteArray& method, const QString& path, const QString& query) const {
  // The path must match exactly here, unlike a hook's prefix. The query text is sought in its
  // percent-encoded form, and an empty one matches any request.
  return std::count_if(received_.cbegin(), received_.cend(), [&](const Received& request) {
    return request.method == method && request.path == path && request.query.contains(query);
  });
}

// Hooks are tried in the order they were added and the first match wins, so a request meets one
// hook at most. A hook for "/rest/v1" added first takes requests for "/rest/v1/events" ahead of a
// narrower one until it is used up.
std::optional<DevBackendServer::Hook> DevBackendServer::takeHook(const DevRequest& request, const QString& query) {
  for (qsizetype i = 0; i < hooks_.size(); ++i) {
    Hook& hook = hooks_[i];
    if (!hook.route.method.isEmpty() && hook.route.method != request.method) continue;
    if (!request.path().startsWith(hook.route.path)) continue;
    if (!query.contains(hook.route.query)) continue;
    // Copied before the removal below, which destroys the list element that `hook` refers to.
    Hook taken = hook;
    // With times = 2 the first match leaves 1 and keeps the hook, and the second reaches 0 and
    // removes it. A count of 0 or less still applies once.
    if (--hook.times <= 0) hooks_.removeAt(i);
    return taken;
  }
  return std::nullopt;
}

DevResponse DevBackendServer::answer(const DevRequest& request) {
  const QString service = request.segments.value(0);
  // value() gives an empty string for a missing segment, so short paths such as "/" also end up
  // here. The outside routes are asked first, and the 404 is sent only when they are unset or
  // return nothing.
  if (request.segments.value(1) != QLatin1String("v1") ||
      (service != QLatin1String("auth") && service != QLatin1String("rest") && service != QLatin1String("storage"))) {
    if (outside_)
      if (auto outside = outside_(request)) return *outside;
    return DevResponse::json(
        404, QJsonObject{{QStringLiteral("message"), QStringLiteral("no Route matched with those values")}});
  }
  // The APIs answer pages of any origin, as the hosted gateway does: a
  // preflight needs no key, and every answer may be read by the page.
  if (request.method == "OPTIONS") {
    // Repeating the names the browser asked for lets a page send headers beyond the fixed list,
    // which serves only when none were named.
    const QByteArray asked = request.header("access-control-request-headers");
    return DevResponse{200,
                       {{"Access-Control-Allow-Origin", "*"},
                        {"Access-Control-Allow-Methods", "GET,HEAD,PUT,PATCH,POST,DELETE,OPTIONS"},
                        {"Access-Control-Allow-Headers",
                         asked.isEmpty() ? "authorization,apikey,content-type,prefer,x-client-info" : asked},
                        {"Access-Control-Max-Age", "3600"}},
                       {}};
  }
  DevResponse answered = apiAnswer(request, service);
  // Added after apiAnswer returns, so its key refusals carry the header too and a page can read
  // why it was turned away.
  answered.headers.emplaceBack("Access-Control-Allow-Origin", "*");
  return answered;
}

DevResponse DevBackendServer::apiAnswer(const DevRequest& request, const QString& service) {
  // Must come before the key check, which would refuse a plain image link that carries no key. The
  // empty caller means that nobody is signed in.
  if (service == QLatin1String("storage") && DevStorageService::isPublicRead(request))
    return storage_.handle(request, {});

  if (auto refusal = gatewayKeyRefusal(request, settings_.anonKey)) return *refusal;

  const QByteArray authorization = request.header("authorization");
  // The scheme is compared without regard to case, but the token is cut from the original bytes
  // because its case matters; 7 is the length of "bearer ". Any other scheme leaves the token
  // empty.
  const QByteArray bearer =
      authorization.toLower().startsWith("bearer ") ? authorization.mid(7).trimmed() : QByteArray();
  const DevCaller caller = auth_.callerOf(bearer);
  if (service == QLatin1String("auth")) return auth_.handle(request, caller);
  if (service == QLatin1String("rest")) return rest_.handle(request, caller);
  return storage_.handle(request, caller);
}

// Returning true tells the HTTP server that the request is dealt with, even if its answer comes
// later. Returning false makes it call missingHandler for the same socket.
bool DevBackendServer::handleRequest(const QHttpServerRequest& httpRequest, QTcpSocket* socket) {
  if (stopped_) {
    socket->abort();
    return true;
  }
  if (!sockets_.contains(socket)) sockets_.append(QPointer<QTcpSocket>(socket));
  // Drops the pointers of sockets deleted since the last request, so the list does not grow with
  // every past connection.
  sockets_.removeAll(nullptr);

  QString query;
  const DevRequest request = toDevRequest(httpRequest, query);
  if (settings_.recordRequests) received_.append({request.method, request.path(), query, request.headers});
  if (request.header("upgrade").compare("websocket", Qt::CaseInsensitive) == 0) {
    // Accepting writes nothing: the server hands the socket to the realtime service.
    const auto refusal = realtime_.admit(request);
    // Upgrades return before takeHook, so they neither use up a hook nor emit answered().
    if (!refusal) return true;
    upgradeRefusals_.insert(socket, *refusal);
    return false;
  }
  // Taken on arrival, so a slow password sign-in cannot change which request gets a hook. A fail
  // hook keeps the service from running at all; with the other kinds the service has done its
  // work, and only the answer is affected.
  const auto hook = takeHook(request, query);
  if (hook && hook->kind == Hook::Kind::fail) {
    deliver(socket, request, hook, hook->response);
  } else if (DevAuthService::isPasswordGrant(request) && !gatewayKeyRefusal(request, settings_.anonKey)) {
    // A request with a refused key goes to answer() instead, where apiAnswer builds the refusal.
    // The callback runs after this method has returned, so it owns copies of the request and hook
    // and holds the socket through a QPointer.
    auth_.passwordGrantLater(request, this,
                             [this, socket = QPointer<QTcpSocket>(socket), request, hook](DevResponse response) {
                               if (socket) deliver(socket, request, hook, response);
                             });
  } else {
    deliver(socket, request, hook, answer(request));
  }
  return true;
}

void DevBackendServer::deliver(QTcpSocket* socket, const DevRequest& request, const std::optional<Hook>& hook,
                               const DevResponse& response) {
  const bool headOnly = request.method == "HEAD";
  if (hook && hook->kind == Hook::Kind::cut) {
    const QByteArray wire = response.wire(false);
    // Leaves out half of the body but at least one byte: of 100 bytes the last 50 are missing, of
    // 1 byte all. With an empty body the last byte of the head is dropped, so even that answer
    // ends incomplete.
    socket->write(wire.left(wire.size() - std::max<qsizetype>(response.body.size() / 2, 1)));
    // Closes only after the pending bytes are written, whereas abort() would discard them and the
    // client would see no partial answer.
    socket->disconnectFromHost();
  } else if (hook && hook->kind == Hook::Kind::delay) {
    // The server is the timer's context, so nothing fires once it is destroyed.
    QTimer::singleShot(hook->delay, this, [this, deferred = Deferred{socket, response, headOnly}] { send(deferred); });
  } else if (hook && hook->kind == Hook::Kind::hold) {
    held_.append({socket, response, headOnly});
  } else {
    socket->write(response.wire(headOnly));
  }
  // Emitted right away for delayed and held answers as well; delayedAnswerSettled tells when those
  // are really settled. New rows are published at the same point, since the service has already
  // run by then.
  emit answered(request.method, request.path(), response.status);
  realtime_.publishNewRows();
}

void DevBackendServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
  Q_UNUSED(request);
  if (upgradeRefusals_.contains(socket)) {
    // take() also removes the entry, so a later request on this socket, or a new socket at the
    // same address, does not receive an old refusal.
    socket->write(upgradeRefusals_.take(socket).wire(false));
    return;
  }
  socket->write(
      DevResponse::json(404, QJsonObject{{QStringLiteral("message"), QStringLiteral("Not Found")}}).wire(false));
}

}  // namespace lumora::dev

#include "moc_DevBackendServer.cpp"
