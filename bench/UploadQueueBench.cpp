#include "RatioReporter.h"
#include "cloud/CloudSyncManager.h"
#include "cloud/ConnectivitySource.h"
#include "cloud/backend/BackendClient.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "core/UserDefaults.h"
#include "devbackend/DevBackendServer.h"
#include "devbackend/InMemoryDevBackendStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace lumora;

namespace {

constexpr int photoCount = 200;
const QString eventName = QStringLiteral("2026-07-14_Gala_3F2504");

// Keeps every row but not the bytes of stored objects: the in-memory store
// would hold 200 photos, and the HTTP server up to three copies of each body.
class DatalessStore final : public dev::InMemoryDevBackendStore {
 public:
  void putObject(const StoredObject& object) override {
    StoredObject kept = object;
    kept.data.clear();
    InMemoryDevBackendStore::putObject(kept);
  }
};

// A photo of about 3 MB: camera-like noise over a gradient, at high quality.
QByteArray cameraJpeg() {
  QImage image(2400, 1600, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int noise = int(random.bounded(48));
      line[x] = qRgb((x / 10 + noise) % 256, (y / 7 + noise) % 256, (x + y) / 16 % 256);
    }
  }
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 95);
  return data;
}

// Sleeps between events, as the booth's event loop does: a loop that spun
// while a worker thread encodes would take that worker's processor on a busy machine.
bool waitFor(const std::function<bool()>& done) {
  QEventLoop loop;
  while (!done()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return true;
}

// The photos both sides upload: hard links to one camera-like JPEG.
struct Photos {
  Photos() {
    QFile original(dir.filePath(QStringLiteral("original.jpg")));
    original.open(QIODevice::WriteOnly);
    original.write(cameraJpeg());
    original.close();
    bytes = original.size();
    for (int i = 0; i < photoCount; ++i) {
      const QString path =
          dir.filePath(QStringLiteral("Digital_%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
      ::link(QFile::encodeName(original.fileName()).constData(), QFile::encodeName(path).constData());
      paths.append(path);
    }
  }

  QTemporaryDir dir;
  QStringList paths;
  qint64 bytes = 0;
};

// A development backend with empty tables and a client signed in to it, so
// that neither side writes into rows the other left.
struct FreshBackend {
  FreshBackend() {
    server.listenOnLoopback();
    client = std::make_unique<BackendClient>(server.baseUrl(), server.settings().anonKey);
    server.auth().addUser(QStringLiteral("bench@booth.test"), QStringLiteral("bench password"));
    bool signedIn = false;
    client->signIn(QStringLiteral("bench@booth.test"), QStringLiteral("bench password"),
                   [&](const std::optional<BackendError>&) { signedIn = true; });
    waitFor([&] { return signedIn; });
  }

  DatalessStore store;
  dev::DevBackendServer server{store};
  std::unique_ptr<BackendClient> client;
};

// The same re-encodes, uploads and row writes, one after the other.
bool plainLoop(FreshBackend& backend, const QStringList& photos) {
  const QString folder = backend.client->currentUserID().value_or(QString()).toLower();
  for (const QString& path : photos) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!QImage(path).save(&buffer, "JPEG", 80)) return false;
    const QString storagePath = folder + QStringLiteral("/") + QFileInfo(path).fileName();
    std::optional<BackendClient::Reply> uploaded;
    backend.client->uploadObject(QStringLiteral("events-media"), storagePath, encoded,
                                 {QStringLiteral("3600"), QStringLiteral("image/jpeg"), true},
                                 [&](const BackendClient::Reply& reply) { uploaded = reply; });
    waitFor([&] { return uploaded.has_value(); });
    if (!uploaded->ok()) {
      logLine(QStringLiteral("upload refused: ") + uploaded->error->description);
      return false;
    }
    std::optional<BackendClient::Reply> written;
    BackendClient::UpsertOptions options;
    options.onConflict = QStringLiteral("storage_path");
    options.returning = BackendClient::Returning::representation;
    options.columns = QStringLiteral("id");
    options.single = true;
    backend.client->upsert(QStringLiteral("photos"),
                           QJsonObject{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                                       {QStringLiteral("event_id"), QStringLiteral("E1")},
                                       {QStringLiteral("storage_path"), storagePath},
                                       {QStringLiteral("image_url"), storagePath}},
                           options, [&](const BackendClient::Reply& reply) { written = reply; });
    waitFor([&] { return written.has_value(); });
    if (!written->ok()) {
      logLine(QStringLiteral("row refused: ") + written->error->description);
      return false;
    }
  }
  return true;
}

double secondsSince(const QElapsedTimer& timer) {
  return double(timer.nsecsElapsed()) / 1e9;
}

// Seconds of the plain loop over a fresh backend; none when it failed.
std::optional<double> timedPlainLoop(const Photos& photos) {
  FreshBackend backend;
  QElapsedTimer timer;
  timer.start();
  if (!plainLoop(backend, photos.paths)) return std::nullopt;
  return secondsSince(timer);
}

// Seconds of the queue draining every photo into a fresh backend, from a
// settings folder of its own (so a fresh queue file); none when a photo stayed.
std::optional<double> timedQueue(const Photos& photos) {
  FreshBackend backend;
  QTemporaryDir settings;
  UserDefaults defaults(settings.filePath(QStringLiteral("settings.ini")));
  ConnectivitySource connectivity;
  QElapsedTimer timer;
  timer.start();
  CloudSyncManager queue({*backend.client, defaults, Scheduler::shared(), connectivity, Clock::system(),
                          QUrl(QStringLiteral("https://site.test")), backend.server.baseUrl()});
  LogCapture quiet;
  for (const QString& path : photos.paths) queue.addToQueue(path, QStringLiteral("E1"), eventName, {});
  waitFor([&] {
    return queue.pendingJobs().isEmpty() ||
           (!queue.isSyncing() && queue.pendingJobs().first().status == JobStatus::failed);
  });
  if (queue.uploadedMedias().size() != photoCount) return std::nullopt;
  return secondsSince(timer);
}

// The queue draining 200 photos of about 3 MB against the development
// backend, against the same work in a plain loop. The two sides take turns
// going first, each over a backend of its own. The figure to read is
// queue_per_plain_loop: the queue's own bookkeeping (its saved state, its
// list model, its log lines) must add less than a quarter.
void BM_DrainAgainstPlainLoop(benchmark::State& state) {
  Photos photos;
  double queueTotal = 0;
  double plainTotal = 0;
  int round = 0;
  for (auto _ : state) {
    const bool queueFirst = round++ % 2 == 1;
    std::optional<double> queue = queueFirst ? timedQueue(photos) : std::nullopt;
    const std::optional<double> plain = timedPlainLoop(photos);
    if (!queueFirst) queue = timedQueue(photos);
    if (!plain || !queue) {
      state.SkipWithError(plain ? "the queue did not upload every photo" : "the plain loop failed");
      return;
    }
    state.SetIterationTime(*queue);
    queueTotal += *queue;
    plainTotal += *plain;
  }
  state.counters["photo_MB"] = double(photos.bytes) / 1e6;
  state.counters["queue_s"] = queueTotal / double(state.iterations());
  state.counters["plain_loop_s"] = plainTotal / double(state.iterations());
  state.counters["queue_per_plain_loop"] = queueTotal / plainTotal;
}
BENCHMARK(BM_DrainAgainstPlainLoop)->Iterations(4)->Unit(benchmark::kSecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Upload queue draining / plain upload loop", "BM_DrainAgainstPlainLoop", "queue_per_plain_loop", 1.25}});
}
