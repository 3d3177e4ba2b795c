#pragma once

#include "platform/ffmpeg/FrameScaler.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;

namespace lumora::media {

// An MP4 file with one H.264 video track, written frame by frame from images.
// Frame times count in 1/600 s by default, which is also the track's time
// base, so any arrival rhythm is kept exactly; a fixed-rate export counts in
// its own frames. Not thread-safe: one thread drives a writer.
class Mp4ClipWriter {
 public:
  struct Settings {
    QSize size;               // the clip's width and height, both even
    int rotationDegrees = 0;  // clockwise display rotation stored with the track
    // libx264 preset: fast enough to keep up with a live camera on the booth's processor.
    QString preset = QStringLiteral("veryfast");
    int ticksPerSecond = 600;  // the time base of frame times and of the track
  };

  static constexpr int timescale = 600;

  // Opens the file and its encoder; null with `error` set when that fails.
  static std::unique_ptr<Mp4ClipWriter> create(const QString& path, const Settings& settings, QString* error);
  ~Mp4ClipWriter();
  Mp4ClipWriter(const Mp4ClipWriter&) = delete;
  Mp4ClipWriter& operator=(const Mp4ClipWriter&) = delete;

  QSize size() const { return settings_.size; }

  // Scales `image` into the clip's size and encodes it at `pts` (in ticks).
  // A frame not later than the previous one is dropped. False once the
  // encoder or the file has failed; the failure is reported by finish().
  bool append(const QImage& image, qint64 pts);
  // Encodes the picture last appended once more at `pts`, without scaling it
  // again: a still held for several frames.
  bool repeatLast(qint64 pts);
  // Flushes the encoder and closes the file; the first failure met, if any.
  // A writer dropped without finish() is finished by its destructor.
  std::optional<QString> finish();

 private:
  explicit Mp4ClipWriter(Settings settings);
  bool open(const QString& path);
  bool convert(const QImage& image);
  bool encode(qint64 pts);
  bool drain();
  bool fail(const QString& step, int code);

  Settings settings_;
  AVFormatContext* format_ = nullptr;
  AVCodecContext* encoder_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  FrameScaler scaler_;
  qint64 lastPts_ = -1;
  bool hasPicture_ = false;
  bool headerWritten_ = false;
  bool finished_ = false;
  std::optional<QString> error_;
};

}  // namespace lumora::media
