#pragma once

#include "cloud/SyncJobListModel.h"

#include <QObject>

namespace lumora {

class AppSettings;
class CloudSyncManager;

// The media-sync section: the upload queue's network state and counts, its
// jobs with their errors, and the operator's three actions on it. Tones name
// the admin palette: "confirm", "primary", "warning" or "destructive".
class AdminCloudSettingsModel : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString networkText READ networkText NOTIFY changed)
  Q_PROPERTY(QString networkTone READ networkTone NOTIFY changed)
  Q_PROPERTY(int waitingCount READ waitingCount NOTIFY changed)
  Q_PROPERTY(QString waitingTone READ waitingTone NOTIFY changed)
  Q_PROPERTY(int blockedCount READ blockedCount NOTIFY changed)
  Q_PROPERTY(QString blockedTone READ blockedTone NOTIFY changed)
  Q_PROPERTY(int eventUploadCount READ eventUploadCount NOTIFY changed)
  Q_PROPERTY(int queueSize READ queueSize NOTIFY changed)
  Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY changed)
  Q_PROPERTY(bool canSync READ canSync NOTIFY changed)
  Q_PROPERTY(SyncJobListModel* jobs READ jobs CONSTANT)

 public:
  AdminCloudSettingsModel(CloudSyncManager& cloudSync, AppSettings& settings, QObject* parent = nullptr);
  // Over the shared services; wired where every subsystem is linked.
  static AdminCloudSettingsModel& shared();

  QString networkText() const;
  QString networkTone() const;
  int waitingCount() const;
  QString waitingTone() const { return waitingCount() > 0 ? QStringLiteral("warning") : QStringLiteral("confirm"); }
  int blockedCount() const;
  QString blockedTone() const { return blockedCount() > 0 ? QStringLiteral("destructive") : QStringLiteral("confirm"); }
  // Uploaded files whose path names the active event's folder.
  int eventUploadCount() const;
  int queueSize() const;
  bool isSyncing() const;
  // Only while a job waits: a queue of blocked jobs has nothing to send.
  bool canSync() const { return !isSyncing() && waitingCount() > 0; }
  SyncJobListModel* jobs() const;

  Q_INVOKABLE void sync();
  Q_INVOKABLE void deleteJob(const QString& jobID);
  Q_INVOKABLE void retryBlocked();

 signals:
  void changed();

 private:
  CloudSyncManager& cloudSync_;
  AppSettings& settings_;
};

}  // namespace lumora
