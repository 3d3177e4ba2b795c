#pragma once

#include "settings/CanvasElement.h"
#include "settings/PrintFormat.h"
#include "settings/PrintResolution.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace lumora::editor {

// --- The canvas: the paper in print pixels shown at s display points each.

// Keeps 40 points free on every side of the paper at zoom 1. An area too small
// for that still gets a tiny positive scale, so the paper never flips or vanishes.
double canvasFitScale(QSizeF area, QSizeF paper, double zoom);

struct Guides {
  double marginBand;  // print pixels darkened along each edge
  double safeInset;   // print pixels from each edge to the safe-zone frame
};
Guides guidesFor(PrintFormat format);

// Positions of the grid lines along one side, from 0 up to and including
// `length`; none when the lines would stand 10 points apart or closer.
QList<double> gridLines(double length, double spacing);

// --- Gestures on an element, in display points of the canvas.

// A press that travels less than this is a tap.
constexpr double dragThreshold = 10;
// The smallest side a resize leaves an element with, in print pixels.
constexpr double minimumSide = 50;

bool passesDragThreshold(QPointF from, QPointF to);
// Rotation in [0, 360).
double normalisedRotation(double degrees);
// Degrees to add to `storedRotation` so that the element's top edge faces the pointer.
double rotationDelta(QPointF centre, QPointF pointer, double storedRotation);
// A pointer translation on the canvas expressed along the element's own axes.
QPointF elementAxisDelta(QPointF canvasDelta, double rotationDegrees);

// The transient state of one gesture: the move and resize translations in
// display points and the added rotation.
struct GestureState {
  QPointF drag;
  QPointF resize;
  double rotationDelta = 0;
};

// The element as shown during a gesture at `scale`; a locked element keeps its
// place and size but turns as the state says. A resize never takes a side
// below `minimumSide`.
CanvasElement liveElement(const CanvasElement& element, const GestureState& state, double scale);
// What the end of a gesture stores: the live values with the rotation normalised.
CanvasElement committedElement(const CanvasElement& element, const GestureState& state, double scale);

// --- Looks shared by the editor's views.

QColor photoColor(qint64 index);
double cameraIconRotation(const std::optional<QString>& orientation);
QString orientationShortLabel(const std::optional<QString>& orientation);
// Six upper-case hexadecimal digits of the colour's sRGB channels, opacity dropped.
QString colorToHex(const QColor& color);

// --- The print preview of a strip: where the cutter falls on the double sheet.

struct CutterMarks {
  double lineX;      // sheet pixels from the left edge
  double bandWidth;  // sheet pixels of each dark band at the outer edges
};
// Placed on the sheet actually built, at the strip's own resolution.
CutterMarks cutterMarks(double sheetWidth, double cutOffsetMm, PrintResolution resolution);

}  // namespace lumora::editor
