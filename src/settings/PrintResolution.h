#pragma once

#include "core/JsonCoding.h"

namespace lumora {

enum class PrintResolution { standard300, highQuality600 };

template <>
struct EnumTable<PrintResolution> {
  static constexpr const char* typeName = "PrintResolution";
  // The raw values are also the labels on screen, so the catalogue holds them.
  static constexpr std::array entries{
      std::pair{PrintResolution::standard300, QT_TRANSLATE_NOOP("Lumora", "Standard (300 DPI)")},
      std::pair{PrintResolution::highQuality600, QT_TRANSLATE_NOOP("Lumora", "Haute Qualité (300x600 DPI)")},
  };
};

// Scale of both canvas sides: the high-quality template is twice as wide and twice as high.
constexpr double multiplier(PrintResolution resolution) {
  return resolution == PrintResolution::highQuality600 ? 2.0 : 1.0;
}

}  // namespace lumora
