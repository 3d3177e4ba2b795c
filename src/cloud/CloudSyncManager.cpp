#include "cloud/CloudSyncManager.h"

#include "core/Log.h"

namespace lumora {

CloudSyncManager& CloudSyncManager::shared() {
  static CloudSyncManager manager(QNetworkInformation::loadDefaultBackend() ? QNetworkInformation::instance()
                                                                            : nullptr);
  return manager;
}

CloudSyncManager::CloudSyncManager(QNetworkInformation* network, QObject* parent) : QObject(parent) {
  if (!network) return;
  connect(network, &QNetworkInformation::reachabilityChanged, this, &CloudSyncManager::follow);
  follow(network->reachability());
}

void CloudSyncManager::follow(QNetworkInformation::Reachability reachability) {
  // A local network is a usable path too; an unknown state keeps the
  // optimistic start, so only a known disconnection counts as offline.
  const bool online = reachability != QNetworkInformation::Reachability::Disconnected;
  if (online == isOnline_) return;
  isOnline_ = online;
  emit isOnlineChanged();
}

void CloudSyncManager::syncEvent(const QString& eventID, const QString& eventName, const QString& folderName) {
  if (syncedEventIDs_.contains(eventID)) return;
  syncedEventIDs_.append(eventID);
  emit syncedEventIDsChanged();
  logLine(
      QStringLiteral("☁️ Cloud: L'événement '%1' (dossier: %2) attend sa publication : aucun backend configuré")
          .arg(eventName, folderName));
}

void CloudSyncManager::addToQueue(const QString& filePath, const QString& eventID, const QString& eventName,
                                  const QString& sessionID) {
  if (uploadedMedias_.contains(filePath) || pendingUploads_.contains(filePath)) return;
  pendingUploads_.append(filePath);
  emit pendingUploadsChanged();
  logLine(QStringLiteral("☁️ Cloud: fichier en attente d'envoi (événement %1 · %2%3) : aucun backend configuré")
              .arg(eventName, eventID, sessionID.isEmpty() ? QString() : QStringLiteral(" · session ") + sessionID));
}

void CloudSyncManager::deleteMedia(const QString& filePath, const QString& eventName) {
  if (pendingUploads_.removeAll(filePath) > 0) emit pendingUploadsChanged();
  removeUploadedMedia(filePath);
  logLine(QStringLiteral("🗑️ Cloud: média oublié pour l'événement %1").arg(eventName));
}

void CloudSyncManager::uploadFinished(const QString& filePath, const QString& link) {
  if (pendingUploads_.removeAll(filePath) == 0) return;
  uploadedMedias_.insert(filePath, link);
  emit pendingUploadsChanged();
  emit uploadedMediasChanged();
}

void CloudSyncManager::removeUploadedMedia(const QString& path) {
  if (uploadedMedias_.remove(path) > 0) emit uploadedMediasChanged();
}

}  // namespace lumora
