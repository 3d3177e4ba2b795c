#include "RatioReporter.h"
#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "modes/boomerang/BoomerangAnimationRenderer.h"
#include "modes/boomerang/BoomerangClipProcessor.h"
#include "platform/ffmpeg/Mp4ClipWriter.h"

#include "FfmpegComparison.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace lumora {
namespace {

// A 3 s 1920x1080 clip at 30 frames a second, a moving gradient.
struct BoomerangClip {
  BoomerangClip() {
    QString error;
    auto writer = media::Mp4ClipWriter::create(path, {QSize(1920, 1080)}, &error);
    for (int i = 0; writer && i < 90; ++i) {
      QImage frame(1920, 1080, QImage::Format_RGB32);
      QPainter painter(&frame);
      QLinearGradient gradient(-i * 20.0, 0, 3840 - i * 20.0, 1080);
      gradient.setColorAt(0, QColor(32, 64, 160));
      gradient.setColorAt(1, QColor(200, 80, 120));
      painter.fillRect(frame.rect(), gradient);
      painter.fillRect(QRect(200 + i * 15, 400, 300, 300), Qt::white);
      painter.end();
      writer->append(frame, i * 20);
    }
    if (writer) writer->repeatLast(1800);
    if (writer) writer->finish();
  }

  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("clip.mp4"));
};

// One photo slot over the whole 1800x1200 canvas: 600x400 frames.
PrintDesign fullCanvas() {
  PrintDesign design;
  design.format = PrintFormat::custom;
  design.customWidthMM = 152.4;
  design.customHeightMM = 101.6;
  CanvasElement slot;
  slot.type = ElementType::photo(1);
  slot.width = 1800;
  slot.height = 1200;
  design.elements = {slot};
  return design;
}

// The peer: the same chain as one ffmpeg command: 12 frames a second, the
// centred 3:2 crop, 600 wide, forwards then back without the ends, one
// palette over all frames.
bool runFfmpegBoomerang(const QString& program, const QString& clip, const QString& output) {
  const QString chain = QStringLiteral(
      "[0:v]fps=12,trim=end_frame=36,crop=ih*3/2:ih,scale=600:400,split[f][r];"
      "[r]reverse,trim=start_frame=1:end_frame=35,setpts=PTS-STARTPTS[b];"
      "[f][b]concat=n=2:v=1,split[x][y];[x]palettegen=stats_mode=full[p];[y][p]paletteuse");
  QProcess ffmpeg;
  ffmpeg.start(program, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"),
                         clip, QStringLiteral("-filter_complex"), chain, QStringLiteral("-loop"), QStringLiteral("0"),
                         output});
  return ffmpeg.waitForFinished(-1) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// Ours: the clip processing, the composition into the template and the
// gallery's GIF writer, as the boomerang mode runs them.
void BM_BoomerangGifVsFfmpegCommand(benchmark::State& state) {
  static BoomerangClip clip;
  UserDefaults defaults(clip.dir.filePath(QStringLiteral("settings.ini")));
  GalleryManager gallery(clip.dir.filePath(QStringLiteral("Pictures")), defaults, Clock::system());
  gallery.setActiveEventFolderName(QStringLiteral("Bench"));
  const PrintDesign design = fullCanvas();
  const QString peer = clip.dir.filePath(QStringLiteral("command.gif"));
  compareWithFfmpeg(
      state, [&](const QString& program) { return runFfmpegBoomerang(program, clip.path, peer); },
      [&] {
        BoomerangClipProcessor::Settings settings;
        settings.frameSize = BoomerangAnimationRenderer::shotFrameSize(design, 1);
        const QList<QImage> shot = BoomerangClipProcessor::process(clip.path, settings);
        const QList<QImage> frames = BoomerangAnimationRenderer::composeAnimation(design, {shot});
        return frames.size() == 70 ? gallery.saveGif(frames, BoomerangAnimationRenderer::frameDelay) : QString();
      });
}
BENCHMARK(BM_BoomerangGifVsFfmpegCommand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  // The gallery posts its listings to the main thread's event loop.
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Boomerang GIF / ffmpeg command", "BM_BoomerangGifVsFfmpegCommand", "vs_ffmpeg", 1.0}});
}
