#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The passage from one slideshow picture to the next.
enum class ScreensaverTransition { crossfade, slide, kenBurns };

template <>
struct EnumTable<ScreensaverTransition> {
  static constexpr const char* typeName = "ScreensaverTransition";
  static constexpr std::array entries{
      std::pair{ScreensaverTransition::crossfade, "crossfade"},
      std::pair{ScreensaverTransition::slide, "slide"},
      std::pair{ScreensaverTransition::kenBurns, "kenBurns"},
  };
};

// Picker label in the interface language.
QString title(ScreensaverTransition transition);

}  // namespace lumora
