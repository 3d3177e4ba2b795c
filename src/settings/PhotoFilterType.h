#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// The looks a guest can give a picture, in the order the filter choice shows them.
enum class PhotoFilterType { normal, bw, sepia, chrome, fade };

template <>
struct EnumTable<PhotoFilterType> {
  static constexpr const char* typeName = "PhotoFilterType";
  static constexpr std::array entries{
      std::pair{PhotoFilterType::normal, "Normal"},
      std::pair{PhotoFilterType::bw, "Noir & Blanc"},
      std::pair{PhotoFilterType::sepia, "Sépia"},
      std::pair{PhotoFilterType::chrome, "Vif (Chrome)"},
      std::pair{PhotoFilterType::fade, "Vintage (Fade)"},
  };
};

}  // namespace lumora
