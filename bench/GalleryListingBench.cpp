#include "MemoryKeyring.h"
#include "OffscreenPlatform.h"
#include "PeerTiming.h"
#include "RatioReporter.h"
#include "cloud/CloudSyncManager.h"
#include "core/Clock.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "gallery/GalleryManager.h"
#include "gallery/GalleryViewModel.h"
#include "gallery/MediaThumbnailer.h"
#include "settings/AppSettings.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>

using namespace lumora;

namespace {

const QString eventName = QStringLiteral("2026-07-14_Gala_3F2504");
constexpr int designCount = 500;

// A 10x15 page with a photograph's detail, so decoding and encoding work as on
// a real design: a gradient of `hue`, lines across it and grain in every pixel.
QByteArray detailedPage(int hue) {
  QImage page(1240, 1843, QImage::Format_RGB32);
  {
    QPainter painter(&page);
    QLinearGradient gradient(0, 0, page.width(), page.height());
    gradient.setColorAt(0, QColor::fromHsv(hue, 160, 200));
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(page.rect(), gradient);
    painter.setPen(Qt::black);
    for (int y = 0; y < page.height(); y += 9) painter.drawLine(0, y, page.width(), (y * 13 + hue) % page.height());
  }
  QRandomGenerator grain(quint32(hue) + 1);
  for (int y = 0; y < page.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(page.scanLine(y));
    for (int x = 0; x < page.width(); ++x) {
      const int d = int(grain.bounded(24)) - 12;
      const QRgb p = line[x];
      line[x] =
          qRgb(std::clamp(qRed(p) + d, 0, 255), std::clamp(qGreen(p) + d, 0, 255), std::clamp(qBlue(p) + d, 0, 255));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  page.save(&buffer, "JPG", 90);
  return bytes;
}

// A temporary Pictures folder holding an event of `count` designs of a 10x15
// page; the pages repeat after 24 hues.
struct Event {
  QTemporaryDir pictures;
  QTemporaryDir settings;
  UserDefaults defaults{settings.filePath(QStringLiteral("settings.ini"))};
  QStringList designs;

  explicit Event(int count, const QString& folderName = eventName) {
    const QString folder =
        pictures.filePath(QStringLiteral("LumoraApp/Events/") + folderName + QStringLiteral("/2_Designs_Digitaux"));
    QDir().mkpath(folder);
    QList<QByteArray> pages;
    for (int i = 0; i < std::min(count, 24); ++i) pages.append(detailedPage(i * 15));
    for (int i = 0; i < count; ++i) {
      designs.append(folder + QStringLiteral("/Digital_%1.jpg").arg(i));
      QFile file(designs.last());
      if (file.open(QIODevice::WriteOnly)) file.write(pages[i % pages.size()]);
    }
  }
};

// The 500 designs the listings and their peer read, shared so they read the same files.
Event& event() {
  static Event instance(designCount);
  return instance;
}

// Runs `start` and waits for the listing it starts to end, every thumbnail made.
void awaitListing(GalleryManager& gallery, const std::function<void()>& start) {
  QEventLoop loop;
  QObject::connect(&gallery, &GalleryManager::listingChanged, &loop, [&] {
    if (!gallery.isListing()) loop.quit();
  });
  start();
  if (gallery.isListing()) loop.exec();
}

// A reload of the same unchanged folder: thumbnails come from the cache files.
void BM_ListingWarm(benchmark::State& state) {
  Event& e = event();
  GalleryManager gallery(e.pictures.path(), e.defaults, Clock::system());
  awaitListing(gallery, [&] { gallery.setActiveEventFolderName(eventName); });
  for (auto _ : state) {
    awaitListing(gallery, [&] { gallery.loadMedias(); });
    benchmark::DoNotOptimize(gallery.medias().size());
  }
}
BENCHMARK(BM_ListingWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

// The booth's settings, and an event of 3000 designs in the folder of its active event.
struct LargeEvent {
  QTemporaryDir settingsFolder;
  UserDefaults defaults{settingsFolder.filePath(QStringLiteral("settings.ini"))};
  MemoryKeyring keyring;
  AppSettings settings{defaults, keyring};
  Event event{3000, settings.activeEvent().safeFolderName()};
};

// A guest's first visit of an event of 3000 designs, wired as on the booth:
// from the tap to the first thumbnail made, the whole list known and offered
// to the upload queue before it.
void BM_FirstCellOf3000Cold(benchmark::State& state) {
  static LargeEvent large;
  double totalMs = 0;
  for (auto _ : state) {
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    GalleryManager gallery(large.event.pictures.path(), large.defaults, Clock::system());
    CloudSyncManager cloud(nullptr);
    GalleryViewModel screen(gallery, large.settings, cloud, Scheduler::shared(),
                            [&cloud](const QStringList& paths, const QString& eventID, const QString& eventName) {
                              cloud.addAllToQueue(paths, eventID, eventName);
                            });
    QEventLoop loop;
    QObject::connect(&gallery, &GalleryManager::thumbnailsMade, &loop, &QEventLoop::quit);
    QElapsedTimer sinceTap;
    sinceTap.start();
    screen.shown();
    loop.exec();
    const double ms = double(sinceTap.nsecsElapsed()) / 1e6;
    state.SetIterationTime(ms / 1e3);
    totalMs += ms;
    if (screen.items()->rowCount() != 3000) state.SkipWithError("the list did not hold the 3000 designs");
    screen.hidden();
  }
  state.counters["first_cell_ms"] = totalMs / double(state.iterations());
}
BENCHMARK(BM_FirstCellOf3000Cold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The peer of the listings: each design decoded at the reduced size its
// reader offers, scaled to at most 300 pixels, encoded and written to a plain
// file, once, on one thread, by Qt's own reader and writer: the work a cold
// listing cannot avoid.
bool writeEveryThumbnailPlainly(const Event& e, const QTemporaryDir& written) {
  for (int i = 0; i < e.designs.size(); ++i) {
    QImageReader reader(e.designs[i]);
    reader.setScaledSize(
        reader.size().scaled(MediaThumbnailer::maxSide, MediaThumbnailer::maxSide, Qt::KeepAspectRatio));
    const QImage thumbnail = reader.read().scaled(MediaThumbnailer::maxSide, MediaThumbnailer::maxSide,
                                                  Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (thumbnail.isNull() || !thumbnail.save(written.filePath(QString::number(i)), "JPG", 85)) return false;
  }
  return true;
}

void BM_ThumbnailEveryDesignPlainly(benchmark::State& state) {
  Event& e = event();
  QTemporaryDir written;
  for (auto _ : state) {
    if (!writeEveryThumbnailPlainly(e, written)) {
      state.SkipWithError("a plain thumbnail could not be written");
      return;
    }
  }
}
BENCHMARK(BM_ThumbnailEveryDesignPlainly)->Unit(benchmark::kMillisecond)->UseRealTime();

// A listing by a store that has never seen the folder, every design decoded,
// against the peer in the same iteration, the two taking turns to go first:
// a second of this machine's pace runs through both sides alike. Both start
// each iteration from an empty folder.
void BM_ListingColdAgainstPlainWriting(benchmark::State& state) {
  Event& e = event();
  std::optional<QTemporaryDir> written;
  const auto emptied = [&] {
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    written.emplace();
  };
  const auto listing = [&] {
    GalleryManager gallery(e.pictures.path(), e.defaults, Clock::system());
    awaitListing(gallery, [&] { gallery.setActiveEventFolderName(eventName); });
    return gallery.medias().size() == e.designs.size();
  };
  const std::optional<PeerTotals> totals = timeAgainstPeer(
      state, [&] { return writeEveryThumbnailPlainly(e, *written); }, "a plain thumbnail could not be written", listing,
      "the listing missed designs", emptied);
  if (!totals) return;
  state.counters["plain_ms"] = totals->peer / double(state.iterations()) * 1e3;
  state.counters["vs_plain"] = totals->ours / totals->peer;
}
BENCHMARK(BM_ListingColdAgainstPlainWriting)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
  // Thumbnails are cached under the cache folder: one of this run's own.
  QTemporaryDir cache;
  qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv,
      {{"Warm listing / writing every thumbnail plainly", "BM_ListingWarm", "BM_ThumbnailEveryDesignPlainly"}},
      {{"Cold listing / writing every thumbnail plainly (median)", "BM_ListingColdAgainstPlainWriting", "vs_plain",
        1.1},
       {"First cell of 3000 designs, cold (ms)", "BM_FirstCellOf3000Cold", "first_cell_ms", 1000.0}});
}
