/*
 * Runs the registered benchmarks with a reporter that also keeps each result by name, then prints
 * summaries from what it kept. The crowd and heavy summaries find results by full benchmark name,
 * so a renamed benchmark or a changed argument must be changed here too. Rows whose benchmarks did
 * not run, as under a filter, are left out.
 */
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
      // The accumulated time covers all the iterations: 0.5 s over 1,000 of them is 500 us each.
      const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
      // A later run of the same name replaces the earlier one.
      results[run.benchmark_name()] = {seconds * 1e6, run.counters};
    }
  }

  // Ordered by name, which is also the order of the allocation summary.
  std::map<std::string, Result> results;
};

void PrintCrowds(const Keeper& keeper) {
  fmt::print("\n{:>6}  {:>12}  {:>12}  {:>10}  {:>14}  {:>14}\n", "bodies", "ours (us)", "box2d (us)", "ours/box2d",
             "nearest, ours", "nearest, box2d");
  for (const char* bodies : {"700", "5000"}) {
    const auto ours = keeper.results.find(std::string("Crowd/ours/") + bodies);
    const auto box2d = keeper.results.find(std::string("Crowd/box2d/") + bodies);
    // The ratio needs both sides, so a size with only one of them gets no row.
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
    // Matches this counter name alone; the crowd's "allocs/step" and the heavy frame's
    // "allocs/frame" stay out of the list.
    const auto per = result.counters.find("allocs/op");
    if (per == result.counters.end()) continue;
    // The heading waits for the first match, so nothing is printed when there is none.
    if (!any) fmt::print("\nallocations once warm:\n");
    any = true;
    fmt::print("  {:<28} {:>6.2f} per operation\n", name, per->second.value);
  }
}

/// The heavy frame beside Box2D's step of as many circles, and what an enemy more costs in it.
void PrintHeavy(const Keeper& keeper) {
  const auto& results = keeper.results;
  // The library adds the argument, the fixed iteration count and the manual timing to the name.
  // With another count of frames in the heavy benchmark, this lookup finds nothing and the summary
  // is skipped.
  const auto heavy = results.find("Heavy/frame/700/iterations:600/manual_time");
  const auto box2d = results.find("Crowd/box2d/700");
  if (heavy == results.end()) return;
  // Gives 0 for a size that did not run; the test for positive values below then drops the line on
  // added enemies.
  const auto median = [&results](const char* enemies) {
    const auto found = results.find(fmt::format("Heavy/frame/{}/iterations:600/manual_time", enemies));
    return found == results.end() ? 0.0 : found->second.counters.at("median_us").value;
  };
  const auto& counters = heavy->second.counters;
  fmt::print(
      "\nheavy frame, 700 enemies: median {:.0f} us, p99 {:.0f} us ({:.2f} times the median), {:.2f} "
      "allocations a frame, {:.0f} batches, {:.0f} MB\n",
      counters.at("median_us").value, counters.at("p99_us").value,
      counters.at("p99_us").value / counters.at("median_us").value, counters.at("allocs/frame").value,
      counters.at("batches").value, counters.at("MB").value);
  if (box2d != results.end()) {
    fmt::print("  Box2D's step of 700 circles: {:.0f} us; the heavy frame is {:.2f} times that\n",
               box2d->second.microseconds, counters.at("median_us").value / box2d->second.microseconds);
  }
  // The frame without enemies is the fixed cost. With medians of 300, 1,000 and 5,300 us, an enemy
  // more costs 1 us at both sizes.
  const double base = median("0");
  const double at700 = (median("700") - base) / 700;
  const double at5000 = (median("5000") - base) / 5000;
  if (base > 0 && at700 > 0 && at5000 > 0) {
    fmt::print("  an enemy more: {:.2f} us among 700, {:.2f} us among 5,000 ({:.2f} times)\n", at700, at5000,
               at5000 / at700);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // `Initialize` takes out the flags it knows, so whatever is left is a mistake in the command
  // line.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Keeper keeper;
  benchmark::RunSpecifiedBenchmarks(&keeper);
  PrintCrowds(keeper);
  PrintAllocations(keeper);
  PrintHeavy(keeper);
  benchmark::Shutdown();
}
