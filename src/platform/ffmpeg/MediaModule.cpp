/*
 * Wraps the loadable module that holds the media backend and shares one instance across the
 * program.
 */
#include "platform/ffmpeg/MediaModule.h"

#include "platform/ffmpeg/MediaBackend.h"

namespace lumora::media {

MediaModule::MediaModule(QStringList candidates)
    : module_(std::move(candidates), MediaBackend::entryPoint, MediaBackend::interfaceVersion,
              QStringLiteral("Module média")) {}

MediaBackend* MediaModule::backend(QString* error) {
  return static_cast<MediaBackend*>(module_.instance(error));
}

MediaModule& MediaModule::shared() {
  // Built on the first call only, which C++ makes safe even when several threads arrive together.
  static MediaModule module(LoadableModule::buildCandidates(QStringLiteral(LUMORA_MEDIA_MODULE_PATH),
                                                            QStringLiteral(LUMORA_MEDIA_MODULE_NAME)));
  return module;
}

}  // namespace lumora::media
