#include "OffscreenPlatform.h"
#include "RatioReporter.h"
#include "photo/ImageFiles.h"
#include "photo/PrintManager.h"
#include "support/DesignElements.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace lumora;
using test::element;

namespace {

// A camera-sized shot with gradients and detail, so the JPEG encoder works as on a real photo.
QImage shot(QColor tint) {
  QImage image(3000, 2000, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 3000, 2000);
  gradient.setColorAt(0, tint);
  gradient.setColorAt(1, Qt::white);
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::black);
  for (int i = 0; i < 2000; i += 7) painter.drawLine(0, i, 3000, (i * 13) % 2000);
  return image;
}

// A 10x15 portrait template with three photo slots, a background and a QR code, in 300 dpi pixels.
PrintDesign threeSlotDesign(PrintResolution resolution) {
  const double k = multiplier(resolution);
  PrintDesign design;
  design.format = PrintFormat::portrait10x15;
  design.resolution = resolution;
  design.elements = {element(ElementType::background(QStringLiteral("F4E9DC")), {0, 0, 1240 * k, 1843 * k}, 0),
                     element(ElementType::photo(1), {60 * k, 60 * k, 1120 * k, 500 * k}, 1),
                     element(ElementType::photo(2), {60 * k, 600 * k, 1120 * k, 500 * k}, 1),
                     element(ElementType::photo(3), {60 * k, 1140 * k, 1120 * k, 500 * k}, 1),
                     element(ElementType::qrCode(), {1000 * k, 1660 * k, 160 * k, 160 * k}, 2)};
  return design;
}

// The peer: the composed design written as a JPEG of the same quality by Qt's
// own writer, then pushed to the disk, with nothing of the booth's saving
// around it. The booth syncs each file it saves so that a guest's photo
// outlives a power cut; a peer that left its file in the page cache would
// count that as the booth's overhead. Returns the nanoseconds the sync took.
qint64 writePlainJpeg(const QImage& image, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return 0;
  QImageWriter writer(&file, "jpeg");
  writer.setQuality(90);
  writer.write(image);
  file.flush();
  QElapsedTimer sync;
  sync.start();
  ::fsync(file.handle());
  return sync.nsecsElapsed();
}

// One finished session: the design composed and turned into its print page,
// then both saved, against a plain JPEG write of the same composed design.
// The peer runs before the booth's stages in one iteration and after them in
// the next, so neither always finds the caches the other warmed.
// composition_per_encode (against the encode alone) must stay below 1;
// save_both_per_write near 2, the cost of two files written to the disk.
void BM_ComposeAndSaveDesign(benchmark::State& state) {
  const auto resolution = state.range(0) == 600 ? PrintResolution::highQuality600 : PrintResolution::standard300;
  const PrintDesign design = threeSlotDesign(resolution);
  const QList<QImage> photos{shot(Qt::red), shot(Qt::green), shot(Qt::blue)};
  const PrintJobSettings settings{QStringLiteral("E"), QStringLiteral("F"), EventConfig::makeDefault(), 0, 0, 0,
                                  std::nullopt};
  QTemporaryDir dir;
  const QString url = QStringLiteral("https://site.test/p/ID");
  const auto composed = PrintManager::renderDesign(design, photos, url, nullptr);
  if (!composed) {
    state.SkipWithError("the design was not composed");
    return;
  }

  double composition = 0;
  double saving = 0;
  double encode = 0;
  double sync = 0;
  bool peerFirst = false;
  QElapsedTimer timer;
  const auto peer = [&] {
    timer.start();
    const qint64 synced = writePlainJpeg(*composed, dir.filePath(QStringLiteral("plain.jpg")));
    encode += timer.nsecsElapsed() - synced;
    sync += synced;
  };
  for (auto _ : state) {
    peerFirst = !peerFirst;
    if (peerFirst) peer();
    timer.start();
    const auto rendered = PrintManager::renderDesign(design, photos, url, nullptr);
    const auto page = PrintManager::preparePrintReadyImage(*rendered, design.format, settings, std::nullopt);
    composition += timer.nsecsElapsed();
    timer.start();
    writeJpegFile(*rendered, dir.filePath(QStringLiteral("Digital_ID.jpg")));
    if (page) writeJpegFile(*page, dir.filePath(QStringLiteral("PrintReady_ID.jpg")));
    saving += timer.nsecsElapsed();
    if (!peerFirst) peer();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["composition_ms"] = composition / n / 1e6;
  state.counters["save_both_ms"] = saving / n / 1e6;
  state.counters["plain_encode_ms"] = encode / n / 1e6;
  state.counters["plain_sync_ms"] = sync / n / 1e6;
  state.counters["composition_per_encode"] = composition / encode;
  state.counters["save_both_per_write"] = saving / (encode + sync);
}
BENCHMARK(BM_ComposeAndSaveDesign)->Arg(300)->Arg(600)->Unit(benchmark::kMillisecond)->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(&argc, argv, {},
                                {{"Composition at 600 dpi / plain JPEG encode of the design",
                                  "BM_ComposeAndSaveDesign/600", "composition_per_encode", 1.0},
                                 {"Saving both files at 600 dpi / plain JPEG written to disk of the design",
                                  "BM_ComposeAndSaveDesign/600", "save_both_per_write", 2.1}});
}
