#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace lumora {

// The one client of the hosted backend: its address, its public key and the
// signed-in user. Authentication, tables, storage, realtime channels and
// functions are added here as the booth's services need them.
class BackendClient {
 public:
  BackendClient(QUrl baseUrl, QString anonKey) : baseUrl_(std::move(baseUrl)), anonKey_(std::move(anonKey)) {}

  const QUrl& baseUrl() const { return baseUrl_; }
  const QString& anonKey() const { return anonKey_; }

  const std::optional<QString>& currentUserID() const { return currentUserID_; }
  void setCurrentUserID(std::optional<QString> userID) { currentUserID_ = std::move(userID); }

 private:
  QUrl baseUrl_;
  QString anonKey_;
  std::optional<QString> currentUserID_;
};

}  // namespace lumora
