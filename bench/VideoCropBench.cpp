#include "OffscreenPlatform.h"
#include "RatioReporter.h"
#include "PeerTiming.h"
#include "devices/audio/WavFileWriter.h"
#include "modes/video/VideoExportGeometry.h"
#include "platform/ffmpeg/ClipCropExporter.h"
#include "platform/ffmpeg/MediaMuxer.h"
#include "platform/ffmpeg/MediaProbe.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace lumora {
namespace {

// A 1920×1080 clip at 30 frames a second with a square crossing it, as a
// webcam take: 10 s without sound for a video message, 30 s joined with a
// microphone take for a guestbook message.
constexpr QSize kSourceSize{1920, 1080};
constexpr int kFrames = 300;
constexpr int kGuestbookFrames = 900;

struct SourceClip {
  SourceClip(int frames, bool withSound) {
    const QString picture = withSound ? output("picture.mp4") : path();
    auto writer = media::Mp4ClipWriter::create(picture, {kSourceSize, 0, QStringLiteral("ultrafast")}, nullptr);
    for (int i = 0; writer && i < frames; ++i) {
      QImage frame(kSourceSize, QImage::Format_RGB32);
      frame.fill(QColor(40, 60 + i % 100, 140));
      QPainter(&frame).fillRect(QRect(i * 5 % 1620, 400, 300, 300), Qt::white);
      writer->append(frame, qint64(i) * media::Mp4ClipWriter::timescale / 30);
    }
    ok = writer && !writer->finish();
    if (ok && withSound) ok = writeSound(frames / 30.0) && !media::MediaMuxer::muxVideoWithAudio(picture, output("sound.wav"), path());
  }
  QString path() const { return dir.filePath(QStringLiteral("source.mp4")); }
  QString output(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

  QTemporaryDir dir;
  bool ok = false;

 private:
  bool writeSound(double seconds) const {
    constexpr int rate = 48000;
    WavFileWriter wav(output("sound.wav"), rate, 1);
    std::vector<qint16> samples(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = qint16(int(i % 109) * 220 - 12000);
    wav.write(samples.data(), qint64(samples.size()));
    return wav.isOpen() && !wav.finish();
  }
};

SourceClip& sourceClip() {
  static SourceClip clip(kFrames, false);
  return clip;
}

SourceClip& guestbookTake() {
  static SourceClip clip(kGuestbookFrames, true);
  return clip;
}

const media::ClipExportGeometry kGeometry = videoMessageGeometry(kSourceSize, 1, false, false);
// Portrait, mirrored, zoom 1.5: the guestbook's heaviest chain, a scaling on top of the turn.
const media::ClipExportGeometry kGuestbookGeometry = guestbookGeometry(kSourceSize, 1.5, true, false, true);

// The number of pictures of `geometry`'s size in `file`, 0 when there are none,
// and whether it holds sound.
struct Exported {
  qsizetype frames = 0;
  bool sound = false;
  bool operator==(const Exported&) const = default;
};
Exported exported(const QString& file, const media::ClipExportGeometry& geometry) {
  const auto info = media::MediaProbe::probe(file);
  const auto* video = info ? info->first(media::MediaStreamInfo::Kind::video) : nullptr;
  if (!video || video->size != geometry.outputSize()) return {};
  return {video->pts.size(), info->first(media::MediaStreamInfo::Kind::audio) != nullptr};
}

// The peer: the ffmpeg command with the same filters, codec, quality and preset,
// the sound copied or left out as ours does.
bool runFfmpegCommand(const QString& program, const QString& source, const media::ClipExportGeometry& geometry,
                      media::ClipCropExporter::Sound sound, const QString& output) {
  QStringList arguments{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                        source, QStringLiteral("-vf"), media::ClipCropExporter::filterChain(geometry)};
  arguments += sound == media::ClipCropExporter::Sound::kept ? QStringList{QStringLiteral("-c:a"), QStringLiteral("copy")}
                                                             : QStringList{QStringLiteral("-an")};
  arguments += QStringLiteral("-c:v libx264 -preset %1 -crf %2 -movflags +faststart")
                   .arg(QLatin1String(media::ClipCropExporter::preset))
                   .arg(media::ClipCropExporter::constantRateFactor)
                   .split(u' ');
  arguments << output;
  QProcess ffmpeg;
  ffmpeg.start(program, arguments);
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Ours against the command on one source and geometry; the pictures counted
// must match the command's and reach `minimumFrames`.
void exportVsFfmpegCommand(benchmark::State& state, SourceClip& clip, const media::ClipExportGeometry& geometry,
                           media::ClipCropExporter::Sound sound, qsizetype minimumFrames) {
  const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
  if (program.isEmpty() || !clip.ok) {
    state.SkipWithError(program.isEmpty() ? "the ffmpeg command is not installed" : "no source clip");
    return;
  }
  const QString ours = clip.output("ours.mp4");
  const QString peer = clip.output("command.mp4");
  const std::optional<PeerTotals> totals = timeAgainstPeer(
      state, [&] { return runFfmpegCommand(program, clip.path(), geometry, sound, peer); }, "the ffmpeg command failed",
      [&] { return !media::ClipCropExporter::exportClip(clip.path(), [&](QSize) { return geometry; }, ours, sound); },
      "the export failed");
  if (!totals) return;
  const Exported mine = exported(ours, geometry);
  if (mine.frames < minimumFrames || mine != exported(peer, geometry) ||
      mine.sound != (sound == media::ClipCropExporter::Sound::kept)) {
    state.SkipWithError("the two clips differ");
    return;
  }
  state.counters["ffmpeg_s"] = totals->peer / double(state.iterations());
  state.counters["vs_ffmpeg"] = totals->ours / totals->peer;
}

// The time is ours per clip; "vs_ffmpeg" is ours over the command's, both
// measured in each iteration, so the figure holds on any machine.
void BM_VideoMessageCropVsFfmpegCommand(benchmark::State& state) {
  // The source's last picture is shown only briefly, so both may end a picture early.
  exportVsFfmpegCommand(state, sourceClip(), kGeometry, media::ClipCropExporter::Sound::dropped, kFrames - 1);
}
BENCHMARK(BM_VideoMessageCropVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A 30 s guestbook message, portrait, mirrored, zoom 1.5, with its sound.
void BM_GuestbookExportVsFfmpegCommand(benchmark::State& state) {
  exportVsFfmpegCommand(state, guestbookTake(), kGuestbookGeometry, media::ClipCropExporter::Sound::kept,
                        kGuestbookFrames - 1);
}
BENCHMARK(BM_GuestbookExportVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Video message crop / ffmpeg command", "BM_VideoMessageCropVsFfmpegCommand", "vs_ffmpeg", 1.0},
       {"Guestbook export / ffmpeg command", "BM_GuestbookExportVsFfmpegCommand", "vs_ffmpeg", 1.0}});
}
