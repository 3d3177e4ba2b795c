#include "supervision/RemoteCommandManager.h"

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeChannel.h"
#include "cloud/backend/RealtimeClient.h"
#include "core/Log.h"

#include <QUuid>

namespace lumora {

namespace {

const QString commandsTable = QStringLiteral("booth_commands");

bool isText(const QJsonObject& row, QLatin1String key) {
  return row.value(key).isString();
}

}  // namespace

RemoteCommandManager::RemoteCommandManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), sessionStartedAt_(c_.clock.now().toDateTime()) {}

RemoteCommandManager::~RemoteCommandManager() {
  c_.scheduler.cancel(statusTimer_);
  dropChannel();
}

void RemoteCommandManager::startListening() {
  const QDateTime now = c_.clock.now().toDateTime();
  if (now != sessionStartedAt_) {
    sessionStartedAt_ = now;
    emit sessionStartedAtChanged();
  }
  c_.scheduler.cancel(statusTimer_);
  statusTimer_ = c_.scheduler.every(statusInterval, [send = c_.broadcastStatus] { send(); });
  listenForCommands();
  if (const std::optional<QString> userID = currentUserID()) c_.configureMonitoring(*userID);
}

std::optional<QString> RemoteCommandManager::currentUserID() const {
  const std::optional<QString> signedIn = c_.signedInUserID();
  if (!signedIn) return std::nullopt;
  // The offline and guest sessions carry fixed ids that name no account.
  const QUuid id = QUuid::fromString(*signedIn);
  if (id.isNull()) return std::nullopt;
  return id.toString(QUuid::WithoutBraces);
}

void RemoteCommandManager::listenForCommands() {
  ++generation_;
  waiting_.clear();
  marking_ = false;
  dropChannel();
  const std::optional<QString> userID = currentUserID();
  if (!userID) {
    logLine(QStringLiteral("🚀 [Remote] listenForCommands() annulé — currentUserID est nil"));
    return;
  }
  realtimeChannel_ = c_.realtime.channel(QStringLiteral("remote_commands"));
  realtimeChannel_->onInsert(QStringLiteral("public"), commandsTable, QStringLiteral("user_id=eq.") + *userID);
  connect(realtimeChannel_, &RealtimeChannel::inserted, this,
          [this, generation = generation_](const QJsonObject& row) { received(generation, row); });
  realtimeChannel_->subscribe();
}

void RemoteCommandManager::dropChannel() {
  if (!realtimeChannel_) return;
  realtimeChannel_->disconnect(this);
  c_.realtime.removeChannel(realtimeChannel_);
  realtimeChannel_ = nullptr;
}

void RemoteCommandManager::received(quint64 generation, const QJsonObject& row) {
  if (generation != generation_) return;
  waiting_.append(row);
  if (!marking_) handleNext();
}

void RemoteCommandManager::handleNext() {
  while (!waiting_.isEmpty()) {
    const QJsonObject row = waiting_.takeFirst();
    if (!accepts(row)) continue;
    const QString id = row.value(QLatin1String("id")).toString();
    handledRowIDs_.insert(id);
    const QString action = row.value(QLatin1String("command")).toString();
    const std::optional<QJsonValue> payload =
        row.contains(QLatin1String("payload")) ? std::optional<QJsonValue>(row.value(QLatin1String("payload")))
                                               : std::nullopt;
    c_.scheduler.after(Scheduler::Duration(0), [self = QPointer<RemoteCommandManager>(this), action, payload] {
      if (self) self->c_.executeCommand(action, payload);
    });
    // The next row waits for this one's mark, so rows run in insert order. A
    // failed mark leaves the row pending: the command has run all the same.
    marking_ = true;
    c_.backend.update(RestQuery(commandsTable).eq(QStringLiteral("id"), id),
                      {{QStringLiteral("status"), QStringLiteral("executed")}}, {},
                      [self = QPointer<RemoteCommandManager>(this), generation = generation_](const BackendClient::Reply&) {
                        if (!self || generation != self->generation_) return;
                        self->marking_ = false;
                        self->handleNext();
                      });
    return;
  }
}

bool RemoteCommandManager::accepts(const QJsonObject& row) const {
  if (!isText(row, QLatin1String("id")) || !isText(row, QLatin1String("command")) ||
      !isText(row, QLatin1String("status")))
    return false;
  if (row.value(QLatin1String("status")).toString() != QLatin1String("pending")) return false;
  if (handledRowIDs_.contains(row.value(QLatin1String("id")).toString())) return false;

  // The backend filters on the owner already; a row of another account that
  // got past it must still not drive this booth.
  const std::optional<QString> userID = currentUserID();
  const QUuid owner = QUuid::fromString(row.value(QLatin1String("user_id")).toString());
  if (!userID || !isText(row, QLatin1String("user_id")) || owner.isNull() || owner != QUuid::fromString(*userID))
    return false;

  // No target, or this booth by its exact identifier: any other value, a
  // number included, addresses no booth.
  const QJsonValue target = row.value(QLatin1String("device_id"));
  if (target.isUndefined() || target.isNull()) return true;
  const QString deviceUUID = c_.deviceUUID();
  return target.isString() && !deviceUUID.isEmpty() && target.toString() == deviceUUID;
}

}  // namespace lumora
