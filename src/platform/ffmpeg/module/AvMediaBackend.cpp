/*
 * Exposes the module's media functions as one object behind the MediaBackend interface. The loader
 * calls the exported C function with the interface version it was built for and gets the object or
 * null. After that, calls go through the virtual methods straight to the functions in `av`, and
 * the object holds no state of its own.
 */
#include "platform/ffmpeg/MediaBackend.h"
#include "platform/ffmpeg/module/AvMedia.h"

#include <QtGlobal>

namespace lumora::media {

namespace {

class AvMediaBackend final : public MediaBackend {
 public:
  std::optional<QByteArray> encodeGif(const QList<GifFrame>& frames, QString* error) override {
    return av::encodeGif(frames, error);
  }
  std::unique_ptr<Mp4ClipWriter> createClipWriter(const QString& path, const Mp4ClipWriter::Settings& settings,
                                                  QString* error) override {
    return av::createClipWriter(path, settings, error);
  }
  std::optional<QString> muxVideoWithAudio(const QString& video, const QString& audio,
                                           const QString& output) override {
    return av::muxVideoWithAudio(video, audio, output);
  }
  std::optional<MediaInfo> probe(const QString& path) override { return av::probe(path); }
  QImage firstVideoFrame(const QString& path) override { return av::firstVideoFrame(path); }
  QImage uprightFirstVideoFrame(const QString& path, int maxSide) override {
    return av::uprightFirstVideoFrame(path, maxSide);
  }
  std::optional<ClipCropExporter::Failure> exportClip(const QString& source,
                                                      const std::function<ClipExportGeometry(QSize)>& geometryFor,
                                                      const QString& output, ClipCropExporter::Sound sound) override {
    return av::exportClip(source, geometryFor, output, sound);
  }
  QList<QImage> sampleClip(const QString& path, const ClipFrameSampler::Request& request) override {
    return av::sampleClip(path, request);
  }
};

}  // namespace

}  // namespace lumora::media

// Called through the loader's one entry type, so it returns its interface as void*.
extern "C" Q_DECL_EXPORT void* lumoraMediaBackend(int interfaceVersion) {
  // One instance for the whole process, built on the first call; the caller borrows it and must
  // not delete it.
  static lumora::media::AvMediaBackend backend;
  // Converted to the interface before it becomes void*, because the receiver can only cast back to
  // the exact pointer type that went in.
  lumora::media::MediaBackend* const interface = &backend;
  return interfaceVersion == lumora::media::MediaBackend::interfaceVersion ? interface : nullptr;
}
