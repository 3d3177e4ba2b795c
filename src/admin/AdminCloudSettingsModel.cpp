/*
 * Presents the upload queue of the sync manager as texts, tones and counts, and passes the
 * operator's actions back to it. Nothing is cached: each getter asks the manager or the settings
 * at the moment it is read. Any change in either one is announced through a single signal, so the
 * view reads all the values again together.
 */
#include "admin/AdminCloudSettingsModel.h"

#include "cloud/CloudSyncManager.h"
#include "core/Localization.h"
#include "settings/AppSettings.h"

#include <algorithm>

namespace lumora {

namespace {

int countWithStatus(const QList<SyncJob>& jobs, JobStatus status) {
  return int(std::count_if(jobs.cbegin(), jobs.cend(), [&](const SyncJob& job) { return job.status == status; }));
}

}  // namespace

AdminCloudSettingsModel::AdminCloudSettingsModel(CloudSyncManager& cloudSync, AppSettings& settings, QObject* parent)
    : QObject(parent), cloudSync_(cloudSync), settings_(settings) {
  // The loop works because these signals share one signature, which gives their member pointers a
  // common type.
  for (auto signal : {&CloudSyncManager::isOnlineChanged, &CloudSyncManager::isSyncingChanged,
                      &CloudSyncManager::uploadedMediasChanged, &CloudSyncManager::pendingJobsChanged,
                      &CloudSyncManager::waitsForSignInChanged})
    connect(&cloudSync_, signal, this, &AdminCloudSettingsModel::changed);
  connect(&settings_, &AppSettings::activeEventChanged, this, &AdminCloudSettingsModel::changed);
}

QString AdminCloudSettingsModel::networkText() const {
  // The order decides which state wins: offline hides a missing sign-in, which in turn hides a
  // running sync. networkTone() tests in the same order, so the text and its colour agree.
  if (!cloudSync_.isOnline()) return Lumora::tr("Hors ligne");
  // Reachable, but no account's session is open (it ended, or none was
  // opened): nothing leaves before a sign-in.
  if (cloudSync_.waitsForSignIn()) return Lumora::tr("Connexion requise");
  return cloudSync_.isSyncing() ? Lumora::tr("En synchro") : Lumora::tr("En ligne");
}

QString AdminCloudSettingsModel::networkTone() const {
  if (!cloudSync_.isOnline()) return QStringLiteral("warning");
  if (cloudSync_.waitsForSignIn()) return QStringLiteral("warning");
  return cloudSync_.isSyncing() ? QStringLiteral("confirm") : QStringLiteral("primary");
}

int AdminCloudSettingsModel::waitingCount() const { return countWithStatus(cloudSync_.pendingJobs(), JobStatus::pending); }

int AdminCloudSettingsModel::blockedCount() const { return countWithStatus(cloudSync_.pendingJobs(), JobStatus::failed); }

int AdminCloudSettingsModel::eventUploadCount() const {
  const QString folder = settings_.activeEvent().safeFolderName();
  const QVariantMap uploaded = cloudSync_.uploadedMedias();
  // The keys of the map are the file paths; the values play no part in the count.
  return int(std::count_if(uploaded.keyBegin(), uploaded.keyEnd(), [&](const QString& path) { return path.contains(folder); }));
}

// Counts jobs of every status, where waitingCount() and blockedCount() each pick out one.
int AdminCloudSettingsModel::queueSize() const { return int(cloudSync_.pendingJobs().size()); }

bool AdminCloudSettingsModel::isSyncing() const { return cloudSync_.isSyncing(); }

SyncJobListModel* AdminCloudSettingsModel::jobs() const { return cloudSync_.jobs(); }

void AdminCloudSettingsModel::sync() {
  // The condition is tested again here because the view can call this at any time. With no pending
  // job and three failed ones nothing starts; those go through retryBlocked().
  if (canSync()) cloudSync_.startSync();
}

void AdminCloudSettingsModel::deleteJob(const QString& jobID) { cloudSync_.deleteJob(jobID); }

void AdminCloudSettingsModel::retryBlocked() { cloudSync_.retryFailedJobs(); }

}  // namespace lumora

#include "moc_AdminCloudSettingsModel.cpp"
