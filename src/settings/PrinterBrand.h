#pragma once

#include "core/JsonCoding.h"

namespace lumora {

enum class PrinterBrand { dnp, other };

template <>
struct EnumTable<PrinterBrand> {
  static constexpr const char* typeName = "PrinterBrand";
  static constexpr std::array entries{
      std::pair{PrinterBrand::dnp, "DNP"},
      std::pair{PrinterBrand::other, "Autre marque"},
  };
};

}  // namespace lumora
