#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace lumora {

// The one client of the hosted backend: its address, its public key and the
// signed-in user. Authentication, tables, storage, realtime channels and
// functions are added here as the booth's services need them.
class BackendClient {
 public:
  BackendClient(QUrl baseUrl, QString anonKey) : baseUrl_(std::move(baseUrl)), anonKey_(std::move(anonKey)) {}
  virtual ~BackendClient() = default;
  BackendClient(const BackendClient&) = default;
  BackendClient& operator=(const BackendClient&) = default;

  const QUrl& baseUrl() const { return baseUrl_; }
  const QString& anonKey() const { return anonKey_; }

  const std::optional<QString>& currentUserID() const { return currentUserID_; }
  void setCurrentUserID(std::optional<QString> userID) { currentUserID_ = std::move(userID); }

  // Updates the rows of `table` whose `column` equals `value` with `values`
  // and asks for the updated rows back; returns at once, errors are dropped.
  // The network side is not wired yet: the request is logged, nothing is sent.
  virtual void update(const QString& table, const QJsonObject& values, const QString& column, const QString& value);

  struct StorageUploadOptions {
    QString cacheControl;
    QString contentType;
    bool upsert = false;  // replace an object already at that path
  };
  // Puts `data` at `path` of the storage `bucket`; `completion` gets none on
  // success, else the error text. The network side is not wired yet: nothing
  // is sent and the upload fails.
  virtual void uploadToStorage(const QString& bucket, const QString& path, const QByteArray& data,
                               const StorageUploadOptions& options,
                               std::function<void(std::optional<QString> error)> completion);
  // The address at which anyone can read a stored object of a public bucket.
  QUrl publicStorageURL(const QString& bucket, const QString& path) const;

 private:
  QUrl baseUrl_;
  QString anonKey_;
  std::optional<QString> currentUserID_;
};

}  // namespace lumora
