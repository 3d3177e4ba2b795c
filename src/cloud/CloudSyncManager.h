#pragma once

#include "cloud/MediaNames.h"
#include "cloud/SyncJob.h"
#include "cloud/SyncJobListModel.h"
#include "cloud/UploadQueueStore.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkInformation;

namespace lumora {

class BackendClient;
struct BackendError;
class Clock;
class ConnectivitySource;
class Scheduler;
class UserDefaults;

// The booth's persistent upload queue: every finished media file becomes a
// job that is uploaded to the account's storage, recorded as a photos row and
// answered with the public link the QR codes show. The queue and the links
// survive restarts in a file of their own beside the settings; jobs wait out
// network losses and are never uploaded as two rows. The remote deletion of a
// media file is a job of the same queue, sent under the account that uploaded
// it. Nothing is sent while no account's session is open. It also carries the
// connectivity flag with its recovery probe and the publication of events.
class CloudSyncManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
  Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
  Q_PROPERTY(QVariantMap uploadedMedias READ uploadedMedias NOTIFY uploadedMediasChanged)
  Q_PROPERTY(QStringList pendingUploads READ pendingUploads NOTIFY pendingJobsChanged)
  Q_PROPERTY(SyncJobListModel* jobs READ jobs CONSTANT)
  Q_PROPERTY(bool waitsForSignIn READ waitsForSignIn NOTIFY waitsForSignInChanged)

 public:
  static inline const QString pendingKey = QStringLiteral("CloudSync_PendingJobs");
  static inline const QString uploadedKey = QStringLiteral("CloudSync_UploadedMedias");
  static inline const QString mediaBucket = QStringLiteral("events-media");
  static constexpr int attemptsPerDrain = 3;
  static constexpr std::chrono::milliseconds retryPause{2000};
  static constexpr std::chrono::milliseconds recoveryInterval{30'000};
  static constexpr std::chrono::milliseconds probeTimeout{5000};
  // The wait before the probe unblocks a file the backend refused: doubled at
  // every refusal in a row, up to the longest.
  static constexpr std::chrono::milliseconds firstRefusalWait{30'000};
  static constexpr std::chrono::milliseconds longestRefusalWait{3'600'000};

  struct Collaborators {
    BackendClient& backend;
    UserDefaults& defaults;
    Scheduler& scheduler;
    ConnectivitySource& connectivity;
    const Clock& clock;
    // The operator's site, whose "/p/<photo id>" pages the links and the printed QR codes name.
    QUrl siteBase;
    // The root asked by the recovery probe; the backend's own address when none is configured.
    std::optional<QUrl> probe;
  };

  // Loads the stored queue and links (taking in those the settings file held
  // before the queue had a file of its own), follows the connectivity, starts
  // the recovery timer and drains what the previous run left.
  explicit CloudSyncManager(Collaborators collaborators, QObject* parent = nullptr);
  // A queue with no backend: jobs wait in memory, nothing is sent or saved.
  // Follows `network` when there is one; without it the network counts as usable.
  explicit CloudSyncManager(QNetworkInformation* network, QObject* parent = nullptr);
  ~CloudSyncManager() override;

  static CloudSyncManager& shared();
  // The queue's file beside the settings file.
  static QString queueFileBeside(const QString& settingsFile);

  bool isOnline() const { return isOnline_; }
  bool isSyncing() const { return isSyncing_; }
  // Local file path -> public share link.
  QVariantMap uploadedMedias() const { return uploadedMedias_; }
  const QList<SyncJob>& pendingJobs() const { return jobs_; }
  // The paths of the queued jobs, in queue order.
  QStringList pendingUploads() const;
  SyncJobListModel* jobs() const { return jobsModel_.get(); }
  // No account's session is open: uploads, removals and event rows wait for the next sign-in.
  bool waitsForSignIn() const;

  // Forgets a file's link, so that a rewritten file is uploaded again.
  void removeUploadedMedia(const QString& path);
  // Queues a file a guest has just made unless it is already uploaded, ahead
  // of every job but the one under way: the guest may be waiting at its QR
  // code. A file already queued moves ahead the same way. `sessionID` is the
  // lead-capture session it belongs to, empty for none.
  void addToQueue(const QString& filePath, const QString& eventID, const QString& eventName, const QString& sessionID);
  // Queues each of `filePaths` as addToQueue does, outside any session, in one
  // write: a reload of a large event offers thousands of files at once.
  void addAllToQueue(const QStringList& filePaths, const QString& eventID, const QString& eventName);
  // Drains the queue; returns at once when a drain runs, no job is pending or
  // no account is signed in.
  Q_INVOKABLE void startSync();
  // Unblocks every set-aside job and drains.
  Q_INVOKABLE void retryFailedJobs();
  // Removes the job with this id.
  Q_INVOKABLE void deleteJob(const QString& jobID);
  // The last step of a successful upload: the file leaves the queue with its
  // public link, and the account folder it went to when known. A file no
  // longer queued gets none.
  void uploadFinished(const QString& filePath, const QString& link, const QString& account = {});

  // Publishes the event as a row of `events`, at most once per event and run;
  // this and the rename wait for an account's session.
  Q_INVOKABLE void syncEvent(const QString& eventID, const QString& eventName, const QString& folderName);
  Q_INVOKABLE void updateEventName(const QString& eventID, const QString& newName, const QString& newFolderName);
  // An event folder moved on disk (absolute paths): the queued files and the
  // uploaded links under it follow, and the jobs named after the old folder
  // upload under the new name. Saved when anything changed.
  void repointFolder(const QString& oldFolder, const QString& newFolder);
  // Forgets a file in the cloud: its job and link now, then, as a job of the
  // queue, its stored object and photos row. The local file is the caller's.
  void deleteMedia(const QString& filePath, const QString& eventName);

 signals:
  void isOnlineChanged();
  void isSyncingChanged();
  void uploadedMediasChanged();
  void pendingJobsChanged();
  void waitsForSignInChanged();

 private:
  enum class Failure {
    network,      // tried again in this drain, then after the next answered probe
    refused,      // the backend answered 4xx: tried again in this drain, then under the refusal back-off
    tooLarge,     // set aside at once, under the refusal back-off
    fileMissing,  // set aside at once until the operator retries
  };
  struct Outcome {
    std::optional<QString> link = {};
    QString reason = {};  // why the attempt failed
    Failure failure = Failure::network;
    QString account = {};  // the account folder an upload went to
    bool removed = false;  // a removal the backend confirmed for the object and the row

    bool succeeded() const { return link || removed; }
  };
  using OutcomeHandler = std::function<void(const Outcome&)>;
  // Queues the files not yet uploaded or queued; the ids of those asked for
  // come back, new or already queued.
  QList<QUuid> enqueue(const QStringList& filePaths, const QString& eventID, const QString& eventName,
                       const QString& sessionID);
  // Moves the first pending job a guest waits for to where the drain stands.
  void bringGuestFileForward();

  void setOnline(bool online);
  void setSyncing(bool syncing);
  void pathUpdated(bool usable);
  void recoveryTick();
  void probe(std::function<void(bool answered)> done);
  QUrl probeAddress() const;
  static Outcome failure(const BackendError& error);
  // A failed storage upload of a body of `bodyBytes`: a refusal for its size
  // when the backend says so, or when the connection broke while a body
  // larger than any it has taken was being sent.
  Outcome uploadFailure(const BackendError& error, qint64 bodyBytes) const;
  void bodyAccepted(qint64 bodyBytes);
  // Unblocks the set-aside jobs (those refused by the backend only once
  // their wait is over, unless `everyJob`) and drains.
  void autoUnblockJobs(bool everyJob);
  void drainStep();
  void attemptEnded(const SyncJob& job, const Outcome& outcome);
  void setAside(qsizetype index, const Outcome& outcome, const QString& logText);
  void removalEnded(qsizetype index);
  // Pending, and for a removal, the signed-in account may send it.
  bool sendable(const SyncJob& job) const;
  bool anySendable() const;
  void sessionChanged();
  // Runs `call` now when an account's session is open, else at the next sign-in.
  void whenSignedIn(std::function<void()> call);
  void sendEventRow(const QString& eventID, const QString& eventName, const QString& folderName);
  void sendEventName(const QString& eventID, const QString& newName, const QString& newFolderName);
  void uploadMedia(const SyncJob& job, OutcomeHandler done);
  void send(const SyncJob& job, const QByteArray& reencoded, const QString& contentType, OutcomeHandler done);
  void writeRow(const SyncJob& job, const QString& storagePath, OutcomeHandler done);
  void removeMedia(const SyncJob& job, OutcomeHandler done);
  QString userFolder() const;
  qsizetype indexOf(const QUuid& id) const;
  void jobsChanged();
  void persist(const UploadQueueStore::Change& change);
  void keepLink(const QString& path, const QString& link, const QString& account, const QList<QUuid>& finishedJobs);
  void loadState();
  void adoptSettings();

  BackendClient* backend_ = nullptr;
  UserDefaults* defaults_ = nullptr;
  Scheduler* scheduler_ = nullptr;
  const Clock* clock_ = nullptr;
  QUrl siteBase_;
  std::optional<QUrl> probe_;
  std::unique_ptr<ConnectivitySource> ownConnectivity_;
  std::unique_ptr<QNetworkAccessManager> probeNetwork_;
  std::unique_ptr<SyncJobListModel> jobsModel_;
  std::unique_ptr<UploadQueueStore> store_;
  std::optional<MediaNames> names_;
  qint64 largestAccepted_ = 0;

  QList<SyncJob> jobs_;
  QVariantMap uploadedMedias_;
  // Local file path -> account folder it was uploaded to.
  QHash<QString, QString> uploaders_;
  bool isSyncing_ = false;
  bool isOnline_ = true;
  bool probing_ = false;
  QSet<QString> syncedEventIDs_;
  QList<std::function<void()>> awaitingSession_;
  bool waitsForSignIn_ = false;

  qsizetype drainPosition_ = 0;
  // The jobs of files guests have just made, oldest first: each is sent next.
  QList<QUuid> guestFiles_;
  // The file whose attempt runs.
  std::optional<QString> uploadingPath_;
  // When each refused job was set aside, on the scheduler's clock.
  QHash<QUuid, std::chrono::milliseconds> setAsideAt_;
  quint64 recoveryTimer_ = 0;
  int sessionObserver_ = 0;
};

}  // namespace lumora
