/*
 * Ties the generic module loader to the capture entry point and its interface version, and gives
 * the untyped instance its type back.
 */
#include "platform/video/CaptureModule.h"

#include "platform/video/CaptureBackend.h"

namespace lumora::video {

CaptureModule::CaptureModule(QStringList candidates)
    : module_(std::move(candidates), CaptureBackend::entryPoint, CaptureBackend::interfaceVersion,
              QStringLiteral("Module de capture")) {}

CaptureBackend* CaptureModule::backend(QString* error) {
  return static_cast<CaptureBackend*>(module_.instance(error));
}

CaptureModule& CaptureModule::shared() {
  // Built at the first call, and the language makes that initialisation thread-safe; later calls
  // share the same module.
  static CaptureModule module(LoadableModule::buildCandidates(QStringLiteral(LUMORA_CAPTURE_MODULE_PATH),
                                                              QStringLiteral(LUMORA_CAPTURE_MODULE_NAME)));
  return module;
}

}  // namespace lumora::video
