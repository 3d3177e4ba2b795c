#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace lumora {

// One figure a benchmark stands for: the time of one run over another's in the
// same run, each named by its function and arguments ("BM_OperatorGesture/50").
struct BenchRatio {
  std::string label;
  std::string over;
  std::string under;
};

// The console report followed by a line per figure, so the run prints what it
// stands for. Repeated benchmarks give their median; single ones their time.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<BenchRatio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
        medians_[name] = run.GetAdjustedRealTime();
      else if (run.run_type == Run::RT_Iteration)
        singles_[name] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const BenchRatio& ratio : ratios_) {
      const double over = time(ratio.over);
      const double under = time(ratio.under);
      if (over > 0 && under > 0) std::printf("%s: %.2f\n", ratio.label.c_str(), over / under);
    }
  }

 private:
  double time(const std::string& name) const {
    if (const auto median = medians_.find(name); median != medians_.end()) return median->second;
    const auto single = singles_.find(name);
    return single == singles_.end() ? 0 : single->second;
  }

  std::vector<BenchRatio> ratios_;
  std::map<std::string, double> medians_;
  std::map<std::string, double> singles_;
};

}  // namespace lumora
