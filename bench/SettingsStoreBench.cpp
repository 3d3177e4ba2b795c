#include "RatioReporter.h"
#include "core/SecureStore.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "MemoryKeyring.h"

using namespace lumora;

namespace {

void fillEventList(AppSettings& settings, qint64 count) {
  QList<BoothEvent> events = settings.allEvents();
  while (events.size() < count) events.append(BoothEvent::makeFallback());
  settings.setAllEvents(events);
}

// One operator gesture on the main thread (three settings of the active event
// changed in a row) up to the file written at the end of the event-loop turn,
// with `events` stored events. The figure to read is the ratio between 50 and 1.
void BM_OperatorGesture(benchmark::State& state) {
  QTemporaryDir dir;
  UserDefaults defaults(dir.filePath(QStringLiteral("settings.ini")));
  MemoryKeyring keyring;
  AppSettings settings(defaults, keyring);
  fillEventList(settings, state.range(0));
  QCoreApplication::processEvents();
  qint64 limit = 0;
  for (auto _ : state) {
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.printLimit = ++limit; });
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.autoPrintCopies = limit % 3 + 1; });
    settings.updateActiveEvent([&](BoothEvent& e) { e.config.isPortrait = limit % 2 == 0; });
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_OperatorGesture)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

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
      &argc, argv,
      {{"Operator gesture, 50 events / 1 event", "BM_OperatorGesture/50", "BM_OperatorGesture/1", 1.2},
       {"Loading stored events, 50 / 1", "BM_LoadStoredEvents/50", "BM_LoadStoredEvents/1"}});
}
