#pragma once

#include "cloud/SyncJob.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace lumora {

// The upload queue's own file: its jobs in queue order, the links of the
// uploaded files (the newest few thousand) with the account each went to,
// and a few values of the queue's,
// in SQLite. Each change is one transaction that writes only what changed, so
// an upload costs a few rows whatever the queue and the links hold, and a
// process killed at any point leaves the state before or after the change.
class UploadQueueStore {
 public:
  static constexpr int defaultKeptLinks = 10'000;

  // Opens (or creates, readable by its owner only) the file at `filePath`.
  // A store that cannot open logs once and keeps nothing.
  explicit UploadQueueStore(const QString& filePath, int keptLinks = defaultKeptLinks);
  ~UploadQueueStore();
  UploadQueueStore(const UploadQueueStore&) = delete;
  UploadQueueStore& operator=(const UploadQueueStore&) = delete;

  bool isOpen() const { return !connection_.isEmpty(); }
  int keptLinks() const { return keptLinks_; }

  using Link = std::pair<QString, QString>;  // local file path, public link
  struct Contents {
    QList<SyncJob> jobs;  // in queue order
    QList<Link> links;    // oldest first
    // The account folder each uploaded file went to, by local path.
    QList<Link> uploaders;
    // The stored jobs that no longer read, each as its stored text.
    QList<QByteArray> unreadableJobs;
  };
  Contents load() const;

  // What one step of the queue changed, written as one transaction.
  struct Change {
    // Each left out of a designated initializer stays empty.
    QList<SyncJob> putJobs{};  // new ones join the end of the queue; known ones keep their place
    QList<QUuid> removedJobs{};
    QList<Link> putLinks{};      // each becomes the newest
    QStringList removedLinks{};  // with their uploaders
    QList<Link> putUploaders{};  // local path, account folder
  };
  bool apply(const Change& change);
  // Drops the oldest links past the bound; answers their paths.
  QStringList trimLinks();

  // Whether the queue kept in the settings file before this store has been
  // taken in; `adopt` takes it in with the mark, in one transaction.
  bool adoptedSettings() const;
  bool adopt(const QList<SyncJob>& jobs, const QList<Link>& links);

  // The booth's secret for the names of its stored media, made on first use.
  QByteArray nameKey();
  // The largest body the backend has accepted, in bytes; 0 before the first.
  qint64 largestAccepted() const;
  void setLargestAccepted(qint64 bytes);

 private:
  std::optional<QByteArray> value(const QString& name) const;
  bool setValue(const QString& name, const QByteArray& value);
  bool write(const std::function<bool()>& steps);

  QString connection_;
  int keptLinks_;
  bool failureLogged_ = false;
};

}  // namespace lumora
