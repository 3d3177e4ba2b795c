/*
 * Streams 16-bit samples to a file behind a 44-byte header that is written twice. The constructor
 * writes it with zero data sizes to reserve the space, write() appends samples and counts frames,
 * and finish() seeks back to write the header again with the real sizes. The first error is kept,
 * turns later write() calls into no-ops and is what finish() returns.
 */
#include "devices/audio/WavFileWriter.h"

#include <QtEndian>

namespace lumora {

namespace {

constexpr int kBytesPerSample = 2;

void putLe32(char* at, quint32 value) {
  qToLittleEndian(value, at);
}

void putLe16(char* at, quint16 value) {
  qToLittleEndian(value, at);
}

}  // namespace

WavFileWriter::WavFileWriter(const QString& path, int sampleRate, int channels)
    : file_(path), sampleRate_(sampleRate), channels_(channels) {
  if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
    writeHeader();
  else
    error_ = file_.errorString();
}

void WavFileWriter::writeHeader() {
  // One second of mono at 48000 Hz gives 96000 here and 96036 in the RIFF size.
  const quint32 dataBytes = quint32(frames_ * channels_ * kBytesPerSample);
  char header[44] = {};
  std::memcpy(header, "RIFF", 4);
  putLe32(header + 4, 36 + dataBytes);
  std::memcpy(header + 8, "WAVEfmt ", 8);
  putLe32(header + 16, 16);
  putLe16(header + 20, 1);
  putLe16(header + 22, quint16(channels_));
  putLe32(header + 24, quint32(sampleRate_));
  putLe32(header + 28, quint32(sampleRate_ * channels_ * kBytesPerSample));
  putLe16(header + 32, quint16(channels_ * kBytesPerSample));
  putLe16(header + 34, 16);
  std::memcpy(header + 36, "data", 4);
  putLe32(header + 40, dataBytes);
  if (file_.write(header, sizeof header) != qint64(sizeof header) && !error_) error_ = file_.errorString();
}

void WavFileWriter::write(const qint16* samples, qint64 frames) {
  if (!file_.isOpen() || error_ || frames <= 0) return;
  const qint64 bytes = frames * channels_ * kBytesPerSample;
  QByteArray little(reinterpret_cast<const char*>(samples), bytes);
  // WAVE samples are little-endian, so a big-endian host swaps each byte pair.
  if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
    for (qint64 i = 0; i < bytes; i += 2) std::swap(little[i], little[i + 1]);
  }
  if (file_.write(little) != bytes) {
    error_ = file_.errorString();
    return;
  }
  // Reached after a complete write, so a failed block is not counted.
  frames_ += frames;
}

std::optional<QString> WavFileWriter::finish() {
  if (file_.isOpen()) {
    if (file_.seek(0)) writeHeader();
    if (!file_.flush() && !error_) error_ = file_.errorString();
    file_.close();
  }
  return error_;
}

}  // namespace lumora
