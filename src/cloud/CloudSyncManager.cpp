/*
 * Keeps a stored queue of media uploads and remote removals and works through it one job at a time
 * against the backend. Queueing changes jobs_ and the store, then posts startSync; drainStep picks
 * a job, and attemptEnded receives its Outcome, then drops, retries or sets the job aside before
 * the next step. An upload goes through content, storage object and database row, and ends as a
 * page link kept under the local path. Jobs may be added, moved or deleted while an attempt runs,
 * so an attempt works on a copy and finds its job again by id. A sign-in, a usable network path or
 * an answered probe can start a stopped drain again.
 */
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
#include "core/SharedInstances.h"
#include "core/UserDefaults.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QPromise>
#include <QSet>
#include <QThreadPool>

#include <algorithm>

namespace lumora {

namespace {

constexpr int jpegQuality = 80;
constexpr qint64 bytesPerMegabyte = 1024 * 1024;

// What an upload sends: a photo's re-encoded image, or the file as stored.
struct Content {
  QByteArray reencoded;  // empty: the file itself, read from disk as it is sent
  QString contentType;
  // False only when a decoded photo could not be encoded as JPEG. uploadMedia then reports a
  // network failure, so the attempt is retried.
  bool readable = true;
};

// Goes by the last extension, in any case, and not by the content: "a.JPG" is a JPEG here,
// "a.jpg.png" is not.
bool isJpeg(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  return extension == QLatin1String("jpg") || extension == QLatin1String("jpeg");
}

// Called for files that are not re-encoded. Just mp4 and gif get a type of their own; a png, for
// example, goes out as application/octet-stream.
QString storedContentType(const QString& path) {
  const QString extension = QFileInfo(path).suffix().toLower();
  if (extension == QLatin1String("mp4")) return QStringLiteral("video/mp4");
  if (extension == QLatin1String("gif")) return QStringLiteral("image/gif");
  return QStringLiteral("application/octet-stream");
}

// Runs on a worker thread: decoding and encoding a photo takes longer than a frame.
Content reencodedPhoto(const QString& path) {
  const QImage image = QImageReader(path).read();
  // A file named .jpg that does not decode still counts as readable: with no re-encoded bytes,
  // send() uploads the file from disk under the generic type.
  if (image.isNull()) return Content{{}, QStringLiteral("application/octet-stream")};
  QByteArray encoded;
  QBuffer buffer(&encoded);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", jpegQuality)) return Content{{}, {}, false};
  return Content{encoded, QStringLiteral("image/jpeg")};
}

// Hands `ready` what the upload of `path` sends, on `owner`'s thread; a photo
// is re-encoded on a worker first. Nothing runs when `owner` is gone by then:
// the watcher goes with it.
void prepareContent(QObject* owner, const QString& path, std::function<void(const Content&)> ready) {
  // For other files `ready` runs before this function returns, for a JPEG it runs later from the
  // event loop. Callers must work with both orders.
  if (!isJpeg(path)) return ready(Content{{}, storedContentType(path)});
  auto* watcher = new QFutureWatcher<Content>(owner);
  // Connected before setFuture, so that the end of a quick job cannot be missed.
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, ready = std::move(ready)] {
    watcher->deleteLater();
    ready(watcher->result());
  });
  // Shared with the worker, because this function returns before the photo is encoded and the
  // promise must live until finish().
  auto reading = std::make_shared<QPromise<Content>>();
  watcher->setFuture(reading->future());
  reading->start();
  QThreadPool::globalInstance()->start([reading, path] {
    reading->addResult(reencodedPhoto(path));
    reading->finish();
  });
}

QString unreadableFileReason() {
  return Lumora::tr("Impossible de lire le fichier local ou fichier introuvable sur le disque.");
}

// Rounds up to whole megabytes, so a file just over a limit does not read as equal to it:
// 1,048,576 bytes give 1 and 1,048,577 give 2.
QString tooLargeReason(qint64 bytes) {
  return Lumora::tr("fichier trop volumineux pour le serveur : %1 Mo")
      .arg((bytes + bytesPerMegabyte - 1) / bytesPerMegabyte);
}

// The storage service names a body past its limit with the status it means,
// which may come in an answer of another status.
bool refusedForSize(const BackendError& error) {
  return error.status == 413 || error.code == QLatin1String("413");
}

}  // namespace

// ---------------------------------------------------------------- construction

CloudSyncManager& CloudSyncManager::shared() {
  // Built before the manager, whose constructor connects to it and asks it for a first report. It
  // gets null when Qt has no network information backend to load.
  static ConnectivitySource& connectivity = SharedInstances::keep(ConnectivitySource::following(
      QNetworkInformation::loadDefaultBackend() ? QNetworkInformation::instance() : nullptr));
  // The links name the pages of the same site as the print engine's QR codes.
  static CloudSyncManager& manager = SharedInstances::keep(std::unique_ptr<CloudSyncManager>(new CloudSyncManager(
      Collaborators{SupabaseManager::shared().client(), UserDefaults::shared(), Scheduler::shared(), connectivity,
                    Clock::system(), CloudAddresses::shared().site, CloudAddresses::shared().probe})));
  return manager;
}

// Puts the queue in the directory of the settings file, so settings kept in another place get a
// queue of their own.
QString CloudSyncManager::queueFileBeside(const QString& settingsFile) {
  return QFileInfo(settingsFile).dir().filePath(QStringLiteral("upload-queue.sqlite"));
}

// The store reads its file name from the settings, and names_ and largestAccepted_ read from the
// store. Members are initialized in the order of their declaration, so store_ must stay declared
// before those two.
CloudSyncManager::CloudSyncManager(Collaborators c, QObject* parent)
    : QObject(parent),
      backend_(&c.backend),
      defaults_(&c.defaults),
      scheduler_(&c.scheduler),
      clock_(&c.clock),
      siteBase_(std::move(c.siteBase)),
      probe_(std::move(c.probe)),
      probeNetwork_(std::make_unique<QNetworkAccessManager>()),
      jobsModel_(std::make_unique<SyncJobListModel>()),
      store_(std::make_unique<UploadQueueStore>(queueFileBeside(c.defaults.filePath()))),
      names_(MediaNames(store_->nameKey())),
      largestAccepted_(store_->largestAccepted()) {
  // The queue is loaded before connectivity is connected, because a first report that comes at
  // once may call startSync, which looks at jobs_.
  loadState();
  jobsModel_->setJobs(jobs_);
  connect(&c.connectivity, &ConnectivitySource::pathUpdated, this, &CloudSyncManager::pathUpdated);
  c.connectivity.reportCurrent();
  recoveryTimer_ = scheduler_->every(recoveryInterval, [self = QPointer(this)] {
    if (self) self->recoveryTick();
  });
  // The files of a booth whose account session ended leave at its next sign-in.
  waitsForSignIn_ = !backend_->session();
  // The callback holds a plain `this`, so the destructor has to stop the observation.
  sessionObserver_ = backend_->observeSession([this] { sessionChanged(); });
  // Posted, so the first drain for jobs left from an earlier run starts from the event loop and
  // not inside the constructor.
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

// Follows connectivity only and sets no backend, store, scheduler or settings. startSync then
// returns at once, persist does nothing and queued jobs live in memory. The null checks in those
// methods, in deleteMedia and in the destructor cover this form.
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
  // Lists the uploads set aside as failed as well as the waiting ones; only removals are left out.
  QStringList paths;
  for (const SyncJob& job : jobs_)
    if (!job.removal) paths.append(job.fileURLPath);
  return paths;
}

bool CloudSyncManager::waitsForSignIn() const {
  return waitsForSignIn_;
}

void CloudSyncManager::sessionChanged() {
  const bool waits = !backend_->session();
  // exchange stores the new value and gives back the old one, so the signal goes out just when the
  // two differ.
  if (std::exchange(waitsForSignIn_, waits) != waits) emit waitsForSignInChanged();
  if (waits) return;
  // The list is emptied before its calls run. A call that finds no session again may append itself
  // through whenSignedIn, and that must go to the new list and not to the one being walked.
  for (const auto& call : std::exchange(awaitingSession_, {})) call();
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

// Runs the call at once when a session exists, otherwise keeps it in memory until sessionChanged
// finds one. Waiting calls are not stored, so they end with the program. The log line is written
// for the first waiting call only.
void CloudSyncManager::whenSignedIn(std::function<void()> call) {
  if (backend_->session()) return call();
  if (awaitingSession_.isEmpty())
    logLine(QStringLiteral("⏸️ Cloud: Événement en attente de la prochaine connexion au compte."));
  awaitingSession_.append(std::move(call));
}

// Uploads, and removals without an account, may go under whichever account is signed in. A removal
// recorded for account A stays pending while B is signed in: the drain steps over it, and it alone
// does not start one.
bool CloudSyncManager::sendable(const SyncJob& job) const {
  if (job.status != JobStatus::pending) return false;
  return !job.removal || !job.account || *job.account == userFolder();
}

bool CloudSyncManager::anySendable() const {
  return std::any_of(jobs_.cbegin(), jobs_.cend(), [this](const SyncJob& job) { return sendable(job); });
}

// Gives -1 when the job is gone. Positions shift as jobs are removed or brought forward, so code
// that waits for an answer must keep the id and ask again.
qsizetype CloudSyncManager::indexOf(const QUuid& id) const {
  const auto found = std::find_if(jobs_.cbegin(), jobs_.cend(), [&](const SyncJob& job) { return job.id == id; });
  return found == jobs_.cend() ? -1 : found - jobs_.cbegin();
}

// Must follow a change to jobs_, since the list model sees the new jobs only when they are handed
// to it here.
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

void CloudSyncManager::persist(const UploadQueueStore::Change& change) {
  if (store_) store_->apply(change);
}

void CloudSyncManager::keepLink(const QString& path, const QString& link, const QString& account,
                                const QList<QUuid>& finishedJobs) {
  uploadedMedias_.insert(path, link);
  // The end of the jobs and the new link go to the store in one change, so that it is not asked to
  // forget an upload without being told its result.
  UploadQueueStore::Change change{.removedJobs = finishedJobs, .putLinks = {{path, link}}};
  if (!account.isEmpty()) {
    uploaders_.insert(path, account);
    change.putUploaders.append({path, account});
  }
  persist(change);
  // Past the store's limit, the store decides which links go and memory drops the same paths. A
  // dropped path no longer counts as uploaded, so enqueue would accept it again.
  if (!store_ || uploadedMedias_.size() <= store_->keptLinks()) return;
  for (const QString& old : store_->trimLinks()) {
    uploadedMedias_.remove(old);
    uploaders_.remove(old);
  }
}

void CloudSyncManager::loadState() {
  // Without its file the queue still starts from what the settings file holds, and keeps it there.
  if (!store_->isOpen()) return adoptSettings();
  // The order matters: the settings' records must be in the store before load() reads it, and
  // trimming first keeps dropped links from entering memory.
  if (!store_->adoptedSettings()) adoptSettings();
  store_->trimLinks();
  const UploadQueueStore::Contents stored = store_->load();
  jobs_ = stored.jobs;
  for (const auto& [path, link] : stored.links) uploadedMedias_.insert(path, link);
  for (const auto& [path, account] : stored.uploaders) uploaders_.insert(path, account);
  for (const QByteArray& record : stored.unreadableJobs)
    logLine(QStringLiteral("⚠️ Cloud: Envoi en attente illisible ignoré : ") + QString::fromUtf8(record));
}

// The queue and links kept in the settings file before the queue had its own:
// taken in once, then removed from there.
void CloudSyncManager::adoptSettings() {
  QList<SyncJob> jobs;
  const QByteArray storedJobs = defaults_->data(pendingKey);
  if (!storedJobs.isEmpty()) {
    const QJsonDocument document = QJsonDocument::fromJson(storedJobs);
    // Text that is not a JSON array yields no entries and no jobs, but it counts as a loss, so it
    // is kept aside like an array with a bad record.
    bool lostSome = !document.isArray();
    const QJsonArray entries = document.array();
    for (qsizetype i = 0; i < entries.size(); ++i) {
      if (auto job = syncJobFromJson(entries[i])) {
        jobs.append(std::move(*job));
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
  QList<UploadQueueStore::Link> links;
  const QJsonObject storedLinks = QJsonDocument::fromJson(defaults_->data(uploadedKey)).object();
  for (auto it = storedLinks.constBegin(); it != storedLinks.constEnd(); ++it)
    if (it.value().isString()) links.append({it.key(), it.value().toString()});
  // Without an open store the records go to memory only and the settings keys stay, so the next
  // start can read them again.
  if (!store_->isOpen()) {
    jobs_ = jobs;
    for (const auto& [path, link] : links) uploadedMedias_.insert(path, link);
    return;
  }
  // The settings keys are removed only after the store has taken the records; when adopt() fails,
  // the text remains where it was.
  if (!store_->adopt(jobs, links)) return;
  defaults_->remove(pendingKey);
  defaults_->remove(uploadedKey);
}

// Forgets the link on this machine only; nothing is removed from the server. The path can then be
// queued and uploaded again.
void CloudSyncManager::removeUploadedMedia(const QString& path) {
  uploaders_.remove(path);
  if (uploadedMedias_.remove(path) == 0) return;
  persist({.removedLinks = {path}});
  emit uploadedMediasChanged();
}

// ---------------------------------------------------------------- queue

void CloudSyncManager::addToQueue(const QString& filePath, const QString& eventID, const QString& eventName,
                                  const QString& sessionID) {
  // The ids include a job that was already queued, so asking again for a waiting file gives it
  // priority. The list is empty when the file already has a link.
  const QList<QUuid> ids = enqueue({filePath}, eventID, eventName, sessionID);
  if (ids.isEmpty()) return;
  guestFiles_.append(ids);
  // enqueue posts a start only when it adds a job, so a file already queued depends on this one. A
  // second posted start does no harm: startSync returns while a drain runs.
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

// Queues without a session id and without the priority that addToQueue gives through guestFiles_.
void CloudSyncManager::addAllToQueue(const QStringList& filePaths, const QString& eventID, const QString& eventName) {
  enqueue(filePaths, eventID, eventName, {});
}

QList<QUuid> CloudSyncManager::enqueue(const QStringList& filePaths, const QString& eventID, const QString& eventName,
                                       const QString& sessionID) {
  // Maps the path of a queued upload to its job, including the ones added below, so one path gets
  // one job. With new paths a, a, b two jobs are added and the result holds a's id twice, then
  // b's. A failed job counts as queued and keeps its status.
  QHash<QString, QUuid> known;
  for (const SyncJob& job : std::as_const(jobs_))
    if (!job.removal) known.insert(job.fileURLPath, job.id);
  QList<QUuid> asked;
  QList<SyncJob> added;
  for (const QString& path : filePaths) {
    if (uploadedMedias_.contains(path)) continue;
    if (const auto queued = known.constFind(path); queued != known.cend()) {
      asked.append(*queued);
      continue;
    }
    SyncJob& job = added.emplace_back();
    job.fileURLPath = path;
    job.eventID = eventID;
    job.eventName = eventName;
    if (!sessionID.isEmpty()) job.sessionID = sessionID;
    known.insert(path, job.id);
    asked.append(job.id);
  }
  if (added.isEmpty()) return asked;
  jobs_.append(added);
  persist({.putJobs = added});
  jobsChanged();
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
  return asked;
}

// The manual retry: it also takes files recorded as missing and refused files whose wait is not
// over, which the automatic one leaves alone.
void CloudSyncManager::retryFailedJobs() {
  autoUnblockJobs(true);
}

// Takes the job out of the queue without touching the file or what the server holds. A request
// already under way is not stopped; attemptEnded finds no job with that id, keeps no link and goes
// on.
void CloudSyncManager::deleteJob(const QString& jobID) {
  const QUuid id = QUuid::fromString(jobID);
  if (jobs_.removeIf([&](const SyncJob& job) { return job.id == id; }) == 0) return;
  persist({.removedJobs = {id}});
  jobsChanged();
}

void CloudSyncManager::uploadFinished(const QString& filePath, const QString& link, const QString& account) {
  const auto isUpload = [&](const SyncJob& job) { return !job.removal && job.fileURLPath == filePath; };
  QList<QUuid> finished;
  // The ids are collected before the jobs are removed, because the store needs them. When no
  // upload of this path is queued any more, the link is not kept.
  for (const SyncJob& job : jobs_)
    if (isUpload(job)) finished.append(job.id);
  if (finished.isEmpty()) return;
  jobs_.removeIf(isUpload);
  keepLink(filePath, link, account, finished);
  jobsChanged();
  emit uploadedMediasChanged();
}

// Makes failed jobs pending again and starts a drain. It also starts one when nothing was
// unblocked but a sendable job is waiting, for example one left pending when a session ended.
void CloudSyncManager::autoUnblockJobs(bool everyJob) {
  const auto now = scheduler_ ? scheduler_->elapsed() : std::chrono::milliseconds(0);
  QList<SyncJob> unblocked;
  for (SyncJob& job : jobs_) {
    if (job.status != JobStatus::failed || (job.fileMissing && !everyJob)) continue;
    const auto setAside = setAsideAt_.constFind(job.id);
    if (!everyJob && job.refusals > 0 && setAside != setAsideAt_.cend()) {
      // The wait doubles with successive refusals up to longestRefusalWait: after the first it is
      // firstRefusalWait times 1, after the third times 4 (1 << 2). The exponent stops at 20 to
      // bound the product. The times in setAsideAt_ are held in memory only, so after a restart a
      // refused job does not wait.
      const std::chrono::milliseconds wait = std::min<std::chrono::milliseconds>(
          firstRefusalWait * (qint64(1) << std::min(job.refusals - 1, 20)), longestRefusalWait);
      if (now < *setAside + wait) continue;
    }
    job.status = JobStatus::pending;
    // The job gets its full number of attempts again. refusals is left as it is, so another
    // refusal leads to a longer wait.
    job.retryCount = 0;
    job.lastError = Lumora::tr("Tentative de reconnexion automatique...");
    job.fileMissing = false;
    setAsideAt_.remove(job.id);
    unblocked.append(job);
  }
  if (!unblocked.isEmpty()) {
    logLine(QStringLiteral("🔄 Cloud: Serveur joignable ! Déblocage automatique des médias..."));
    persist({.putJobs = unblocked});
    jobsChanged();
  } else if (!anySendable()) {
    return;
  }
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

// ---------------------------------------------------------------- drain

void CloudSyncManager::startSync() {
  // Without an account the files wait: under the public key they would only be refused.
  if (!backend_ || isSyncing_ || !backend_->session() || !anySendable()) return;
  // This flag admits one drain at a time. It stays set across requests and retry pauses until
  // drainStep finds nothing to send or the session ends.
  setSyncing(true);
  logLine(QStringLiteral("🔄 Cloud: Démarrage de la synchronisation..."));
  drainPosition_ = 0;
  drainStep();
}

void CloudSyncManager::drainStep() {
  // Comes before the search for a sendable job because it may change drainPosition_ or the job
  // found there.
  bringGuestFileForward();
  // A removal for another account than the signed-in one waits for that account.
  while (drainPosition_ < jobs_.size() && !sendable(jobs_[drainPosition_])) ++drainPosition_;
  if (drainPosition_ >= jobs_.size()) {
    setSyncing(false);
    logLine(QStringLiteral("⏸️ Cloud: Synchronisation de la file terminée."));
    return;
  }
  // A copy, since jobs_ may grow, shrink or change order before the answer arrives.
  const SyncJob job = jobs_[drainPosition_];
  auto ended = [self = QPointer(this), job](const Outcome& outcome) {
    if (self) self->attemptEnded(job, outcome);
  };
  if (job.removal) return removeMedia(job, ended);
  uploadingPath_ = job.fileURLPath;
  uploadMedia(job, ended);
}

// Puts the first waiting guest file at the drain position. Its id stays in the list until its job
// is gone or no longer sendable, so the file keeps its place in front during its retries.
void CloudSyncManager::bringGuestFileForward() {
  while (!guestFiles_.isEmpty()) {
    const qsizetype index = indexOf(guestFiles_.first());
    if (index >= 0 && sendable(jobs_[index])) {
      // With the drain at 2 and the guest's job at 5, the job moves to 2 and those at 2 to 4 shift
      // to 3 to 5.
      if (index > drainPosition_) {
        // Only the queue in memory changes order: the stored one keeps the
        // order the files came in.
        jobs_.move(index, drainPosition_);
        jobsChanged();
      } else {
        // The job lies at the drain position or before it, so the drain goes back to it. Going
        // forward again, it passes over the jobs already set aside, as they are not sendable.
        drainPosition_ = index;
      }
      return;
    }
    // Sent, removed or set aside: the guest's wait is over.
    guestFiles_.removeFirst();
  }
}

void CloudSyncManager::attemptEnded(const SyncJob& attempted, const Outcome& outcome) {
  uploadingPath_.reset();

  const qsizetype index = indexOf(attempted.id);
  if (index < 0) {
    logLine(QStringLiteral("🗑️ Cloud: Fichier annulé/supprimé par l'utilisateur pendant l'envoi."));
    return drainStep();
  }
  // The job may have moved during the attempt, so the drain resumes from where it is now. Once it
  // is removed, the following job takes this same index.
  drainPosition_ = index;
  if (outcome.removed) return removalEnded(index);
  if (outcome.link) {
    // The job's path as it is now (its folder may have moved during the
    // upload), copied: finishing removes the job that holds it.
    const QString path = jobs_[index].fileURLPath;
    uploadFinished(path, *outcome.link, outcome.account);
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
  // A missing file and a body that is too large are set aside at the first attempt, without the
  // retries. The first then waits for a manual retry, the second for the refusal wait.
  if (outcome.failure == Failure::fileMissing)
    return setAside(index, outcome,
                    QStringLiteral("🚫 Cloud: Fichier introuvable sur le disque (%1) : mis de côté jusqu'à un nouvel "
                                   "essai manuel.")
                        .arg(fileName));
  if (outcome.failure == Failure::tooLarge)
    return setAside(
        index, outcome,
        QStringLiteral("🚫 Cloud: Fichier refusé par le serveur (%1). Raison : %2").arg(fileName, outcome.reason));
  if (job.retryCount < attemptsPerDrain) {
    logLine((job.removal
                 ? QStringLiteral("⚠️ Cloud: Échec de la suppression distante (%1). Tentative %2/3. Erreur : %3")
                 : QStringLiteral("⚠️ Cloud: Échec de l'envoi (%1). Tentative %2/3. Erreur : %3"))
                .arg(fileName)
                .arg(job.retryCount)
                .arg(outcome.reason));
    // The job stays pending and isSyncing_ stays true during the pause, so no second drain starts.
    // After it, drainStep takes the same job again unless a guest file goes first or the job was
    // deleted.
    persist({.putJobs = {job}});
    jobsChanged();
    scheduler_->after(retryPause, [self = QPointer(this)] {
      if (self) self->drainStep();
    });
    return;
  }
  if (job.removal) logLine(QStringLiteral("❌ Cloud: Erreur lors de la suppression distante -> ") + outcome.reason);
  setAside(index, outcome,
           QStringLiteral("🚫 Cloud: Fichier mis de côté après 3 tentatives (%1). Raison finale : %2")
               .arg(fileName, outcome.reason));
}

// Removing the job brings the next one to the same index, so drainPosition_ needs no change.
void CloudSyncManager::removalEnded(qsizetype index) {
  const QUuid id = jobs_[index].id;
  jobs_.removeAt(index);
  persist({.removedJobs = {id}});
  jobsChanged();
  logLine(QStringLiteral("🗑️ Cloud: Fichier supprimé du serveur et de la galerie avec succès."));
  drainStep();
}

void CloudSyncManager::setAside(qsizetype index, const Outcome& outcome, const QString& logText) {
  SyncJob& job = jobs_[index];
  const bool refused = outcome.failure == Failure::refused || outcome.failure == Failure::tooLarge;
  job.status = JobStatus::failed;
  // Counts refusals in a row: any other failure sets it back to 0. Such a job needs no wait and
  // returns at the next answered probe, unless its file is missing.
  job.refusals = refused ? job.refusals + 1 : 0;
  job.fileMissing = outcome.failure == Failure::fileMissing;
  if (refused) setAsideAt_.insert(job.id, scheduler_->elapsed());
  logLine(logText);
  persist({.putJobs = {job}});
  jobsChanged();
  // Steps past the failed job so the drain goes on with the others; one bad file does not block
  // the queue.
  drainPosition_ = index + 1;
  drainStep();
}

// ---------------------------------------------------------------- one upload

void CloudSyncManager::uploadMedia(const SyncJob& job, OutcomeHandler done) {
  if (!QFileInfo::exists(job.fileURLPath)) {
    // Delivered from the event loop, so a run of missing files does not nest the drain.
    QMetaObject::invokeMethod(
        this,
        [done] {
          done({std::nullopt, unreadableFileReason(), Failure::fileMissing});
        },
        Qt::QueuedConnection);
    return;
  }
  // Renews an expired session first; without one the upload is not sent.
  backend_->currentSession([self = QPointer(this), job, done](const std::optional<BackendError>&) {
    if (!self) return;
    // The manager is the owner, so the callback runs only while it exists and needs no second
    // check of self.
    prepareContent(self, job.fileURLPath, [self, job, done](const Content& content) {
      if (!content.readable) return done({std::nullopt, unreadableFileReason(), Failure::network});
      self->send(job, content.reencoded, content.contentType, done);
    });
  });
}

void CloudSyncManager::send(const SyncJob& job, const QByteArray& reencoded, const QString& contentType,
                            OutcomeHandler done) {
  // Built after the session was renewed, so the folder belongs to the account that sends. Its
  // first part is that account, and it is read back from the path below because another account
  // may be signed in by the time the answers come.
  const QString storagePath = names_->storagePath(userFolder(), job.eventName, job.fileURLPath);
  const qint64 bodyBytes = reencoded.isEmpty() ? QFileInfo(job.fileURLPath).size() : reencoded.size();
  auto sent = [self = QPointer(this), job, storagePath, bodyBytes, done](const BackendClient::Reply& reply) {
    if (!self) return;
    if (reply.error) return done(self->uploadFailure(*reply.error, bodyBytes));
    // Recorded before the row is written: the storage service took this size even if the row then
    // fails.
    self->bodyAccepted(bodyBytes);
    self->writeRow(job, storagePath, [done, account = storagePath.section(u'/', 0, 0)](Outcome outcome) {
      outcome.account = account;
      done(outcome);
    });
  };
  const BackendClient::StorageUploadOptions options{QStringLiteral("3600"), contentType, true,
                                                    BackendClient::Identity::account};
  if (reencoded.isEmpty())
    backend_->uploadFile(mediaBucket, storagePath, job.fileURLPath, options, sent);
  else
    backend_->uploadObject(mediaBucket, storagePath, reencoded, options, sent);
}

// Statuses 400 to 499 are refusals, so 403 is one and 503 is not. Both kinds are retried within a
// drain; the difference shows once the job is set aside, where only a refusal leads to growing
// waits.
CloudSyncManager::Outcome CloudSyncManager::failure(const BackendError& error) {
  const bool refused = error.status >= 400 && error.status < 500;
  return {std::nullopt, error.description, refused ? Failure::refused : Failure::network};
}

CloudSyncManager::Outcome CloudSyncManager::uploadFailure(const BackendError& error, qint64 bodyBytes) const {
  // A connection cut is read as a size limit only for a body larger than any accepted so far. With
  // 40,000,000 bytes accepted, a cut at 60,000,000 counts as too large, while one at 30,000,000
  // goes to failure() as an ordinary error.
  const bool cutOnANewSize = error.code == BackendError::connectionCut && bodyBytes > largestAccepted_;
  if (refusedForSize(error) || cutOnANewSize) return {std::nullopt, tooLargeReason(bodyBytes), Failure::tooLarge};
  return failure(error);
}

// The value only grows and is stored, so what was learned about the server's limit outlasts a
// restart.
void CloudSyncManager::bodyAccepted(qint64 bodyBytes) {
  if (bodyBytes <= largestAccepted_) return;
  largestAccepted_ = bodyBytes;
  store_->setLargestAccepted(bodyBytes);
}

// Second half of an upload: records the stored object in the photos table and turns the row's id
// into the page link. If it fails, the whole upload is attempted again, file included.
void CloudSyncManager::writeRow(const SyncJob& job, const QString& storagePath, OutcomeHandler done) {
  const double unixSeconds = clock_->now().secondsSinceReferenceDate + Instant::referenceDateUnixSeconds;
  // The time makes the address differ for a new upload to the same path, so a cached older image
  // does not answer for it. Fixed notation is needed: the default format would shorten 1700000000
  // to 1.7e+09.
  const QString imageURL = backend_->publicStorageURL(mediaBucket, storagePath).toString(QUrl::FullyEncoded) +
                           QStringLiteral("?t=") + QString::number(unixSeconds, 'f', 6);
  QJsonObject record{{QStringLiteral("id"), names_->photoID(job.fileURLPath, storagePath)},
                     {QStringLiteral("event_id"), job.eventID},
                     {QStringLiteral("storage_path"), storagePath},
                     {QStringLiteral("image_url"), imageURL}};
  if (job.sessionID) record.insert(QStringLiteral("session_id"), *job.sessionID);

  BackendClient::UpsertOptions options;
  // Uploading to the same storage path again updates its row instead of adding a second one.
  options.onConflict = QStringLiteral("storage_path");
  options.identity = BackendClient::Identity::account;
  options.returning = BackendClient::Returning::representation;
  options.columns = QStringLiteral("id");
  options.single = true;
  backend_->upsert(QStringLiteral("photos"), record, options,
                   [self = QPointer(this), done, account = storagePath.section(u'/', 0, 0)](
                       const BackendClient::Reply& reply) {
                     if (!self) return;
                     if (reply.error) return done(failure(*reply.error));
                     const QString id = reply.json().toObject().value(QStringLiteral("id")).toString();
                     // Without an id no page link can be built, so the attempt counts as failed
                     // even though the server reported no error.
                     if (id.isEmpty())
                       return done({std::nullopt, QStringLiteral("Réponse inattendue du backend (ligne sans id)")});
                     done({CloudAddresses::photoPage(self->siteBase_, account, id), {}});
                   });
}

// ---------------------------------------------------------------- connectivity

void CloudSyncManager::pathUpdated(bool usable) {
  setOnline(usable);
  if (!usable || isSyncing_) return;
  if (std::any_of(jobs_.cbegin(), jobs_.cend(), [](const SyncJob& job) { return job.status == JobStatus::pending; }))
    startSync();
}

// Keeps the scheme and host of the configured probe, or of the backend when none is set, and asks
// for the root: a path such as /rest/v1 and its query are dropped.
QUrl CloudSyncManager::probeAddress() const {
  QUrl address = probe_.value_or(backend_->baseUrl());
  address.setPath(QStringLiteral("/"));
  address.setQuery(QString());
  return address;
}

void CloudSyncManager::recoveryTick() {
  // Nothing is probed while the queue is empty or a drain runs, and probing_ keeps a slow probe
  // from overlapping the next tick.
  if (jobs_.isEmpty() || isSyncing_ || probing_) return;
  probing_ = true;
  probe([self = QPointer(this)](bool answered) {
    if (!self) return;
    self->probing_ = false;
    if (!answered) {
      logLine(QStringLiteral("📡 Cloud: Ping échoué vers %1. On réessaiera dans 30s.").arg(self->probeAddress().host()));
      return;
    }
    // An answer counts for more than the system's last report, so the state becomes online even if
    // no usable path was announced.
    self->setOnline(true);
    self->autoUnblockJobs(false);
  });
}

void CloudSyncManager::probe(std::function<void(bool answered)> done) {
  QNetworkRequest request(probeAddress());
  // A redirect is taken as the answer and not followed. With no answer at all the status attribute
  // is absent and reads as 0, which means not reachable.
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
  // Marked before the row is sent, so repeated calls during the wait or the request do nothing. A
  // failed request takes the mark away and a later call can try again.
  syncedEventIDs_.insert(eventID);
  whenSignedIn([this, eventID, eventName, folderName] { sendEventRow(eventID, eventName, folderName); });
}

void CloudSyncManager::sendEventRow(const QString& eventID, const QString& eventName, const QString& folderName) {
  const QJsonObject record{{QStringLiteral("id"), eventID},
                           {QStringLiteral("name"), eventName},
                           {QStringLiteral("folder_name"), folderName},
                           {QStringLiteral("event_slug"), CloudNames::eventSlug(eventName, eventID)},
                           {QStringLiteral("is_public"), true}};
  // A row already there answers no row at all: asking for exactly one would fail it.
  BackendClient::UpsertOptions options;
  options.onConflict = QStringLiteral("id");
  // A row that exists keeps its name, folder and slug; changes to them go through updateEventName.
  options.ignoreDuplicates = true;
  options.returning = BackendClient::Returning::representation;
  options.identity = BackendClient::Identity::account;
  backend_->upsert(
      QStringLiteral("events"), record, options,
      [self = QPointer(this), eventID, eventName, folderName](const BackendClient::Reply& reply) {
        if (!self) return;
        // The session ended between the check and the request. The row waits for the next sign-in
        // and the event stays marked, so no second request is queued for it.
        if (reply.error && reply.error->code == BackendError::noSessionCode)
          return self->whenSignedIn([self, eventID, eventName, folderName] {
            if (self) self->sendEventRow(eventID, eventName, folderName);
          });
        if (reply.error) {
          self->syncedEventIDs_.remove(eventID);
          logLine(QStringLiteral("❌ Cloud: Erreur de synchro de l'événement -> ") + reply.error->description);
          return;
        }
        logLine(
            QStringLiteral("☁️ Cloud: L'événement '%1' est validé (ou existant et protégé) dans Supabase !")
                .arg(eventName));
      });
}

void CloudSyncManager::updateEventName(const QString& eventID, const QString& newName, const QString& newFolderName) {
  if (!backend_) return;
  whenSignedIn([this, eventID, newName, newFolderName] { sendEventName(eventID, newName, newFolderName); });
}

// Sends the new name, the folder and a slug derived from the new name, so the public slug changes
// with a rename. A missing session makes it wait for the next sign-in; any other error is logged
// and the rename is not sent again.
void CloudSyncManager::sendEventName(const QString& eventID, const QString& newName, const QString& newFolderName) {
  const QJsonObject values{{QStringLiteral("name"), newName},
                           {QStringLiteral("folder_name"), newFolderName},
                           {QStringLiteral("event_slug"), CloudNames::eventSlug(newName, eventID)}};
  backend_->update(
      RestQuery(QStringLiteral("events")).eq(QStringLiteral("id"), eventID), values,
      {BackendClient::Returning::representation, BackendClient::Identity::account},
      [self = QPointer(this), eventID, newName, newFolderName](const BackendClient::Reply& reply) {
        if (!self) return;
        if (reply.error && reply.error->code == BackendError::noSessionCode)
          return self->whenSignedIn([self, eventID, newName, newFolderName] {
            if (self) self->sendEventName(eventID, newName, newFolderName);
          });
        if (reply.error) {
          logLine(QStringLiteral("❌ Cloud: Erreur renommage événement → ") + reply.error->description);
          return;
        }
        logLine(
            QStringLiteral("☁️ Cloud: Événement renommé → '%1' (dossier: %2)").arg(newName, newFolderName));
      });
}

void CloudSyncManager::repointFolder(const QString& oldFolder, const QString& newFolder) {
  const MovedFolder moved{oldFolder, newFolder};
  const QString oldName = QFileInfo(oldFolder).fileName();
  const QString newName = QFileInfo(newFolder).fileName();
  UploadQueueStore::Change change;
  for (SyncJob& job : jobs_) {
    const std::optional<QString> path = moved.follow(job.fileURLPath);
    if (!path) continue;
    job.fileURLPath = *path;
    // The event name decides the storage folder of an upload. It follows the move only when it was
    // the old folder's name; any other name stays. The storagePaths of a queued removal are left
    // alone, since they name what the server already holds.
    if (job.eventName == oldName) job.eventName = newName;
    change.putJobs.append(job);
  }
  // A file being uploaded now records its link under the new path.
  if (uploadingPath_)
    if (const std::optional<QString> path = moved.follow(*uploadingPath_)) uploadingPath_ = *path;
  // The links go into a new map because their keys change while the old map is being walked. The
  // link values stay the same: nothing moves on the server.
  QVariantMap links;
  for (auto it = uploadedMedias_.cbegin(); it != uploadedMedias_.cend(); ++it) {
    const std::optional<QString> path = moved.follow(it.key());
    links.insert(path.value_or(it.key()), it.value());
    if (!path) continue;
    change.removedLinks.append(it.key());
    change.putLinks.append({*path, it.value().toString()});
    if (const auto account = uploaders_.take(it.key()); !account.isEmpty()) {
      uploaders_.insert(*path, account);
      change.putUploaders.append({*path, account});
    }
  }
  // When nothing lay under the old folder, the maps, the store and the listeners are left
  // untouched.
  if (change.putJobs.isEmpty() && change.putLinks.isEmpty()) return;
  uploadedMedias_ = std::move(links);
  persist(change);
  if (!change.putJobs.isEmpty()) jobsChanged();
  if (!change.putLinks.isEmpty()) emit uploadedMediasChanged();
}

// Cancels a queued upload of the file, forgets its link and queues a removal, even when no link
// was known. An upload already under way is not stopped, but jobs run one at a time, so the
// removal comes after it and finds what it stored. The local file is not touched.
void CloudSyncManager::deleteMedia(const QString& filePath, const QString& eventName) {
  UploadQueueStore::Change change{.removedLinks = {filePath}};
  for (const SyncJob& job : jobs_)
    if (job.fileURLPath == filePath && !job.removal) change.removedJobs.append(job.id);
  jobs_.removeIf([&](const SyncJob& job) { return job.fileURLPath == filePath && !job.removal; });
  const bool hadLink = uploadedMedias_.remove(filePath) > 0;
  const QString uploader = uploaders_.take(filePath);
  if (hadLink) emit uploadedMediasChanged();
  if (!backend_) {
    persist(change);
    if (!change.removedJobs.isEmpty()) jobsChanged();
    return;
  }

  // The name it is stored under, and the plain one older versions stored it under.
  const QString folder = CloudNames::storageFolder(eventName) + u'/';
  SyncJob removal;
  removal.removal = true;
  removal.fileURLPath = filePath;
  removal.eventName = eventName;
  // Both names can come out the same; the duplicate is then dropped.
  removal.storagePaths = {folder + names_->storedFileName(eventName, filePath),
                          folder + CloudNames::storageFileName(QFileInfo(filePath).fileName())};
  removal.storagePaths.removeDuplicates();
  // Only the account that uploaded the file may remove it; a file whose
  // uploader is unknown is removed by the account signed in now, or the next one.
  if (!uploader.isEmpty())
    removal.account = uploader;
  else if (backend_->session())
    removal.account = userFolder();
  jobs_.append(removal);
  change.putJobs.append(removal);
  persist(change);
  jobsChanged();
  QMetaObject::invokeMethod(this, &CloudSyncManager::startSync, Qt::QueuedConnection);
}

void CloudSyncManager::removeMedia(const SyncJob& job, OutcomeHandler done) {
  const QString account = job.account.value_or(userFolder());
  QStringList paths;
  // Each path is tried inside the account's folder and without it: for account u, "E/a.jpg" gives
  // "u/E/a.jpg" and "E/a.jpg".
  for (const QString& path : job.storagePaths) paths << account + u'/' + path << path;
  const auto failed = [](const BackendError& error) { return failure(error); };
  // The objects go first and the rows only once that succeeded. If removing the rows fails, the
  // job stays in the queue and a later attempt repeats both steps.
  backend_->removeObjects(
      mediaBucket, paths,
      [self = QPointer(this), paths, done, failed](const BackendClient::Reply& reply) {
        if (!self) return;
        if (reply.error) return done(failed(*reply.error));
        self->backend_->remove(RestQuery(QStringLiteral("photos")).in(QStringLiteral("storage_path"), paths),
                               {BackendClient::Returning::representation, BackendClient::Identity::account},
                               [done, failed](const BackendClient::Reply& rows) {
                                 if (rows.error) return done(failed(*rows.error));
                                 done({.removed = true});
                               });
      },
      BackendClient::Identity::account);
}

}  // namespace lumora

#include "moc_CloudSyncManager.cpp"
