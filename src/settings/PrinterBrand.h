#pragma once

#include "core/JsonCoding.h"

namespace lumora {

enum class PrinterBrand { dnp, other };

template <>
struct EnumTable<PrinterBrand> {
  static constexpr const char* typeName = "PrinterBrand";
  // The raw values are also the labels on screen, so the catalogue holds them.
  static constexpr std::array entries{
      std::pair{PrinterBrand::dnp, "DNP"},
      std::pair{PrinterBrand::other, QT_TRANSLATE_NOOP("Lumora", "Autre marque")},
  };
};

}  // namespace lumora
