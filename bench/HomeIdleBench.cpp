// The booth on home against bare windows that draw the same thing, each
// program in a process of its own on a private screen (bench/booth-session.sh),
// the two taking turns within each iteration, each first in every other one,
// so a change in the machine's load weighs on both alike:
//   - home with the simulated Canon's live view, against a bare window showing
//     the same stream at the same pace and nothing else;
//   - the start, from exec to the first frame drawn, against a bare window
//     showing the dock's same icons;
//   - the screensaver's slideshow over home and its live view, against a bare
//     window showing the same designs the same way;
//   - home with the live view off, against a bare window showing the dock's
//     same icons: their light squares and glyphs moving the same way, moved
//     by Qt Quick's own animations rather than the booth's animated icon,
//     without the plate, captions, shadows or any other control.
// Each watch lasts kWatch after a warm-up that covers the booth's start, its
// offline sign-in, the camera scans it runs once after its first frame (the
// Sony scanner's three tries of 5 s) and, for the screensaver, its first idle
// second: what is measured is the booth at rest. The figure
// is the booth's CPU (all its threads, from /proc) over the bare window's;
// the frames each drew per second come beside it. The start's figure is the
// median of the turns' ratios.
#include "BoothSession.h"
#include "RatioReporter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace lumora {
namespace {

using namespace std::chrono_literals;

constexpr auto kWarmUp = 25s;
constexpr auto kWatch = 15s;

// Seconds of CPU the process has used so far, or none once it is gone.
std::optional<double> cpuSeconds(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray line = stat.readAll();
  // The fields after the command's name, which may hold spaces, from the state on.
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return std::nullopt;
  return double(fields.at(11).toLongLong() + fields.at(12).toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

qsizetype framesIn(const QString& log) {
  QFile file(log);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return file.readAll().toLower().count("frame rendered");
}

struct Watched {
  double cores = 0;
  double framesPerSecond = 0;
  QByteArray log;
};

// Starts the program, lets it warm up, then watches it for kWatch.
std::optional<Watched> watch(const QString& program, const QStringList& arguments) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("output.log"));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(log);
  process.start(program, arguments);
  if (!process.waitForStarted()) return std::nullopt;
  QThread::sleep(ulong(kWarmUp.count()));
  const auto cpu0 = cpuSeconds(process.processId());
  const qsizetype frames0 = framesIn(log);
  const auto t0 = std::chrono::steady_clock::now();
  QThread::sleep(ulong(kWatch.count()));
  const auto cpu1 = cpuSeconds(process.processId());
  const qsizetype frames1 = framesIn(log);
  const double span = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  end(process);
  if (!cpu0 || !cpu1) return std::nullopt;
  QFile output(log);
  output.open(QIODevice::ReadOnly);
  return Watched{(*cpu1 - *cpu0) / span, double(frames1 - frames0) / span, output.readAll()};
}

bool prepare(const char* scene) {
  return QProcess::execute(QStringLiteral(LUMORA_RIG), {QStringLiteral("prepare"), QString::fromLatin1(scene)}) == 0;
}

// Runs the bare window and the booth once per iteration, each first in every
// other one, and hands each pair of runs to `record`, which may skip the
// benchmark. False once it is skipped.
template <typename Run>
bool inTurns(benchmark::State& state, const std::function<std::optional<Run>()>& bare,
             const std::function<std::optional<Run>()>& booth, const char* failure,
             const std::function<bool(const Run& ours, const Run& peer)>& record) {
  bool bareFirst = false;
  for (auto _ : state) {
    bareFirst = !bareFirst;
    std::optional<Run> peerRun = bareFirst ? bare() : std::nullopt;
    const std::optional<Run> oursRun = booth();
    if (!bareFirst) peerRun = bare();
    if (!oursRun || !peerRun) {
      state.SkipWithError(failure);
      return false;
    }
    if (!record(*oursRun, *peerRun)) return false;
  }
  return true;
}

void idleAgainstBare(benchmark::State& state, const char* scene, const char* bareMode) {
  if (!prepare(scene)) return state.SkipWithError("the rig could not prepare the booth's settings");
  Watched ours{};
  Watched peer{};
  const bool done = inTurns<Watched>(
      state, [&] { return watch(QStringLiteral(LUMORA_RIG), {QString::fromLatin1(bareMode)}); },
      [] { return watch(QStringLiteral(LUMORA_BINARY), {QStringLiteral("--windowed")}); },
      "a program ended before the end of its watch",
      [&](const Watched& oursRun, const Watched& peerRun) {
        if (!oursRun.log.contains("Auto-Login HORS LIGNE")) {
          state.SkipWithError("the booth did not sign in offline: it may not be on home");
          return false;
        }
        state.SetIterationTime(oursRun.cores);
        ours.cores += oursRun.cores;
        ours.framesPerSecond += oursRun.framesPerSecond;
        peer.cores += peerRun.cores;
        peer.framesPerSecond += peerRun.framesPerSecond;
        return true;
      });
  if (!done) return;
  const double runs = double(state.iterations());
  state.counters["booth_cores"] = ours.cores / runs;
  state.counters["bare_cores"] = peer.cores / runs;
  state.counters["booth_fps"] = ours.framesPerSecond / runs;
  state.counters["bare_fps"] = peer.framesPerSecond / runs;
  state.counters["vs_bare"] = peer.cores > 0 ? ours.cores / peer.cores : 0;
  // A booth that falls behind the camera draws fewer frames for its CPU: the
  // CPU of each frame drawn says what showing the stream costs it.
  state.counters["per_frame_vs_bare"] = peer.cores > 0 && ours.framesPerSecond > 0 && peer.framesPerSecond > 0
                                            ? (ours.cores / ours.framesPerSecond) / (peer.cores / peer.framesPerSecond)
                                            : 0;
}

// Seconds from the program's start to its first frame drawn, or none when it
// draws none within a minute.
std::optional<double> firstFrame(const QString& program, const QStringList& arguments) {
  QTemporaryDir dir;
  const QString log = dir.filePath(QStringLiteral("output.log"));
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.setStandardOutputFile(log);
  const auto started = std::chrono::steady_clock::now();
  process.start(program, arguments);
  std::optional<double> seconds;
  if (process.waitForStarted()) {
    while (std::chrono::steady_clock::now() - started < 60s && process.state() == QProcess::Running) {
      if (framesIn(log) > 0) {
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        break;
      }
      QThread::msleep(5);
    }
  }
  end(process);
  return seconds;
}

// The booth's start to its first frame of home against a bare window's
// showing the dock's same icons, each program first in every other turn.
void BM_StartAgainstBareIcons(benchmark::State& state) {
  if (!prepare("live")) return state.SkipWithError("the rig could not prepare the booth's settings");
  std::vector<double> ratios;
  double ours = 0;
  double peer = 0;
  const bool done = inTurns<double>(
      state, [] { return firstFrame(QStringLiteral(LUMORA_RIG), {QStringLiteral("motions")}); },
      [] { return firstFrame(QStringLiteral(LUMORA_BINARY), {QStringLiteral("--windowed")}); },
      "a program drew no frame within a minute",
      [&](double oursRun, double peerRun) {
        state.SetIterationTime(oursRun);
        ours += oursRun;
        peer += peerRun;
        ratios.push_back(oursRun / peerRun);
        return true;
      });
  if (!done) return;
  // The median of the turns' ratios: one start slowed by the machine weighs as one turn.
  std::sort(ratios.begin(), ratios.end());
  const size_t middle = ratios.size() / 2;
  const double runs = double(state.iterations());
  state.counters["booth_s"] = ours / runs;
  state.counters["bare_s"] = peer / runs;
  state.counters["vs_bare"] = ratios.size() % 2 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}
BENCHMARK(BM_StartAgainstBareIcons)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

void BM_HomeWithLiveViewAgainstBareWindow(benchmark::State& state) {
  idleAgainstBare(state, "live", "bare");
}
BENCHMARK(BM_HomeWithLiveViewAgainstBareWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ScreensaverAgainstBareSlideshow(benchmark::State& state) {
  idleAgainstBare(state, "screensaver", "slideshow");
}
BENCHMARK(BM_ScreensaverAgainstBareSlideshow)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_HomeWithoutLiveViewAgainstBareIcons(benchmark::State& state) {
  idleAgainstBare(state, "still", "plain-motions");
}
BENCHMARK(BM_HomeWithoutLiveViewAgainstBareIcons)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace lumora

int main(int argc, char** argv) {
  // The programs need a screen, a session bus and a keyring of their own.
  if (lumora::startsInBoothSession(argc, argv, LUMORA_BOOTH_SESSION)) return 1;
  QCoreApplication app(argc, argv);
  return lumora::runWithFigures(
      &argc, argv, {},
      {{"Home with the live view / bare window of the same stream (CPU per frame drawn)",
        "BM_HomeWithLiveViewAgainstBareWindow", "per_frame_vs_bare", 1.3},
       {"Start to first frame / bare window of the same icons", "BM_StartAgainstBareIcons", "vs_bare", 1.1},
       {"Screensaver / bare slideshow (CPU)", "BM_ScreensaverAgainstBareSlideshow", "vs_bare", 1.1},
       {"Home without the live view / bare icons (CPU)", "BM_HomeWithoutLiveViewAgainstBareIcons", "vs_bare", 1.2}});
}
