#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

// One figure a benchmark stands for, with the most it may read when it has a
// goal: either the time of one run over another's in the same run, each named
// by its function and arguments ("BM_OperatorGesture/50"), or a counter one
// run reports itself ("vs_ffmpeg").
struct BenchRatio {
  std::string label;
  std::string over;
  std::string under;
  std::optional<double> atMost = std::nullopt;
};

struct BenchCounter {
  std::string label;
  std::string run;
  std::string counter;
  std::optional<double> atMost = std::nullopt;
};

// Prints one figure in the form scripts/run-benchmarks.sh gathers into its
// closing table: "figure: label | value | goal | verdict".
inline void printFigure(const std::string& label, double value, std::optional<double> atMost) {
  if (atMost)
    std::printf("figure: %s | %.2f | <= %.2f | %s\n", label.c_str(), value, *atMost,
                value <= *atMost ? "met" : "MISSED");
  else
    std::printf("figure: %s | %.2f | - | -\n", label.c_str(), value);
  std::fflush(stdout);
}

// The console report followed by a line per figure, so the run prints what it
// stands for. Repeated benchmarks give their median; single ones their value.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<BenchRatio> ratios, std::vector<BenchCounter> counters = {})
      : ratios_(std::move(ratios)), counters_(std::move(counters)) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (!median && run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) continue;
      // A median is kept over the single repetitions that came before it.
      if (!median && medianNames_.count(name)) continue;
      if (median) medianNames_.insert(name);
      times_[name] = run.GetAdjustedRealTime();
      for (const auto& [counter, value] : run.counters) counterValues_[name + "#" + counter] = value.value;
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const BenchRatio& ratio : ratios_) {
      const double over = find(times_, ratio.over);
      const double under = find(times_, ratio.under);
      if (over > 0 && under > 0) printFigure(ratio.label, over / under, ratio.atMost);
    }
    for (const BenchCounter& counter : counters_) {
      const auto value = counterValues_.find(counter.run + "#" + counter.counter);
      if (value != counterValues_.end()) printFigure(counter.label, value->second, counter.atMost);
    }
  }

 private:
  static double find(const std::map<std::string, double>& values, const std::string& name) {
    const auto value = values.find(name);
    return value == values.end() ? 0 : value->second;
  }

  std::vector<BenchRatio> ratios_;
  std::vector<BenchCounter> counters_;
  std::set<std::string> medianNames_;
  std::map<std::string, double> times_;
  std::map<std::string, double> counterValues_;
};

// Runs the benchmarks the command line names, then prints each figure with its
// goal. Unknown options are refused, so a mistyped filter does not pass for a run.
inline int runWithFigures(int* argc, char** argv, std::vector<BenchRatio> ratios,
                          std::vector<BenchCounter> counters = {}) {
  benchmark::Initialize(argc, argv);
  if (benchmark::ReportUnrecognizedArguments(*argc, argv)) return 1;
  RatioReporter reporter(std::move(ratios), std::move(counters));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace lumora
