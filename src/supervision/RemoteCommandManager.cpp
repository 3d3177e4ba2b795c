#include "supervision/RemoteCommandManager.h"

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeChannel.h"
#include "cloud/backend/RealtimeClient.h"
#include "core/Log.h"
#include "settings/AppSettings.h"

#include <QBuffer>
#include <QImageWriter>
#include <QNetworkReply>
#include <QStringDecoder>
#include <QUuid>

namespace lumora {

namespace {

const QString commandsTable = QStringLiteral("booth_commands");
const QString statusTable = QStringLiteral("booth_status");

// ISO 8601 in UTC, whole seconds, with a trailing "Z".
QString isoTime(const QDateTime& time) {
  return time.toUTC().toString(Qt::ISODate);
}

QList<DeviceItem> eventItems(const QList<BoothEvent>& events) {
  QList<DeviceItem> items;
  for (const BoothEvent& event : events) items.append({event.id, event.name});
  return items;
}

bool isText(const QJsonObject& row, QLatin1String key) {
  return row.value(key).isString();
}

}  // namespace

RemoteCommandManager::RemoteCommandManager(Collaborators collaborators, QObject* parent)
    : QObject(parent),
      c_(std::move(collaborators)),
      sessionStartedAt_(c_.clock.now().toDateTime()),
      sysMonitor_(c_.scheduler, c_.status.statPath, c_.status.meminfoPath) {}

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
  statusTimer_ = c_.scheduler.every(statusInterval, [this] { pushStatus(); });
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
    const std::optional<QJsonValue> payload = row.contains(QLatin1String("payload"))
                                                  ? std::optional<QJsonValue>(row.value(QLatin1String("payload")))
                                                  : std::nullopt;
    // The next row waits for this one's report, so rows run in insert order.
    marking_ = true;
    c_.scheduler.after(Scheduler::Duration(0),
                       [self = QPointer<RemoteCommandManager>(this), generation = generation_, id, action, payload] {
                         if (!self) return;
                         auto late = std::make_shared<LateRow>();
                         const CommandOutcome outcome =
                             self->c_.executeCommand(action, payload, [self, id, late](const CommandOutcome& ended) {
                               if (self) self->settled(id, ended, late);
                             });
                         self->report(generation, id, outcome, late);
                       });
    return;
  }
}

void RemoteCommandManager::report(quint64 generation, const QString& id, const CommandOutcome& outcome,
                                  const std::shared_ptr<LateRow>& late) {
  const auto next = [self = QPointer<RemoteCommandManager>(this), generation] {
    if (!self || generation != self->generation_) return;
    self->marking_ = false;
    self->handleNext();
  };
  if (!outcome.settlesLater) {
    mark(id, outcome.accepted() ? QStringLiteral("executed") : QStringLiteral("failed"), outcome.refusal,
         [after = outcome.afterReport, next] {
           if (after) after();
           next();
         });
    return;
  }
  // A command that waits holds up none of the rows after it.
  if (!outcome.waiting) return next();
  late->waitMarkInFlight = true;
  mark(id, QStringLiteral("pending"), outcome.waiting, [self = QPointer<RemoteCommandManager>(this), id, late, next] {
    late->waitMarkInFlight = false;
    if (self && late->ended) self->settled(id, *late->ended, late);
    next();
  });
}

void RemoteCommandManager::settled(const QString& id, const CommandOutcome& outcome,
                                   const std::shared_ptr<LateRow>& late) {
  // Two marks of one row in flight together may reach the backend in either order.
  if (late->waitMarkInFlight) {
    late->ended = outcome;
    return;
  }
  late->ended.reset();
  mark(id, outcome.accepted() ? QStringLiteral("executed") : QStringLiteral("failed"), outcome.refusal, {});
}

void RemoteCommandManager::mark(const QString& id, const QString& status, const std::optional<QString>& reason,
                                std::function<void()> done) {
  const QJsonObject update{{QStringLiteral("status"), status},
                           {QStringLiteral("reason"), reason ? QJsonValue(*reason) : QJsonValue(QJsonValue::Null)}};
  // A failed mark leaves the row as it was: the command has run all the same.
  c_.backend.update(RestQuery(commandsTable).eq(QStringLiteral("id"), id), update, {},
                    [done = std::move(done)](const BackendClient::Reply&) {
                      if (done) done();
                    });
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

BoothStatusPayload RemoteCommandManager::statusSnapshot() const {
  const StatusSources& source = c_.status;
  const BoothEvent& event = source.settings.activeEvent();
  const EventConfig& config = event.config;
  const QString folder = event.safeFolderName();
  qint64 linkedFiles = 0;
  for (const QString& path : source.uploadedMediaPaths())
    if (path.contains(folder)) ++linkedFiles;
  const Instant now = c_.clock.now();
  const CameraLabels camera = source.camera();

  BoothStatusPayload payload;
  payload.cpu_usage = sysMonitor_.cpuUsage();
  payload.ram_used = sysMonitor_.usedRAM();
  payload.temperature = double(source.temperature());
  payload.is_paused = source.isPaused();
  payload.is_locked = config.lockscreen.isLocked;
  payload.cloud_online = source.cloudOnline();
  payload.pending_sync = linkedFiles;
  payload.last_ping = now.secondsSinceReferenceDate + double(Instant::referenceDateUnixSeconds);
  payload.public_ip = cachedPublicIP_;
  payload.session_started_at = isoTime(sessionStartedAt_);
  payload.active_event_name = event.name;
  payload.active_event_id = event.id;
  payload.active_event_folder = folder;
  payload.available_events = eventItems(source.settings.allEvents());
  payload.print_count = config.currentPrintCount;
  payload.print_limit = config.printLimit;
  payload.printer_1 = config.printer10x15;
  payload.printer_2 = config.printer5x15;
  payload.available_printers = source.printers();
  payload.photo_source = config.photoSource;
  payload.arduino_enabled = source.arduinoEnabled();
  payload.webcams = source.webcams();
  payload.mics = source.microphones();
  payload.selected_webcam = config.photoWebcamID;
  payload.selected_mic = config.audioInputDeviceID;
  payload.scheduled_shutdown_enabled = config.enableScheduledShutdown;
  payload.scheduled_shutdown_time =
      config.scheduledShutdownTime.toDateTime().toLocalTime().toString(QStringLiteral("HH:mm"));
  payload.camera_iso = camera.iso;
  payload.camera_shutter = camera.shutter;
  payload.camera_aperture = camera.aperture;
  payload.camera_wb = camera.whiteBalance;
  payload.monitoring = MonitoringStatus::of(source.settings.monitoringConfig());
  return payload;
}

void RemoteCommandManager::pushStatus() {
  if (pushing_) return;
  pushing_ = true;
  refreshPublicIPIfNeeded([self = QPointer<RemoteCommandManager>(this)] {
    if (self) self->sendStatus();
  });
}

void RemoteCommandManager::sendStatus() {
  const BoothStatusPayload payload = statusSnapshot();
  const std::optional<QString> userID = currentUserID();
  // Once per change: a guest or offline booth would otherwise log it every tick.
  if (loggedNoUser_ != !userID) {
    loggedNoUser_ = !userID;
    if (!userID) logLine(QStringLiteral("🚀 [Remote] pushStatus() annulé — currentUserID est nil"));
  }
  if (!userID) {
    pushing_ = false;
    return;
  }
  const QJsonObject row{{QStringLiteral("user_id"), *userID},
                        {QStringLiteral("device_id"), c_.deviceUUID()},
                        {QStringLiteral("device_name"), boundedStatusText(c_.status.deviceName())},
                        {QStringLiteral("payload"), toJson(payload)},
                        {QStringLiteral("updated_at"), isoTime(c_.clock.now().toDateTime())}};
  BackendClient::UpsertOptions options;
  options.onConflict = QStringLiteral("user_id,device_id");
  c_.backend.upsert(
      statusTable, row, options, [self = QPointer<RemoteCommandManager>(this)](const BackendClient::Reply& reply) {
        if (!self) return;
        if (reply.error)
          logLine(QStringLiteral("☁️ [Remote] Erreur d'envoi du statut : ") + reply.error->description);
        self->pushing_ = false;
        emit self->statusSent();
      });
}

void RemoteCommandManager::refreshPublicIPIfNeeded(std::function<void()> done) {
  if (lastPublicIPFetch_ && c_.scheduler.elapsed() - *lastPublicIPFetch_ <= publicIPRefresh) {
    done();
    return;
  }
  askPublicIP(0, std::move(done));
}

void RemoteCommandManager::askPublicIP(qsizetype index, std::function<void()> done) {
  if (index >= c_.publicIPServices.size()) {
    done();
    return;
  }
  const QUrl service = c_.publicIPServices[index];
  QNetworkReply* reply = network_.get(QNetworkRequest(service));
  auto timedOut = std::make_shared<bool>(false);
  const Scheduler::TaskId timeout =
      c_.scheduler.after(publicIPTimeout, [reply = QPointer<QNetworkReply>(reply), timedOut] {
        if (!reply || reply->isFinished()) return;
        *timedOut = true;
        reply->abort();
      });
  connect(
      reply, &QNetworkReply::finished, this, [this, reply, service, index, timeout, timedOut, done = std::move(done)] {
        reply->deleteLater();
        c_.scheduler.cancel(timeout);
        // Any answer counts, whatever its status; only a request that got none fails.
        if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
          const QString reason = *timedOut ? QStringLiteral("délai de %1 s dépassé").arg(publicIPTimeout.count() / 1000)
                                           : reply->errorString();
          logLine(QStringLiteral("☁️ [Remote] Erreur recuperation IP publique via %1 : %2")
                      .arg(service.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo), reason));
          askPublicIP(index + 1, done);
          return;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = QString(utf8(reply->readAll())).trimmed();
        if (utf8.hasError() || text.isEmpty() || text.size() > 63) {
          askPublicIP(index + 1, done);
          return;
        }
        cachedPublicIP_ = text;
        lastPublicIPFetch_ = c_.scheduler.elapsed();
        done();
      });
}

void RemoteCommandManager::captureAndUploadScreen() {
  const std::optional<QString> userID = currentUserID();
  if (!userID || !window_) return;
  const QImage grabbed = window_->grabWindow();
  if (grabbed.isNull()) {
    logLine(QStringLiteral("❌ [Remote] Erreur capture d'écran : la fenêtre n'a pas pu être photographiée"));
    return;
  }
  // Half the window's size in device-independent pixels, whatever the screen's scale.
  const QSize half(window_->width() / 2, window_->height() / 2);
  const QString path = *userID + u'/' + c_.deviceUUID() + QStringLiteral("/latest_mac_screen.jpg");
  encoder_.async([self = QPointer<RemoteCommandManager>(this), grabbed, half, path] {
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(60);
    const bool written =
        !half.isEmpty() && writer.write(grabbed.scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    SerialQueue::toMain([self, path, jpeg = written ? jpeg : QByteArray()] {
      if (self && !jpeg.isEmpty()) self->uploadScreen(path, jpeg);
    });
  });
}

void RemoteCommandManager::uploadScreen(const QString& path, const QByteArray& jpeg) {
  c_.backend.uploadToStorage(QStringLiteral("supervision"), path, jpeg,
                             {QStringLiteral("3600"), QStringLiteral("image/jpeg"), true},
                             [](std::optional<QString> error) {
                               if (error) logLine(QStringLiteral("❌ [Remote] Erreur capture d'écran : ") + *error);
                             });
}

}  // namespace lumora

#include "moc_RemoteCommandManager.cpp"
