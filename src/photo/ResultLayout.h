#pragma once

#include <QRectF>
#include <QSizeF>

namespace lumora {

// Where the result screen puts the design and its dock. The dock runs along
// the bottom; a strip (a design at least twice as tall as wide) takes the dock
// beside it instead, on the right, when that draws the strip larger in this
// window.
struct ResultLayout {
  bool dockBeside = false;
  // The space the design is fitted into, whole and centred.
  QRectF picture;
  // The dock's left edge when it stands beside the design.
  double besideDockX = 0;

  // `belowDockHeight` is the bottom dock's height, `besideDockWidth` the
  // width of the dock that stands beside.
  static ResultLayout compute(QSizeF design, QSizeF window, double belowDockHeight, double besideDockWidth);
  // The tallest the dock beside may be drawn in a window `windowHeight` high.
  static double besideDockRoom(double windowHeight);
};

}  // namespace lumora
