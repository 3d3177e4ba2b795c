#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The looks a guest can give a picture, in the order the filter choice shows them.
enum class PhotoFilterType { normal, bw, sepia, chrome, fade };

template <>
struct EnumTable<PhotoFilterType> {
  static constexpr const char* typeName = "PhotoFilterType";
  // The raw values are also the labels on screen, so the catalogue holds them.
  static constexpr std::array entries{
      std::pair{PhotoFilterType::normal, QT_TRANSLATE_NOOP("Lumora", "Normal")},
      std::pair{PhotoFilterType::bw, QT_TRANSLATE_NOOP("Lumora", "Noir & Blanc")},
      std::pair{PhotoFilterType::sepia, QT_TRANSLATE_NOOP("Lumora", "Sépia")},
      std::pair{PhotoFilterType::chrome, QT_TRANSLATE_NOOP("Lumora", "Vif (Chrome)")},
      std::pair{PhotoFilterType::fade, QT_TRANSLATE_NOOP("Lumora", "Vintage (Fade)")},
  };
};

}  // namespace lumora
