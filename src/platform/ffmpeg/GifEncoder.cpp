/*
 * Forwards encoding to the media module's backend; `error` goes to both steps, so it can also
 * report a failed load.
 */
#include "platform/ffmpeg/GifEncoder.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

namespace lumora::media {

std::optional<QByteArray> GifEncoder::encode(const QList<GifFrame>& frames, QString* error) {
  MediaBackend* backend = MediaModule::shared().backend(error);
  if (!backend) return std::nullopt;
  return backend->encodeGif(frames, error);
}

}  // namespace lumora::media
