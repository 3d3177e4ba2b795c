#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The guests' recovery menu on the home screen.
struct RecoveryMenuConfig {
  QString pinCode;              // empty: the menu opens without a code
  QSet<QString> hiddenActions;  // raw values of the recovery actions not shown

  bool operator==(const RecoveryMenuConfig&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"pinCode", &RecoveryMenuConfig::pinCode},
        JsonField{"hiddenActions", &RecoveryMenuConfig::hiddenActions},
    };
  }
};

}  // namespace lumora
