#include "PeerTiming.h"
#include "modes/video/VideoExportGeometry.h"
#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

// A 10 s 1920×1080 clip at 30 frames a second with a square crossing it, as a
// webcam take of a video message.
constexpr QSize kSourceSize{1920, 1080};
constexpr int kFrames = 300;

struct SourceClip {
  SourceClip() {
    auto writer = media::Mp4ClipWriter::create(path(), {kSourceSize, 0, QStringLiteral("ultrafast")}, nullptr);
    for (int i = 0; writer && i < kFrames; ++i) {
      QImage frame(kSourceSize, QImage::Format_RGB32);
      frame.fill(QColor(40, 60 + i % 100, 140));
      QPainter(&frame).fillRect(QRect(i * 5, 400, 300, 300), Qt::white);
      writer->append(frame, qint64(i) * media::Mp4ClipWriter::timescale / 30);
    }
    ok = writer && !writer->finish();
  }
  QString path() const { return dir.filePath(QStringLiteral("source.mp4")); }
  QString output(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  bool ok = false;
};

SourceClip& sourceClip() {
  static SourceClip clip;
  return clip;
}

const media::ClipExportGeometry kGeometry = videoMessageGeometry(kSourceSize, 1, false, false);

// The number of cropped pictures in `file`, 0 when it is not a cropped clip.
qsizetype croppedFrames(const QString& file) {
  const auto info = media::MediaProbe::probe(file);
  const auto* video = info ? info->first(media::MediaStreamInfo::Kind::video) : nullptr;
  return video && video->size == kGeometry.outputSize() ? video->pts.size() : 0;
}

// The peer: the ffmpeg command with the same filters, codec, quality and preset.
bool runFfmpegCommand(const QString& program, const QString& source, const QString& output) {
  QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                        source, QStringLiteral("-vf"), media::ClipCropExporter::filterChain(kGeometry)};
  arguments += QStringLiteral("-an -c:v libx264 -preset %1 -crf %2 -movflags +faststart")
                   .arg(QLatin1String(media::ClipCropExporter::preset))
                   .arg(media::ClipCropExporter::constantRateFactor)
                   .split(u' ');
  arguments << output;
  QProcess ffmpeg;
  ffmpeg.start(program, arguments);
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The time is ours per clip; "vs_ffmpeg" is ours over the command's, both
// measured in each iteration, so the figure holds on any machine.
void BM_VideoMessageCropVsFfmpegCommand(benchmark::State& state) {
  SourceClip& clip = sourceClip();
  const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (program.isEmpty() || !clip.ok) {
    state.SkipWithError(program.isEmpty() ? "the ffmpeg command is not installed" : "no source clip");
    return;
  }
  const QString ours = clip.output("ours.mp4");
  const QString peer = clip.output("command.mp4");
  const std::optional<PeerTotals> totals = timeAgainstPeer(
      state, [&] { return runFfmpegCommand(program, clip.path(), peer); }, "the ffmpeg command failed",
      [&] { return !media::ClipCropExporter::exportClip(clip.path(), [](QSize) { return kGeometry; }, ours); },
      "the export failed");
  if (!totals) return;
  // The source's last picture is shown only briefly, so both may end a picture early.
  if (croppedFrames(ours) < kFrames - 1 || croppedFrames(ours) != croppedFrames(peer)) {
    state.SkipWithError("the two clips differ");
    return;
  }
  state.counters["ffmpeg_s"] = totals->peer / double(state.iterations());
  state.counters["vs_ffmpeg"] = totals->ours / totals->peer;
}
BENCHMARK(BM_VideoMessageCropVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
