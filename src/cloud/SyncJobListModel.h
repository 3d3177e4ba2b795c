#pragma once

#include "cloud/SyncJob.h"

#include <QAbstractListModel>

namespace lumora {

// The upload queue as the admin panel lists it: one row per job, in queue order.
class SyncJobListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum Role { idRole = Qt::UserRole + 1, fileNameRole, pathRole, statusRole, lastErrorRole, retryCountRole };

  using QAbstractListModel::QAbstractListModel;

  void setJobs(const QList<SyncJob>& jobs);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<SyncJob> jobs_;
};

}  // namespace lumora
