#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace lumora {

// The booth's link to the cloud: the events published in this run, the public
// link of each uploaded file and whether the network is usable. The booth has
// no backend yet: an event is recorded as due for publication and a file as
// due for upload, nothing is sent, so no file has a link.
class CloudSyncManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
  Q_PROPERTY(QVariantMap uploadedMedias READ uploadedMedias NOTIFY uploadedMediasChanged)
  Q_PROPERTY(QStringList pendingUploads READ pendingUploads NOTIFY pendingUploadsChanged)
  Q_PROPERTY(QStringList syncedEventIDs READ syncedEventIDs NOTIFY syncedEventIDsChanged)

 public:
  // Follows `network` when there is one; without it the network counts as usable.
  explicit CloudSyncManager(QNetworkInformation* network, QObject* parent = nullptr);

  // The system's default connectivity backend, when one loads.
  static CloudSyncManager& shared();

  bool isOnline() const { return isOnline_; }
  // Local file path -> public share link; empty while nothing can be uploaded.
  QVariantMap uploadedMedias() const { return uploadedMedias_; }
  // Forgets a file's link, so that a rewritten file is uploaded again.
  void removeUploadedMedia(const QString& path);
  // Local paths waiting for their upload, oldest first.
  QStringList pendingUploads() const { return pendingUploads_; }
  // The events taken for publication in this run, in call order.
  QStringList syncedEventIDs() const { return syncedEventIDs_; }

  // At most once per event identifier and run; later calls return at once.
  Q_INVOKABLE void syncEvent(const QString& eventID, const QString& eventName, const QString& folderName);
  // Queues a file unless it is already uploaded or waiting; `sessionID` is the
  // lead-capture session it belongs to, empty for none.
  void addToQueue(const QString& filePath, const QString& eventID, const QString& eventName, const QString& sessionID);
  // Forgets a file: its pending upload and its link.
  void deleteMedia(const QString& filePath, const QString& eventName);
  // The upload of a queued file finished: it leaves the queue with its public
  // link. A file forgotten meanwhile gets none.
  void uploadFinished(const QString& filePath, const QString& link);

 signals:
  void isOnlineChanged();
  void syncedEventIDsChanged();
  void uploadedMediasChanged();
  void pendingUploadsChanged();

 private:
  void follow(QNetworkInformation::Reachability reachability);

  bool isOnline_ = true;
  QStringList syncedEventIDs_;
  QVariantMap uploadedMedias_;
  QStringList pendingUploads_;
};

}  // namespace lumora
