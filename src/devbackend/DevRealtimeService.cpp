/*
 * Plays a Phoenix-style realtime server over WebSockets: clients join topics and are sent the
 * table rows inserted afterwards. onText() turns both wire forms into one Frame and passes it to
 * the join, token, leave or heartbeat code, and send() writes frames back in the connection's own
 * form. publishNewRows(), run by a timer and before each join, compares the store with the last
 * key seen per table and sends new rows to the bindings that reaches() lets through. Further
 * methods make the service refuse, ignore, delay, repeat or drop, for testing clients.
 */
#include "devbackend/DevRealtimeService.h"

#include "devbackend/DevAuthService.h"
#include "devbackend/DevJwt.h"

#include <QAbstractHttpServer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QUrlQuery>
#include <QWebSocket>

namespace lumora::dev {

namespace {

// Version 1.0.0 frames are JSON objects, 2.0.0 frames are arrays of five elements.
const QString v1 = QStringLiteral("1.0.0");
const QString v2 = QStringLiteral("2.0.0");

// Tests for null and not for empty, so an empty ref the client sent goes back as a string.
QJsonValue textOrNull(const QString& text) {
  return text.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// A ref as either form carries it: a string, or null for none.
std::optional<QString> refOf(const QJsonValue& value) {
  // A null QString stands for no ref, and textOrNull() writes it back as null.
  if (value.isNull() || value.isUndefined()) return QString();
  if (value.isString()) return value.toString();
  // A ref of another type, such as a number, gives none, and onText() drops the frame.
  return std::nullopt;
}

// Judged from the row's JSON value alone, as the store knows no column types; null therefore
// counts as text.
QString columnType(const QJsonValue& value) {
  switch (value.type()) {
    case QJsonValue::Bool:
      return QStringLiteral("bool");
    case QJsonValue::Double:
      return QStringLiteral("numeric");
    case QJsonValue::Array:
    case QJsonValue::Object:
      return QStringLiteral("jsonb");
    default:
      return QStringLiteral("text");
  }
}

// Brings numbers and booleans to the text a filter is written in, so 42 matches "eq.42" and true
// matches "eq.true".
QString asFilterText(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (value.isDouble() || value.isBool()) return value.toVariant().toString();
  return {};
}

}  // namespace

// One table subscription inside a channel. `id` is told to the client in the join's reply and
// listed again in each change that matches, and `column` and `value` are the parsed form of
// `filter`.
struct DevRealtimeService::Binding {
  int id = 0;
  QString event;
  QString schema;
  QString table;
  QString filter;  // as the client sent it
  QString column;  // empty: every row
  QString value;
};

// One joined topic of a connection. `joinRef` is kept so that frames ending the channel name the
// join they end, and `token` so that its expiry can be checked again later.
struct DevRealtimeService::Channel {
  QString topic;
  QString joinRef;
  QList<Binding> bindings;
  QByteArray token;  // empty for the public key
  QString userID;    // empty when anonymous
};

// Held by unique_ptr in `connections_`, so its address stays the same while the list grows; the
// socket handlers rely on that.
struct DevRealtimeService::Connection {
  QWebSocket* socket = nullptr;
  bool arrays = false;  // 2.0.0
  QList<Channel> channels;

  // The pointer leads into `channels` and must not be used once that list has changed. Null when
  // the topic is not joined.
  Channel* channel(const QString& topic) {
    for (Channel& channel : channels)
      if (channel.topic == topic) return &channel;
    return nullptr;
  }
};

// What a token is worth at this moment. The default is an anonymous caller, and `expiredFor` stays
// 0 unless the kind is expired.
struct DevRealtimeService::TokenState {
  enum class Kind { anonymous, valid, expired, invalid };
  Kind kind = Kind::anonymous;
  QString userID;
  qint64 expiredFor = 0;  // seconds
};

DevRealtimeService::DevRealtimeService(QAbstractHttpServer& server, DevBackendStore& store,
                                       const DevBackendSettings& settings, const DevAuthService& auth, QObject* parent)
    : QObject(parent), server_(server), store_(store), settings_(settings), auth_(auth) {
  connect(&server_, &QAbstractHttpServer::newWebSocketConnection, this, &DevRealtimeService::accept);
  // The store does not announce new rows, so they are looked for every 200 ms; a row may reach its
  // subscribers that much later.
  connect(&poll_, &QTimer::timeout, this, &DevRealtimeService::publishNewRows);
  poll_.start(200);
}

DevRealtimeService::~DevRealtimeService() {
  // The sockets are children of this object and go after `connections_` does, so their signals are
  // cut first and no late one reaches close().
  for (const auto& connection : connections_) connection->socket->disconnect(this);
}

// Checks path, key and protocol version in that order and gives the first refusal, or none when
// the request may be upgraded.
std::optional<DevResponse> DevRealtimeService::admit(const DevRequest& request) const {
  if (request.path() != path)
    return DevResponse::json(
        404, QJsonObject{{QStringLiteral("message"), QStringLiteral("no Route matched with those values")}});
  if (auto refusal = gatewayKeyRefusal(request, settings_.anonKey)) return refusal;
  const QString vsn = request.queryValue(QStringLiteral("vsn"));
  // A missing version is allowed, and accept() then uses the object form of 1.0.0.
  if (!vsn.isEmpty() && vsn != v1 && vsn != v2)
    return DevResponse::json(
        400, QJsonObject{{QStringLiteral("message"), QStringLiteral("unsupported protocol version ") + vsn}});
  return std::nullopt;
}

void DevRealtimeService::accept() {
  // One signal can stand for several waiting sockets, so all of them are taken.
  while (server_.hasPendingWebSocketConnections()) {
    std::unique_ptr<QWebSocket> pending = server_.nextPendingWebSocketConnection();
    if (!pending) continue;
    QWebSocket* socket = pending.release();
    // The unique_ptr has let go of the socket, so this parent now owns it until close() deletes
    // it.
    socket->setParent(this);
    auto connection = std::make_unique<Connection>();
    connection->socket = socket;
    connection->arrays = QUrlQuery(socket->requestUrl()).queryItemValue(QStringLiteral("vsn")) == v2;
    Connection* raw = connection.get();
    connections_.push_back(std::move(connection));
    connect(socket, &QWebSocket::textMessageReceived, this, [this, raw](const QString& text) { onText(raw, text); });
    // The service never sends binary frames, and takes none either.
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            [socket] { socket->close(QWebSocketProtocol::CloseCodeDatatypeNotSupported); });
    connect(socket, &QWebSocket::disconnected, this, [this, raw] { close(raw); });
  }
}

// Runs from the socket's own `disconnected` signal, which is why the socket is deleted later and
// not here. A connection no longer in the list is ignored.
void DevRealtimeService::close(Connection* connection) {
  const auto it = std::find_if(connections_.begin(), connections_.end(),
                               [connection](const auto& held) { return held.get() == connection; });
  if (it == connections_.end()) return;
  (*it)->socket->disconnect(this);
  (*it)->socket->deleteLater();
  connections_.erase(it);
  // Emitted after the erase, so openSockets() already gives the lower count to whoever listens.
  emit socketClosed();
}

// Reads one frame in the connection's form. A frame with the wrong shape, a bad ref or no topic or
// event is dropped without an answer, a record or a signal.
void DevRealtimeService::onText(Connection* connection, const QString& text) {
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
  Frame frame;
  frame.vsn = connection->arrays ? v2 : v1;
  std::optional<QString> ref, joinRef;
  if (connection->arrays) {
    const QJsonArray array = document.array();
    // The five elements are join ref, ref, topic, event and payload.
    if (!document.isArray() || array.size() != 5) return;
    joinRef = refOf(array[0]);
    ref = refOf(array[1]);
    frame.topic = array[2].toString();
    frame.event = array[3].toString();
    frame.payload = array[4].toObject();
  } else {
    const QJsonObject object = document.object();
    if (!document.isObject()) return;
    joinRef = refOf(object.value(QLatin1String("join_ref")));
    ref = refOf(object.value(QLatin1String("ref")));
    frame.topic = object.value(QLatin1String("topic")).toString();
    frame.event = object.value(QLatin1String("event")).toString();
    frame.payload = object.value(QLatin1String("payload")).toObject();
  }
  if (!ref || !joinRef || frame.topic.isEmpty() || frame.event.isEmpty()) return;
  frame.ref = *ref;
  frame.joinRef = *joinRef;
  // Recorded before it is handled, so joins that are then ignored or refused still count in
  // countOf().
  if (settings_.recordRequests) received_.append(frame);

  if (frame.topic == QLatin1String("phoenix") && frame.event == QLatin1String("heartbeat")) {
    // Expiry is checked even when the heartbeat gets no answer, and the closing frames of an
    // expired channel go out ahead of the reply.
    checkExpiry(connection);
    if (!skipHeartbeats_) reply(connection, frame, QStringLiteral("ok"), {});
  } else if (frame.event == QLatin1String("phx_join")) {
    onJoin(connection, frame);
  } else if (frame.event == QLatin1String("access_token")) {
    onAccessToken(connection, frame);
  } else if (frame.event == QLatin1String("phx_leave")) {
    Channel* channel = connection->channel(frame.topic);
    // Copied before the channel is removed, as the closing frame needs it. A topic that was not
    // joined is answered too, with the ref the frame brought.
    const QString joined = channel ? channel->joinRef : frame.joinRef;
    connection->channels.removeIf([&](const Channel& held) { return held.topic == frame.topic; });
    reply(connection, frame, QStringLiteral("ok"), {});
    send(connection, {frame.vsn, frame.topic, QStringLiteral("phx_close"), {}, QString(), joined});
  }
  emit frameReceived();
}

// Sorts a token into anonymous, valid, expired or invalid, for joins, token updates and expiry
// checks alike. No token and the public key are both anonymous.
DevRealtimeService::TokenState DevRealtimeService::tokenState(const QByteArray& token) const {
  if (token.isEmpty() || token == settings_.anonKey.toUtf8()) return {};
  // passTime() shifts this clock, so tokens can expire without waiting.
  const qint64 now = QDateTime::currentSecsSinceEpoch() + clockOffset_;
  const auto verified = DevJwt::verify(token, settings_.jwtSecret, now);
  const QString userID = verified.claims.value(QLatin1String("sub")).toString();
  // A correctly signed token without a "sub" names no user and is refused as well.
  if (verified.check == DevJwt::Check::invalid || userID.isEmpty()) return {TokenState::Kind::invalid, {}, 0};
  // With "exp" 1000 and now 1030 this is 30. The auth service may call a token expired before its
  // "exp", and max() then gives 0 and not a negative number.
  const qint64 expiredFor = std::max<qint64>(0, now - verified.claims.value(QLatin1String("exp")).toInteger());
  if (verified.check == DevJwt::Check::expired || auth_.callerOf(token).token == DevCaller::Token::expired)
    return {TokenState::Kind::expired, userID, expiredFor};
  return {TokenState::Kind::valid, userID, 0};
}

// Tries a join in stages: ignored, refused on demand, token, then bindings. The connection's
// channels change only after all bindings pass, so a refused second join leaves the earlier
// channel as it was.
void DevRealtimeService::onJoin(Connection* connection, const Frame& frame) {
  publishNewRows();  // what is already written is not replayed to the new channel
  // Sends no answer at all, as if the join were lost. Ignored joins come first and use up none of
  // the queued refusals.
  if (ignoredJoins_ > 0) {
    --ignoredJoins_;
    return;
  }
  if (!refusals_.isEmpty())
    return reply(connection, frame, QStringLiteral("error"), {{QStringLiteral("reason"), refusals_.takeFirst()}});

  const QByteArray token = frame.payload.value(QLatin1String("access_token")).toString().toUtf8();
  const TokenState state = tokenState(token);
  if (state.kind == TokenState::Kind::invalid)
    return reply(connection, frame, QStringLiteral("error"),
                 {{QStringLiteral("reason"), QStringLiteral("Unauthorized: invalid JWT")}});
  if (state.kind == TokenState::Kind::expired)
    return reply(
        connection, frame, QStringLiteral("error"),
        {{QStringLiteral("reason"), QStringLiteral("Token has expired %1 seconds ago").arg(state.expiredFor)}});

  // An anonymous channel keeps an empty token, which tokenState() does not report as expired, so
  // checkExpiry() leaves it alone.
  Channel channel{
      frame.topic, frame.joinRef, {}, state.kind == TokenState::Kind::valid ? token : QByteArray(), state.userID};
  QJsonArray answered;
  const QJsonArray requested =
      frame.payload.value(QLatin1String("config")).toObject().value(QLatin1String("postgres_changes")).toArray();
  // A client asking for more than a booth ever needs is refused before any is set up.
  if (requested.size() > maxBindingsPerJoin)
    return reply(connection, frame, QStringLiteral("error"),
                 {{QStringLiteral("reason"), QStringLiteral("Too many postgres_changes bindings")}});
  for (const QJsonValue& value : requested) {
    const QJsonObject change = value.toObject();
    // The counter is shared by all connections, and ids used by a join that is then refused are
    // not given out again.
    Binding binding{nextBindingID_++,
                    change.value(QLatin1String("event")).toString(),
                    change.value(QLatin1String("schema")).toString(),
                    change.value(QLatin1String("table")).toString(),
                    change.value(QLatin1String("filter")).toString(),
                    {},
                    {}};
    if (!binding.filter.isEmpty()) {
      // In "session_id=eq.42" the sign is at 10, so "eq." is read from 11, the column is
      // "session_id" and the value from 14 on is "42". A filter with no column or another operator
      // refuses the whole join.
      const qsizetype equals = binding.filter.indexOf(u'=');
      if (equals <= 0 || binding.filter.mid(equals + 1, 3) != QLatin1String("eq."))
        return reply(connection, frame, QStringLiteral("error"),
                     {{QStringLiteral("reason"), QStringLiteral("Invalid filter: ") + binding.filter}});
      binding.column = binding.filter.left(equals);
      binding.value = binding.filter.mid(equals + 4);
    }
    if (binding.table.isEmpty() || binding.schema.isEmpty())
      return reply(connection, frame, QStringLiteral("error"),
                   {{QStringLiteral("reason"), QStringLiteral("Invalid postgres_changes binding")}});
    // The first binding to a table starts after its highest key, so older rows are not sent. A
    // table already watched keeps its mark, because moving it belongs to publishNewRows().
    if (!lastSeenKey_.contains(binding.table)) {
      qint64 last = 0;
      for (const auto& row : store_.rows(binding.table)) last = std::max(last, row.key);
      lastSeenKey_.insert(binding.table, last);
    }
    // The client learns its binding ids from this list, so the reply has to go out before any
    // change that names them.
    answered.append(QJsonObject{{QStringLiteral("id"), binding.id},
                                {QStringLiteral("event"), binding.event},
                                {QStringLiteral("schema"), binding.schema},
                                {QStringLiteral("table"), binding.table},
                                {QStringLiteral("filter"), binding.filter}});
    channel.bindings.append(binding);
  }
  // A second join of a topic replaces the first, as the service's own channels do.
  connection->channels.removeIf([&](const Channel& held) { return held.topic == frame.topic; });
  connection->channels.append(channel);
  reply(connection, frame, QStringLiteral("ok"), {{QStringLiteral("postgres_changes"), answered}});
  // Sent after the reply, and only to channels that asked for table changes. The channel name is
  // the topic after its first colon, so "realtime:leads:42" gives "leads:42".
  if (!channel.bindings.isEmpty())
    send(connection, {frame.vsn,
                      frame.topic,
                      QStringLiteral("system"),
                      {{QStringLiteral("channel"), frame.topic.section(u':', 1)},
                       {QStringLiteral("extension"), QStringLiteral("postgres_changes")},
                       {QStringLiteral("message"), QStringLiteral("Subscribed to PostgreSQL")},
                       {QStringLiteral("status"), QStringLiteral("ok")}},
                      QString(),
                      frame.joinRef});
}

void DevRealtimeService::onAccessToken(Connection* connection, const Frame& frame) {
  Channel* channel = connection->channel(frame.topic);
  // A token for a topic that is not joined is ignored without an answer.
  if (!channel) return;
  const QByteArray token = frame.payload.value(QLatin1String("access_token")).toString().toUtf8();
  const TokenState state = tokenState(token);
  // endChannel() removes the channel from the list, so `channel` must not be touched afterwards;
  // hence the return.
  if (state.kind == TokenState::Kind::invalid) return endChannel(connection, *channel, QStringLiteral("Invalid JWT"));
  if (state.kind == TokenState::Kind::expired)
    return endChannel(connection, *channel, QStringLiteral("Token has expired %1 seconds ago").arg(state.expiredFor));
  // The public key or an empty token makes the channel anonymous: its bindings stay, but rows
  // owned by an account no longer reach it.
  channel->token = state.kind == TokenState::Kind::valid ? token : QByteArray();
  channel->userID = state.userID;
}

void DevRealtimeService::endChannel(Connection* connection, Channel& channel, const QString& message) {
  // `channel` refers into the list it is about to be removed from, so the frames below are built
  // from a copy.
  const Channel ended = channel;
  connection->channels.removeIf([&](const Channel& held) { return held.topic == ended.topic; });
  const QString vsn = connection->arrays ? v2 : v1;
  send(connection, {vsn,
                    ended.topic,
                    QStringLiteral("system"),
                    {{QStringLiteral("channel"), ended.topic.section(u':', 1)},
                     {QStringLiteral("extension"), QStringLiteral("system")},
                     {QStringLiteral("message"), message},
                     {QStringLiteral("status"), QStringLiteral("error")}},
                    QString(),
                    ended.joinRef});
  // Follows the error frame, so the client has the reason before the close. Neither frame has a
  // ref, as neither answers a request.
  send(connection, {vsn, ended.topic, QStringLiteral("phx_close"), {}, QString(), ended.joinRef});
}

void DevRealtimeService::checkExpiry(Connection* connection) {
  // endChannel() changes the list walked here, so the expired topics are collected first and each
  // is looked up again below.
  QList<std::pair<QString, qint64>> expired;
  for (const Channel& channel : connection->channels) {
    const TokenState state = tokenState(channel.token);
    if (state.kind == TokenState::Kind::expired) expired.append({channel.topic, state.expiredFor});
  }
  for (const auto& [topic, seconds] : expired)
    if (Channel* channel = connection->channel(topic))
      endChannel(connection, *channel, QStringLiteral("Token has expired %1 seconds ago").arg(seconds));
}

void DevRealtimeService::passTime(qint64 seconds) {
  // Adds to earlier shifts. Channels that have expired by the new time end at once and need not
  // wait for a heartbeat.
  clockOffset_ += seconds;
  for (const auto& connection : connections_) checkExpiry(connection.get());
}

// Decides whether a binding gets a row: table, schema and event first, then the filter, then who
// may read it. `row` has already been through published(), so a filter on a lead can match only on
// the columns left there.
bool DevRealtimeService::reaches(const Channel& channel, const Binding& binding, const QString& table,
                                 const DevBackendStore::Row& row) const {
  if (binding.table != table || binding.schema != QLatin1String("public")) return false;
  if (binding.event != QLatin1String("INSERT") && binding.event != QLatin1String("*")) return false;
  if (!binding.column.isEmpty()) {
    const QJsonValue value = row.values.value(binding.column);
    // A missing or null column matches no filter, not even one with an empty value.
    if (value.isNull() || value.isUndefined() || asFilterText(value) != binding.value) return false;
  }
  // A lead reaches whoever waits on its session, guests included, through
  // its public columns alone (see `published`); every other row only the
  // account that owns it.
  if (table == QLatin1String("leads")) return true;
  // Rows written with the public key have no owner and anonymous channels no user. Without the
  // first test those two empty strings would match.
  return !row.owner.isEmpty() && row.owner == channel.userID;
}

// A row as its subscribers may read it: a lead's contact columns are no
// subscriber's, the form's guest's name, e-mail and phone stay in the table.
DevBackendStore::Row DevRealtimeService::published(const QString& table, DevBackendStore::Row row) {
  // `row` is a copy, so cutting its values leaves the caller's row whole. Its key and owner stay.
  if (table != QLatin1String("leads")) return row;
  row.values = QJsonObject{{QStringLiteral("id"), row.values.value(QLatin1String("id"))},
                           {QStringLiteral("session_id"), row.values.value(QLatin1String("session_id"))}};
  return row;
}

// Sends the rows inserted since the last call and moves each table's mark. With the mark at 4 and
// keys 3, 5 and 6 in the table, 5 and 6 are sent and the mark becomes 6.
void DevRealtimeService::publishNewRows() {
  for (auto it = lastSeenKey_.begin(); it != lastSeenKey_.end(); ++it) {
    const QString table = it.key();
    qint64 last = it.value();
    for (const DevBackendStore::Row& stored : store_.rows(table)) {
      // Relies on keys growing in the order rows() gives. An updated row keeps its key, so it is
      // not sent again.
      if (stored.key <= last) continue;
      last = stored.key;
      // Reduced before the columns and the record are built, so neither mentions a withheld
      // column.
      const DevBackendStore::Row row = published(table, stored);
      QJsonArray columns;
      for (auto column = row.values.begin(); column != row.values.end(); ++column)
        columns.append(
            QJsonObject{{QStringLiteral("name"), column.key()}, {QStringLiteral("type"), columnType(column.value())}});
      const QJsonObject data{
          {QStringLiteral("schema"), QStringLiteral("public")},
          {QStringLiteral("table"), table},
          {QStringLiteral("commit_timestamp"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
          {QStringLiteral("type"), QStringLiteral("INSERT")},
          {QStringLiteral("columns"), columns},
          {QStringLiteral("record"), row.values},
          {QStringLiteral("errors"), QJsonValue::Null}};
      for (const auto& connection : connections_) {
        for (const Channel& channel : connection->channels) {
          // A channel gets one frame per row that lists all its matching bindings, not a frame for
          // each binding.
          QJsonArray ids;
          for (const Binding& binding : channel.bindings)
            if (reaches(channel, binding, table, row)) ids.append(binding.id);
          if (ids.isEmpty()) continue;
          const Frame change{connection->arrays ? v2 : v1,
                             channel.topic,
                             QStringLiteral("postgres_changes"),
                             {{QStringLiteral("ids"), ids}, {QStringLiteral("data"), data}},
                             QString(),
                             QString()};
          send(connection.get(), change);
          // Reading the flag also clears it, so a single change frame is sent twice, to one
          // channel.
          if (std::exchange(duplicateNext_, false)) send(connection.get(), change);
        }
      }
    }
    it.value() = last;
  }
}

// Returns the request's ref and join ref, by which the client finds the request that was answered.
void DevRealtimeService::reply(Connection* connection, const Frame& to, const QString& status,
                               const QJsonObject& response) {
  send(connection, {to.vsn,
                    to.topic,
                    QStringLiteral("phx_reply"),
                    {{QStringLiteral("status"), status}, {QStringLiteral("response"), response}},
                    to.ref,
                    to.joinRef});
}

void DevRealtimeService::send(Connection* connection, const Frame& frame) {
  QJsonDocument document;
  // The connection decides the form, not the frame's own `vsn`.
  if (connection->arrays)
    document = QJsonDocument(
        QJsonArray{textOrNull(frame.joinRef), textOrNull(frame.ref), frame.topic, frame.event, frame.payload});
  else
    document = QJsonDocument(QJsonObject{{QStringLiteral("topic"), frame.topic},
                                         {QStringLiteral("event"), frame.event},
                                         {QStringLiteral("payload"), frame.payload},
                                         {QStringLiteral("ref"), textOrNull(frame.ref)},
                                         {QStringLiteral("join_ref"), textOrNull(frame.joinRef)}});
  const QString text = QString::fromUtf8(document.toJson(QJsonDocument::Compact));
  // Without a delay the frame is sent at once, so it can overtake frames still waiting from a time
  // when a delay was set.
  if (delay_.count() == 0) {
    connection->socket->sendTextMessage(text);
    return;
  }
  // The text is finished by now, so the Connection may go before the timer fires; the QPointer
  // turns null if the socket does.
  QTimer::singleShot(delay_, this, [socket = QPointer<QWebSocket>(connection->socket), text] {
    if (socket) socket->sendTextMessage(text);
  });
}

void DevRealtimeService::dropConnections() {
  // abort() can set off close(), which erases from `connections_`, so the loop below walks a
  // separate list.
  QList<QPointer<QWebSocket>> sockets;
  for (const auto& connection : connections_) sockets.append(connection->socket);
  for (const QPointer<QWebSocket>& socket : sockets)
    if (socket) socket->abort();
}

void DevRealtimeService::refuseNextJoins(const QString& reason, int times) {
  // Each refused join takes one entry, so calls with different reasons are used up in the order
  // they were made.
  for (int i = 0; i < times; ++i) refusals_.append(reason);
}

void DevRealtimeService::ignoreNextJoins(int times) {
  ignoredJoins_ += times;
}

void DevRealtimeService::sendText(const QString& text) {
  // Goes past send(), so the text is neither framed nor delayed and need not be a well-formed
  // frame.
  for (const auto& connection : connections_) connection->socket->sendTextMessage(text);
}

void DevRealtimeService::sendBinary(const QByteArray& data) {
  for (const auto& connection : connections_) connection->socket->sendBinaryMessage(data);
}

// An empty topic counts the event on all topics. With `recordRequests` off, onText() adds no
// frames to count.
qsizetype DevRealtimeService::countOf(const QString& event, const QString& topic) const {
  return std::count_if(received_.cbegin(), received_.cend(), [&](const Frame& frame) {
    return frame.event == event && (topic.isEmpty() || frame.topic == topic);
  });
}

int DevRealtimeService::openSockets() const {
  return int(connections_.size());
}

// A topic joined on two connections is listed twice.
QStringList DevRealtimeService::joinedTopics() const {
  QStringList topics;
  for (const auto& connection : connections_)
    for (const Channel& channel : connection->channels) topics.append(channel.topic);
  return topics;
}

}  // namespace lumora::dev

#include "moc_DevRealtimeService.cpp"
