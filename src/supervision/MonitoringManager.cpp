/*
 * Turns captures, incidents and guests' calls for help into push messages for an ntfy server, and
 * runs the periodic heartbeat. Most reports build a Push, pass the settings' switches in
 * postWhenOn() and reach postNow(), which sends without waiting, by way of post(), which moves
 * them to this object's thread. Unexpected ends go through a stored ledger and a quiet period to a
 * blocking send instead. Settings are read through a mutex-guarded snapshot, refreshed on the
 * object's thread, so other threads can report too.
 */
#include "supervision/MonitoringManager.h"

#include "cloud/backend/CloudAddresses.h"
#include "cloud/backend/DeviceManager.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/SharedInstances.h"
#include "core/UnexpectedEndLedger.h"
#include "settings/AppSettings.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace lumora {

namespace {

// Ties a capture type to its title's label and emoji, and through a member pointer to the switch
// that must be on for its push.
struct CaptureKind {
  MonitoringManager::CaptureType type;
  const char* label;
  const char* emoji;
  bool MonitoringConfig::*isEnabled;
};

// QT_TRANSLATE_NOOP only marks a label for the catalogue and leaves the French text in the table;
// reportCapture() has it localized when it builds the title.
constexpr CaptureKind captureKinds[] = {
    {MonitoringManager::CaptureType::photo, QT_TRANSLATE_NOOP("Lumora", "Photo"), "📸",
     &MonitoringConfig::notifyOnPhoto},
    {MonitoringManager::CaptureType::gif, "GIF", "🎞", &MonitoringConfig::notifyOnGif},
    {MonitoringManager::CaptureType::boomerang, QT_TRANSLATE_NOOP("Lumora", "Boomerang"), "🔄",
     &MonitoringConfig::notifyOnBoomerang},
    {MonitoringManager::CaptureType::video, QT_TRANSLATE_NOOP("Lumora", "Vidéo"), "🎬",
     &MonitoringConfig::notifyOnVideo},
    {MonitoringManager::CaptureType::guestbook, QT_TRANSLATE_NOOP("Lumora", "Livre d'or"), "📖",
     &MonitoringConfig::notifyOnGuestbook},
};

// The search result is dereferenced as it is, so a new capture type needs its row in captureKinds
// before it can be reported.
const CaptureKind& kindOf(MonitoringManager::CaptureType type) {
  return *std::find_if(std::begin(captureKinds), std::end(captureKinds),
                       [type](const CaptureKind& kind) { return kind.type == type; });
}

// ntfy's publishing request: the message text posted to <server>/<topic>.
std::optional<QNetworkRequest> ntfyRequest(const MonitoringConfig& config, const QString& title, int priority,
                                           const QString& tag, std::chrono::milliseconds timeout) {
  if (config.ntfyServerURL.isEmpty()) return std::nullopt;
  // Slashes at both ends go, so that the join below puts exactly one before the topic: "server//"
  // and "abc" give "server/abc".
  QString server = config.ntfyServerURL;
  while (server.startsWith(u'/')) server.remove(0, 1);
  while (server.endsWith(u'/')) server.chop(1);
  const QUrl url(server + u'/' + config.ntfyTopic, QUrl::StrictMode);
  // Strict parsing leaves a malformed address invalid instead of repairing it, and a bare host
  // name without a scheme makes a relative URL; neither gives a request.
  if (!url.isValid() || url.isRelative()) return std::nullopt;

  QNetworkRequest request(url);
  // Qt aborts the transfer when no data moves for this long; it does not limit the total time.
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
  // Raw headers take bytes as they are, so the accents and emoji of the title are encoded here.
  request.setRawHeader("Title", title.toUtf8());
  request.setRawHeader("Priority", QByteArray::number(priority));
  request.setRawHeader("Tags", tag.toUtf8());
  return request;
}

MonitoringManager::ServerAnswer answerOf(QNetworkReply& reply) {
  // Without an HTTP answer the attribute is empty and toInt() gives 0, which failureOf() takes as
  // a failure below HTTP.
  MonitoringManager::ServerAnswer answer{reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), {}, {}};
  // A reply that failed may be closed already: reading it would only warn.
  if (reply.error() == QNetworkReply::NoError)
    answer.body = reply.readAll();
  else
    answer.error = reply.errorString();
  return answer;
}

// An empty failure means the push was delivered, so callers hand over the result of failureOf()
// untested.
void logFailure(const QString& title, const QString& failure) {
  if (failure.isEmpty()) return;
  logLine(QStringLiteral("⚠️ [Monitoring] Notification « %1 » non délivrée : %2").arg(title, failure));
}

}  // namespace

MonitoringManager& MonitoringManager::shared() {
  static QNetworkAccessManager& network = SharedInstances::keep(std::make_unique<QNetworkAccessManager>());
  // Static storage lets the heartbeat lambda below use this without capturing it, at every later
  // beat.
  static const auto deviceName = [] { return DeviceManager::shared().deviceName(); };
  static MonitoringManager& manager = SharedInstances::keep(std::unique_ptr<MonitoringManager>(new MonitoringManager({
      Scheduler::shared(),
      network,
      [] { return AppSettings::shared().monitoringConfig(); },
      [] {
        // The row is put together at each beat, so a new active event shows in the next one.
        sendHeartbeatRow(SupabaseManager::shared().client(),
                         {DeviceManager::shared().deviceUUID(), deviceName(),
                          AppSettings::shared().activeEvent().safeFolderName(), QStringLiteral(LUMORA_VERSION)});
      },
      deviceName,
      &SupabaseManager::shared().client(),
      [](const MonitoringConfig& config) { AppSettings::shared().setMonitoringConfig(config); },
      &UserDefaults::shared(),
      [] {
        // This lambda is called on the spot: the default server is fixed when the manager is
        // built, and an empty text makes autoConfigureIfNeeded() stop early.
        const std::optional<QUrl> pushServer = CloudAddresses::shared().pushServer;
        return pushServer ? pushServer->toString() : QString();
      }(),
      &Clock::system(),
  })));
  // Being static, the connection is made once; otherwise each call of shared() would add another
  // and one settings change would refresh the snapshot several times.
  [[maybe_unused]] static const QMetaObject::Connection follow = connect(
      &AppSettings::shared(), &AppSettings::monitoringConfigChanged, &manager, &MonitoringManager::refreshConfig);
  return manager;
}

// The snapshot is taken at construction so that a report from another thread finds real settings
// before any refresh. It reads c_, which must therefore be declared ahead of configSnapshot_ in
// the class.
MonitoringManager::MonitoringManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), configSnapshot_(c_.config()) {}

MonitoringManager::~MonitoringManager() {
  stopHeartbeat();
}

void MonitoringManager::reportCapture(CaptureType type, const QString& eventName) {
  const CaptureKind& kind = kindOf(type);
  // A photo's title reads "📸 Photo capturé" in French. Priority 2 ranks captures below ntfy's
  // default of 3.
  postWhenOn(kind.isEnabled, {QString::fromUtf8(kind.emoji) + u' ' + localized(kind.label) + Lumora::tr(" capturé"),
                              Lumora::tr("Événement : ") + eventName, 2, QStringLiteral("white_check_mark")});
}

// False means the call came from another thread and nothing was recorded. True means the end was
// dealt with, even if the switches or the quiet period held its push back. Without user defaults
// there is neither ledger nor quiet period, so each end is logged and pushed by itself.
bool MonitoringManager::reportUnexpectedEnd(const UnexpectedEnd& end, const QString& eventName) {
  if (QThread::currentThread() != thread()) return false;
  if (!c_.defaults) {
    logLine(QStringLiteral("🔴 Fin inattendue de Lumora : %1").arg(UnexpectedEndLedger::described(end)));
    const MonitoringConfig config = currentConfig();
    if (config.isEnabled && config.alertOnCrash)
      postAndWait(unexpectedEndPush({1, {{UnexpectedEndLedger::kindLabel(end), 1}}, end}, {}, eventName));
    return true;
  }
  // Recorded first, so that an end falling in the quiet period is counted into a later push.
  UnexpectedEndLedger(*c_.defaults).record(end);
  return reportUntoldEnds(eventName);
}

bool MonitoringManager::reportUntoldEnds(const QString& eventName) {
  if (QThread::currentThread() != thread()) return false;
  if (!c_.defaults) return true;
  UnexpectedEndLedger ledger(*c_.defaults);
  const std::optional<UnexpectedEndLedger::Untold> untold = ledger.untold();
  if (!untold) return true;
  const MonitoringConfig config = currentConfig();
  // Ends the operator chose not to hear of are not counted into a later push.
  if (!config.isEnabled || !config.alertOnCrash) {
    ledger.clear();
    return true;
  }
  // Asked last, after the ledger and the switches, because a granted push also starts the next
  // quiet period. While the period lasts, the ends stay in the ledger.
  const std::optional<LastPush> last = quietPeriodOver();
  if (!last) return true;
  // Emptied before the send and whatever its outcome: a push that fails is logged, and its ends
  // are not told again.
  ledger.clear();
  postAndWait(unexpectedEndPush(*untold, *last, eventName));
  return true;
}

MonitoringManager::Push MonitoringManager::unexpectedEndPush(const UnexpectedEndLedger::Untold& ends,
                                                             const LastPush& last, const QString& eventName) const {
  QString count;
  // Three ends 42 minutes after the last push add " · 3 redémarrages inattendus en 42 min" and the
  // counts by kind in brackets. The first push ever gives no time span, and after a clock set back
  // the text says "since the last alert" instead.
  if (ends.count > 1) {
    count = !last.happened ? Lumora::tr(" · %1 redémarrages inattendus").arg(ends.count)
            : last.minutesAgo
                ? Lumora::tr(" · %1 redémarrages inattendus en %2 min").arg(ends.count).arg(*last.minutesAgo)
                : Lumora::tr(" · %1 redémarrages inattendus depuis la dernière alerte").arg(ends.count);
    count += QStringLiteral(" (%1)").arg(UnexpectedEndLedger::countsText(ends.byKind));
  }
  const QString event = Lumora::tr(" · Événement : ") + eventName;
  const QString restart = Lumora::tr("🔴 Lumora – Redémarrage inattendu");
  const UnexpectedEnd& end = ends.latest;
  // The latest end alone decides the title, text and priority; earlier ones appear only in the
  // count. A signal or an exception shows its reason and leaves out the event's name.
  switch (end.kind) {
    case UnexpectedEnd::Kind::fatalSignal:
    case UnexpectedEnd::Kind::exception:
      return {Lumora::tr("🔴 Lumora – Exception fatale"), end.reason + count, 5, QStringLiteral("skull")};
    case UnexpectedEnd::Kind::frozen:
      return {restart, Lumora::tr("L'app ne répondait plus, le watchdog l'a relancée") + count + event, 4,
              QStringLiteral("warning")};
    case UnexpectedEnd::Kind::killed:
      break;
  }
  return {restart, Lumora::tr("L'app a redémarré sans fermeture propre") + count + event, 4, QStringLiteral("warning")};
}

// Returns nothing while the quiet period runs; otherwise it stores the present time as that of the
// last push and describes the previous one. The caller must have checked that c_.defaults is set.
std::optional<MonitoringManager::LastPush> MonitoringManager::quietPeriodOver() {
  UserDefaults& defaults = *c_.defaults;
  const double now = (c_.clock ? *c_.clock : Clock::system()).now().secondsSinceReferenceDate;
  const bool reportedBefore = defaults.contains(unexpectedEndReportedAtKey);
  const double last = defaults.value(unexpectedEndReportedAtKey).toDouble();
  // A clock set back ends the quiet period: measured from a time still to
  // come, it would hold every push back until the clock got there again.
  if (reportedBefore && now >= last && now - last < double(unexpectedEndQuiet.count())) return std::nullopt;
  defaults.setValue(unexpectedEndReportedAtKey, now);
  // Synced at once because the process may be about to end, and the next run has to find this
  // time.
  defaults.sync();
  if (!reportedBefore) return LastPush{};
  if (now < last) return LastPush{true, std::nullopt};
  // Rounded to the nearest minute: 3700 s gives 62.
  return LastPush{true, qRound64((now - last) / 60.0)};
}

void MonitoringManager::reportCameraDisconnect(const QString& eventName) {
  postWhenOn(&MonitoringConfig::alertOnCameraDisconnect,
             {Lumora::tr("📷 Canon – Déconnexion détectée"),
              Lumora::tr("L'appareil photo s'est déconnecté · Tentative de reconnexion automatique · Événement : ") +
                  eventName,
              4, QStringLiteral("warning")});
}

// Shares the switch of reportCameraDisconnect(), so turning that off silences both.
void MonitoringManager::reportCameraRepairFailed(const QString& eventName) {
  postWhenOn(
      &MonitoringConfig::alertOnCameraDisconnect,
      {Lumora::tr("🔴 Canon – Reconnexion impossible"),
       Lumora::tr("3 tentatives de reconnexion ont échoué · Intervention manuelle requise · Événement : ") + eventName,
       5, QStringLiteral("rotating_light")});
}

void MonitoringManager::reportRecovery(const QString& scenario, bool success, const QString& eventName) {
  postWhenOn(&MonitoringConfig::alertOnRecovery,
             {Lumora::tr("⚙️ Recovery – ") + scenario,
              (success ? QStringLiteral("✅") : QStringLiteral("❌")) + Lumora::tr(" · Événement : ") + eventName,
              success ? 3 : 4, QStringLiteral("wrench")});
}

void MonitoringManager::reportRecoveryMenuAction(const QString& action, const QString& eventName) {
  postWhenOn(
      &MonitoringConfig::alertOnRecovery,
      {Lumora::tr("🛠️ Menu de récupération – ") + action,
       Lumora::tr("Action lancée depuis l'écran d'accueil · Événement : ") + eventName, 3, QStringLiteral("wrench")});
}

void MonitoringManager::reportOrganizerAlert(const QString& eventName) {
  // The master switch alone: a guest asking for help is always worth a push.
  postWhenOn(&MonitoringConfig::isEnabled,
             {Lumora::tr("🚨 Lumora – Problème signalé"),
              Lumora::tr("Un utilisateur signale que le photobooth ne fonctionne pas · Borne : ") + hostName() +
                  Lumora::tr(" · Événement : ") + eventName,
              5, QStringLiteral("rotating_light")});
}

void MonitoringManager::reportAccountSessionEnded(const QString& eventName) {
  // The master switch alone: no upload leaves the booth until someone signs in again.
  postWhenOn(&MonitoringConfig::isEnabled,
             {Lumora::tr("🔒 Lumora – Session du compte terminée"),
              Lumora::tr("Le serveur a fermé la session du compte · Les envois attendent une nouvelle connexion · "
                         "Borne : ") +
                  hostName() + Lumora::tr(" · Événement : ") + eventName,
              4, QStringLiteral("warning")});
}

// Skips the switches, so the connection can be tried while monitoring is off. The callback gets
// the server's answer later, or nullopt before this returns when the settings give no valid
// address.
void MonitoringManager::sendTestNotification(std::function<void(const std::optional<ServerAnswer>&)> done) {
  const Push push{Lumora::tr("✅ Lumora – Test de connexion"),
                  Lumora::tr("Le monitoring est correctement configuré. Booth : ") + hostName(), 3,
                  QStringLiteral("white_check_mark")};
  const bool sent = postNow(push, [done](const ServerAnswer& answer) {
    if (done) done(answer);
  });
  if (!sent && done) done(std::nullopt);
}

QString MonitoringManager::hostName() const {
  const QString name = c_.deviceName ? c_.deviceName() : QString();
  return name.isEmpty() ? Lumora::tr("inconnu") : name;
}

void MonitoringManager::autoConfigureIfNeeded(const QString& userID) {
  if (!c_.backend || !c_.defaults || !c_.storeConfig) return;
  if (c_.defaultServerURL.isEmpty()) {
    logLine(
        QStringLiteral("⚠️ [Monitoring] Auto-configuration ntfy impossible : aucun serveur de push par défaut"));
    return;
  }
  // Skipped when this user is already configured and the server is still the default; another user
  // or a changed address starts the lookup again.
  if (c_.defaults->string(configuredUserKey) == userID && c_.config().ntfyServerURL == c_.defaultServerURL) return;

  // The replies may come after this object is gone; the guarded pointer is then null and the
  // callbacks do nothing.
  const QPointer<MonitoringManager> self(this);
  c_.backend->select(
      RestQuery(QStringLiteral("users")).select(QStringLiteral("ntfy_topic")).eq(QStringLiteral("id"), userID).limit(1),
      [self, userID](const BackendClient::Reply& reply) {
        if (!self) return;
        if (reply.error) {
          logLine(QStringLiteral("⚠️ [Monitoring] Auto-configuration ntfy échouée : ") +
                  reply.error->description);
          return;
        }
        // A body that is no array, an empty result and a missing column all end as an empty
        // string, which leads to a new topic.
        const QString stored = reply.json().toArray().at(0).toObject().value(QLatin1String("ntfy_topic")).toString();
        if (!stored.isEmpty()) return self->applyTopic(userID, stored);
        // The account's other booths find this topic in its row; when it
        // cannot be written this booth still uses it.
        const QString topic = generateNtfyTopic();
        self->c_.backend->update(RestQuery(QStringLiteral("users")).eq(QStringLiteral("id"), userID),
                                 {{QStringLiteral("ntfy_topic"), topic}}, {},
                                 [self, userID, topic](const BackendClient::Reply&) {
                                   if (self) self->applyTopic(userID, topic);
                                 });
      });
}

// The server is stored on its own and the config read back before the topic goes in, so anything
// that storing the server changes is kept and the topic is written last.
void MonitoringManager::applyTopic(const QString& userID, const QString& topic) {
  MonitoringConfig config = c_.config();
  config.ntfyServerURL = c_.defaultServerURL;
  c_.storeConfig(config);
  config = c_.config();
  config.ntfyTopic = topic;
  c_.storeConfig(config);
  // Remembering the user is what lets the next autoConfigureIfNeeded() return early.
  c_.defaults->setValue(configuredUserKey, userID);
  logLine(QStringLiteral("🔔 [Monitoring] Topic ntfy auto-configuré : ") + maskedTopic(topic));
}

// Nine random bytes make 18 hex digits, 25 characters with the prefix.
QString MonitoringManager::generateNtfyTopic() {
  QByteArray bytes(9, Qt::Uninitialized);
  for (char& byte : bytes) byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
  return QStringLiteral("lumora-") + QString::fromLatin1(bytes.toHex());
}

QString MonitoringManager::maskedTopic(const QString& topic) {
  // At most a third of the topic shows at each end: 25 characters give 8 at the head and 2 at the
  // tail, while a topic of two characters shows only the ellipsis.
  const qsizetype shown = topic.size() / 3;
  const qsizetype head = std::min<qsizetype>(shown, 9);
  const qsizetype tail = std::min<qsizetype>(shown, 2);
  return topic.left(head) + QStringLiteral("…") + topic.right(tail);
}

// Both the master switch and the given one must be on; passing isEnabled itself asks for the
// master switch alone.
void MonitoringManager::postWhenOn(bool MonitoringConfig::*alertSwitch, const Push& push) {
  const MonitoringConfig config = currentConfig();
  if (config.isEnabled && config.*alertSwitch) post(push);
}

void MonitoringManager::post(const Push& push) {
  // From another thread the push is copied into the queue of this object's thread and sent when
  // its event loop gets there. The switches were judged at the report, but the server and topic
  // are read at the send.
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(
        this, [this, push] { post(push); }, Qt::QueuedConnection);
    return;
  }
  postNow(push, {});
}

// Empty for a 2xx status without an error. Status 0 gives the network error alone, a 404 with an
// error gives "HTTP 404 : " and its text, and a 304 without one gives "HTTP 304".
QString MonitoringManager::failureOf(const std::optional<ServerAnswer>& answer) {
  if (!answer) return QStringLiteral("aucune adresse de serveur de push valide");
  if (!answer->error.isEmpty())
    return answer->status == 0 ? answer->error : QStringLiteral("HTTP %1 : %2").arg(answer->status).arg(answer->error);
  if (answer->status < 200 || answer->status > 299) return QStringLiteral("HTTP %1").arg(answer->status);
  return {};
}

// Returns false without calling done when the settings give no valid address. True only means the
// request has started; done gets the answer later, whether delivered or failed.
bool MonitoringManager::postNow(const Push& push, std::function<void(const ServerAnswer&)> done) {
  const auto request = ntfyRequest(currentConfig(), push.title, push.priority, push.tag, requestTimeout);
  if (!request) return false;
  QNetworkReply* reply = c_.network.post(*request, push.body.toUtf8());
  connect(reply, &QNetworkReply::finished, reply, [reply, title = push.title, done = std::move(done)] {
    // The handler runs inside the reply's own signal, so deletion waits for the event loop and the
    // reply can still be read below.
    reply->deleteLater();
    const ServerAnswer answer = answerOf(*reply);
    logFailure(title, failureOf(answer));
    if (done) done(answer);
  });
  return true;
}

void MonitoringManager::postAndWait(const Push& push) {
  const auto request = ntfyRequest(currentConfig(), push.title, push.priority, push.tag, crashRequestTimeout);
  if (!request) {
    logFailure(push.title, failureOf(std::nullopt));
    return;
  }
  // A loop and a network manager of its own: the booth may be starting, with
  // no event loop yet, or about to end. The bound is real time: a scheduled
  // step could never end a blocking wait.
  QNetworkAccessManager network;
  QEventLoop loop;
  // The reply belongs to the local network manager, which deletes it on return, finished or not.
  QNetworkReply* reply = network.post(*request, push.body.toUtf8());
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(crashMaxWait, &loop, &QEventLoop::quit);
  // A reply that has already finished will not signal again, so entering the loop would wait out
  // the whole limit. While the loop runs, this thread's other events are handled as well.
  if (!reply->isFinished()) loop.exec();
  logFailure(push.title, reply->isFinished()
                             ? failureOf(answerOf(*reply))
                             : QStringLiteral("pas de réponse en %1 s").arg(crashMaxWait.count() / 1000));
}

void MonitoringManager::refreshConfig() {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(this, &MonitoringManager::refreshConfig, Qt::QueuedConnection);
    return;
  }
  // Read before locking, so that the mutex is held only for the exchange.
  MonitoringConfig config = c_.config();
  const QMutexLocker lock(&configMutex_);
  configSnapshot_ = std::move(config);
}

// On the object's thread the settings are read afresh; another thread gets a copy of the last
// snapshot.
MonitoringConfig MonitoringManager::currentConfig() {
  if (QThread::currentThread() == thread()) refreshConfig();
  const QMutexLocker lock(&configMutex_);
  return configSnapshot_;
}

void MonitoringManager::startHeartbeat() {
  // Stopping first lets a second call replace the timer, and leaves the heartbeat off when the
  // settings have turned it off.
  stopHeartbeat();
  const MonitoringConfig config = currentConfig();
  if (!config.isEnabled || !config.heartbeatEnabled) return;
  // Stored as a remote command sent it; used within the admin slider's range.
  const std::chrono::minutes interval(
      std::clamp<qint64>(config.heartbeatIntervalMinutes, 1, maximumHeartbeatInterval.count()));
  // The timer's first beat comes a full interval later, so one is sent now.
  c_.sendHeartbeat();
  heartbeatTimer_ = c_.scheduler.every(interval, [send = c_.sendHeartbeat] { send(); });
}

void MonitoringManager::sendHeartbeatRow(BackendClient& backend, const HeartbeatRow& row) {
  // A backend without a valid address, host or key gets no heartbeat.
  if (!backend.baseUrl().isValid() || backend.baseUrl().host().isEmpty() || backend.anonKey().isEmpty()) return;
  const QJsonObject arguments{
      {QStringLiteral("booth_key"), row.boothKey},
      {QStringLiteral("booth_id"), row.boothID.isEmpty() ? QStringLiteral("lumora-unknown") : row.boothID},
      {QStringLiteral("event_name"), row.eventName},
      {QStringLiteral("app_version"), row.appVersion.isEmpty() ? QStringLiteral("?") : row.appVersion},
  };
  backend.rpc(QStringLiteral("send_heartbeat"), arguments, BackendClient::Identity::publicKey,
              [](const BackendClient::Reply&) {});
}

void MonitoringManager::stopHeartbeat() {
  // Zero stands for no timer, so stopping twice does no harm.
  if (heartbeatTimer_ == 0) return;
  c_.scheduler.cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

}  // namespace lumora

#include "moc_MonitoringManager.cpp"
