#pragma once

#include "core/UserDefaults.h"

#include <QObject>

namespace lumora {

// The booth's account session; the root view shows the sign-in screen while
// no session is open. Only the guest entry exists: signing in to an account
// needs the backend, which the booth does not have yet. The guest entry is
// remembered, so a relaunch (watchdog, crash, power loss, language change)
// returns an unattended booth to its event without a tap.
class AuthManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isAuthenticated READ isAuthenticated NOTIFY isAuthenticatedChanged)

 public:
  static inline const QString guestSessionKey = QStringLiteral("guestSessionOpen");

  explicit AuthManager(UserDefaults& defaults, QObject* parent = nullptr);

  static AuthManager& shared();

  bool isAuthenticated() const { return isAuthenticated_; }

  // Opens a guest session: no account, no backend call, the events unchanged.
  Q_INVOKABLE void loginAsGuest();
  Q_INVOKABLE void logout();

 signals:
  void isAuthenticatedChanged();

 private:
  void setIsAuthenticated(bool authenticated);

  UserDefaults& defaults_;
  bool isAuthenticated_ = false;
};

}  // namespace lumora
