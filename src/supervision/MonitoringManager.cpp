#include "supervision/MonitoringManager.h"

#include "core/Localization.h"
#include "cloud/backend/SupabaseManager.h"
#include "settings/AppSettings.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace lumora {

namespace {

struct CaptureKind {
  MonitoringManager::CaptureType type;
  const char* label;
  const char* emoji;
  bool MonitoringConfig::*isEnabled;
};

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

const CaptureKind& kindOf(MonitoringManager::CaptureType type) {
  return *std::find_if(std::begin(captureKinds), std::end(captureKinds),
                       [type](const CaptureKind& kind) { return kind.type == type; });
}

// ntfy's publishing request: the message text posted to <server>/<topic>.
std::optional<QNetworkRequest> ntfyRequest(const MonitoringConfig& config, const QString& title, int priority,
                                           const QString& tag, std::chrono::milliseconds timeout) {
  if (config.ntfyServerURL.isEmpty()) return std::nullopt;
  QString server = config.ntfyServerURL;
  while (server.startsWith(u'/')) server.remove(0, 1);
  while (server.endsWith(u'/')) server.chop(1);
  const QUrl url(server + u'/' + config.ntfyTopic, QUrl::StrictMode);
  if (!url.isValid() || url.isRelative()) return std::nullopt;

  QNetworkRequest request(url);
  request.setTransferTimeout(static_cast<int>(timeout.count()));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("text/plain; charset=utf-8"));
  request.setRawHeader("Title", title.toUtf8());
  request.setRawHeader("Priority", QByteArray::number(priority));
  request.setRawHeader("Tags", tag.toUtf8());
  return request;
}

}  // namespace

MonitoringManager& MonitoringManager::shared() {
  static QNetworkAccessManager network;
  static MonitoringManager manager(
      {Scheduler::shared(), network, [] { return AppSettings::shared().monitoringConfig(); }, [] {
         sendHeartbeatRow(SupabaseManager::shared().client(),
                          {QSysInfo::machineHostName(), AppSettings::shared().activeEvent().safeFolderName(),
                           QStringLiteral(LUMORA_VERSION), QDateTime::currentDateTimeUtc()});
       }});
  [[maybe_unused]] static const QMetaObject::Connection follow = connect(
      &AppSettings::shared(), &AppSettings::monitoringConfigChanged, &manager, &MonitoringManager::refreshConfig);
  return manager;
}

MonitoringManager::MonitoringManager(Collaborators collaborators, QObject* parent)
    : QObject(parent), c_(std::move(collaborators)), configSnapshot_(c_.config()) {}

MonitoringManager::~MonitoringManager() {
  stopHeartbeat();
}

void MonitoringManager::reportCapture(CaptureType type, const QString& eventName) {
  const CaptureKind& kind = kindOf(type);
  postWhenOn(kind.isEnabled, {QString::fromUtf8(kind.emoji) + u' ' + localized(kind.label) + Lumora::tr(" capturé"),
                              Lumora::tr("Événement : ") + eventName, 2, QStringLiteral("white_check_mark")});
}

void MonitoringManager::reportDirtyLaunch(const QString& eventName) {
  postWhenOn(
      &MonitoringConfig::alertOnCrash,
      {Lumora::tr("🔴 Lumora – Redémarrage inattendu"),
       Lumora::tr("L'app a redémarré sans fermeture propre · Événement : ") + eventName, 4, QStringLiteral("warning")});
}

void MonitoringManager::reportCameraDisconnect(const QString& eventName) {
  postWhenOn(&MonitoringConfig::alertOnCameraDisconnect,
             {Lumora::tr("📷 Canon – Déconnexion détectée"),
              Lumora::tr("L'appareil photo s'est déconnecté · Tentative de reconnexion automatique · Événement : ") +
                  eventName,
              4, QStringLiteral("warning")});
}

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
              Lumora::tr("Un utilisateur signale que le photobooth ne fonctionne pas · Borne : ") +
                  QSysInfo::machineHostName() + Lumora::tr(" · Événement : ") + eventName,
              5, QStringLiteral("rotating_light")});
}

void MonitoringManager::reportCrashException(const QString& reason) {
  const MonitoringConfig config = currentConfig();
  if (!config.isEnabled || !config.alertOnCrash) return;
  const auto request =
      ntfyRequest(config, Lumora::tr("🔴 Lumora – Exception fatale"), 5, QStringLiteral("skull"), crashRequestTimeout);
  if (!request) return;

  // The crash may be raised on any thread and the main thread may be the one
  // failing, so this waits in a loop of its own, on a network manager of its own.
  // The bound is real time: a scheduled step could never end a blocking wait.
  QNetworkAccessManager network;
  QEventLoop loop;
  QNetworkReply* reply = network.post(*request, reason.toUtf8());
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  QTimer::singleShot(crashMaxWait, &loop, &QEventLoop::quit);
  if (!reply->isFinished()) loop.exec();
}

void MonitoringManager::postWhenOn(bool MonitoringConfig::*alertSwitch, const Push& push) {
  const MonitoringConfig config = currentConfig();
  if (config.isEnabled && config.*alertSwitch) post(push);
}

void MonitoringManager::post(const Push& push) {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(
        this, [this, push] { post(push); }, Qt::QueuedConnection);
    return;
  }
  const auto request = ntfyRequest(currentConfig(), push.title, push.priority, push.tag, requestTimeout);
  if (!request) return;
  QNetworkReply* reply = c_.network.post(*request, push.body.toUtf8());
  connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

void MonitoringManager::refreshConfig() {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(this, &MonitoringManager::refreshConfig, Qt::QueuedConnection);
    return;
  }
  MonitoringConfig config = c_.config();
  const QMutexLocker lock(&configMutex_);
  configSnapshot_ = std::move(config);
}

MonitoringConfig MonitoringManager::currentConfig() {
  if (QThread::currentThread() == thread()) refreshConfig();
  const QMutexLocker lock(&configMutex_);
  return configSnapshot_;
}

void MonitoringManager::startHeartbeat() {
  stopHeartbeat();
  const MonitoringConfig config = currentConfig();
  if (!config.isEnabled || !config.heartbeatEnabled) return;
  const std::chrono::minutes interval(std::max<qint64>(config.heartbeatIntervalMinutes, 1));
  c_.sendHeartbeat();
  heartbeatTimer_ = c_.scheduler.every(interval, [send = c_.sendHeartbeat] { send(); });
}

void MonitoringManager::sendHeartbeatRow(BackendClient& backend, const HeartbeatRow& row) {
  if (!backend.baseUrl().isValid() || backend.baseUrl().host().isEmpty() || backend.anonKey().isEmpty()) return;
  const QJsonObject body{
      {QStringLiteral("booth_id"), row.boothID.isEmpty() ? QStringLiteral("lumora-unknown") : row.boothID},
      {QStringLiteral("event_name"), row.eventName},
      {QStringLiteral("app_version"), row.appVersion.isEmpty() ? QStringLiteral("?") : row.appVersion},
      {QStringLiteral("updated_at"), row.updatedAt.toUTC().toString(Qt::ISODate)},
  };
  backend.upsert(QStringLiteral("booth_heartbeat"), body,
                 {QString(), false, BackendClient::Returning::minimal, BackendClient::Identity::publicKey},
                 [](const BackendClient::Reply&) {});
}

void MonitoringManager::stopHeartbeat() {
  if (heartbeatTimer_ == 0) return;
  c_.scheduler.cancel(heartbeatTimer_);
  heartbeatTimer_ = 0;
}

}  // namespace lumora
