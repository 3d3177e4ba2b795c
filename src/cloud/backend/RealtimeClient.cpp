/*
 * Runs one WebSocket shared by the channels and turns its state changes into calls on them. open()
 * starts an attempt that ends in opened() or closed(); closed() informs the channels and, if one
 * still wants to be joined, schedules the next open(). Incoming text passes through receive(),
 * which checks the frame's shape and hands it to the channel with the matching topic, while
 * outgoing frames leave through push(). connected_, opening_ and reconnectTimer_ together decide
 * whether a new attempt is needed, so each transition has to keep them in step.
 */
#include "cloud/backend/RealtimeClient.h"

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeChannel.h"
#include "core/Log.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QWebSocket>

namespace lumora {

namespace {

const QString phoenixTopic = QStringLiteral("phoenix");

// An empty ref travels as JSON null, and receive() reads null back as an empty string, so empty
// means "no ref" in both directions.
QJsonValue refValue(const QString& ref) {
  return ref.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(ref);
}

}  // namespace

Scheduler::Duration RealtimeClient::retryDelay(int attempt) {
  constexpr Scheduler::Duration delays[] = {Scheduler::Duration(1'000), Scheduler::Duration(2'000),
                                            Scheduler::Duration(5'000), Scheduler::Duration(10'000)};
  // Attempt 0 waits 1 s and attempt 3 waits 10 s; attempt 7 is clamped to index 3 and also waits
  // 10 s.
  return delays[std::clamp(attempt, 0, int(std::size(delays)) - 1)];
}

RealtimeClient::RealtimeClient(BackendClient& backend, Scheduler& scheduler, QObject* parent)
    : QObject(parent), backend_(backend), scheduler_(scheduler) {
  sessionObserver_ = backend_.observeSession([this] { sessionChanged(); });
}

RealtimeClient::~RealtimeClient() {
  backend_.stopObservingSession(sessionObserver_);
  // The scheduled tasks capture this, so they must not outlive the client.
  for (Scheduler::TaskId id : {heartbeatTimer_, openTimer_, reconnectTimer_}) scheduler_.cancel(id);
  if (!socket_) return;
  // Disconnecting comes first because abort() moves the socket to UnconnectedState, which would
  // run closed() during destruction and could schedule a reconnect.
  socket_->disconnect(this);
  socket_->abort();
}

QWebSocket& RealtimeClient::socket() {
  if (socket_) return *socket_;
  socket_ = std::make_unique<QWebSocket>();
  socket_->setMaxAllowedIncomingMessageSize(maxFrameBytes);
  socket_->setMaxAllowedIncomingFrameSize(maxFrameBytes);
  connect(socket_.get(), &QWebSocket::connected, this, &RealtimeClient::opened);
  // A failed attempt and a lost connection both end in UnconnectedState, so this one handler
  // covers both.
  connect(socket_.get(), &QWebSocket::stateChanged, this, [this](QAbstractSocket::SocketState state) {
    if (state == QAbstractSocket::UnconnectedState) closed();
  });
  connect(socket_.get(), &QWebSocket::textMessageReceived, this, &RealtimeClient::receive);
  connect(socket_.get(), &QWebSocket::binaryMessageReceived, this,
          [this] { dropped(QStringLiteral("trame binaire")); });
  return *socket_;
}

QUrl RealtimeClient::socketUrl() const {
  QUrl url = backend_.baseUrl();
  url.setScheme(url.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
  url.setPath(QStringLiteral("/realtime/v1/websocket"));
  QUrlQuery query;
  query.addQueryItem(QStringLiteral("apikey"), backend_.anonKey());
  query.addQueryItem(QStringLiteral("vsn"), QStringLiteral("1.0.0"));
  url.setQuery(query);
  return url;
}

RealtimeChannel* RealtimeClient::channel(const QString& name) {
  const QString topic = QStringLiteral("realtime:") + name;
  // Iterates over a copy because removeChannel() edits channels_ during the loop.
  for (const QPointer<RealtimeChannel>& existing : QList(channels_))
    if (existing && existing->topic() == topic) removeChannel(existing);
  auto* created = new RealtimeChannel(*this, scheduler_, name);
  created->setParent(this);
  channels_.append(created);
  return created;
}

void RealtimeClient::removeChannel(RealtimeChannel* channel) {
  if (!channel || !channels_.contains(channel)) return;
  channel->unsubscribe();
  channel->cancelTimers();
  channels_.removeAll(channel);
  // Deletion waits for the event loop, so a channel can be removed from a handler of its own
  // signal.
  channel->deleteLater();
}

// The result is a snapshot: callers can loop over it while channels are added to or removed from
// channels_. Entries whose channel has been destroyed are skipped.
QList<RealtimeChannel*> RealtimeClient::channels() const {
  QList<RealtimeChannel*> list;
  for (const QPointer<RealtimeChannel>& channel : channels_)
    if (channel) list.append(channel);
  return list;
}

void RealtimeClient::ensureConnected() {
  // A pending retry counts as an attempt under way, so a new subscription waits for it instead of
  // cutting the delay short.
  if (connected_ || opening_ || reconnectTimer_) return;
  open();
}

void RealtimeClient::open() {
  // open() also runs as the reconnect task; an id left here would make ensureConnected() believe a
  // retry is still pending.
  reconnectTimer_ = 0;
  // Set before the socket opens, since closed() ignores a failure when neither flag is set.
  opening_ = true;
  logLine(QStringLiteral("📡 Realtime : connexion à ") + socketUrl().adjusted(QUrl::RemoveQuery).toString());
  socket().open(socketUrl());
  // A connection attempt that neither opens nor fails is given up.
  openTimer_ = scheduler_.after(openTimeout, [this] {
    openTimer_ = 0;
    // abort() brings the socket to UnconnectedState, so closed() does the cleanup and schedules
    // the retry.
    if (opening_) socket().abort();
  });
}

void RealtimeClient::opened() {
  scheduler_.cancel(std::exchange(openTimer_, 0));
  opening_ = false;
  // Must be set before the channels are told below, because push() discards frames while it is
  // false.
  connected_ = true;
  reconnectAttempts_ = 0;
  droppedKinds_.clear();
  pendingHeartbeat_.clear();
  logLine(QStringLiteral("📡 Realtime : connecté"));
  heartbeatTimer_ = scheduler_.every(heartbeatInterval, [this] { heartbeat(); });
  emit connectedChanged();
  for (RealtimeChannel* channel : channels()) channel->socketOpened();
}

void RealtimeClient::closed() {
  // Without this guard, a second report of the same closure would schedule another reconnect.
  if (!connected_ && !opening_) return;
  // A failed attempt was never connected, so it emits no connectedChanged().
  const bool wasConnected = std::exchange(connected_, false);
  opening_ = false;
  scheduler_.cancel(std::exchange(openTimer_, 0));
  scheduler_.cancel(std::exchange(heartbeatTimer_, 0));
  pendingHeartbeat_.clear();
  if (wasConnected) {
    logLine(QStringLiteral("📡 Realtime : connexion perdue"));
    emit connectedChanged();
  }
  bool wanted = false;
  for (RealtimeChannel* channel : channels()) {
    channel->socketClosed();
    wanted = wanted || channel->wanted_;
  }
  // With no channel to rejoin the socket stays closed until ensureConnected() is called again.
  if (!wanted) return;
  const Scheduler::Duration delay = retryDelay(reconnectAttempts_++);
  reconnectTimer_ = scheduler_.after(delay, [this] { open(); });
}

void RealtimeClient::heartbeat() {
  if (!connected_) return;
  // Each beat checks the answer to the one before: a beat sent 25 s after opening and left
  // unanswered is noticed at 50 s. The abort then leads through closed() to a reconnect.
  if (!pendingHeartbeat_.isEmpty()) {
    logLine(QStringLiteral("💔 Realtime : battement sans réponse, la connexion est relancée"));
    socket().abort();
    return;
  }
  pendingHeartbeat_ = nextRef();
  push(phoenixTopic, QStringLiteral("heartbeat"), {}, pendingHeartbeat_, {});
  // A token that runs out soon is renewed now; the renewal reaches the channels.
  if (backend_.session()) backend_.currentSession([](const std::optional<BackendError>&) {});
}

// Neither opened() nor closed() resets the counter, so refs keep rising across reconnects and a
// new connection does not reuse an earlier one's.
QString RealtimeClient::nextRef() {
  return QString::number(++ref_);
}

void RealtimeClient::push(const QString& topic, const QString& event, const QJsonObject& payload, const QString& ref,
                          const QString& joinRef) {
  // Frames pushed while disconnected are discarded, not queued; channels learn through
  // socketOpened() when they can send again.
  if (!connected_) return;
  const QJsonObject frame{{QStringLiteral("topic"), topic},
                          {QStringLiteral("event"), event},
                          {QStringLiteral("payload"), payload},
                          {QStringLiteral("ref"), refValue(ref)},
                          {QStringLiteral("join_ref"), refValue(joinRef)}};
  socket().sendTextMessage(QString::fromUtf8(QJsonDocument(frame).toJson(QJsonDocument::Compact)));
}

void RealtimeClient::receive(const QString& text) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return dropped(QStringLiteral("pas un objet JSON"));
  const QJsonObject frame = document.object();
  const QJsonValue topic = frame.value(QLatin1String("topic"));
  const QJsonValue event = frame.value(QLatin1String("event"));
  const QJsonValue payload = frame.value(QLatin1String("payload"));
  const QJsonValue ref = frame.value(QLatin1String("ref"));
  const QJsonValue joinRef = frame.value(QLatin1String("join_ref"));
  // A ref may be a string, null or absent; a numeric one makes the whole frame malformed. An
  // absent payload is accepted and reaches the channel as an empty object.
  const auto isRef = [](const QJsonValue& value) { return value.isString() || value.isNull() || value.isUndefined(); };
  if (!topic.isString() || !event.isString() || !(payload.isObject() || payload.isUndefined()) || !isRef(ref) ||
      !isRef(joinRef))
    return dropped(QStringLiteral("trame mal formée"));

  if (topic.toString() == phoenixTopic) {
    // Only the reply to the latest beat counts; one with another ref leaves it unanswered.
    if (event.toString() == QLatin1String("phx_reply") && ref.toString() == pendingHeartbeat_ && !pendingHeartbeat_.isEmpty())
      pendingHeartbeat_.clear();
    return;
  }
  for (RealtimeChannel* channel : channels()) {
    // channel() removes an earlier channel on the same topic, so the first match is enough.
    if (channel->topic() != topic.toString()) continue;
    if (!channel->handle(event.toString(), payload.toObject(), ref.toString(), joinRef.toString()))
      dropped(QStringLiteral("événement inconnu"));
    return;
  }
  // The answers to a leave arrive after the channel is gone.
  const QString name = event.toString();
  if (name == QLatin1String("phx_reply") || name == QLatin1String("phx_close")) return;
  dropped(QStringLiteral("canal inconnu"));
}

void RealtimeClient::dropped(const QString& kind) {
  if (droppedKinds_.contains(kind)) return;
  droppedKinds_.insert(kind);
  logLine(QStringLiteral("⚠️ Realtime : trame ignorée (%1)").arg(kind));
}

void RealtimeClient::withAccessToken(std::function<void(const QString& token)> use) {
  if (!backend_.session()) return use(backend_.anonKey());
  // The error is ignored because the session is read again afterwards: if one remains its token is
  // used, otherwise the public key. When the client is destroyed before the answer, use is not
  // called.
  backend_.currentSession([self = QPointer<RealtimeClient>(this), use = std::move(use)](const std::optional<BackendError>&) {
    if (!self) return;
    const auto& session = self->backend_.session();
    use(session ? session->accessToken : self->backend_.anonKey());
  });
}

void RealtimeClient::renewSession(std::function<void(bool renewed)> done) {
  backend_.renewSession([done = std::move(done)](const std::optional<BackendError>& error) { done(!error); });
}

void RealtimeClient::sessionChanged() {
  // An ended session hands the channels nothing: the public key is not the
  // account's token. They keep the last one until the account's next.
  if (!backend_.session()) return;
  for (RealtimeChannel* channel : channels()) channel->tokenRenewed(backend_.session()->accessToken);
}

}  // namespace lumora

#include "moc_RealtimeClient.cpp"
