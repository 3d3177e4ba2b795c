#pragma once

#include <QRect>
#include <QSize>
#include <QString>

namespace lumora::media {

// Where each source pixel of a clip goes in an exported clip: the kept
// rectangle, then its scaling, then the black canvas it is centred on, then
// the turn, then the mirror.
struct ClipExportGeometry {
  QRect crop;                     // in source pixels; even size
  int clockwiseQuarterTurns = 0;  // 0 to 3, each a quarter turn clockwise on screen
  bool mirrored = false;          // flipped left to right after the turn
  QSize scaledSize;               // the kept rectangle scaled to this even size; empty keeps it
  QSize canvasSize;               // a black canvas the picture is centred on, even and no smaller; empty for none

  QSize pictureSize() const {
    if (canvasSize.isValid()) return canvasSize;
    return scaledSize.isValid() ? scaledSize : crop.size();
  }
  QSize outputSize() const { return clockwiseQuarterTurns % 2 ? pictureSize().transposed() : pictureSize(); }
  bool operator==(const ClipExportGeometry&) const = default;

  // The filter chain that applies this geometry at `framesPerSecond`, as
  // libavfilter (and the ffmpeg command) spell it.
  QString filterChain(int framesPerSecond) const;
};

}  // namespace lumora::media
