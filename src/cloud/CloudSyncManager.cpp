#include "cloud/CloudSyncManager.h"

#include "cloud/CloudNames.h"
#include "cloud/ConnectivitySource.h"
#include "cloud/SyncJobListModel.h"
#include "cloud/backend/BackendClient.h"
#include "cloud/backend/CloudAddresses.h"
#include "cloud/backend/SupabaseManager.h"
#include "core/Clock.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "core/MovedFolder.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>

namespace lumora {

namespace {

constexpr int jpegQuality = 80;

// What an upload sends: the file's bytes, or a JPEG's re-encoded image.
struct Content {
  QByteArray data;
  QString contentType;
};

// Runs on a worker thread: decoding and encoding a photo takes longer than a frame.
std::optional<Content> readContent(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) {
    const QImage image = QImageReader(path).read();
    if (!image.isNull()) {
      QByteArray encoded;
      QBuffer buffer(&encoded);
      if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", jpegQuality)) return std::nullopt;
      return Content{encoded, QStringLiteral("image/jpeg")};
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  QByteArray bytes = file.readAll();
  if (bytes.isEmpty() && file.error() != QFileDevice::NoError) return std::nullopt;
  QString type = QStringLiteral("application/octet-stream");
  if (extension == QLatin1String("mp4")) type = QStringLiteral("video/mp4");
  else if (extension == QLatin1String("gif")) type = QStringLiteral("image/gif");
  return Content{std::move(bytes), type};
}

QString unreadableFileReason() {
  return Lumora::tr("Impossible de lire le fichier local ou fichier introuvable sur le disque.");
}

}  // namespace

// ---------------------------------------------------------------- construction

CloudSyncManager& CloudSyncManager::shared() {
  static const std::unique_ptr<ConnectivitySource> connectivity = ConnectivitySource::following(
      QNetworkInformation::loadDefaultBackend() ? QNetworkInformation::instance() : nullptr);
  // The links name the pages of the same site as the print engine's QR codes.
  static CloudSyncManager manager(Collaborators{SupabaseManager::shared().client(), UserDefaults::shared(),
                                                Scheduler::shared(), *connectivity, Clock::system(),
                                                CloudAddresses::shared().site, CloudAddresses::shared().probe});
  return manager;
}

CloudSyncManager::CloudSyncManager(Collaborators c, QObject* parent)
    : QObject(parent),
      backend_(&c.backend),
      defaults_(&c.defaults),
      scheduler_(&c.scheduler),
      clock_(&c.clock),
      siteBase_(std::move(c.siteBase)),
      probe_(std::move(c.probe)),
      probeNetwork_(std::make_unique<QNetworkAccessManager>()),
      jobsModel_(std::make_unique<SyncJobListModel>()) {
  loadState();
  jobsModel_->setJobs(jobs_);
  connect(&c.connectivity, &ConnectivitySource::pathUpdated, this, &CloudSyncManager::pathUpdated);
  c.connectivity.reportCurrent();
  recoveryTimer_ = scheduler_->every(recoveryInterval, [self = QPointer(this)] {
    if (self) self->recoveryTick();
  });
  // The files of a booth whose account session ended leave at its next sign-in.
  sessionObserver_ = backend_->observeSession([this] {
    if (backend_->session()) QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
  });
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

CloudSyncManager::CloudSyncManager(QNetworkInformation* network, QObject* parent)
    : QObject(parent),
      ownConnectivity_(ConnectivitySource::following(network)),
      jobsModel_(std::make_unique<SyncJobListModel>()) {
  connect(ownConnectivity_.get(), &ConnectivitySource::pathUpdated, this, &CloudSyncManager::pathUpdated);
  ownConnectivity_->reportCurrent();
}

CloudSyncManager::~CloudSyncManager() {
  if (scheduler_) scheduler_->cancel(recoveryTimer_);
  if (backend_) backend_->stopObservingSession(sessionObserver_);
}

// ---------------------------------------------------------------- state

QStringList CloudSyncManager::pendingUploads() const {
  QStringList paths;
  for (const SyncJob& job : jobs_) paths.append(job.fileURLPath);
  return paths;
}

qsizetype CloudSyncManager::indexOf(const QUuid& id) const {
  const auto found = std::find_if(jobs_.cbegin(), jobs_.cend(), [&](const SyncJob& job) { return job.id == id; });
  return found == jobs_.cend() ? -1 : found - jobs_.cbegin();
}

void CloudSyncManager::jobsChanged() {
  jobsModel_->setJobs(jobs_);
  emit pendingJobsChanged();
}

void CloudSyncManager::setOnline(bool online) {
  if (online == isOnline_) return;
  isOnline_ = online;
  emit isOnlineChanged();
}

void CloudSyncManager::setSyncing(bool syncing) {
  if (syncing == isSyncing_) return;
  isSyncing_ = syncing;
  emit isSyncingChanged();
}

QString CloudSyncManager::userFolder() const {
  return SupabaseManager::folderOf(*backend_);
}

void CloudSyncManager::saveState() {
  if (!defaults_) return;
  QJsonArray jobs;
  for (const SyncJob& job : jobs_) jobs.append(toJson(job));
  defaults_->setValue(pendingKey, QJsonDocument(jobs).toJson(QJsonDocument::Compact));
  defaults_->setValue(uploadedKey, QJsonDocument(QJsonObject::fromVariantMap(uploadedMedias_)).toJson(QJsonDocument::Compact));
}

void CloudSyncManager::loadState() {
  const QByteArray storedJobs = defaults_->data(pendingKey);
  if (!storedJobs.isEmpty()) {
    const QJsonDocument document = QJsonDocument::fromJson(storedJobs);
    bool lostSome = !document.isArray();
    const QJsonArray entries = document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
      if (auto job = syncJobFromJson(entries[i])) {
        jobs_.append(std::move(*job));
        continue;
      }
      lostSome = true;
      logLine(QStringLiteral("⚠️ Cloud: Envoi en attente illisible ignoré (position %1).").arg(i + 1));
    }
    // One bad record costs only itself; the stored text stays readable aside.
    if (lostSome)
      logLine(QStringLiteral("⚠️ Cloud: File d'envoi enregistrée gardée sous ") +
              defaults_->keepAside(pendingKey, clock_->now()));
  }
  const QJsonObject links = QJsonDocument::fromJson(defaults_->data(uploadedKey)).object();
  for (auto it = links.constBegin(); it != links.constEnd(); ++it)
    if (it.value().isString()) uploadedMedias_.insert(it.key(), it.value().toString());
}

void CloudSyncManager::removeUploadedMedia(const QString& path) {
  if (uploadedMedias_.remove(path) == 0) return;
  saveState();
  emit uploadedMediasChanged();
}

// ---------------------------------------------------------------- queue

void CloudSyncManager::addToQueue(const QString& filePath, const QString& eventID, const QString& eventName,
                                  const QString& sessionID) {
  if (uploadedMedias_.contains(filePath)) return;
  if (std::any_of(jobs_.cbegin(), jobs_.cend(), [&](const SyncJob& job) { return job.fileURLPath == filePath; }))
    return;
  SyncJob job;
  job.fileURLPath = filePath;
  job.eventID = eventID;
  job.eventName = eventName;
  if (!sessionID.isEmpty()) job.sessionID = sessionID;
  jobs_.append(job);
  saveState();
  jobsChanged();
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

void CloudSyncManager::retryFailedJobs() {
  autoUnblockJobs(true);
}

void CloudSyncManager::deleteJob(const QString& jobID) {
  const QUuid id = QUuid::fromString(jobID);
  if (jobs_.removeIf([&](const SyncJob& job) { return job.id == id; }) == 0) return;
  saveState();
  jobsChanged();
}

void CloudSyncManager::uploadFinished(const QString& filePath, const QString& link) {
  if (jobs_.removeIf([&](const SyncJob& job) { return job.fileURLPath == filePath; }) == 0) return;
  uploadedMedias_.insert(filePath, link);
  saveState();
  jobsChanged();
  emit uploadedMediasChanged();
}

void CloudSyncManager::autoUnblockJobs(bool everyJob) {
  const auto now = scheduler_ ? scheduler_->elapsed() : std::chrono::milliseconds(0);
  int unblocked = 0;
  for (SyncJob& job : jobs_) {
    if (job.status != JobStatus::failed) continue;
    const auto setAside = setAsideAt_.constFind(job.id);
    if (!everyJob && job.refusals > 0 && setAside != setAsideAt_.cend()) {
      const std::chrono::milliseconds wait =
          std::min<std::chrono::milliseconds>(firstRefusalWait * (qint64(1) << std::min(job.refusals - 1, 20)),
                                              longestRefusalWait);
      if (now < *setAside + wait) continue;
    }
    job.status = JobStatus::pending;
    job.retryCount = 0;
    job.lastError = Lumora::tr("Tentative de reconnexion automatique...");
    setAsideAt_.remove(job.id);
    ++unblocked;
  }
  if (unblocked > 0) {
    logLine(QStringLiteral("🔄 Cloud: Serveur joignable ! Déblocage automatique des médias..."));
    saveState();
    jobsChanged();
  } else if (std::none_of(jobs_.cbegin(), jobs_.cend(),
                          [](const SyncJob& job) { return job.status == JobStatus::pending; })) {
    return;
  }
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- drain

void CloudSyncManager::startSync() {
  // Without an account the files wait: under the public key they would only be refused.
  if (!backend_ || isSyncing_ || !backend_->session()) return;
  if (std::none_of(jobs_.cbegin(), jobs_.cend(), [](const SyncJob& job) { return job.status == JobStatus::pending; }))
    return;
  setSyncing(true);
  logLine(QStringLiteral("🔄 Cloud: Démarrage de la synchronisation..."));
  drainPosition_ = 0;
  drainStep();
}

void CloudSyncManager::drainStep() {
  while (drainPosition_ < jobs_.size() && jobs_[drainPosition_].status == JobStatus::failed) ++drainPosition_;
  if (drainPosition_ >= jobs_.size()) {
    setSyncing(false);
    logLine(QStringLiteral("⏸️ Cloud: Synchronisation de la file terminée."));
    return;
  }
  const SyncJob job = jobs_[drainPosition_];
  uploadingPath_ = job.fileURLPath;
  uploadMedia(job, [self = QPointer(this), job](const Outcome& outcome) {
    if (self) self->attemptEnded(job, outcome);
  });
}

void CloudSyncManager::attemptEnded(const SyncJob& attempted, const Outcome& outcome) {
  uploadingPath_.reset();
  for (const QStringList& paths : std::exchange(deletionsAfterUpload_, {})) removeRemote(paths);

  const qsizetype index = indexOf(attempted.id);
  if (index < 0) {
    logLine(QStringLiteral("🗑️ Cloud: Fichier annulé/supprimé par l'utilisateur pendant l'envoi."));
    return drainStep();
  }
  drainPosition_ = index;
  if (outcome.link) {
    // The job's path as it is now (its folder may have moved during the
    // upload), copied: finishing removes the job that holds it.
    const QString path = jobs_[index].fileURLPath;
    uploadFinished(path, *outcome.link);
    logLine(QStringLiteral("✅ Cloud: Fichier synchronisé avec succès !"));
    return drainStep();
  }

  if (!backend_->session()) {
    // The account's session ended under the attempt: the file waits for the
    // next sign-in, its attempts uncounted.
    logLine(QStringLiteral("⏸️ Cloud: Envoi en attente de la prochaine connexion au compte."));
    setSyncing(false);
    return;
  }
  SyncJob& job = jobs_[index];
  job.retryCount += 1;
  job.lastError = outcome.reason;
  const QString fileName = QFileInfo(job.fileURLPath).fileName();
  if (job.retryCount < attemptsPerDrain) {
    logLine(QStringLiteral("⚠️ Cloud: Échec de l'envoi (%1). Tentative %2/3. Erreur : %3")
                .arg(fileName)
                .arg(job.retryCount)
                .arg(outcome.reason));
    saveState();
    jobsChanged();
    scheduler_->after(retryPause, [self = QPointer(this)] {
      if (self) self->drainStep();
    });
    return;
  }
  job.status = JobStatus::failed;
  job.refusals = outcome.refused ? job.refusals + 1 : 0;
  if (outcome.refused) setAsideAt_.insert(job.id, scheduler_->elapsed());
  logLine(QStringLiteral("🚫 Cloud: Fichier mis de côté après 3 tentatives (%1). Raison finale : %2")
              .arg(fileName, outcome.reason));
  saveState();
  jobsChanged();
  drainPosition_ = index + 1;
  drainStep();
}

// ---------------------------------------------------------------- one upload

void CloudSyncManager::uploadMedia(const SyncJob& job, OutcomeHandler done) {
  // Renews an expired session first; without one the upload is not sent.
  backend_->currentSession([self = QPointer(this), job, done](const std::optional<BackendError>&) {
    if (!self) return;
    auto reading = std::make_shared<QPromise<std::optional<Content>>>();
    QFuture<std::optional<Content>> content = reading->future();
    reading->start();
    QThreadPool::globalInstance()->start([reading, path = job.fileURLPath] {
      reading->addResult(readContent(path));
      reading->finish();
    });
    content.then(self.data(), [self, job, done](const std::optional<Content>& read) {
      if (!read) return done({std::nullopt, unreadableFileReason(), false});
      const QString storagePath =
          CloudNames::storagePath(self->userFolder(), job.eventName, QFileInfo(job.fileURLPath).fileName());
      self->backend_->uploadObject(mediaBucket, storagePath, read->data,
                                   {QStringLiteral("3600"), read->contentType, true, BackendClient::Identity::account},
                                   [self, job, storagePath, done](const BackendClient::Reply& reply) {
                                     if (!self) return;
                                     if (reply.error) return done(failure(*reply.error));
                                     self->writeRow(job, storagePath, done);
                                   });
    });
  });
}

CloudSyncManager::Outcome CloudSyncManager::failure(const BackendError& error) {
  return {std::nullopt, error.description, error.status >= 400 && error.status < 500};
}

void CloudSyncManager::writeRow(const SyncJob& job, const QString& storagePath, OutcomeHandler done) {
  const double unixSeconds = clock_->now().secondsSinceReferenceDate + Instant::referenceDateUnixSeconds;
  const QString imageURL = backend_->publicStorageURL(mediaBucket, storagePath).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?t=") + QString::number(unixSeconds, 'f', 6);
  QJsonObject record{{QStringLiteral("id"), CloudNames::photoID(job.fileURLPath, storagePath)},
                     {QStringLiteral("event_id"), job.eventID},
                     {QStringLiteral("storage_path"), storagePath},
                     {QStringLiteral("image_url"), imageURL}};
  if (job.sessionID) record.insert(QStringLiteral("session_id"), *job.sessionID);

  BackendClient::UpsertOptions options;
  options.onConflict = QStringLiteral("storage_path");
  options.identity = BackendClient::Identity::account;
  options.returning = BackendClient::Returning::representation;
  options.columns = QStringLiteral("id");
  options.single = true;
  backend_->upsert(QStringLiteral("photos"), record, options,
                   [self = QPointer(this), done](const BackendClient::Reply& reply) {
                     if (!self) return;
                     if (reply.error) return done(failure(*reply.error));
                     const QString id = reply.json().toObject().value(QStringLiteral("id")).toString();
                     if (id.isEmpty())
                       return done({std::nullopt, QStringLiteral("Réponse inattendue du backend (ligne sans id)"), false});
                     done({self->siteBase_.toString(QUrl::StripTrailingSlash) + QStringLiteral("/p/") + id, {}, false});
                   });
}

// ---------------------------------------------------------------- connectivity

void CloudSyncManager::pathUpdated(bool usable) {
  setOnline(usable);
  if (!usable || isSyncing_) return;
  if (std::any_of(jobs_.cbegin(), jobs_.cend(), [](const SyncJob& job) { return job.status == JobStatus::pending; }))
    startSync();
}

QUrl CloudSyncManager::probeAddress() const {
  QUrl address = probe_.value_or(backend_->baseUrl());
  address.setPath(QStringLiteral("/"));
  address.setQuery(QString());
  return address;
}

void CloudSyncManager::recoveryTick() {
  if (jobs_.isEmpty() || isSyncing_ || probing_) return;
  probing_ = true;
  probe([self = QPointer(this)](bool answered) {
    if (!self) return;
    self->probing_ = false;
    if (!answered) {
      logLine(QStringLiteral("📡 Cloud: Ping échoué vers %1. On réessaiera dans 30s.").arg(self->probeAddress().host()));
      return;
    }
    self->setOnline(true);
    self->autoUnblockJobs(false);
  });
}

void CloudSyncManager::probe(std::function<void(bool answered)> done) {
  QNetworkRequest request(probeAddress());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(int(probeTimeout.count()));
  QNetworkReply* reply = probeNetwork_->get(request);
  connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
    reply->deleteLater();
    // Any answer, whatever its status, shows the way out is open.
    done(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() > 0);
  });
}

// ---------------------------------------------------------------- event rows and deletion

void CloudSyncManager::syncEvent(const QString& eventID, const QString& eventName, const QString& folderName) {
  if (!backend_ || syncedEventIDs_.contains(eventID)) return;
  syncedEventIDs_.insert(eventID);
  const QJsonObject record{{QStringLiteral("id"), eventID},
                           {QStringLiteral("name"), eventName},
                           {QStringLiteral("folder_name"), folderName},
                           {QStringLiteral("event_slug"), CloudNames::eventSlug(eventName, eventID)},
                           {QStringLiteral("is_public"), true}};
  // A row already there answers no row at all: asking for exactly one would fail it.
  BackendClient::UpsertOptions options;
  options.onConflict = QStringLiteral("id");
  options.ignoreDuplicates = true;
  options.returning = BackendClient::Returning::representation;
  backend_->upsert(QStringLiteral("events"), record, options,
                   [self = QPointer(this), eventID, eventName](const BackendClient::Reply& reply) {
                     if (!self) return;
                     if (reply.error) {
                       self->syncedEventIDs_.remove(eventID);
                       logLine(QStringLiteral("❌ Cloud: Erreur de synchro de l'événement -> ") + reply.error->description);
                       return;
                     }
                     logLine(QStringLiteral("☁️ Cloud: L'événement '%1' est validé (ou existant et protégé) dans Supabase !")
                                 .arg(eventName));
                   });
}

void CloudSyncManager::updateEventName(const QString& eventID, const QString& newName, const QString& newFolderName) {
  if (!backend_) return;
  const QJsonObject values{{QStringLiteral("name"), newName},
                           {QStringLiteral("folder_name"), newFolderName},
                           {QStringLiteral("event_slug"), CloudNames::eventSlug(newName, eventID)}};
  backend_->update(RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), eventID), values,
                   {BackendClient::Returning::representation},
                   [newName, newFolderName](const BackendClient::Reply& reply) {
                     if (reply.error) {
                       logLine(QStringLiteral("❌ Cloud: Erreur renommage événement → ") + reply.error->description);
                       return;
                     }
                     logLine(QStringLiteral("☁️ Cloud: Événement renommé → '%1' (dossier: %2)").arg(newName, newFolderName));
                   });
}

void CloudSyncManager::repointFolder(const QString& oldFolder, const QString& newFolder) {
  const MovedFolder moved{oldFolder, newFolder};
  const QString oldName = QFileInfo(oldFolder).fileName();
  const QString newName = QFileInfo(newFolder).fileName();
  bool jobsMoved = false;
  for (SyncJob& job : jobs_) {
    const std::optional<QString> path = moved.follow(job.fileURLPath);
    if (!path) continue;
    job.fileURLPath = *path;
    if (job.eventName == oldName) job.eventName = newName;
    jobsMoved = true;
  }
  // A file being uploaded now records its link under the new path.
  if (uploadingPath_)
    if (const std::optional<QString> path = moved.follow(*uploadingPath_)) uploadingPath_ = *path;
  QVariantMap links;
  bool linksMoved = false;
  for (auto it = uploadedMedias_.cbegin(); it != uploadedMedias_.cend(); ++it) {
    const std::optional<QString> path = moved.follow(it.key());
    linksMoved = linksMoved || path.has_value();
    links.insert(path.value_or(it.key()), it.value());
  }
  if (!jobsMoved && !linksMoved) return;
  uploadedMedias_ = std::move(links);
  saveState();
  if (jobsMoved) jobsChanged();
  if (linksMoved) emit uploadedMediasChanged();
}

void CloudSyncManager::deleteMedia(const QString& filePath, const QString& eventName) {
  const bool hadJob = jobs_.removeIf([&](const SyncJob& job) { return job.fileURLPath == filePath; }) > 0;
  const bool hadLink = uploadedMedias_.remove(filePath) > 0;
  saveState();
  if (hadJob) jobsChanged();
  if (hadLink) emit uploadedMediasChanged();
  if (!backend_) return;

  const QString fileName = QFileInfo(filePath).fileName();
  const QString inEvent = CloudNames::storageFolder(eventName) + u'/' + CloudNames::storageFileName(fileName);
  const QStringList paths = {userFolder() + u'/' + inEvent, inEvent};
  if (uploadingPath_ == filePath) {
    deletionsAfterUpload_.append(paths);
    return;
  }
  removeRemote(paths);
}

void CloudSyncManager::removeRemote(const QStringList& storagePaths) {
  const auto failed = [](const BackendError& error) {
    logLine(QStringLiteral("❌ Cloud: Erreur lors de la suppression distante -> ") + error.description);
  };
  backend_->removeObjects(mediaBucket, storagePaths, [self = QPointer(this), storagePaths, failed](const BackendClient::Reply& reply) {
    if (!self) return;
    if (reply.error) return failed(*reply.error);
    self->backend_->remove(RestQuery(QStringLiteral("photos")).in(QStringLiteral("storage_path"), storagePaths),
                           {BackendClient::Returning::representation}, [failed](const BackendClient::Reply& rows) {
                             if (rows.error) return failed(*rows.error);
                             logLine(QStringLiteral("🗑️ Cloud: Fichier supprimé du serveur et de la galerie avec succès."));
                           });
  });
}

}  // namespace lumora
