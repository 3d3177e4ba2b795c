#pragma once

#include "core/JsonCoding.h"
#include "settings/CanvasElement.h"
#include "settings/PrintFormat.h"
#include "settings/PrintResolution.h"

#include <QSizeF>

namespace lumora {

// A print template: one page that a capture mode fills with its shots.
struct PrintDesign {
  QString id;
  QString name;
  bool isEnabled = true;
  QString colorHex;
  PrintFormat format = PrintFormat::portrait10x15;
  PrintResolution resolution = PrintResolution::standard300;
  QList<CanvasElement> elements;
  std::optional<double> customWidthMM;   // page size when `format` is custom
  std::optional<double> customHeightMM;
  std::optional<QString> customFormatID;  // selects the custom format's printer settings

  // Photo slots, hidden ones and repeated indexes included: the shots a session takes.
  int numberOfShots() const;
  // Page size in pixels, unrounded.
  QSizeF canvasSizeInPixels() const;
  // The elements in the order they are drawn: ascending zIndex, ties in list order.
  QList<CanvasElement> elementsInDrawingOrder() const;

  bool operator==(const PrintDesign&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"id", &PrintDesign::id},
        JsonField{"name", &PrintDesign::name},
        JsonField{"isEnabled", &PrintDesign::isEnabled},
        JsonField{"colorHex", &PrintDesign::colorHex},
        JsonField{"format", &PrintDesign::format},
        JsonField{"resolution", &PrintDesign::resolution},
        JsonField{"elements", &PrintDesign::elements},
        JsonField{"customWidthMM", &PrintDesign::customWidthMM},
        JsonField{"customHeightMM", &PrintDesign::customHeightMM},
        JsonField{"customFormatID", &PrintDesign::customFormatID},
    };
  }
};

}  // namespace lumora
