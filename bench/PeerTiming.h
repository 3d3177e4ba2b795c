#pragma once

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

namespace lumora {

struct PeerTotals {
  double ours = 0;  // seconds, all iterations
  double peer = 0;
};

// Runs the peer, then ours, in each iteration; ours is the iteration's time.
// Both are measured in the same iteration, so their ratio holds on any
// machine. None, with the benchmark skipped, when either fails.
inline std::optional<PeerTotals> timeAgainstPeer(benchmark::State& state, const std::function<bool()>& peer,
                                                 const char* peerFailure, const std::function<bool()>& ours,
                                                 const char* oursFailure) {
  PeerTotals totals;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    if (!peer()) {
      state.SkipWithError(peerFailure);
      return std::nullopt;
    }
    const double peerSeconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    if (!ours()) {
      state.SkipWithError(oursFailure);
      return std::nullopt;
    }
    const double oursSeconds = double(timer.nsecsElapsed()) / 1e9;
    state.SetIterationTime(oursSeconds);
    totals.ours += oursSeconds;
    totals.peer += peerSeconds;
  }
  return totals;
}

}  // namespace lumora
