#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace lumora::test {

// The colours of a test clip's four quarters, and of the marker line drawn
// 100 pixels right of the picture's centre.
inline const QColor topLeftColour{220, 30, 30};
inline const QColor topRightColour{30, 200, 30};
inline const QColor bottomLeftColour{30, 30, 220};
inline const QColor bottomRightColour{230, 220, 30};
constexpr int markerOffset = 100;

// An H.264 clip made with libavcodec: four coloured quarters and a white
// vertical marker line, `seconds` long at `fps`, stored with a clockwise
// display rotation. False when it could not be written.
bool writeQuadrantClip(const QString& path, QSize size, double seconds, int fps = 24, int rotationDegrees = 0);
// A mono 48 kHz tone of `seconds` as a WAV file.
bool writeToneWav(const QString& path, double seconds);

// The colours a test clip's frame shows near its four corners.
struct Corners {
  QColor topLeft, topRight, bottomLeft, bottomRight;
};
inline const Corners upright{topLeftColour, topRightColour, bottomLeftColour, bottomRightColour};
inline const Corners clockwise{bottomLeftColour, topLeftColour, bottomRightColour, topRightColour};
inline const Corners anticlockwise{topRightColour, bottomRightColour, topLeftColour, bottomLeftColour};
inline const Corners halfTurn{bottomRightColour, bottomLeftColour, topRightColour, topLeftColour};

// Expects `expected` at `inset` (a fraction of each side) in from the four corners.
void expectCorners(const QImage& frame, const Corners& expected, double inset = 0.1);

// Whether two colours are alike after a lossy encoding.
bool closeColours(QColor a, QColor b, int tolerance = 40);
// The x of the brightest column along the picture's middle row.
int brightestColumn(const QImage& frame);

}  // namespace lumora::test
