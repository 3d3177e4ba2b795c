/*
 * Creates clip writers through the media module's backend; the same `error` goes to loading and to
 * creation, so either step can explain a null result.
 */
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

namespace lumora::media {

std::unique_ptr<Mp4ClipWriter> Mp4ClipWriter::create(const QString& path, const Settings& settings, QString* error) {
  MediaBackend* backend = MediaModule::shared().backend(error);
  if (!backend) return nullptr;
  return backend->createClipWriter(path, settings, error);
}

}  // namespace lumora::media
