#include "platform/ffmpeg/MediaModule.h"

#include "core/Log.h"
#include "platform/ffmpeg/MediaBackend.h"

#include <QCoreApplication>
#include <QDir>

namespace lumora::media {

MediaModule::MediaModule(QStringList candidates) : candidates_(std::move(candidates)) {}

MediaBackend* MediaModule::backend(QString* error) {
  std::call_once(once_, [this] { load(); });
  if (!backend_ && error) *error = error_;
  return backend_;
}

void MediaModule::load() {
  QStringList reasons;
  for (const QString& candidate : std::as_const(candidates_)) {
    library_.setFileName(candidate);
    if (!library_.load()) {
      reasons << library_.errorString();
      continue;
    }
    const auto entry = reinterpret_cast<MediaBackend::Entry>(library_.resolve(MediaBackend::entryPoint));
    backend_ = entry ? entry(MediaBackend::interfaceVersion) : nullptr;
    if (backend_) return;
    library_.unload();
    reasons << QStringLiteral("%1 : version du module incompatible").arg(candidate);
  }
  if (candidates_.isEmpty()) reasons << QStringLiteral("aucun fichier à charger");
  error_ = QStringLiteral("Module média indisponible (%1)").arg(reasons.join(QStringLiteral(" ; ")));
  logLine(QStringLiteral("⚠️ %1").arg(error_));
}

MediaModule& MediaModule::shared() {
  static MediaModule module([] {
    QStringList candidates{QStringLiteral(LUMORA_MEDIA_MODULE_PATH)};
    if (QCoreApplication::instance())
      candidates << QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(LUMORA_MEDIA_MODULE_NAME));
    return candidates;
  }());
  return module;
}

}  // namespace lumora::media
