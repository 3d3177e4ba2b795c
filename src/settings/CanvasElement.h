#pragma once

#include "core/JsonCoding.h"
#include "settings/ElementType.h"

#include <QUuid>

namespace lumora {

// One element of a print template, in pixels of the template's canvas.
struct CanvasElement {
  QUuid id;
  ElementType type;
  double x = 0;  // left edge of the unrotated frame
  double y = 0;  // top edge of the unrotated frame; y grows downwards
  double width = 0;
  double height = 0;
  double rotation = 0;  // degrees about the frame's centre, clockwise on the page
  qint64 zIndex = 0;    // drawn in ascending order, ties in list order
  bool isLocked = false;
  bool isHidden = false;
  // "auto" (or absent), "portrait", "portrait_inverted" or "landscape"; other texts read as "auto".
  std::optional<QString> expectedOrientation;

  bool operator==(const CanvasElement&) const = default;

  static constexpr auto jsonFields() {
    return std::tuple{
        JsonField{"id", &CanvasElement::id},
        JsonField{"type", &CanvasElement::type},
        JsonField{"x", &CanvasElement::x},
        JsonField{"y", &CanvasElement::y},
        JsonField{"width", &CanvasElement::width},
        JsonField{"height", &CanvasElement::height},
        JsonField{"rotation", &CanvasElement::rotation},
        JsonField{"zIndex", &CanvasElement::zIndex},
        JsonField{"isLocked", &CanvasElement::isLocked},
        JsonField{"isHidden", &CanvasElement::isHidden},
        JsonField{"expectedOrientation", &CanvasElement::expectedOrientation},
    };
  }
};

}  // namespace lumora
