/*
 * Forwards muxing to the media module's backend.
 */
#include "platform/ffmpeg/MediaMuxer.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

namespace lumora::media {

std::optional<QString> MediaMuxer::muxVideoWithAudio(const QString& video, const QString& audio,
                                                     const QString& output) {
  QString error;
  MediaBackend* backend = MediaModule::shared().backend(&error);
  // The returned text means failure, so a module that cannot load is reported like a failed mux.
  if (!backend) return error;
  return backend->muxVideoWithAudio(video, audio, output);
}

}  // namespace lumora::media
