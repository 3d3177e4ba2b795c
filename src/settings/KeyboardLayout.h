#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The key layout of the guestbook's on-screen keyboard; its raw value is its label.
enum class KeyboardLayout { azertyFR, qwertzCH, qwertyUS };

template <>
struct EnumTable<KeyboardLayout> {
  static constexpr const char* typeName = "KeyboardLayout";
  static constexpr std::array entries{
      std::pair{KeyboardLayout::azertyFR, "AZERTY (France)"},
      std::pair{KeyboardLayout::qwertzCH, "QWERTZ (Suisse)"},
      std::pair{KeyboardLayout::qwertyUS, "QWERTY (US)"},
  };
};

}  // namespace lumora
