#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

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

  // Opens the file and its encoder (the media module's, loaded on first use);
  // null with `error` set when that fails.
  static std::unique_ptr<Mp4ClipWriter> create(const QString& path, const Settings& settings, QString* error);
  // A writer dropped without finish() is finished by its destructor.
  virtual ~Mp4ClipWriter() = default;
  Mp4ClipWriter(const Mp4ClipWriter&) = delete;
  Mp4ClipWriter& operator=(const Mp4ClipWriter&) = delete;

  virtual QSize size() const = 0;

  // Scales `image` into the clip's size and encodes it at `pts` (in ticks).
  // A frame not later than the previous one is dropped. False once the
  // encoder or the file has failed; the failure is reported by finish().
  virtual bool append(const QImage& image, qint64 pts) = 0;
  // Encodes the picture last appended once more at `pts`, without scaling it
  // again: a still held for several frames.
  virtual bool repeatLast(qint64 pts) = 0;
  // Flushes the encoder and closes the file; the first failure met, if any.
  virtual std::optional<QString> finish() = 0;

 protected:
  Mp4ClipWriter() = default;
};

}  // namespace lumora::media
