#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <algorithm>
#include <optional>

namespace lumora::media {

// What a media file holds, read packet by packet.
struct MediaStreamInfo {
  enum class Kind { video, audio, other };
  Kind kind = Kind::other;
  QString codec;            // the library's short codec name ("h264", "aac")
  QSize size;               // video only
  int rotationDegrees = 0;  // clockwise display rotation, video only
  int sampleRate = 0;       // audio only
  int channels = 0;         // audio only
  int timeBaseNum = 0;
  int timeBaseDen = 1;
  QList<qint64> pts;           // every packet's presentation time, in time-base units, ascending
  double durationSeconds = 0;  // from the first packet's start to the last packet's end
};

struct MediaInfo {
  double durationSeconds = 0;  // the container's duration
  QList<MediaStreamInfo> streams;

  const MediaStreamInfo* first(MediaStreamInfo::Kind kind) const {
    const auto found = std::find_if(streams.begin(), streams.end(), [kind](const auto& s) { return s.kind == kind; });
    return found == streams.end() ? nullptr : &*found;
  }
};

// Each call loads the media module on first use; a module that cannot load
// reads as a file that cannot be read.
class MediaProbe {
 public:
  // Null when the file cannot be opened or read as media.
  static std::optional<MediaInfo> probe(const QString& path);
  // The first picture of the first video stream, or a null image.
  static QImage firstVideoFrame(const QString& path);
  // The first picture scaled to fit `maxSide` on its longer side and turned
  // by the stream's display rotation, so portrait recordings come out upright;
  // a null image when there is none.
  static QImage uprightFirstVideoFrame(const QString& path, int maxSide);
};

}  // namespace lumora::media
