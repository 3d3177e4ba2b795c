/*
 * Forwards media questions to the one shared backend, fetched anew from the module on each call.
 * When no backend is available the answer has the same shape as an unreadable file, so callers
 * handle a single failure case.
 */
#include "platform/ffmpeg/MediaProbe.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

namespace lumora::media {

std::optional<MediaInfo> MediaProbe::probe(const QString& path) {
  MediaBackend* backend = MediaModule::shared().backend();
  return backend ? backend->probe(path) : std::nullopt;
}

QImage MediaProbe::firstVideoFrame(const QString& path) {
  MediaBackend* backend = MediaModule::shared().backend();
  return backend ? backend->firstVideoFrame(path) : QImage();
}

QImage MediaProbe::uprightFirstVideoFrame(const QString& path, int maxSide) {
  MediaBackend* backend = MediaModule::shared().backend();
  return backend ? backend->uprightFirstVideoFrame(path, maxSide) : QImage();
}

}  // namespace lumora::media
