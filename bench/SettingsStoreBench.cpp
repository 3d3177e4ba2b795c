#include "RatioReporter.h"
#include "core/SecureStore.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "MemoryKeyring.h"
#include "PeerTiming.h"

using namespace lumora;

namespace {

void fillEventList(AppSettings& settings, qint64 count) {
  QList<BoothEvent> events = settings.allEvents();
  while (events.size() < count) events.append(BoothEvent::makeFallback());
  settings.setAllEvents(events);
}

// A booth's settings store in a folder of its own, holding `events` events.
struct Booth {
  explicit Booth(qint64 events) { fillEventList(settings, events); }

  // One operator gesture on the main thread (three settings of the active
  // event changed in a row) up to the files written at the end of the turn.
  bool gesture() {
    ++limit;
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.printLimit = limit; });
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.autoPrintCopies = limit % 3 + 1; });
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.isPortrait = limit % 2 == 0; });
    QCoreApplication::processEvents();
    return settings.activeEvent().config.printLimit == limit;
  }

  QTemporaryDir dir;
  UserDefaults defaults{dir.filePath(QStringLiteral("settings.ini"))};
  MemoryKeyring keyring;
  AppSettings settings{defaults, keyring};
  qint64 limit = 0;
};

// The gesture with 50 stored events against the same gesture with one, in
// turns within each iteration, so that both meet the same load of the machine
// and of its disk.
void BM_OperatorGestureAgainstOneEvent(benchmark::State& state) {
  Booth many(50);
  Booth one(1);
  QCoreApplication::processEvents();
  double manyCpu = 0;
  double oneCpu = 0;
  const auto withCpu = [](Booth& booth, double& seconds) {
    const double start = processCpuSeconds();
    const bool stored = booth.gesture();
    seconds += processCpuSeconds() - start;
    return stored;
  };
  const auto totals = timeAgainstPeer(
      state, [&] { return withCpu(one, oneCpu); }, "the gesture with one event was not stored",
      [&] { return withCpu(many, manyCpu); }, "the gesture with 50 events was not stored");
  if (!totals) return;
  state.counters["fifty_ms"] = totals->ours / double(state.iterations()) * 1e3;
  state.counters["one_ms"] = totals->peer / double(state.iterations()) * 1e3;
  state.counters["fifty_per_one"] = totals->ours / totals->peer;
  state.counters["fifty_per_one_cpu"] = manyCpu / oneCpu;
}
BENCHMARK(BM_OperatorGestureAgainstOneEvent)->Iterations(200)->Unit(benchmark::kMillisecond)->UseManualTime();

// Reading a stored list of `events` events at start, key by key.
void BM_LoadStoredEvents(benchmark::State& state) {
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  MemoryKeyring keyring;
  {
    AppSettings settings(defaults, keyring);
    fillEventList(settings, state.range(0));
  }
  for (auto _ : state) {
    AppSettings settings(defaults, keyring);
    benchmark::DoNotOptimize(settings.allEvents().size());
  }
}
BENCHMARK(BM_LoadStoredEvents)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {{"Loading stored events, 50 / 1", "BM_LoadStoredEvents/50", "BM_LoadStoredEvents/1"}},
      {{"Operator gesture, 50 events / 1 event", "BM_OperatorGestureAgainstOneEvent", "fifty_per_one", 1.2},
       {"Operator gesture's CPU, 50 events / 1 event", "BM_OperatorGestureAgainstOneEvent", "fifty_per_one_cpu"}});
}
