#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <optional>

namespace lumora {

struct PeerTotals {
  double ours = 0;  // seconds, all iterations
  double peer = 0;
};

// Seconds of CPU the whole process has used, its helper threads included.
inline double processCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs the peer and ours in each iteration, the peer first in one iteration and
// ours first in the next, so neither side always finds the caches the other
// warmed; ours is the iteration's time. Both are measured in the same
// iteration, so their ratio holds on any machine. `untimed`, when given, runs
// before each iteration outside both times. None, with the benchmark skipped,
// when either fails.
inline std::optional<PeerTotals> timeAgainstPeer(benchmark::State& state, const std::function<bool()>& peer,
                                                 const char* peerFailure, const std::function<bool()>& ours,
                                                 const char* oursFailure, const std::function<void()>& untimed = {}) {
  PeerTotals totals;
  bool peerFirst = false;
  const auto timed = [](const std::function<bool()>& side, double& seconds) {
    QElapsedTimer timer;
    timer.start();
    const bool done = side();
    seconds = double(timer.nsecsElapsed()) / 1e9;
    return done;
  };
  for (auto _ : state) {
    if (untimed) untimed();
    peerFirst = !peerFirst;
    double peerSeconds = 0;
    double oursSeconds = 0;
    if (peerFirst && !timed(peer, peerSeconds)) {
      state.SkipWithError(peerFailure);
      return std::nullopt;
    }
    if (!timed(ours, oursSeconds)) {
      state.SkipWithError(oursFailure);
      return std::nullopt;
    }
    if (!peerFirst && !timed(peer, peerSeconds)) {
      state.SkipWithError(peerFailure);
      return std::nullopt;
    }
    state.SetIterationTime(oursSeconds);
    totals.ours += oursSeconds;
    totals.peer += peerSeconds;
  }
  return totals;
}

}  // namespace lumora
