#pragma once

#include "cloud/backend/BackendClient.h"

#include <QList>

namespace lumora::test {

// A backend whose storage records every upload and answers at once: success,
// or the failure it was given; or never, when told to hang.
class RecordingStorage final : public BackendClient {
 public:
  RecordingStorage() : BackendClient(QUrl(QStringLiteral("https://backend.test")), QStringLiteral("key")) {}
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
  QList<Upload> uploads;
  std::optional<QString> failure;
  bool hang = false;
};

}  // namespace lumora::test
