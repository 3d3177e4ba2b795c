#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <optional>

namespace lumora::media {

// One picture of an animation and how long it stays up.
struct GifFrame {
  QImage image;
  double delaySeconds = 0;
};

// Encodes animated GIFs in memory: one palette computed over all frames
// (so colours do not flicker between frames), looping forever. Every frame
// is drawn at the first frame's size; null images are skipped.
class GifEncoder {
 public:
  // The GIF's bytes, or nothing with `error` set (when given).
  static std::optional<QByteArray> encode(const QList<GifFrame>& frames, QString* error = nullptr);
};

}  // namespace lumora::media
