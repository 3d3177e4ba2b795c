#include "devices/sony/SonyCameraManager.h"

#include "core/Log.h"

namespace lumora {

SonyCameraManager& SonyCameraManager::shared() {
  static SonyCameraManager manager;
  return manager;
}

SonyCameraManager::SonyCameraManager(QObject* parent) : QObject(parent) {}

void SonyCameraManager::detectCamera() {
  logLine(QStringLiteral("❌ SONY MANAGER : SDK Sony absent, aucun appareil Sony n'est joignable ici"));
}

void SonyCameraManager::takePhoto() {
  logLine(QStringLiteral("❌ Impossible de prendre la photo : Appareil Sony non connecté."));
}

}  // namespace lumora
