/*
 * Does the arithmetic behind the editor's canvas, gestures and print preview, without keeping
 * anything between calls. Display points become print pixels when divided by the canvas scale. A
 * gesture is shown through liveElement and stored through committedElement, which starts from the
 * same result, so an element stays where it was last seen.
 */
#include "editor/EditorGeometry.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace lumora::editor {

namespace {

constexpr double canvasMargin = 80;
constexpr double smallestScale = 0.01;
constexpr double smallestGridSpacing = 10;
constexpr double pixelsPerMillimetreAt300 = 11.81;
constexpr double bandWidthAt300 = 24;

}  // namespace

double canvasFitScale(QSizeF area, QSizeF paper, double zoom) {
  if (paper.width() <= 0 || paper.height() <= 0) return smallestScale;
  const double fit =
      std::min((area.width() - canvasMargin) / paper.width(), (area.height() - canvasMargin) / paper.height());
  // The floor applies before the zoom. An area of 1000 by 800 and a paper of 1200 by 1800 give
  // min(0.77, 0.4) = 0.4; an area 60 wide gives a negative fit, raised to 0.01.
  return std::max(smallestScale, fit) * zoom;
}

Guides guidesFor(PrintFormat format) {
  // Both strip orientations share the smaller guides; all other formats, custom ones included, get
  // the larger pair.
  if (format == PrintFormat::strip5x15 || format == PrintFormat::landscape5x15) return {12, 35};
  return {24, 55};
}

QList<double> gridLines(double length, double spacing) {
  QList<double> lines;
  if (spacing <= smallestGridSpacing) return lines;
  // Multiplying the index keeps rounding errors from adding up. A length of 250 with spacing 100
  // gives 0, 100 and 200.
  for (qsizetype i = 0; i * spacing <= length; ++i) lines.append(i * spacing);
  return lines;
}

bool passesDragThreshold(QPointF from, QPointF to) {
  return std::hypot(to.x() - from.x(), to.y() - from.y()) >= dragThreshold;
}

double normalisedRotation(double degrees) {
  // fmod keeps the sign of its input, hence the added turn and the second fmod: -90 becomes 270,
  // and 450 becomes 90.
  const double reduced = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
  return reduced >= 360.0 ? 0.0 : reduced;
}

double rotationDelta(QPointF centre, QPointF pointer, double storedRotation) {
  // atan2 gives 0 for a pointer to the right and, with y growing downwards, -90 for one straight
  // above. Adding 90 makes "above" the zero; with 30 stored, a pointer to the right gives 60.
  return qRadiansToDegrees(std::atan2(pointer.y() - centre.y(), pointer.x() - centre.x())) + 90 - storedRotation;
}

QPointF elementAxisDelta(QPointF canvasDelta, double rotationDegrees) {
  const double r = qDegreesToRadians(rotationDegrees);
  // Turns the movement back by the element's rotation: on an element turned by 90 degrees, a pull
  // of (0, 10) becomes (10, 0) and widens it.
  return {canvasDelta.x() * std::cos(r) + canvasDelta.y() * std::sin(r),
          -canvasDelta.x() * std::sin(r) + canvasDelta.y() * std::cos(r)};
}

// A moved or resized element lands on whole print pixels, as a typed value
// does; the sides a gesture leaves alone keep their stored values, so the
// canvas shows an element exactly where and as large as it prints.
CanvasElement liveElement(const CanvasElement& element, const GestureState& state, double scale) {
  CanvasElement live = element;
  // A scale of zero or less cannot turn points into pixels, so place and size stay as stored; the
  // rotation below still applies.
  if (!element.isLocked && scale > 0) {
    if (!state.drag.isNull()) {
      live.x = std::round(element.x + state.drag.x() / scale);
      live.y = std::round(element.y + state.drag.y() / scale);
    }
    if (!state.resize.isNull()) {
      // At scale 0.5 a pull of -100 points takes off 200 pixels, so a width of 220 stops at 50
      // instead of 20.
      live.width = std::max(minimumSide, std::round(element.width + state.resize.x() / scale));
      live.height = std::max(minimumSide, std::round(element.height + state.resize.y() / scale));
    }
  }
  live.rotation = element.rotation + state.rotationDelta;
  return live;
}

CanvasElement committedElement(const CanvasElement& element, const GestureState& state, double scale) {
  CanvasElement committed = liveElement(element, state, scale);
  // The live angle may leave the range while turning: 350 plus 20 shows as 370 and is stored as
  // 10.
  committed.rotation = normalisedRotation(committed.rotation);
  return committed;
}

QColor photoColor(qint64 index) {
  static const std::array<QColor, 8> colors{
      QColor::fromRgbF(0.0f, 0.48f, 1.0f),   QColor::fromRgbF(0.2f, 0.78f, 0.35f),
      QColor::fromRgbF(1.0f, 0.58f, 0.0f),   QColor::fromRgbF(1.0f, 0.22f, 0.37f),
      QColor::fromRgbF(0.35f, 0.78f, 0.98f), QColor::fromRgbF(0.95f, 0.82f, 0.05f),
      QColor::fromRgbF(0.75f, 0.35f, 0.95f), QColor::fromRgbF(0.0f, 0.78f, 0.74f),
  };
  // The colours repeat after eight, so index 9 looks like index 1. Values below 1 take the first,
  // which keeps the array index from going negative.
  return index < 1 ? colors[0] : colors[static_cast<std::size_t>((index - 1) % 8)];
}

double cameraIconRotation(const std::optional<QString>& orientation) {
  if (orientation == QStringLiteral("portrait_inverted")) return 180;
  if (orientation == QStringLiteral("landscape")) return -90;
  return 0;
}

QString orientationShortLabel(const std::optional<QString>& orientation) {
  // QT_TRANSLATE_NOOP only marks the text for translation; the caller translates the result, as
  // the list model does with localized.
  if (orientation == QStringLiteral("portrait")) return QStringLiteral(QT_TRANSLATE_NOOP("Lumora", "Portrait"));
  if (orientation == QStringLiteral("portrait_inverted")) return QStringLiteral(QT_TRANSLATE_NOOP("Lumora", "Inversé"));
  if (orientation == QStringLiteral("landscape")) return QStringLiteral(QT_TRANSLATE_NOOP("Lumora", "Paysage"));
  return QStringLiteral(QT_TRANSLATE_NOOP("Lumora", "Auto"));
}

QString colorToHex(const QColor& color) {
  const QColor rgb = color.isValid() ? color.toRgb() : QColor(Qt::white);
  // Clamping keeps each channel within two digits; 0.5 becomes 128, written as 80.
  const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
  return QStringLiteral("%1%2%3")
      .arg(channel(rgb.redF()), 2, 16, QLatin1Char('0'))
      .arg(channel(rgb.greenF()), 2, 16, QLatin1Char('0'))
      .arg(channel(rgb.blueF()), 2, 16, QLatin1Char('0'))
      .toUpper();
}

CutterMarks cutterMarks(double sheetWidth, double cutOffsetMm, PrintResolution resolution) {
  // The cut lies at the middle of the sheet, moved by the offset. With a multiplier of 1, a sheet
  // of 1200 and an offset of 2 mm give 600 + 23.62 = 623.62.
  const double scale = multiplier(resolution);
  return {sheetWidth / 2 + cutOffsetMm * pixelsPerMillimetreAt300 * scale, bandWidthAt300 * scale};
}

}  // namespace lumora::editor
