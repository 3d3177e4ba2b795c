#include "PeerTiming.h"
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
#include <QEventLoop>
#include <QCoreApplication>
#include <QImage>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <unistd.h>

using namespace lumora;

namespace {

constexpr int photoCount = 200;
const QString eventName = QStringLiteral("2026-07-14_Gala_3F2504");

// Keeps every row but only counts the bytes of stored objects: the in-memory
// store would hold 200 photos, and the HTTP server up to three copies of each body.
class CountingStore final : public dev::InMemoryDevBackendStore {
 public:
  void putObject(const StoredObject& object) override {
    bytes += object.data.size();
    StoredObject kept = object;
    kept.data.clear();
    InMemoryDevBackendStore::putObject(kept);
  }
  qint64 bytes = 0;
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

bool waitFor(const std::function<bool()>& done) {
  QEventLoop loop;
  while (!done()) loop.processEvents(QEventLoop::WaitForMoreEvents, 50);
  return true;
}

struct Rig {
  Rig() {
    server.listenOnLoopback();
    client = std::make_unique<BackendClient>(server.baseUrl(), server.settings().anonKey);
    server.auth().addUser(QStringLiteral("bench@booth.test"), QStringLiteral("bench password"));
    bool signedIn = false;
    client->signIn(QStringLiteral("bench@booth.test"), QStringLiteral("bench password"),
                  [&](const std::optional<BackendError>&) { signedIn = true; });
    waitFor([&] { return signedIn; });
    QFile original(dir.filePath(QStringLiteral("original.jpg")));
    original.open(QIODevice::WriteOnly);
    original.write(cameraJpeg());
    original.close();
    photoBytes = original.size();
    for (int i = 0; i < photoCount; ++i) {
      const QString path =
          dir.filePath(QStringLiteral("Digital_%1.jpg").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
      ::link(QFile::encodeName(original.fileName()).constData(), QFile::encodeName(path).constData());
      photos.append(path);
    }
  }

  QTemporaryDir dir;
  CountingStore store;
  dev::DevBackendServer server{store};
  std::unique_ptr<BackendClient> client;
  QStringList photos;
  qint64 photoBytes = 0;
};

// The same re-encodes, uploads and row writes, one after the other.
bool plainLoop(Rig& rig, const QString& folder) {
  for (const QString& path : rig.photos) {
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    if (!QImage(path).save(&buffer, "JPEG", 80)) return false;
    const QString storagePath = folder + QStringLiteral("/") + QFileInfo(path).fileName();
    std::optional<BackendClient::Reply> uploaded;
    rig.client->uploadObject(QStringLiteral("events-media"), storagePath, encoded,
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
    rig.client->upsert(QStringLiteral("photos"),
                      QJsonObject{{QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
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

// The queue draining 200 photos of about 3 MB against the development
// backend, against the same work in a plain loop in the same run. The figure
// to read is queue_per_plain_loop: the queue's own bookkeeping (its saved
// state, its list model, its log lines) must add less than a quarter.
void BM_DrainAgainstPlainLoop(benchmark::State& state) {
  Rig rig;
  QTemporaryDir settings;
  int round = 0;
  const auto totals = timeAgainstPeer(
      state,
      [&] {
        const QString folder = rig.client->currentUserID().value_or(QString()).toLower();
        return plainLoop(rig, folder + QStringLiteral("/peer%1").arg(round));
      },
      "the plain loop failed",
      [&] {
        ++round;
        UserDefaults defaults(settings.filePath(QStringLiteral("settings-%1.ini").arg(round)));
        ConnectivitySource connectivity;
        CloudSyncManager queue({*rig.client, defaults, Scheduler::shared(), connectivity, Clock::system(),
                                QUrl(QStringLiteral("https://site.test")), rig.server.baseUrl()});
        LogCapture quiet;
        for (const QString& path : rig.photos) queue.addToQueue(path, QStringLiteral("E1"), eventName, {});
        waitFor([&] {
          return queue.pendingJobs().isEmpty() ||
                 (!queue.isSyncing() && queue.pendingJobs().first().status == JobStatus::failed);
        });
        return queue.uploadedMedias().size() == photoCount;
      },
      "the queue did not upload every photo");
  if (!totals) return;
  state.counters["photo_MB"] = double(rig.photoBytes) / 1e6;
  state.counters["queue_s"] = totals->ours / double(state.iterations());
  state.counters["plain_loop_s"] = totals->peer / double(state.iterations());
  state.counters["queue_per_plain_loop"] = totals->ours / totals->peer;
  state.counters["stored_MB"] = double(rig.store.bytes) / 1e6;
}
BENCHMARK(BM_DrainAgainstPlainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
