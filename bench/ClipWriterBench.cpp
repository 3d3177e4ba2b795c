#include "PeerTiming.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace lumora {
namespace {

// A 10 s clip at 30 frames a second from 1280×720 frames: 30 distinct frames
// shown ten times over, the same frames for both writers.
constexpr QSize kFrameSize{1280, 720};
constexpr int kDistinctFrames = 30;
constexpr int kRounds = 10;
constexpr int kPtsPerFrame = media::Mp4ClipWriter::timescale / 30;

struct ClipFrames {
  ClipFrames() {
    for (int i = 0; i < kDistinctFrames; ++i) {
      QImage frame(kFrameSize, QImage::Format_RGB32);
      QPainter painter(&frame);
      QLinearGradient gradient(-i * 40.0, 0, kFrameSize.width() * 2 - i * 40.0, kFrameSize.height());
      gradient.setSpread(QGradient::RepeatSpread);
      gradient.setColorAt(0, QColor(32, 64, 160));
      gradient.setColorAt(0.5, QColor(200, 80, 120));
      gradient.setColorAt(1, QColor(32, 64, 160));
      painter.fillRect(frame.rect(), gradient);
      painter.fillRect(QRect(100 + i * 30, 200, 160, 160), Qt::white);
      frames.push_back(frame);
    }
    QFile raw(dir.filePath("frames.raw"));
    raw.open(QIODevice::WriteOnly);
    for (const QImage& frame : frames) raw.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
  }

  QString rawFile() const { return dir.filePath("frames.raw"); }
  QString output(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  std::vector<QImage> frames;
};

ClipFrames& clipFrames() {
  static ClipFrames frames;
  return frames;
}

bool isTenSecondsAt720p(const QString& file) {
  const auto info = media::MediaProbe::probe(file);
  const auto* video = info ? info->first(media::MediaStreamInfo::Kind::video) : nullptr;
  return video && video->size == kFrameSize && video->pts.size() == kDistinctFrames * kRounds;
}

// The peer: the ffmpeg command encoding the same frames with the same codec
// settings (libx264, preset veryfast, 4:2:0, 1/600 track time base, moov first).
bool runFfmpegCommand(const ClipFrames& clip, const QString& program, const QString& output) {
  // Fixed options only: the two paths are appended as separate arguments.
  QStringList arguments =
      QStringLiteral("-v error -y -stream_loop %1 -f rawvideo -pix_fmt bgra -s 1280x720 -framerate 30 -i")
          .arg(kRounds - 1)
          .split(u' ');
  arguments << clip.rawFile();
  arguments +=
      QStringLiteral("-c:v libx264 -preset veryfast -pix_fmt yuv420p -video_track_timescale 600 -movflags +faststart")
          .split(u' ');
  arguments << output;
  QProcess ffmpeg;
  ffmpeg.start(program, arguments);
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Ours: the recorder's writer fed frame by frame, as the Canon live view does.
bool runClipWriter(const ClipFrames& clip, const QString& output) {
  QString error;
  auto writer = media::Mp4ClipWriter::create(output, {kFrameSize}, &error);
  if (!writer) return false;
  qint64 pts = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const QImage& frame : clip.frames) {
      writer->append(frame, pts);
      pts += kPtsPerFrame;
    }
  }
  return !writer->finish();
}

// The time is ours per clip; "vs_ffmpeg" is ours over the command's, both
// measured in each iteration, so the figure holds on any machine.
void BM_ClipWriterVsFfmpegCommand(benchmark::State& state) {
  ClipFrames& clip = clipFrames();
  const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (program.isEmpty()) {
    state.SkipWithError("the ffmpeg command is not installed");
    return;
  }
  const QString ours = clip.output("writer.mp4");
  const QString peer = clip.output("command.mp4");
  const std::optional<PeerTotals> totals =
      timeAgainstPeer(state, [&] { return runFfmpegCommand(clip, program, peer); }, "the ffmpeg command failed",
                      [&] { return runClipWriter(clip, ours); }, "the clip writer failed");
  if (!totals) return;
  if (!isTenSecondsAt720p(ours) || !isTenSecondsAt720p(peer)) {
    state.SkipWithError("a clip is not 300 frames of 1280x720");
    return;
  }
  state.counters["ffmpeg_s"] = totals->peer / double(state.iterations());
  state.counters["vs_ffmpeg"] = totals->ours / totals->peer;
  state.counters["fps"] =
      benchmark::Counter(double(kDistinctFrames * kRounds) * double(state.iterations()) / totals->ours);
}
BENCHMARK(BM_ClipWriterVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora
