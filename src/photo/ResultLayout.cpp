#include "photo/ResultLayout.h"

#include <algorithm>

namespace lumora {

namespace {

// The countdown bar along the top.
constexpr double barHeight = 5;
// Around the design when the dock is beside it, and between the dock and the
// window's edge: the strip uses the height the bottom dock would take.
constexpr double besideMargin = 30;

QSizeF fitted(QSizeF design, QRectF space) {
  if (design.isEmpty() || space.isEmpty()) return {};
  return design.scaled(space.size(), Qt::KeepAspectRatio);
}

bool isStrip(QSizeF design) {
  return design.width() > 0 && design.height() >= 2 * design.width();
}

}  // namespace

double ResultLayout::besideDockRoom(double windowHeight) {
  return std::max(windowHeight - barHeight - 2 * besideMargin, 0.0);
}

ResultLayout ResultLayout::compute(QSizeF design, QSizeF window, double belowDockHeight, double besideDockWidth) {
  const double width = window.width();
  const double height = window.height();
  ResultLayout below;
  below.picture = QRectF(60, barHeight + 40, width - 120, height - barHeight - belowDockHeight - 70);
  if (!isStrip(design)) return below;

  ResultLayout beside;
  beside.dockBeside = true;
  beside.besideDockX = width - besideMargin - besideDockWidth;
  beside.picture = QRectF(besideMargin, barHeight + besideMargin, beside.besideDockX - 2 * besideMargin,
                          height - barHeight - 2 * besideMargin);
  return fitted(design, beside.picture).height() > fitted(design, below.picture).height() ? beside : below;
}

}  // namespace lumora
