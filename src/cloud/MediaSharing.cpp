#include "cloud/MediaSharing.h"

#include "cloud/AuthManager.h"
#include "cloud/CloudSyncManager.h"

#include <algorithm>

namespace lumora {

MediaSharing::MediaSharing(const CloudSyncManager& queue, std::function<bool()> hasAccount, QObject* parent)
    : QObject(parent), queue_(queue), hasAccount_(std::move(hasAccount)) {
  for (auto signal : {&CloudSyncManager::pendingJobsChanged, &CloudSyncManager::uploadedMediasChanged,
                      &CloudSyncManager::isOnlineChanged, &CloudSyncManager::waitsForSignInChanged})
    connect(&queue_, signal, this, &MediaSharing::changed);
}

bool MediaSharing::sessionHasAccount() {
  const auto& user = AuthManager::shared().currentUser();
  return !user || user->id != AuthManager::guestUserID;
}

MediaSharing::State MediaSharing::stateOf(const QString& localPath) const {
  const State waiting = queue_.isOnline() ? State::uploading : State::offline;
  if (!isOffered()) return State::refused;
  // The account's session ended: nothing leaves before the next sign-in.
  if (queue_.waitsForSignIn() && linkOf(localPath).isEmpty()) return State::refused;
  if (localPath.isEmpty()) return waiting;
  if (!linkOf(localPath).isEmpty()) return State::link;
  const QList<SyncJob>& jobs = queue_.pendingJobs();
  const auto job = std::find_if(jobs.cbegin(), jobs.cend(), [&](const SyncJob& queued) {
    return queued.fileURLPath == localPath && !queued.removal;
  });
  // Refused in a row: a retry after the wait is as likely refused again. A
  // file gone from the disk waits for the operator, not for the network.
  if (job == jobs.cend() || job->refusals > 0 || job->fileMissing) return State::refused;
  // Set aside after failures of the network: the recovery probe sends it again.
  if (job->status == JobStatus::failed) return State::offline;
  return waiting;
}

QString MediaSharing::linkOf(const QString& localPath) const {
  return queue_.uploadedMedias().value(localPath).toString();
}

QString MediaSharing::rawValue(State state) {
  switch (state) {
    case State::link:
      return QStringLiteral("link");
    case State::uploading:
      return QStringLiteral("uploading");
    case State::offline:
      return QStringLiteral("offline");
    case State::refused:
      return QStringLiteral("refused");
  }
  return {};
}

}  // namespace lumora

#include "moc_MediaSharing.cpp"
