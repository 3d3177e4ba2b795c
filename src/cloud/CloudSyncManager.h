#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace lumora {

// The booth's link to the cloud: the events published in this run, the public
// link of each uploaded file and whether the network is usable. The booth has
// no backend yet: an event is recorded as due for publication, nothing is
// uploaded, so no file has a link.
class CloudSyncManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isOnline READ isOnline NOTIFY isOnlineChanged)
  Q_PROPERTY(QVariantMap uploadedMedias READ uploadedMedias CONSTANT)
  Q_PROPERTY(QStringList syncedEventIDs READ syncedEventIDs NOTIFY syncedEventIDsChanged)

 public:
  // Follows `network` when there is one; without it the network counts as usable.
  explicit CloudSyncManager(QNetworkInformation* network, QObject* parent = nullptr);

  // The system's default connectivity backend, when one loads.
  static CloudSyncManager& shared();

  bool isOnline() const { return isOnline_; }
  // Local file path -> public share link; empty while nothing can be uploaded.
  QVariantMap uploadedMedias() const { return {}; }
  // The events taken for publication in this run, in call order.
  QStringList syncedEventIDs() const { return syncedEventIDs_; }

  // At most once per event identifier and run; later calls return at once.
  Q_INVOKABLE void syncEvent(const QString& eventID, const QString& eventName, const QString& folderName);

 signals:
  void isOnlineChanged();
  void syncedEventIDsChanged();

 private:
  void follow(QNetworkInformation::Reachability reachability);

  bool isOnline_ = true;
  QStringList syncedEventIDs_;
};

}  // namespace lumora
