#include "RatioReporter.h"
// The booth's memory with 5000 designs in its event against the same booth
// with 3: the store's listing and the gallery's list model, as the grid holds
// them. Each side runs in a process of its own (this executable started again
// with --probe), so the resident set of one does not count in the other's.
#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryMediaListModel.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace lumora;

namespace {

const QString eventName = QStringLiteral("2026-07-14_Gala_3F2504");

qint64 residentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}

// A Pictures folder whose event holds `count` designs of a 10x15 page at half resolution.
struct EventFolder {
  QTemporaryDir pictures;

  explicit EventFolder(int count) {
    const QString folder =
        pictures.filePath(QStringLiteral("LumoraApp/Events/") + eventName + QStringLiteral("/2_Designs_Digitaux"));
    QDir().mkpath(folder);
    QImage page(620, 921, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
      page.fill(QColor::fromHsv(i % 360, 160, 200));
      page.save(folder + QStringLiteral("/Digital_%1.jpg").arg(i), "JPG", 85);
    }
  }
};

// In the probe process: lists the event twice (the second listing finds every
// thumbnail in the cache, as at every later opening of the gallery), keeps the
// list where the grid reads it, and prints the resident set in kilobytes.
int probe(const QString& pictures) {
  QTemporaryDir settings;
  UserDefaults defaults(settings.filePath(QStringLiteral("settings.ini")));
  GalleryManager gallery(pictures, defaults, Clock::system());
  GalleryMediaListModel grid;
  for (int listing = 0; listing < 2; ++listing) {
    QEventLoop loop;
    QObject::connect(&gallery, &GalleryManager::mediasChanged, &loop, &QEventLoop::quit);
    if (listing == 0)
      gallery.setActiveEventFolderName(eventName);
    else
      gallery.loadMedias();
    loop.exec();
  }
  grid.setMedias(gallery.medias());
  for (int row = 0; row < grid.rowCount(); ++row)
    benchmark::DoNotOptimize(grid.data(grid.index(row), GalleryMediaListModel::thumbnailRole));
  std::printf("%lld %lld\n", residentKilobytes(), qint64(grid.rowCount()));
  return 0;
}

qint64 probedKilobytes(const EventFolder& event, int expectedCount) {
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--probe"), event.pictures.path()});
  if (!child.waitForFinished(600000)) return -1;
  const QList<QByteArray> answer = child.readAllStandardOutput().trimmed().split(' ');
  if (answer.value(1).toInt() != expectedCount) return -1;
  return answer.value(0).toLongLong();
}

void BM_ResidentSetWith5000DesignsAgainst3(benchmark::State& state) {
  EventFolder few(3);
  EventFolder many(5000);
  qint64 withFew = 0;
  qint64 withMany = 0;
  for (auto _ : state) {
    withFew = probedKilobytes(few, 3);
    withMany = probedKilobytes(many, 5000);
  }
  if (withFew < 0 || withMany < 0) state.SkipWithError("a probe did not answer");
  state.counters["rss_3_designs_MB"] = double(withFew) / 1024;
  state.counters["rss_5000_designs_MB"] = double(withMany) / 1024;
  state.counters["difference_MB"] = double(withMany - withFew) / 1024;
}
BENCHMARK(BM_ResidentSetWith5000DesignsAgainst3)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  const bool isProbe = argc == 3 && QByteArray(argv[1]) == "--probe";
  // Thumbnails are cached under the cache folder: one of this run's own, which the probes inherit.
  QTemporaryDir cache;
  if (!isProbe) qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  QCoreApplication app(argc, argv);
  if (isProbe) return probe(QString::fromLocal8Bit(argv[2]));
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Resident set, 5000 designs over 3 (MB)", "BM_ResidentSetWith5000DesignsAgainst3", "difference_MB"}});
}
