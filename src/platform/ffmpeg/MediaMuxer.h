#pragma once

#include <QString>

#include <optional>

namespace lumora::media {

// Joins a clip's picture with a separately recorded sound.
class MediaMuxer {
 public:
  // Writes `output` (MP4): the first video stream of `video` copied as it is,
  // with its display rotation, and the first audio stream of `audio` encoded
  // to AAC and cut to the video's length. Returns why no such file could be
  // made; a partial output is removed.
  static std::optional<QString> muxVideoWithAudio(const QString& video, const QString& audio, const QString& output);
};

}  // namespace lumora::media
