#pragma once

#include "core/JsonCoding.h"

namespace lumora {

inline const QString noPrinterName = QStringLiteral("Aucune");

// Printer adjustments of one paper format.
struct PrintFormatSettings {
  QString printerName = noPrinterName;  // "Aucune": nothing is printed for the format
  double scale = 1.0;
  QList<double> margins{0, 0, 0, 0};  // millimetres: top, bottom, left, right

  bool operator==(const PrintFormatSettings&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"printerName", &PrintFormatSettings::printerName},
        JsonField{"scale", &PrintFormatSettings::scale},
        JsonField{"margins", &PrintFormatSettings::margins},
    };
  }
};

}  // namespace lumora
