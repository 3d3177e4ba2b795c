#pragma once

#include <QImage>
#include <QList>
#include <QString>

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
  };

  // Picture i is the one on screen at i / framesPerSecond s, turned upright
  // by the stream's display rotation; there are floor(min(maxSeconds, clip
  // length) × framesPerSecond) of them. A clip that cannot be read gives
  // none; pictures that cannot be decoded are left out.
  static QList<QImage> sample(const QString& path, const Request& request);
};

}  // namespace lumora::media
