#include "OffscreenPlatform.h"
#include "RatioReporter.h"
#include "core/Clock.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "gallery/MediaThumbnailer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace lumora;

namespace {

const QString eventName = QStringLiteral("2026-07-14_Gala_3F2504");
constexpr int designCount = 500;

// One temporary Pictures folder holding an event with 500 designs of a 10x15
// page, shared by the three benchmarks so they read the same files.
struct EventOf500 {
  QTemporaryDir pictures;
  QTemporaryDir settings;
  UserDefaults defaults{settings.filePath(QStringLiteral("settings.ini"))};
  QStringList designs;

  EventOf500() {
    const QString folder = pictures.filePath(QStringLiteral("LumoraApp/Events/") + eventName + QStringLiteral("/2_Designs_Digitaux"));
    QDir().mkpath(folder);
    QImage page(1240, 1843, QImage::Format_RGB32);
    for (int i = 0; i < designCount; ++i) {
      page.fill(QColor::fromHsv(i % 360, 160, 200));
      designs.append(folder + QStringLiteral("/Digital_%1.jpg").arg(i));
      page.save(designs.last(), "JPG", 90);
    }
  }
};

EventOf500& event() {
  static EventOf500 instance;
  return instance;
}

// Runs `start` and waits for the listing it starts to be published.
void awaitListing(GalleryManager& gallery, const std::function<void()>& start) {
  QEventLoop loop;
  QObject::connect(&gallery, &GalleryManager::mediasChanged, &loop, &QEventLoop::quit);
  start();
  loop.exec();
}

// A listing by a store that has never seen the folder: every design decoded.
void BM_ListingCold(benchmark::State& state) {
  EventOf500& e = event();
  for (auto _ : state) {
    state.PauseTiming();
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    state.ResumeTiming();
    GalleryManager gallery(e.pictures.path(), e.defaults, Clock::system());
    awaitListing(gallery, [&] { gallery.setActiveEventFolderName(eventName); });
    benchmark::DoNotOptimize(gallery.medias().size());
  }
}
BENCHMARK(BM_ListingCold)->Unit(benchmark::kMillisecond)->UseRealTime();

// A reload of the same unchanged folder: thumbnails come from the cache files.
void BM_ListingWarm(benchmark::State& state) {
  EventOf500& e = event();
  GalleryManager gallery(e.pictures.path(), e.defaults, Clock::system());
  awaitListing(gallery, [&] { gallery.setActiveEventFolderName(eventName); });
  for (auto _ : state) {
    awaitListing(gallery, [&] { gallery.loadMedias(); });
    benchmark::DoNotOptimize(gallery.medias().size());
  }
}
BENCHMARK(BM_ListingWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The peer of both: each design decoded to its thumbnail, encoded and written
// to a plain file, once, on one thread: the work a cold listing cannot avoid.
void BM_ThumbnailEveryDesignPlainly(benchmark::State& state) {
  EventOf500& e = event();
  QTemporaryDir written;
  for (auto _ : state) {
    for (int i = 0; i < e.designs.size(); ++i) {
      QFile file(written.filePath(QString::number(i)));
      const bool saved = file.open(QIODevice::WriteOnly) && MediaThumbnailer::stillImage(e.designs[i]).save(&file, "JPG", 85);
      if (!saved) {
        state.SkipWithError("a plain thumbnail could not be written");
        return;
      }
    }
  }
}
BENCHMARK(BM_ThumbnailEveryDesignPlainly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Thumbnails are cached under the cache folder: one of this run's own.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv,
      {{"Cold listing / writing every thumbnail plainly", "BM_ListingCold", "BM_ThumbnailEveryDesignPlainly", 1.1},
       {"Warm listing / writing every thumbnail plainly", "BM_ListingWarm", "BM_ThumbnailEveryDesignPlainly"}});
}
