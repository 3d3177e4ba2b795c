// One status row's snapshot, with the printer and microphone queries it makes
// at every push, against the same reads made plainly. Ten print
// queues live on a print server of the benchmark's own, so the printer query
// asks a real CUPS over its socket. The snapshot runs on the main thread every
// 5 s: it must stay under 16 ms, one frame of the guests' screen.

#include "OffscreenPlatform.h"
#include "PeerTiming.h"
#include "RatioReporter.h"

#include "cloud/backend/BackendClient.h"
#include "cloud/backend/RealtimeClient.h"
#include "core/QtScheduler.h"
#include "devices/audio/MicrophoneQuery.h"
#include "photo/CupsPrintQueue.h"
#include "settings/AppSettings.h"
#include "supervision/RemoteCommandManager.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include "MemoryKeyring.h"

using namespace lumora;

namespace {

// Both the number of queues the server creates and the number the benchmark expects back, before
// the timing and from each timed snapshot.
constexpr int queueCount = 10;

// A CUPS server on a socket of its own with ten queues of an unplugged printer.
class PrivatePrintServer {
 public:
  // Each early return leaves ready_ false, so a missing cupsd or a refused queue ends in a skipped
  // benchmark and not in a measurement over fewer printers.
  PrivatePrintServer() {
    const QString root = folder_.path();
    // mkpath creates missing parents too, so "etc/ppd" also yields the etc folder that the two
    // configuration files below are written into.
    for (const char* sub : {"etc/ppd", "spool/tmp", "state", "cache", "log"})
      QDir().mkpath(root + u'/' + QLatin1String(sub));
    socket_ = root + QStringLiteral("/cups.sock");
    write(root + QStringLiteral("/etc/cupsd.conf"),
          QStringLiteral("Listen %1\nBrowsing No\nWebInterface No\nLogLevel warn\nDefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
              .arg(socket_));
    write(root + QStringLiteral("/etc/cups-files.conf"),
          QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nStateDir %1/state\n"
                         "CacheDir %1/cache\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                         "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                         "User lp\nGroup lp\nSystemGroup root\n")
              .arg(root));
    // With -f cupsd stays in the foreground, so the process held by server_ is the daemon itself
    // and the destructor's terminate() reaches it.
    server_.start(QStringLiteral("cupsd"),
                  {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/etc/cupsd.conf"),
                   QStringLiteral("-s"), root + QStringLiteral("/etc/cups-files.conf")});
    if (!server_.waitForStarted()) return;
    // A started process does not yet listen, so this polls for the socket file, at most 100 times
    // 50 ms, about 5 s. When the socket never appears the loop simply ends, and the failing
    // lpadmin below keeps ready_ false.
    for (int tries = 0; tries < 100 && !QFile::exists(socket_); ++tries) QThread::msleep(50);
    // Set before the first lpadmin, which inherits it, and before this process makes its own first
    // printer query. Later, the queues would go to the machine's default server and the query
    // would ask that one.
    qputenv("CUPS_SERVER", socket_.toLocal8Bit());
    for (int i = 0; i < queueCount; ++i) {
      // execute() blocks until lpadmin ends and gives its exit code, or a negative number when it
      // could not start or crashed, so the one test against 0 covers all three failures. The -E
      // after -p enables the queue and lets it accept jobs.
      const int status =
          QProcess::execute(QStringLiteral("lpadmin"),
                            {QStringLiteral("-p"), QStringLiteral("LumoraBench_%1").arg(i), QStringLiteral("-E"),
                             QStringLiteral("-v"), QStringLiteral("socket://127.0.0.1:9"), QStringLiteral("-P"),
                             QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd")});
      if (status != 0) return;
    }
    ready_ = true;
  }
  // Waits for the daemon to end while its folder still exists: the members, and with them the
  // folder, are destroyed only after this body.
  ~PrivatePrintServer() {
    server_.terminate();
    server_.waitForFinished();
  }
  bool ready() const { return ready_; }

 private:
  // A file that cannot be opened is passed over here.
  static void write(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }

  // Declared before server_, so it is destroyed after it and the daemon's files outlive the
  // process object.
  QTemporaryDir folder_;
  QString socket_;
  QProcess server_;
  bool ready_ = false;
};

// The members are built in the order declared, and the later ones take references to the earlier
// ones: settings to defaults and keyring, manager to nearly all of them. One manager callback also
// captures this, so a Booth has to stay where it was built.
struct Booth {
  Booth() {
    // A busy event list, as a booth that has served a season holds.
    QList<BoothEvent> events = settings.allEvents();
    while (events.size() < 40) events.append(BoothEvent::makeFallback());
    // Stored before the loop below, which takes the active event's folder name for its 300 paths,
    // photo_0 to photo_299.
    settings.setAllEvents(events);
    for (int i = 0; i < 300; ++i)
      uploaded.append(QStringLiteral("/media/%1/photo_%2.jpg").arg(settings.activeEvent().safeFolderName()).arg(i));
  }

  QTemporaryDir folder;
  UserDefaults defaults{folder.filePath(QStringLiteral("settings.ini"))};
  MemoryKeyring keyring;
  AppSettings settings{defaults, keyring};
  QtScheduler scheduler;
  BackendClient backend{QUrl(QStringLiteral("http://127.0.0.1:9")), QStringLiteral("key")};
  RealtimeClient realtime{backend, scheduler};
  QStringList uploaded;
  // Only the printer and microphone callbacks query the system. The camera, its labels and the
  // other states are fixed values, so they add next to nothing to the measured time. The list of
  // uploads is read through this at call time, which is why the constructor body may fill it after
  // the manager is built.
  RemoteCommandManager manager{
      {scheduler,
       Clock::system(),
       {settings, [] { return QStringLiteral("Borne du salon"); }, [] { return 41.5f; }, [] { return false; },
        [] { return true; }, [this] { return uploaded; }, [] { return true; },
        [] { return CupsPrintQueue::printerNames(); },
        [] {
          return QList<DeviceItem>{{QStringLiteral("usb-cam-1"), QStringLiteral("Cam Link 4K")}};
        },
        [] {
          QList<DeviceItem> items;
          for (const AudioDeviceRecord& microphone : MicrophoneQuery::available())
            items.append({microphone.id, microphone.description});
          return items;
        },
        [] {
          return RemoteCommandManager::CameraLabels{QStringLiteral("400"), QStringLiteral("1/125"),
                                                    QStringLiteral("5.6"), QStringLiteral("Auto")};
        }},
       {},
       realtime,
       backend,
       [] { return std::optional<QString>(); },
       [] { return QStringLiteral("6b1f8a2c-booth-bench"); },
       [](const QString&) {},
       [](const QString&, const std::optional<QJsonValue>&, CommandOutcome::Settle) { return CommandOutcome{}; }}};
};

// One server for the whole run: the print library keeps the first server it reached.
PrivatePrintServer* printServer = nullptr;

// Both sides wrap their payload here, so the envelope costs them the same. The fixed time stamp
// keeps its length equal from run to run.
QJsonObject rowOf(const QJsonObject& payload) {
  return {{QStringLiteral("user_id"), QStringLiteral("0e5d9c1a-3b7f-4c2e-9a6d-1f2e3d4c5b6a")},
          {QStringLiteral("device_id"), QStringLiteral("6b1f8a2c-booth-bench")},
          {QStringLiteral("device_name"), QStringLiteral("Borne du salon")},
          {QStringLiteral("payload"), payload},
          {QStringLiteral("updated_at"), QStringLiteral("2026-12-15T03:00:00Z")}};
}

// The same reads made plainly: the printer and microphone queries, the event
// list and the active event's figures, then the row built by hand and encoded.
QByteArray plainRow(const Booth& booth) {
  // Queried anew on each call, so the plain side pays for a round trip to the print server as
  // well.
  QJsonArray printers;
  for (const QString& name : CupsPrintQueue::printerNames()) printers.append(name);
  QJsonArray microphones;
  for (const AudioDeviceRecord& microphone : MicrophoneQuery::available())
    microphones.append(QJsonObject{{QStringLiteral("id"), microphone.id}, {QStringLiteral("name"), microphone.description}});
  QJsonArray events;
  for (const BoothEvent& event : booth.settings.allEvents())
    events.append(QJsonObject{{QStringLiteral("id"), event.id}, {QStringLiteral("name"), event.name}});
  const BoothEvent& active = booth.settings.activeEvent();
  const QJsonObject payload{{QStringLiteral("available_printers"), printers},
                            {QStringLiteral("mics"), microphones},
                            {QStringLiteral("available_events"), events},
                            {QStringLiteral("active_event_name"), active.name},
                            {QStringLiteral("active_event_id"), active.id},
                            {QStringLiteral("print_count"), active.config.currentPrintCount},
                            {QStringLiteral("print_limit"), active.config.printLimit},
                            {QStringLiteral("pending_sync"), booth.uploaded.size()}};
  return QJsonDocument(rowOf(payload)).toJson(QJsonDocument::Compact);
}

// The snapshot encoded as it goes out, against the same reads made plainly.
void BM_StatusSnapshotAgainstPlainReads(benchmark::State& state) {
  if (!printServer->ready()) {
    state.SkipWithError("the private print server did not start (cupsd, lpadmin and root are needed)");
    return;
  }
  Booth booth;
  // This snapshot comes before the timing, so a wrong printer count is reported before any
  // iteration, and what the first query has to set up falls outside the figures.
  if (booth.manager.statusSnapshot().available_printers.size() != queueCount) {
    state.SkipWithError("the printer query did not list the ten queues");
    return;
  }
  qsizetype rowBytes = 0;
  const auto totals = timeAgainstPeer(
      state, [&] { return !plainRow(booth).isEmpty(); }, "the plain reads gave no row",
      [&] {
        // The encoding belongs to the measured work, since the row goes out as JSON. The count is
        // checked each time, so a snapshot that turned fast by losing its printers fails the run.
        const BoothStatusPayload payload = booth.manager.statusSnapshot();
        rowBytes = QJsonDocument(rowOf(toJson(payload))).toJson(QJsonDocument::Compact).size();
        return payload.available_printers.size() == queueCount;
      },
      "the snapshot lost the printers");
  if (!totals) return;
  // The totals are in seconds over all iterations: 0.4 s over 50 iterations gives 8 ms. The ratio
  // below needs no such division, as both totals cover the same iterations.
  state.counters["snapshot_ms"] = totals->ours / double(state.iterations()) * 1e3;
  state.counters["plain_reads_ms"] = totals->peer / double(state.iterations()) * 1e3;
  state.counters["snapshot_per_plain_reads"] = totals->ours / totals->peer;
  state.counters["row_bytes"] = double(rowBytes);
}
// With manual time the reported time is the one set for each iteration, not that of the whole loop
// body, which runs both sides.
BENCHMARK(BM_StatusSnapshotAgainstPlainReads)->Iterations(50)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // Comes before the QGuiApplication, which picks its platform plugin while it is constructed.
  lumora::useOffscreenUnlessAsked();
  QGuiApplication app(argc, argv);
  // Lives on main's stack until the benchmarks have returned, so the global pointer stays valid
  // throughout, and the daemon is stopped before the application object goes.
  PrivatePrintServer server;
  printServer = &server;
  // The figures are looked up by text: the names must match the benchmark function and the
  // counters it sets.
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Status snapshot / the same reads made plainly", "BM_StatusSnapshotAgainstPlainReads",
        "snapshot_per_plain_reads"},
       {"Status snapshot, ms (one frame: 16)", "BM_StatusSnapshotAgainstPlainReads", "snapshot_ms", 16.0}});
}
