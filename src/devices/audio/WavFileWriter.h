#pragma once

#include <QFile>
#include <QString>

#include <optional>

namespace lumora {

// A 16-bit PCM WAVE file written as samples arrive; the header's sizes are
// filled in by finish(), so a file cut short still holds its header.
class WavFileWriter {
 public:
  WavFileWriter(const QString& path, int sampleRate, int channels);

  bool isOpen() const { return file_.isOpen(); }
  qint64 frames() const { return frames_; }
  // Interleaved samples, `frames` per channel.
  void write(const qint16* samples, qint64 frames);
  // Completes the header and closes the file; why it could not be written, if so.
  std::optional<QString> finish();

 private:
  void writeHeader();

  QFile file_;
  int sampleRate_;
  int channels_;
  qint64 frames_ = 0;
  std::optional<QString> error_;
};

}  // namespace lumora
