#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <map>
#include <string>

namespace {

/// Prints as usual, and keeps each result for the summary.
class Keeper : public benchmark::ConsoleReporter {
 public:
  struct Result {
    double microseconds;
    benchmark::UserCounters counters;
  };

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      results[run.benchmark_name()] = {seconds * 1e6, run.counters};
    }
  }

  std::map<std::string, Result> results;
};

void PrintCrowds(const Keeper& keeper) {
  fmt::print("\n{:>6}  {:>12}  {:>12}  {:>10}  {:>14}  {:>14}\n", "bodies", "ours (us)", "box2d (us)", "ours/box2d",
             "nearest, ours", "nearest, box2d");
  for (const char* bodies : {"700", "5000"}) {
    const auto ours = keeper.results.find(std::string("Crowd/ours/") + bodies);
    const auto box2d = keeper.results.find(std::string("Crowd/box2d/") + bodies);
    if (ours == keeper.results.end() || box2d == keeper.results.end()) continue;
    fmt::print("{:>6}  {:>12.1f}  {:>12.1f}  {:>10.3f}  {:>14.3f}  {:>14.3f}\n", bodies, ours->second.microseconds,
               box2d->second.microseconds, ours->second.microseconds / box2d->second.microseconds,
               ours->second.counters.at("nearest").value, box2d->second.counters.at("nearest").value);
  }
  fmt::print("(a step's time; the mean distance to the nearest neighbour in diameters, once the crowd has formed)\n");
}

void PrintAllocations(const Keeper& keeper) {
  bool any = false;
  for (const auto& [name, result] : keeper.results) {
    const auto per = result.counters.find("allocs/op");
    if (per == result.counters.end()) continue;
    if (!any) fmt::print("\nallocations once warm:\n");
    any = true;
    fmt::print("  {:<28} {:>6.2f} per operation\n", name, per->second.value);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  PrintCrowds(keeper);
  PrintAllocations(keeper);
  benchmark::Shutdown();
}
