/*
 * Declares the functions that the backend object forwards to, one for one, so the module's sources
 * share this header and need not know the backend class. The results signal failure in different
 * ways: an empty optional from probe() means that nothing could be read, while an empty one from
 * exportClip() means success.
 */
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

// The FFmpeg work behind the public media calls, inside the media module;
// each does what the public call of the same purpose promises.
namespace lumora::media::av {

std::optional<QByteArray> encodeGif(const QList<GifFrame>& frames, QString* error);
std::unique_ptr<Mp4ClipWriter> createClipWriter(const QString& path, const Mp4ClipWriter::Settings& settings,
                                                QString* error);
std::optional<QString> muxVideoWithAudio(const QString& video, const QString& audio, const QString& output);
std::optional<MediaInfo> probe(const QString& path);
QImage firstVideoFrame(const QString& path);
QImage uprightFirstVideoFrame(const QString& path, int maxSide);
// `geometryFor` is called once, with the decoded picture's size before any display rotation, and
// its answer is checked before the output is opened.
std::optional<ClipCropExporter::Failure> exportClip(const QString& source,
                                                    const std::function<ClipExportGeometry(QSize)>& geometryFor,
                                                    const QString& output, ClipCropExporter::Sound sound);
QList<QImage> sampleClip(const QString& path, const ClipFrameSampler::Request& request);

}  // namespace lumora::media::av
