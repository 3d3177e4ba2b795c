#include "cloud/AuthManager.h"

namespace lumora {

AuthManager& AuthManager::shared() {
  static AuthManager manager;
  return manager;
}

AuthManager::AuthManager(QObject* parent) : QObject(parent) {}

void AuthManager::loginAsGuest() {
  setIsAuthenticated(true);
}

void AuthManager::logout() {
  setIsAuthenticated(false);
}

void AuthManager::setIsAuthenticated(bool authenticated) {
  if (authenticated == isAuthenticated_) return;
  isAuthenticated_ = authenticated;
  emit isAuthenticatedChanged();
}

}  // namespace lumora
