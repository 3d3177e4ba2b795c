#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace lumora {

// The numbers the photo screens lay themselves out with, and the picker's
// moves: the screens bind to these and draw. Designs are the maps of
// presentDesign(). Every answer is a map whose keys the screens read.
class PhotoScreenGeometry : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The live template capture view: {renderedWidth, renderedHeight, scale, offsetX, offsetY, zoom}.
  Q_INVOKABLE QVariantMap liveTemplateLayout(const QVariant& design, double width, double height,
                                             int currentIndex) const;
  // The captured shot drawn in slot `slot`, -1 for none.
  Q_INVOKABLE int slotShot(int slot, int capturedCount, int numberOfShots) const;

  // The result screen: {dockBeside, pictureX, pictureY, pictureWidth, pictureHeight, besideDockX}.
  Q_INVOKABLE QVariantMap resultLayout(const QVariant& design, double width, double height, double belowDockHeight,
                                       double besideDockWidth) const;
  // The tallest the result's dock beside a strip may be drawn.
  Q_INVOKABLE double resultSideDockRoom(double height) const;

  // The read-only template preview: {scale, pageWidth, pageHeight}.
  Q_INVOKABLE QVariantMap templatePreview(const QVariant& design, double width, double height) const;

  // The carousel's large card: {fullWidth, fullHeight, shownWidth, shownHeight, shrink, sidePadding}.
  Q_INVOKABLE QVariantMap designCard(const QVariant& design, double availableWidth, double availableHeight,
                                     bool isSelected) const;
  // The vertical list's card face: {width, height}.
  Q_INVOKABLE QVariantMap verticalCard(const QVariant& design, double availableWidth, double availableHeight) const;
  // The grid's card face: {width, height}.
  Q_INVOKABLE QVariantMap gridCard(const QVariant& design, double cardWidth, double maxCardHeight) const;
  // The grid: {sidePadding, cardWidth, maxCardHeight}.
  Q_INVOKABLE QVariantMap gridLayout(double availableWidth, double availableHeight) const;
  Q_INVOKABLE double verticalCardHeight(double availableHeight) const;

  // The start button for a picker area `width` wide: {fontSize, horizontalPadding, verticalPadding, cornerRadius}.
  Q_INVOKABLE QVariantMap startButton(double width) const;
  // The round result action of diameter `size`: {gap, symbolSize, logoSize, titleSize}.
  Q_INVOKABLE QVariantMap actionButton(double size) const;

  // The carousel swipe that ended at horizontal `translation`: the design to
  // select, empty when the swipe changes nothing.
  Q_INVOKABLE QString swipeTarget(const QStringList& ids, const QString& selectedID, double translation) const;
  // The design `step` places away from the selected one, empty past either end.
  Q_INVOKABLE QString neighbour(const QStringList& ids, const QString& selectedID, int step) const;
  // A tap on a vertical card: the selected one is deselected, another selected.
  Q_INVOKABLE QString verticalTap(const QStringList& ids, const QString& selectedID, int index) const;
  // A vertical arrow from `scrollIndex`: {index, id}; id empty when it does not move.
  Q_INVOKABLE QVariantMap verticalArrow(const QStringList& ids, int scrollIndex, bool down) const;
};

}  // namespace lumora
