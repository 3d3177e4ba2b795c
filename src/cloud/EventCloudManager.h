#pragma once

#include "cloud/EventBundleAssets.h"
#include "cloud/backend/BackendError.h"
#include "settings/BoothEvent.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace lumora {

class BackendClient;

// One bundle the account has published, as listed by the library.
struct CloudBoothEvent {
  Q_GADGET
  Q_PROPERTY(QString id MEMBER id)
  Q_PROPERTY(QString name MEMBER name)
  Q_PROPERTY(qint64 assetCount MEMBER assetCount)
  Q_PROPERTY(qint64 uploadSize MEMBER uploadSize)

 public:
  QString id;
  QString name;
  Instant date;
  Instant modifiedDate;
  qint64 assetCount = 0;
  qint64 uploadSize = 0;

  bool operator==(const CloudBoothEvent&) const = default;
};

// The account's cloud library of event bundles: an event prepared elsewhere
// is published with its image and video files and imported on the booth.
class EventCloudManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY isAvailableChanged)
  Q_PROPERTY(QList<CloudBoothEvent> cloudEvents READ cloudEvents NOTIFY cloudEventsChanged)
  Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY isSyncingChanged)
  Q_PROPERTY(qint64 storageUsed READ storageUsed NOTIFY storageUsedChanged)
  Q_PROPERTY(qint64 accountUsed READ accountUsed NOTIFY accountUsedChanged)
  Q_PROPERTY(qint64 accountQuota READ accountQuota NOTIFY accountQuotaChanged)

 public:
  static constexpr qint64 maxAssetBytes = 104857600;
  static constexpr int maxListedEntries = 1000;
  static inline const QString bucket = QStringLiteral("event-bundles");

  // The library's own failures, apart from the backend's which pass as they are.
  struct LibraryError {
    enum class Kind { fileTooLarge, notSignedIn, fileNotFound, bundleCorrupted };
    Kind kind;
    QString fileName;  // fileTooLarge only: the local file's name
    QString description() const;
    bool operator==(const LibraryError&) const = default;
  };
  using Failure = std::variant<LibraryError, BackendError>;
  static QString describe(const Failure& failure);

  using Done = std::function<void(const std::optional<Failure>&)>;
  using Imported = std::function<void(const std::optional<BoothEvent>&, const std::optional<Failure>&)>;

  // `accountID` gives the signed-in account's id, if any; `picturesFolder`
  // holds the booth's media folders, whose files alone a bundle may carry
  // besides the imported ones.
  EventCloudManager(BackendClient& backend, std::function<std::optional<QString>()> accountID, QString picturesFolder,
                    QObject* parent = nullptr);
  ~EventCloudManager() override;
  static EventCloudManager& shared();

  bool isAvailable() const { return isAvailable_; }
  const QList<CloudBoothEvent>& cloudEvents() const { return cloudEvents_; }
  bool isSyncing() const { return isSyncing_; }
  qint64 storageUsed() const { return storageUsed_; }
  qint64 accountUsed() const { return accountUsed_; }
  qint64 accountQuota() const { return accountQuota_; }

  void checkAvailability();
  void refreshCloudEvents(std::function<void()> done = {});
  void upload(const BoothEvent& event, Done done);
  void importEvent(const QString& id, Imported done);
  void deleteCloudEvent(const QString& id, Done done);

  // The bytes of "event.json": compact, ISO-8601 whole-second dates, asset
  // paths relative and the Instagram token left out (it stays in the keyring).
  static QByteArray encodeDocument(const BoothEvent& event, const AssetMapping& mapping, Instant modifiedDate);

 signals:
  void isAvailableChanged();
  void cloudEventsChanged();
  void isSyncingChanged();
  void storageUsedChanged();
  void accountUsedChanged();
  void accountQuotaChanged();

 private:
  struct Publication;
  struct Import;

  // The account id in lower case; none for a guest, an offline sign-in or no one.
  std::optional<QString> userID() const;
  void listFiles(const QString& folder, std::function<void(const QStringList&, const std::optional<BackendError>&)> done);
  void removeBundle(const QString& user, const QString& eventID, Done done);
  QStringList publishableAssets(const BoothEvent& event) const;
  void publishAssets(std::shared_ptr<Publication> publication);
  void publishDocument(std::shared_ptr<Publication> publication);
  void downloadAssets(std::shared_ptr<Import> import);
  void setSyncing(bool syncing);
  void setCloudEvents(QList<CloudBoothEvent> events);
  void setAccountFigures(qint64 used, qint64 quota);

  BackendClient& backend_;
  std::function<std::optional<QString>()> accountID_;
  QString picturesFolder_;
  bool isAvailable_ = false;
  QList<CloudBoothEvent> cloudEvents_;
  bool isSyncing_ = false;
  qint64 storageUsed_ = 0;
  qint64 accountUsed_ = 0;
  qint64 accountQuota_ = 0;
};

}  // namespace lumora
