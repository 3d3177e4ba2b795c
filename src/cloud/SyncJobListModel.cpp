/*
 * Keeps its own copy of the job list and serves it to a view by role. Each differing list replaces
 * the copy in a full model reset, with no row-by-row updates.
 */
#include "cloud/SyncJobListModel.h"

#include "core/UuidSource.h"

#include <QFileInfo>

namespace lumora {

void SyncJobListModel::setJobs(const QList<SyncJob>& jobs) {
  // Jobs compare field by field, so an unchanged queue causes no reset, which would make the view
  // rebuild its rows.
  if (jobs == jobs_) return;
  beginResetModel();
  jobs_ = jobs;
  endResetModel();
}

int SyncJobListModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : int(jobs_.size());
}

QVariant SyncJobListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= jobs_.size()) return {};
  const SyncJob& job = jobs_[index.row()];
  switch (role) {
    case idRole: return uuidText(job.id);
    case fileNameRole: return QFileInfo(job.fileURLPath).fileName();
    case pathRole: return job.fileURLPath;
    case statusRole: return rawValue(job.status);
    case lastErrorRole: return job.lastError.value_or(QString());
    case retryCountRole: return job.retryCount;
    default: return {};
  }
}

QHash<int, QByteArray> SyncJobListModel::roleNames() const {
  // These names are what the view's delegates bind to.
  return {{idRole, "jobID"},          {fileNameRole, "fileName"},   {pathRole, "path"},
          {statusRole, "status"},     {lastErrorRole, "lastError"}, {retryCountRole, "retryCount"}};
}

}  // namespace lumora

#include "moc_SyncJobListModel.cpp"
