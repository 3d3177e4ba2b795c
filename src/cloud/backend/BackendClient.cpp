#include "cloud/backend/BackendClient.h"

#include "core/Log.h"

namespace lumora {

void BackendClient::update(const QString& table, const QJsonObject& values, const QString& column,
                           const QString& value) {
  logLine(QStringLiteral("☁️ Mise à jour de la table %1 (%2 = %3, %4 champ(s)) non envoyée : client du backend pas "
                         "encore relié")
              .arg(table, column, value)
              .arg(values.size()));
}

void BackendClient::uploadToStorage(const QString& bucket, const QString& path, const QByteArray& data,
                                    const StorageUploadOptions&,
                                    std::function<void(std::optional<QString> error)> completion) {
  logLine(QStringLiteral("☁️ Envoi de %1 octet(s) vers %2/%3 non effectué : client du backend pas encore relié")
              .arg(data.size())
              .arg(bucket, path));
  completion(QStringLiteral("Client du backend pas encore relié."));
}

QUrl BackendClient::publicStorageURL(const QString& bucket, const QString& path) const {
  QUrl url = baseUrl_;
  url.setPath(url.path() + QStringLiteral("/storage/v1/object/public/") + bucket + QLatin1Char('/') + path);
  return url;
}

}  // namespace lumora
