/*
 * Spells the geometry as a comma-separated filter chain, in which each step works on the picture
 * the previous one left.
 */
#include "platform/ffmpeg/ClipExportGeometry.h"

#include <QStringList>

namespace lumora::media {

QString ClipExportGeometry::filterChain(int framesPerSecond) const {
  QStringList steps{QStringLiteral("crop=%1:%2:%3:%4")
                        .arg(crop.width())
                        .arg(crop.height())
                        .arg(crop.x())
                        .arg(crop.y())};
  if (scaledSize.isValid())
    steps << QStringLiteral("scale=%1:%2").arg(scaledSize.width()).arg(scaledSize.height());
  if (canvasSize.isValid()) {
    const QSize picture = scaledSize.isValid() ? scaledSize : crop.size();
    // Offsets are rounded down to even, in step with 4:2:0 chroma: a 606-wide picture on a
    // 1080-wide canvas gives 237, then 236.
    steps << QStringLiteral("pad=%1:%2:%3:%4:black")
                 .arg(canvasSize.width())
                 .arg(canvasSize.height())
                 .arg(((canvasSize.width() - picture.width()) / 2) & ~1)
                 .arg(((canvasSize.height() - picture.height()) / 2) & ~1);
  }
  // The double modulo brings negative turns into 0 to 3: -1 becomes 3, one turn counterclockwise.
  switch (((clockwiseQuarterTurns % 4) + 4) % 4) {
    case 1: steps << QStringLiteral("transpose=clock"); break;
    case 2: steps << QStringLiteral("hflip") << QStringLiteral("vflip"); break;
    case 3: steps << QStringLiteral("transpose=cclock"); break;
    default: break;
  }
  // Comes after the turn, because flipping before a quarter turn would mirror the other axis.
  if (mirrored) steps << QStringLiteral("hflip");
  steps << QStringLiteral("fps=%1").arg(framesPerSecond) << QStringLiteral("format=yuv420p");
  return steps.join(u',');
}

}  // namespace lumora::media
