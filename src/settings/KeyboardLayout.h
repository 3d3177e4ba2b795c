#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The key layout of the guestbook's on-screen keyboard; its raw value is its label.
enum class KeyboardLayout { azertyFR, qwertzCH, qwertyUS };

template <>
struct EnumTable<KeyboardLayout> {
  static constexpr const char* typeName = "KeyboardLayout";
  // The raw values are also the labels on screen, so the catalogue holds them.
  static constexpr std::array entries{
      std::pair{KeyboardLayout::azertyFR, QT_TRANSLATE_NOOP("Lumora", "AZERTY (France)")},
      std::pair{KeyboardLayout::qwertzCH, QT_TRANSLATE_NOOP("Lumora", "QWERTZ (Suisse)")},
      std::pair{KeyboardLayout::qwertyUS, QT_TRANSLATE_NOOP("Lumora", "QWERTY (US)")},
  };
};

}  // namespace lumora
