/*
 * Runs the lead gate as a chain of callbacks: a reset closes the gate, draws a new session id and
 * subscribes a channel filtered to that id. A lead can then come from the live insert feed or from
 * the query made on each join, and both paths meet in leadInserted, which accepts one lead per
 * listener. The gate opens on a later scheduler turn, after a last check against the current
 * session id.
 */
#include "cloud/LeadSessionManager.h"

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeChannel.h"
#include "cloud/backend/RealtimeClient.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Log.h"
#include "core/SharedInstances.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace lumora {

LeadSessionManager& LeadSessionManager::shared() {
  static LeadSessionManager& manager = SharedInstances::keep(std::unique_ptr<LeadSessionManager>(
      new LeadSessionManager(Scheduler::shared(), UuidSource::random(), &SupabaseManager::shared().realtime())));
  return manager;
}

LeadSessionManager::LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, QObject* parent)
    : LeadSessionManager(scheduler, uuids, nullptr, parent) {}

// A session id exists from construction, but nothing listens for it: the first subscription comes
// with resetSession(true).
LeadSessionManager::LeadSessionManager(Scheduler& scheduler, UuidSource& uuids, RealtimeClient* realtime,
                                       QObject* parent)
    : QObject(parent),
      scheduler_(scheduler),
      uuids_(uuids),
      realtime_(realtime),
      currentSessionID_(uuidText(uuids.next())) {}

void LeadSessionManager::setIsUnlocked(bool unlocked) {
  if (isUnlocked_ == unlocked) return;
  isUnlocked_ = unlocked;
  emit isUnlockedChanged();
}

void LeadSessionManager::resetSession(bool isEnabled) {
  // The task may outlive the manager, so it holds a QPointer and gives up once that is null.
  scheduler_.after(Scheduler::Duration(0), [self = QPointer<LeadSessionManager>(this), isEnabled] {
    if (!self) return;
    if (!isEnabled) {
      self->setIsUnlocked(true);
      return;
    }
    // The new id must be in place before the listener starts, because listenForCurrentSession
    // copies it into the channel name, the row filter and the listener.
    self->setIsUnlocked(false);
    self->currentSessionID_ = uuidText(self->uuids_.next());
    emit self->currentSessionIDChanged();
    self->listenForCurrentSession();
  });
}

void LeadSessionManager::leadReceived(const QString& sessionID) {
  if (sessionID == currentSessionID_) setIsUnlocked(true);
}

void LeadSessionManager::listenForCurrentSession() {
  if (!realtime_) return;
  // The previous session's channel goes first, so its late rows reach nobody.
  dropChannel();
  // Clearing done arms the listener; the higher generation, say 4 after 3, makes replies still on
  // their way for session 3 fail the check in leadInserted.
  listener_ = {listener_.generation + 1, currentSessionID_, false};
  logLine(QStringLiteral("🎧 SESSIONS LEAD : Démarrage de l'écoute pour ") + listener_.sessionID);
  realtimeChannel_ = realtime_->channel(QStringLiteral("leads_channel_") + listener_.sessionID);
  realtimeChannel_->onInsert(QStringLiteral("public"), QStringLiteral("leads"),
                             QStringLiteral("session_id=eq.") + listener_.sessionID);
  // A failed subscription is not the guest's concern: the client keeps trying,
  // and the bypass opens the gate meanwhile.
  connect(realtimeChannel_, &RealtimeChannel::inserted, this,
          [this, generation = listener_.generation](const QJsonObject& record) { leadInserted(generation, record); });
  connect(realtimeChannel_, &RealtimeChannel::subscribed, this,
          [this, generation = listener_.generation] { askForEarlierLead(generation); });
  // Subscribing comes last, so both handlers are connected before the channel can report a join or
  // a row.
  realtimeChannel_->subscribe();
}

void LeadSessionManager::askForEarlierLead(quint64 generation) {
  const RestQuery query = RestQuery(QStringLiteral("leads"))
                              .select(QStringLiteral("id,session_id"))
                              .eq(QStringLiteral("session_id"), listener_.sessionID)
                              .limit(1);
  realtime_->backend().select(
      query, [self = QPointer<LeadSessionManager>(this), generation](const BackendClient::Reply& reply) {
        // A failed question changes nothing: the feed still listens, and the next join asks again.
        if (!self || reply.error) return;
        const QJsonArray rows = reply.json().toArray();
        if (!rows.isEmpty()) self->leadInserted(generation, rows.first().toObject());
      });
}

void LeadSessionManager::leadInserted(quint64 generation, const QJsonObject& record) {
  // The feed and the query can both report the same lead; whichever comes second finds done set
  // and stops here.
  if (generation != listener_.generation || listener_.done) return;
  listener_.done = true;
  // The guest's contact data stay in the backend: the booth names the row only.
  const QJsonObject named{{QStringLiteral("id"), record.value(QLatin1String("id"))},
                          {QStringLiteral("session_id"), record.value(QLatin1String("session_id"))}};
  logLine(QStringLiteral("🎉 NOUVEAU LEAD REÇU : ") +
          QString::fromUtf8(QJsonDocument(named).toJson(QJsonDocument::Compact)));
  // The session id is copied into the task: if a reset changes the current session before it runs,
  // leadReceived sees a different id and leaves the new gate closed.
  scheduler_.after(Scheduler::Duration(0),
                   [self = QPointer<LeadSessionManager>(this), sessionID = listener_.sessionID] {
                     if (self) self->leadReceived(sessionID);
                   });
  dropChannel();
}

void LeadSessionManager::dropChannel() {
  if (!realtimeChannel_) return;
  // Disconnecting before the removal keeps anything the channel still emits from reaching this
  // object.
  realtimeChannel_->disconnect(this);
  realtime_->removeChannel(realtimeChannel_);
  realtimeChannel_ = nullptr;
}

}  // namespace lumora

#include "moc_LeadSessionManager.cpp"
