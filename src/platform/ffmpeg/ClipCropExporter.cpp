#include "platform/ffmpeg/ClipCropExporter.h"

#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/MediaModule.h"

#include <QFile>

namespace lumora::media {

std::optional<ClipCropExporter::Failure> ClipCropExporter::exportClip(
    const QString& source, const std::function<ClipExportGeometry(QSize)>& geometryFor, const QString& output,
    Sound sound) {
  QString error;
  MediaBackend* backend = MediaModule::shared().backend(&error);
  if (backend) return backend->exportClip(source, geometryFor, output, sound);
  // No output is left behind, as with any export that could not start.
  QFile::remove(output);
  return Failure{FailureKind::cannotStart, error};
}

}  // namespace lumora::media
