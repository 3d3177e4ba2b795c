/*
 * Works out sizes for the photo screens from a design and the room available, and finds which
 * design id a swipe, tap or arrow leads to. Sizing methods that take a design first resolve it to
 * its page size or to the design itself, then fit it here or hand it to LiveTemplateLayout or
 * ResultLayout, and return the numbers as a map. The methods keep no state between calls: results
 * depend on the arguments. In the selection methods an empty id means that the selection has
 * nowhere to move.
 */
#include "photo/PhotoScreenGeometry.h"

#include "photo/DesignPresentation.h"
#include "photo/LiveTemplateLayout.h"
#include "photo/ResultLayout.h"

#include <algorithm>

namespace lumora {

namespace {

QSizeF canvasOf(const QVariant& design) {
  const std::optional<PrintDesign> value = presentedDesign(design);
  // A default QSizeF is invalid, with sides of -1, so the greater-than-zero checks further on
  // treat an unreadable design as having no page.
  return value ? value->canvasSizeInPixels() : QSizeF();
}

// Width over height of the page, 1 for a page without height.
double designRatio(QSizeF canvas) { return canvas.height() > 0 ? canvas.width() / canvas.height() : 1; }

QVariantMap size(double width, double height) {
  return {{QStringLiteral("width"), width}, {QStringLiteral("height"), height}};
}

// The card face that fits the box maxW × maxH, bound by its width or its height.
QVariantMap fittedCard(QSizeF canvas, double maxWidth, double maxHeight) {
  const double ratio = designRatio(canvas);
  // The floor keeps the division below defined for a page of zero width; such a page then takes
  // the height-bound branch, at least 1 wide.
  const double safeRatio = canvas.height() > 0 ? std::max(ratio, 0.001) : 1;
  // A 400 × 600 page in a 300 × 600 box is bound by width and gives 300 × 450; in a 300 × 300 box
  // it is bound by height and gives 200 × 300.
  if (ratio > 0 && maxWidth / safeRatio <= maxHeight) return size(maxWidth, maxWidth / safeRatio);
  return size(std::max(ratio * maxHeight, 1.0), maxHeight);
}

}  // namespace

QVariantMap PhotoScreenGeometry::liveTemplateLayout(const QVariant& design, double width, double height,
                                                    int currentIndex) const {
  // An unreadable design leaves the default values in place: 100 × 100, scale 1, no offset, zoom
  // 1.
  LiveTemplateLayout layout;
  if (const std::optional<PrintDesign> value = presentedDesign(design))
    layout = LiveTemplateLayout::compute(*value, QSizeF(width, height), currentIndex);
  return {{QStringLiteral("renderedWidth"), layout.renderedSize.width()},
          {QStringLiteral("renderedHeight"), layout.renderedSize.height()},
          {QStringLiteral("scale"), layout.scale},
          {QStringLiteral("offsetX"), layout.zoomOffset.x()},
          {QStringLiteral("offsetY"), layout.zoomOffset.y()},
          {QStringLiteral("zoom"), layout.zoom}};
}

int PhotoScreenGeometry::slotShot(int slot, int capturedCount, int numberOfShots) const {
  // A plain int has no empty state, so -1 stands for a slot without a shot; valid indices start at
  // 0.
  return shotIndexForSlot(slot, capturedCount, numberOfShots).value_or(-1);
}

QVariantMap PhotoScreenGeometry::resultLayout(const QVariant& design, double width, double height,
                                              double belowDockHeight, double besideDockWidth) const {
  const ResultLayout layout =
      ResultLayout::compute(canvasOf(design), QSizeF(width, height), belowDockHeight, besideDockWidth);
  return {{QStringLiteral("dockBeside"), layout.dockBeside},
          {QStringLiteral("pictureX"), layout.picture.x()},
          {QStringLiteral("pictureY"), layout.picture.y()},
          {QStringLiteral("pictureWidth"), layout.picture.width()},
          {QStringLiteral("pictureHeight"), layout.picture.height()},
          {QStringLiteral("besideDockX"), layout.besideDockX}};
}

double PhotoScreenGeometry::resultSideDockRoom(double height) const {
  return ResultLayout::besideDockRoom(height);
}

QVariantMap PhotoScreenGeometry::templatePreview(const QVariant& design, double width, double height) const {
  const QSizeF canvas = canvasOf(design);
  // A page without area gets scale 0, which also brings the reported page size to zero.
  const double scale =
      canvas.width() > 0 && canvas.height() > 0 ? std::min(width / canvas.width(), height / canvas.height()) : 0;
  return {{QStringLiteral("scale"), scale},
          {QStringLiteral("pageWidth"), canvas.width() * scale},
          {QStringLiteral("pageHeight"), canvas.height() * scale}};
}

// Finds the height of the selected card first and derives the other sizes from it. A 400 × 600
// page in 1000 × 800, not a strip, may be 680 high by the height limit and 1200 by the width
// limit, so it is 680 high and about 453 wide; unselected it is shown 476 high.
QVariantMap PhotoScreenGeometry::designCard(const QVariant& design, double availableWidth, double availableHeight,
                                            bool isSelected) const {
  const QSizeF canvas = canvasOf(design);
  const double ratio = designRatio(canvas);
  const bool strip = design.toMap().value(QStringLiteral("isStripLandscape")).toBool();
  const double maxHeight = std::min(std::max(availableHeight, 10.0) - 120, 1000.0);
  const double maxWidth = std::max(availableWidth, 10.0) * (strip ? 0.5 : 0.8);
  const double widthBound = canvas.height() > 0 ? maxWidth / ratio : maxWidth;
  // With little room the height limit can fall below zero, as 100 - 120 = -20 does; the floor of
  // 10 keeps the card positive and the shrink division valid.
  const double fullHeight = std::max(std::min(widthBound, maxHeight), 10.0);
  const double shownHeight = isSelected ? fullHeight : 0.7 * fullHeight;
  return {{QStringLiteral("fullWidth"), ratio * fullHeight},
          {QStringLiteral("fullHeight"), fullHeight},
          {QStringLiteral("shownWidth"), ratio * shownHeight},
          {QStringLiteral("shownHeight"), shownHeight},
          {QStringLiteral("shrink"), shownHeight / fullHeight},
          {QStringLiteral("sidePadding"), strip ? 40.0 : 0.0}};
}

QVariantMap PhotoScreenGeometry::verticalCard(const QVariant& design, double availableWidth,
                                              double availableHeight) const {
  // The width limit stops growing at 560, reached when about 747 is available; the height limit
  // does not drop below 60.
  return fittedCard(canvasOf(design), std::min(0.75 * availableWidth, 560.0), std::max(availableHeight - 90, 60.0));
}

QVariantMap PhotoScreenGeometry::gridCard(const QVariant& design, double cardWidth, double maxCardHeight) const {
  return fittedCard(canvasOf(design), cardWidth, maxCardHeight);
}

QVariantMap PhotoScreenGeometry::gridLayout(double availableWidth, double availableHeight) const {
  // At 1000 wide the padding is 80 a side, leaving (1000 - 160 - 20) / 3, about 273, for one of
  // three cards.
  const double sidePadding = std::max(0.08 * availableWidth, 30.0);
  return {{QStringLiteral("sidePadding"), sidePadding},
          {QStringLiteral("cardWidth"), std::max((availableWidth - 2 * sidePadding - 20) / 3, 100.0)},
          {QStringLiteral("maxCardHeight"), std::max(0.36 * availableHeight, 80.0)}};
}

double PhotoScreenGeometry::verticalCardHeight(double availableHeight) const {
  return std::max(0.8 * availableHeight, 180.0);
}

// The four measures scale with the width but are clamped separately, so they stop growing at
// different widths: the font reaches 45 near 1071, the horizontal padding 81 near 1095.
QVariantMap PhotoScreenGeometry::startButton(double width) const {
  return {{QStringLiteral("fontSize"), std::clamp(0.042 * width, 26.0, 45.0)},
          {QStringLiteral("horizontalPadding"), std::clamp(0.074 * width, 30.0, 81.0)},
          {QStringLiteral("verticalPadding"), std::clamp(0.033 * width, 18.0, 36.0)},
          {QStringLiteral("cornerRadius"), std::clamp(0.041 * width, 26.0, 45.0)}};
}

QVariantMap PhotoScreenGeometry::actionButton(double size) const {
  // The floors hold the gap and title at a usable size on small buttons, from about 73 downwards,
  // while symbol and logo keep shrinking in proportion.
  return {{QStringLiteral("gap"), std::max(0.137 * size, 10.0)},
          {QStringLiteral("symbolSize"), 0.444 * size},
          {QStringLiteral("logoSize"), 0.555 * size},
          {QStringLiteral("titleSize"), std::max(0.18 * size, 13.0)}};
}

// A negative translation moves on to the next id and a positive one back to the previous; anything
// from -60 to 60 inclusive counts as no swipe.
QString PhotoScreenGeometry::swipeTarget(const QStringList& ids, const QString& selectedID, double translation) const {
  if (translation < -60) return neighbour(ids, selectedID, 1);
  if (translation > 60) return neighbour(ids, selectedID, -1);
  return {};
}

QString PhotoScreenGeometry::neighbour(const QStringList& ids, const QString& selectedID, int step) const {
  const qsizetype index = ids.indexOf(selectedID);
  // Without this check an unknown id, at index -1, would step forward to the first entry.
  if (selectedID.isEmpty() || index < 0) return {};
  // value() returns an empty string outside the list, so stepping past either end does not wrap
  // round.
  return ids.value(index + step);
}

QString PhotoScreenGeometry::verticalTap(const QStringList& ids, const QString& selectedID, int index) const {
  // An index outside the list gives an empty id, the same answer as tapping the card already
  // selected.
  const QString tapped = ids.value(index);
  return tapped == selectedID ? QString() : tapped;
}

QVariantMap PhotoScreenGeometry::verticalArrow(const QStringList& ids, int scrollIndex, bool down) const {
  // At an end the index stays put and the id is empty: with 3 ids, down from index 2 returns 2 and
  // no id, while down from 1 returns 2 and the third id.
  const bool moves = down ? scrollIndex < ids.size() - 1 : scrollIndex >= 1;
  const int index = moves ? scrollIndex + (down ? 1 : -1) : scrollIndex;
  return {{QStringLiteral("index"), index}, {QStringLiteral("id"), moves ? ids.value(index) : QString()}};
}

}  // namespace lumora

#include "moc_PhotoScreenGeometry.cpp"
