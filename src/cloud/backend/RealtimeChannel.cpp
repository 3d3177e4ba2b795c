/*
 * Keeps one subscription to inserted database rows alive over a socket shared through
 * RealtimeClient. A join is sent with the feeds and an access token, the server's answer is
 * checked against those feeds, and matching rows are then emitted. Failures lead to a delayed
 * retry, to a join with a renewed token, or to a final stop. wanted_ holds what the owner asked
 * for and state_ where the channel stands, while attempt_ is raised to make callbacks of earlier
 * tries harmless. Feeds must be declared before subscribe().
 */
#include "cloud/backend/RealtimeChannel.h"

#include "cloud/backend/RealtimeClient.h"
#include "core/Log.h"

#include <QJsonArray>
#include <QPointer>

namespace lumora {

RealtimeChannel::RealtimeChannel(RealtimeClient& client, Scheduler& scheduler, QString name)
    : client_(client), scheduler_(scheduler), name_(std::move(name)) {}

// Matches by prefix, so a reason with details after the word still counts. These refusals end the
// subscription instead of being retried.
bool RealtimeChannel::isFinalRefusal(const QString& reason) {
  for (const char* final : {"Unauthorized", "TenantNotFound", "RealtimeDisabledForTenant"})
    if (reason.startsWith(QLatin1String(final))) return true;
  return false;
}

// Feeds travel only in the join message. One added while a join's answer is pending makes the
// counts differ in joined(), which ends the subscription. The id stays empty until the server
// assigns one.
void RealtimeChannel::onInsert(const QString& schema, const QString& table, const QString& filter) {
  feeds_.append({schema, table, filter, std::nullopt});
}

void RealtimeChannel::subscribe() {
  if (wanted_) return;
  wanted_ = true;
  retries_ = 0;
  join();
}

void RealtimeChannel::unsubscribe() {
  wanted_ = false;
  live_ = false;
  // Disarms a token request or session renewal still under way, which would otherwise join again
  // after the owner has left.
  ++attempt_;
  cancelTimers();
  // A leave is sent only when there is a socket and a join to undo; the channel then waits in
  // leaving for the reply to leaveRef_. Otherwise it is closed at once.
  if ((state_ == State::joined || state_ == State::joining) && client_.isConnected()) {
    leaveRef_ = client_.nextRef();
    client_.push(topic(), QStringLiteral("phx_leave"), {}, leaveRef_, joinRef_);
    state_ = State::leaving;
  } else {
    state_ = State::closed;
  }
}

// Starts a fresh try from any state; the retry count is left alone, so the delays keep growing
// over failed tries.
void RealtimeChannel::join() {
  cancelTimers();
  live_ = false;
  tokenExpired_ = false;
  state_ = State::joining;
  const quint64 attempt = ++attempt_;
  // Without a socket the join waits for it: every opened socket joins the channels that want it.
  if (!client_.isConnected()) return client_.ensureConnected();
  client_.withAccessToken([self = QPointer<RealtimeChannel>(this), attempt](const QString& token) {
    // The token may arrive after the channel was destroyed, left, joined anew or cut off from its
    // socket; in each case this try is dropped.
    if (!self || self->attempt_ != attempt || !self->client_.isConnected()) return;
    self->sendJoin(token);
  });
}

void RealtimeChannel::sendJoin(const QString& token) {
  QJsonArray changes;
  for (const Feed& feed : feeds_) {
    QJsonObject change{{QStringLiteral("event"), QStringLiteral("INSERT")},
                       {QStringLiteral("schema"), feed.schema},
                       {QStringLiteral("table"), feed.table}};
    if (!feed.filter.isEmpty()) change.insert(QStringLiteral("filter"), feed.filter);
    changes.append(change);
  }
  const QJsonObject config{
      {QStringLiteral("broadcast"), QJsonObject{{QStringLiteral("ack"), false}, {QStringLiteral("self"), false}}},
      {QStringLiteral("presence"), QJsonObject{{QStringLiteral("key"), QString()}, {QStringLiteral("enabled"), false}}},
      {QStringLiteral("postgres_changes"), changes},
      {QStringLiteral("private"), false}};
  // The join's own ref also serves as the join_ref of later messages, which lets handle() tell
  // this join's traffic from an older one's.
  joinRef_ = client_.nextRef();
  client_.push(topic(), QStringLiteral("phx_join"),
               QJsonObject{{QStringLiteral("config"), config}, {QStringLiteral("access_token"), token}}, joinRef_, joinRef_);
  // Covers a join the server never answers: still joining when the timer fires, the channel fails
  // with "timeout" and tries again later.
  joinTimer_ = scheduler_.after(RealtimeClient::joinTimeout, [self = QPointer<RealtimeChannel>(this), attempt = attempt_] {
    if (!self || self->attempt_ != attempt || self->state_ != State::joining) return;
    self->joinTimer_ = 0;
    self->fail(QStringLiteral("timeout"), true);
  });
}

// Returns false only for an event name it does not know; stale or ignored messages of a known kind
// count as handled.
bool RealtimeChannel::handle(const QString& event, const QJsonObject& payload, const QString& ref,
                             const QString& joinRef) {
  if (event == QLatin1String("phx_reply")) {
    if (state_ == State::leaving && ref == leaveRef_) {
      state_ = State::closed;
      return true;
    }
    if (state_ != State::joining || ref != joinRef_) return true;  // an answer to an earlier try
    scheduler_.cancel(std::exchange(joinTimer_, 0));
    const QJsonObject response = payload.value(QLatin1String("response")).toObject();
    if (payload.value(QLatin1String("status")).toString() == QLatin1String("ok")) {
      joined(response);
      return true;
    }
    QString reason = response.value(QLatin1String("reason")).toString();
    if (reason.isEmpty()) reason = payload.value(QLatin1String("status")).toString();
    // An expired token is cured by renewing the session, not by waiting, so this path skips the
    // retry delay unless the renewal fails.
    if (reason.contains(QLatin1String("expired"), Qt::CaseInsensitive)) {
      emit subscriptionFailed(reason);
      rejoinWithRenewedToken();
    } else {
      fail(reason, !isFinalRefusal(reason));
    }
    return true;
  }
  if (!joinRef.isEmpty() && joinRef != joinRef_) return true;  // an earlier join's
  if (event == QLatin1String("phx_close")) {
    // A close while leaving or closed is the expected end. In any other state the server closed
    // the channel unasked, so it is joined again.
    if (state_ == State::leaving || state_ == State::closed) {
      state_ = State::closed;
    } else if (tokenExpired_) {
      rejoinWithRenewedToken();
    } else {
      state_ = State::errored;
      live_ = false;
      rejoinLater();
    }
    return true;
  }
  if (event == QLatin1String("phx_error")) {
    if (state_ == State::joined || state_ == State::joining) fail(QStringLiteral("phx_error"), true);
    return true;
  }
  if (event == QLatin1String("system")) {
    const QString message = payload.value(QLatin1String("message")).toString();
    if (payload.value(QLatin1String("status")).toString() == QLatin1String("ok")) {
      // An accepted join is not yet a working feed: subscribed() waits for this message, and live_
      // keeps it from being emitted twice for one join.
      if (state_ == State::joined && !live_ && message.startsWith(QLatin1String("Subscribed to PostgreSQL"))) {
        live_ = true;
        emit subscribed();
      }
    } else if (message.contains(QLatin1String("expired"), Qt::CaseInsensitive)) {
      // Only noted here, so that the phx_close that follows renews the token instead of rejoining
      // with the expired one.
      tokenExpired_ = true;  // the service closes the channel next
    } else if (state_ == State::joined) {
      fail(message, true);
    }
    return true;
  }
  if (event == QLatin1String("postgres_changes")) {
    deliver(payload);
    return true;
  }
  return false;
}

// Answers are matched to feeds by position, so the order in which sendJoin() lists them matters. A
// feed without a filter matches an answer without one, as both read as empty text.
void RealtimeChannel::joined(const QJsonObject& response) {
  const QJsonArray answered = response.value(QLatin1String("postgres_changes")).toArray();
  bool matches = answered.size() == feeds_.size();
  for (qsizetype i = 0; matches && i < feeds_.size(); ++i) {
    const QJsonObject binding = answered[i].toObject();
    const Feed& feed = feeds_[i];
    matches = binding.value(QLatin1String("event")).toString() == QLatin1String("INSERT") &&
              binding.value(QLatin1String("schema")).toString() == feed.schema &&
              binding.value(QLatin1String("table")).toString() == feed.table &&
              binding.value(QLatin1String("filter")).toString() == feed.filter &&
              binding.value(QLatin1String("id")).isDouble();
  }
  if (!matches) {
    // The service would send rows this channel never asked for, or none of those it did.
    client_.push(topic(), QStringLiteral("phx_leave"), {}, client_.nextRef(), joinRef_);
    return fail(QStringLiteral("mismatch between server and client bindings for postgres changes"), false);
  }
  // Each join assigns new ids, so those of an earlier join are overwritten before any row is
  // accepted.
  for (qsizetype i = 0; i < feeds_.size(); ++i) feeds_[i].id = answered[i].toObject().value(QLatin1String("id")).toInteger();
  state_ = State::joined;
  retries_ = 0;
  // With no feeds there is no database subscription to wait for, so the channel is live as soon as
  // it is joined.
  if (feeds_.isEmpty()) {
    live_ = true;
    emit subscribed();
  }
}

void RealtimeChannel::fail(const QString& reason, bool retry) {
  state_ = retry ? State::errored : State::closed;
  live_ = false;
  // Cleared before the signal goes out, so that a later subscribe() is not taken for a repeat and
  // ignored.
  if (!retry) wanted_ = false;
  logLine(QStringLiteral("⚠️ Realtime : abonnement à %1 en échec (%2)%3")
              .arg(topic(), reason, retry ? QStringLiteral(", nouvel essai") : QString()));
  emit subscriptionFailed(reason);
  if (retry) rejoinLater();
}

void RealtimeChannel::rejoinLater() {
  // A receiver of subscriptionFailed may have called unsubscribe() in the meantime; no timer is
  // then set.
  if (!wanted_) return;
  scheduler_.cancel(std::exchange(rejoinTimer_, 0));
  // The first failure asks for retryDelay(0), the next for retryDelay(1); an accepted join or a
  // new subscribe() starts again from 0.
  rejoinTimer_ = scheduler_.after(RealtimeClient::retryDelay(retries_++), [self = QPointer<RealtimeChannel>(this)] {
    if (!self) return;
    self->rejoinTimer_ = 0;
    if (self->wanted_ && self->state_ == State::errored) self->join();
  });
}

// The channel stays errored while the session is renewed, and the callback acts only if that is
// still so and no newer try has begun.
void RealtimeChannel::rejoinWithRenewedToken() {
  state_ = State::errored;
  live_ = false;
  tokenExpired_ = false;
  const quint64 attempt = ++attempt_;
  client_.renewSession([self = QPointer<RealtimeChannel>(this), attempt](bool renewed) {
    if (!self || self->attempt_ != attempt || !self->wanted_ || self->state_ != State::errored) return;
    if (renewed) self->join();
    else self->rejoinLater();
  });
}

void RealtimeChannel::socketOpened() {
  // Also picks up a join that found no socket, since join() left the state at joining.
  if (wanted_ && state_ != State::joined) join();
}

void RealtimeChannel::socketClosed() {
  // Answers owed by the old socket will not come, so pending callbacks and both timers are
  // dropped. A wanted channel is left errored without a timer; socketOpened() is what joins it
  // again.
  ++attempt_;
  cancelTimers();
  live_ = false;
  state_ = wanted_ && state_ != State::leaving ? State::errored : State::closed;
}

void RealtimeChannel::tokenRenewed(const QString& token) {
  // A channel not yet joined needs no update, as its next join asks for a token itself.
  if (state_ != State::joined) return;
  client_.push(topic(), QStringLiteral("access_token"), QJsonObject{{QStringLiteral("access_token"), token}},
               client_.nextRef(), joinRef_);
}

void RealtimeChannel::deliver(const QJsonObject& payload) {
  if (state_ != State::joined) return;  // rows still under way when the channel was left
  bool ours = false;
  // One change may carry the ids of several subscriptions. A single match is enough, and the row
  // is emitted once even if several feeds match.
  for (const QJsonValue& id : payload.value(QLatin1String("ids")).toArray())
    for (const Feed& feed : feeds_) ours = ours || (feed.id && id.isDouble() && id.toInteger() == *feed.id);
  if (!ours) return client_.dropped(QStringLiteral("changement pour un autre abonnement"));
  const QJsonObject data = payload.value(QLatin1String("data")).toObject();
  if (data.value(QLatin1String("type")).toString() != QLatin1String("INSERT")) return;
  const QJsonValue record = data.value(QLatin1String("record"));
  if (!record.isObject()) return client_.dropped(QStringLiteral("changement sans ligne"));
  emit inserted(record.toObject());
}

void RealtimeChannel::cancelTimers() {
  scheduler_.cancel(std::exchange(joinTimer_, 0));
  scheduler_.cancel(std::exchange(rejoinTimer_, 0));
}

}  // namespace lumora

#include "moc_RealtimeChannel.cpp"
