#pragma once

#include "platform/ffmpeg/ClipExportGeometry.h"

#include <QSize>
#include <QString>

#include <functional>
#include <optional>

namespace lumora::media {

// Re-encodes a clip's picture through a geometry into an MP4 file: H.264 at a
// fixed high quality, 30 frames per second, with the source's first sound
// track copied as it is or without sound.
class ClipCropExporter {
 public:
  enum class FailureKind {
    noVideoTrack,  // the source cannot be read or holds no picture
    cannotStart,   // the coders or the output file could not be set up
    failed,        // the export broke off
  };
  struct Failure {
    FailureKind kind;
    QString detail;
  };
  enum class Sound { dropped, kept };

  static constexpr int framesPerSecond = 30;
  // x264's constant quality and speed preset used for every export; the
  // benchmark runs the ffmpeg command with the same two.
  static constexpr int constantRateFactor = 18;
  static constexpr const char* preset = "fast";

  // `geometryFor` receives the source picture's size. A partial output is
  // removed. A kept sound the MP4 container cannot hold is left out.
  static std::optional<Failure> exportClip(const QString& source, const std::function<ClipExportGeometry(QSize)>& geometryFor,
                                           const QString& output, Sound sound = Sound::dropped);
  // The filter chain that applies `geometry`, as libavfilter (and the ffmpeg command) spell it.
  static QString filterChain(const ClipExportGeometry& geometry) { return geometry.filterChain(framesPerSecond); }
};

}  // namespace lumora::media
