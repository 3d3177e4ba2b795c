#pragma once

#include "core/JsonCoding.h"

namespace lumora {

// How the template choice arranges its cards.
enum class TemplateLayoutMode { horizontal, vertical, grid };

template <>
struct EnumTable<TemplateLayoutMode> {
  static constexpr const char* typeName = "TemplateLayoutMode";
  static constexpr std::array entries{
      std::pair{TemplateLayoutMode::horizontal, "horizontal"},
      std::pair{TemplateLayoutMode::vertical, "vertical"},
      std::pair{TemplateLayoutMode::grid, "grid"},
  };
};

// Picker label in the interface language.
QString displayName(TemplateLayoutMode mode);

}  // namespace lumora
