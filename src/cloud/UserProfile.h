#pragma once

#include <QString>

namespace lumora {

// The signed-in user: the account's UUID in upper case for an online session,
// else "offline_auto_user", "offline_user" or "guest"; and the e-mail shown.
struct UserProfile {
  QString id;
  QString email;

  bool operator==(const UserProfile&) const = default;
};

}  // namespace lumora
