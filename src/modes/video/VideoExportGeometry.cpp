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
  // The settings file can hold any number: one the admin slider could not
  // give is brought back within its range, never a crop of a few pixels.
  const double z = std::isfinite(zoom) && zoom > 0 ? std::clamp(zoom, minimumVideoZoom, maximumVideoZoom) : 1.0;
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
  return {centredThreeByTwoCrop(source, zoom), turns, false, {}, {}};
}

media::ClipExportGeometry guestbookGeometry(QSize source, double zoom, bool isPortrait, bool isInverted,
                                            bool isMirrored) {
  const double z = std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
  const QSize frame(evenLength(source.width(), source.width()), evenLength(source.height(), source.height()));
  media::ClipExportGeometry geometry;
  if (z >= 1) {
    const int width = evenLength(frame.width() / z, frame.width());
    const int height = evenLength(frame.height() / z, frame.height());
    geometry.crop = {centredStart(source.width(), width), centredStart(source.height(), height), width, height};
    if (geometry.crop.size() != frame) geometry.scaledSize = frame;
  } else {
    geometry.crop = {centredStart(source.width(), frame.width()), centredStart(source.height(), frame.height()),
                     frame.width(), frame.height()};
    geometry.scaledSize = {evenLength(frame.width() * z, frame.width()), evenLength(frame.height() * z, frame.height())};
    geometry.canvasSize = frame;
  }
  int turns = 0;
  if (isPortrait)
    turns = isInverted ? 1 : 3;
  else if (isInverted)
    turns = 2;
  // A left-right flip before a quarter turn is the same picture as a flip
  // after the opposite quarter turn; the exporter flips after turning.
  if (isMirrored && turns % 2) turns = (turns + 2) % 4;
  geometry.clockwiseQuarterTurns = turns;
  geometry.mirrored = isMirrored;
  return geometry;
}

}  // namespace lumora
