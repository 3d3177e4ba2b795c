#pragma once

#include "core/JsonCoding.h"
#include "core/Localization.h"

namespace lumora {

inline const QString defaultLockscreenPin = QStringLiteral("7518");

// The lock screen that closes the booth to guests.
struct LockscreenConfig {
  bool isLocked = false;
  QString message = Lumora::tr("Le photobooth est temporairement fermé, revenez plus tard !");
  QString logoPath;  // empty: a lock symbol instead
  QString pinCode = defaultLockscreenPin;  // empty: the PIN pad expects the default code

  bool operator==(const LockscreenConfig&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"isLocked", &LockscreenConfig::isLocked},
        JsonField{"message", &LockscreenConfig::message},
        JsonField{"logoPath", &LockscreenConfig::logoPath},
        JsonField{"pinCode", &LockscreenConfig::pinCode},
    };
  }
};

}  // namespace lumora
