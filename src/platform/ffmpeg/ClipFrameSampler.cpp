/*
 * Forwards sampling to the media module's backend; a module that cannot load gives an empty list,
 * without a reason.
 */
#include "platform/ffmpeg/ClipFrameSampler.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

namespace lumora::media {

QList<QImage> ClipFrameSampler::sample(const QString& path, const Request& request) {
  MediaBackend* backend = MediaModule::shared().backend();
  return backend ? backend->sampleClip(path, request) : QList<QImage>();
}

}  // namespace lumora::media
