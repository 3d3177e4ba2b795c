#pragma once

#include "core/JsonCoding.h"
#include "settings/PrintResolution.h"

#include <QSizeF>

namespace lumora {

enum class PrintFormat {
  landscape10x15,
  portrait10x15,
  strip5x15,
  landscape5x15,
  portrait13x18,
  landscape13x18,
  portrait15x20,
  landscape15x20,
  portrait20x25,
  landscape20x25,
  portrait20x30,
  landscape20x30,
  custom,
};

template <>
struct EnumTable<PrintFormat> {
  static constexpr const char* typeName = "PrintFormat";
  // The raw values are also the labels on screen, so the catalogue holds them.
  static constexpr std::array entries{
      std::pair{PrintFormat::landscape10x15, QT_TRANSLATE_NOOP("Lumora", "10x15 cm Paysage")},
      std::pair{PrintFormat::portrait10x15, QT_TRANSLATE_NOOP("Lumora", "10x15 cm Portrait")},
      std::pair{PrintFormat::strip5x15, QT_TRANSLATE_NOOP("Lumora", "5x15 cm Bandelette Portrait")},
      std::pair{PrintFormat::landscape5x15, QT_TRANSLATE_NOOP("Lumora", "5x15 cm Bandelette Paysage")},
      std::pair{PrintFormat::portrait13x18, QT_TRANSLATE_NOOP("Lumora", "13x18 cm Portrait")},
      std::pair{PrintFormat::landscape13x18, QT_TRANSLATE_NOOP("Lumora", "13x18 cm Paysage")},
      std::pair{PrintFormat::portrait15x20, QT_TRANSLATE_NOOP("Lumora", "15x20 cm Portrait")},
      std::pair{PrintFormat::landscape15x20, QT_TRANSLATE_NOOP("Lumora", "15x20 cm Paysage")},
      std::pair{PrintFormat::portrait20x25, QT_TRANSLATE_NOOP("Lumora", "20x25 cm Portrait")},
      std::pair{PrintFormat::landscape20x25, QT_TRANSLATE_NOOP("Lumora", "20x25 cm Paysage")},
      std::pair{PrintFormat::portrait20x30, QT_TRANSLATE_NOOP("Lumora", "20x30 cm Portrait")},
      std::pair{PrintFormat::landscape20x30, QT_TRANSLATE_NOOP("Lumora", "20x30 cm Paysage")},
      std::pair{PrintFormat::custom, QT_TRANSLATE_NOOP("Lumora", "Format personnalisé")},
  };
};

// Pixels of a side given in millimetres, at 300 dots per inch; not rounded.
constexpr double pixelsAt300Dpi(double millimetres) {
  return millimetres / 25.4 * 300.0;
}

// Canvas size of the format at `resolution`, unrounded: whoever allocates a bitmap rounds.
QSizeF sizeInPixels(PrintFormat format, PrintResolution resolution);

// Strips print twice on one sheet.
int copiesPerSheet(PrintFormat format);

}  // namespace lumora
