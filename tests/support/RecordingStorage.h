#pragma once

#include "cloud/backend/BackendClient.h"

#include <QList>

namespace lumora::test {

// A backend that sends nothing: it records every table update, and every
// upload, which it answers at once (success, or the failure it was given) or
// never, when told to hang.
class RecordingStorage final : public BackendClient {
 public:
  explicit RecordingStorage(std::optional<QString> scriptedFailure = std::nullopt)
      : BackendClient(QUrl(QStringLiteral("https://backend.test")), QStringLiteral("key")),
        failure(std::move(scriptedFailure)) {}
  struct Upload {
    QString bucket, path;
    QByteArray data;
    StorageUploadOptions options;
  };
  void uploadToStorage(const QString& bucket, const QString& path, const QByteArray& data,
                       const StorageUploadOptions& options,
                       std::function<void(std::optional<QString>)> completion) override {
    uploads.append({bucket, path, data, options});
    if (!hang) completion(failure);
  }
  struct Update {
    QString table;
    QJsonObject values;
    QString column, value;
  };
  void update(const QString& table, const QJsonObject& values, const QString& column, const QString& value) override {
    updates.append({table, values, column, value});
  }
  QList<Upload> uploads;
  QList<Update> updates;
  std::optional<QString> failure;
  bool hang = false;
};

}  // namespace lumora::test
