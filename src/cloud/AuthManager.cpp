#include "cloud/AuthManager.h"

namespace lumora {

AuthManager& AuthManager::shared() {
  static AuthManager manager(UserDefaults::shared());
  return manager;
}

AuthManager::AuthManager(UserDefaults& defaults, QObject* parent)
    : QObject(parent), defaults_(defaults), isAuthenticated_(defaults.boolValue(guestSessionKey, false)) {}

void AuthManager::loginAsGuest() {
  if (!isAuthenticated_) defaults_.setValue(guestSessionKey, true);
  setIsAuthenticated(true);
}

void AuthManager::logout() {
  if (defaults_.contains(guestSessionKey)) defaults_.remove(guestSessionKey);
  setIsAuthenticated(false);
}

void AuthManager::setIsAuthenticated(bool authenticated) {
  if (authenticated == isAuthenticated_) return;
  isAuthenticated_ = authenticated;
  emit isAuthenticatedChanged();
}

}  // namespace lumora
