#include "modes/video/VideoExportGeometry.h"

#include <algorithm>
#include <cmath>

namespace lumora {

namespace {

// The nearest even length, at least 2 and at most the even part of `limit`.
int evenLength(double length, int limit) {
  const int even = 2 * int(std::lround(length / 2));
  return std::clamp(even, 2, std::max(2, limit - limit % 2));
}

// Where a span of `length` starts when centred in `whole`, on an even pixel so
// the half-size colour planes of the encoded picture stay aligned with it.
int centredStart(int whole, int length) { return std::max(0, (whole - length) / 2) & ~1; }

}  // namespace

QRect centredThreeByTwoCrop(QSize source, double zoom) {
  const double z = std::max(zoom, 1.0);
  const double w = source.width() / z;
  const double h = source.height() / z;
  const double cropW = w / 1.5 > h ? 1.5 * h : w;
  const double cropH = w / 1.5 > h ? h : w / 1.5;
  const int width = evenLength(cropW, source.width());
  const int height = evenLength(cropH, source.height());
  return {centredStart(source.width(), width), centredStart(source.height(), height), width, height};
}

media::ClipExportGeometry videoMessageGeometry(QSize source, double zoom, bool isPortrait, bool isCameraInverted) {
  int turns = 0;
  if (isPortrait)
    turns = isCameraInverted ? 3 : 1;
  else if (isCameraInverted)
    turns = 2;
  return {centredThreeByTwoCrop(source, zoom), turns, false};
}

}  // namespace lumora
