#pragma once

#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/ClipFrameSampler.h"
#include "platform/ffmpeg/GifEncoder.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace lumora::media {

// What the media module does, one call for each public media call that needs
// the FFmpeg libraries. The module is loaded only when the booth first makes
// or reads a clip or an animation, so the libraries' load stays out of the
// start; the public classes forward here. The same compiler builds both
// sides, so the module hands over Qt values and C++ objects as they are.
class MediaBackend {
 public:
  // Raised whenever a call's shape changes, so a stale module is refused.
  static constexpr int interfaceVersion = 1;
  // The module's one exported function: `void* lumoraMediaBackend(int interfaceVersion)`,
  // its MediaBackend* as void*, null for a version it was not built for.
  static constexpr const char* entryPoint = "lumoraMediaBackend";

  virtual ~MediaBackend() = default;

  virtual std::optional<QByteArray> encodeGif(const QList<GifFrame>& frames, QString* error) = 0;
  virtual std::unique_ptr<Mp4ClipWriter> createClipWriter(const QString& path, const Mp4ClipWriter::Settings& settings,
                                                          QString* error) = 0;
  virtual std::optional<QString> muxVideoWithAudio(const QString& video, const QString& audio,
                                                   const QString& output) = 0;
  virtual std::optional<MediaInfo> probe(const QString& path) = 0;
  virtual QImage firstVideoFrame(const QString& path) = 0;
  virtual QImage uprightFirstVideoFrame(const QString& path, int maxSide) = 0;
  virtual std::optional<ClipCropExporter::Failure> exportClip(
      const QString& source, const std::function<ClipExportGeometry(QSize)>& geometryFor, const QString& output,
      ClipCropExporter::Sound sound) = 0;
  virtual QList<QImage> sampleClip(const QString& path, const ClipFrameSampler::Request& request) = 0;
};

}  // namespace lumora::media
