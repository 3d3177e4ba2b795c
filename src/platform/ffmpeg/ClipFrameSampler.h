#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

namespace lumora::media {

// Pictures taken from a clip at a steady rate, in one decoding pass.
class ClipFrameSampler {
 public:
  struct Request {
    int framesPerSecond = 12;
    // At most this many seconds are sampled; the clip's own length also bounds them.
    double maxSeconds = 0;
    // Every picture is fitted within maxSide × maxSide, its shape kept; never enlarged.
    int maxSide = 800;
    // When set, the part of each fitted upright picture that is kept (in its
    // pixels; the size is taken in whole pixels). The part is cut from the
    // decoded picture and scaled in the same step, so it is resampled once.
    std::function<QRectF(QSizeF fitted)> cut;
    // When valid, the size the cut is scaled to (as it stands before the
    // turn) instead of its own.
    QSize size;
    // Quarter turns clockwise given to each picture after the cut: a turn is
    // a move of pixels, never a resampling.
    int clockwiseQuarterTurns = 0;
  };

  // Picture i is the one on screen at i / framesPerSecond s, turned upright
  // by the stream's display rotation; there are floor(min(maxSeconds, clip
  // length) × framesPerSecond) of them. A clip that cannot be read gives
  // none; pictures that cannot be decoded are left out.
  static QList<QImage> sample(const QString& path, const Request& request);
};

}  // namespace lumora::media
