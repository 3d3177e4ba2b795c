#include "RatioReporter.h"
#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "modes/gif/InstagramVideoPublisher.h"
#include "platform/ffmpeg/MediaProbe.h"

#include "FfmpegComparison.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace lumora {
namespace {

// Four GIF frames at the size of a 10x15 design at 300 dpi, each shown 0.5 s:
// 15 video frames each, two passes, 120 video frames at 1842x1240.
constexpr QSize kFrameSize{1843, 1240};
constexpr int kFrames = 4;
constexpr int kRepeats = 15;
constexpr int kPasses = 2;

struct GifFrames {
  GifFrames() {
    QFile once(dir.filePath("once.raw"));
    once.open(QIODevice::WriteOnly);
    for (int i = 0; i < kFrames; ++i) {
      QImage frame(kFrameSize, QImage::Format_RGB32);
      QPainter painter(&frame);
      QLinearGradient gradient(-i * 200.0, 0, kFrameSize.width() * 2 - i * 200.0, kFrameSize.height());
      gradient.setSpread(QGradient::RepeatSpread);
      gradient.setColorAt(0, QColor(32, 64, 160));
      gradient.setColorAt(0.5, QColor(200, 80, 120));
      gradient.setColorAt(1, QColor(32, 64, 160));
      painter.fillRect(frame.rect(), gradient);
      painter.fillRect(QRect(100 + i * 300, 300, 400, 400), Qt::white);
      painter.end();
      frames << frame;
      once.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
    }
  }

  QTemporaryDir dir;
  QList<QImage> frames;
};

GifFrames& gifFrames() {
  static GifFrames frames;
  return frames;
}

bool isTheVideo(const QString& file) {
  const auto info = media::MediaProbe::probe(file);
  const auto* video = info ? info->first(media::MediaStreamInfo::Kind::video) : nullptr;
  return video && video->size == QSize(1842, 1240) && video->pts.size() == kFrames * kRepeats * kPasses;
}

// The peer: the ffmpeg command doing the same work: each of the four frames
// read once per pass (two passes, as ours converts each frame once per pass),
// scaled to the even size and converted to 4:2:0 once, then held for its
// 0.5 s at 30 frames a second, encoded with libx264 preset veryfast.
bool runFfmpegCommand(const GifFrames& gif, const QString& program, const QString& output) {
  // Fixed options only: the two paths are appended as separate arguments.
  QStringList arguments = QStringLiteral("-v error -y -stream_loop %1 -f rawvideo -pix_fmt bgra -s %2x%3 -framerate 2 -i")
                              .arg(kPasses - 1)
                              .arg(kFrameSize.width())
                              .arg(kFrameSize.height())
                              .split(u' ');
  arguments << gif.dir.filePath("once.raw");
  arguments += QStringLiteral(
                   "-vf scale=1842:1240,format=yuv420p,fps=30 -c:v libx264 -preset veryfast -video_track_timescale 30 "
                   "-movflags +faststart")
                   .split(u' ');
  arguments << output;
  QProcess ffmpeg;
  ffmpeg.start(program, arguments);
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

void BM_InstagramExportVsFfmpegCommand(benchmark::State& state) {
  GifFrames& gif = gifFrames();
  const QString peer = gif.dir.filePath("command.mp4");
  const auto files = compareWithFfmpeg(
      state, [&](const QString& program) { return runFfmpegCommand(gif, program, peer); },
      [&] {
        const Mp4Export result = InstagramVideoPublisher::exportMP4(gif.frames, 0.5, gif.dir.path());
        return result.error ? QString() : result.path;
      });
  if (files && (!isTheVideo(*files) || !isTheVideo(peer)))
    state.SkipWithError("a video is not 120 frames of 1842x1240");
}
BENCHMARK(BM_InstagramExportVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The peer: the ffmpeg command writing the same four frames, 0.5 s each, as one
// looping GIF with one palette over all frames (palettegen, then paletteuse).
bool runFfmpegGif(const GifFrames& gif, const QString& program, const QString& output) {
  QStringList arguments = QStringLiteral("-v error -y -f rawvideo -pix_fmt bgra -s %1x%2 -framerate 2 -i")
                              .arg(kFrameSize.width())
                              .arg(kFrameSize.height())
                              .split(u' ');
  arguments << gif.dir.filePath("once.raw");
  arguments << QStringLiteral("-filter_complex")
            << QStringLiteral("split[a][b];[a]palettegen=stats_mode=full[p];[b][p]paletteuse")
            << QStringLiteral("-loop") << QStringLiteral("0") << output;
  QProcess ffmpeg;
  ffmpeg.start(program, arguments);
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Ours is the gallery's GIF writer as the GIF mode calls it; "size_vs_ffmpeg"
// is its file over the command's.
void BM_SaveGifVsFfmpegCommand(benchmark::State& state) {
  GifFrames& gif = gifFrames();
  UserDefaults defaults(gif.dir.filePath("settings.ini"));
  GalleryManager gallery(gif.dir.filePath("Pictures"), defaults, Clock::system());
  gallery.setActiveEventFolderName(QStringLiteral("Bench"));
  const QString peer = gif.dir.filePath("command.gif");
  const auto files = compareWithFfmpeg(
      state, [&](const QString& program) { return runFfmpegGif(gif, program, peer); },
      [&] { return gallery.saveGif(gif.frames, 0.5); });
  if (files) state.counters["size_vs_ffmpeg"] = double(QFileInfo(*files).size()) / double(QFileInfo(peer).size());
}
BENCHMARK(BM_SaveGifVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  // The gallery posts its listings to the main thread's event loop.
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"GIF save / ffmpeg command", "BM_SaveGifVsFfmpegCommand", "vs_ffmpeg", 1.0},
       {"GIF size / ffmpeg command's", "BM_SaveGifVsFfmpegCommand", "size_vs_ffmpeg", 1.0},
       {"GIF Instagram video / ffmpeg command", "BM_InstagramExportVsFfmpegCommand", "vs_ffmpeg", 1.0}});
}
