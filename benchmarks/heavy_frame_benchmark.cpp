#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "tests/scenarios/heavy_run.h"

namespace orvell {
namespace {

/// Frames played before any counts: the crowd forms, the weapons reach their rhythm, the pools fill.
constexpr int kWarmFrames = 900;
/// Frames of each run that the memory is measured over: four seconds of play.
constexpr int kMemoryRunFrames = 240;
/// Frames counted: ten seconds of play.
constexpr int kCountedFrames = 600;

/// The value below which `share` of the samples lie.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())))];
}

/// The process's resident memory, in megabytes.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// The heavy frame at the crowd's size in the argument; each iteration is one frame, timed alone.
void HeavyFrame(benchmark::State& state) {
  HeavyRun run({.enemies = static_cast<int>(state.range(0))});
  for (int i = 0; i < kWarmFrames; ++i) run.Frame();
  std::vector<double> seconds;
  std::uint64_t allocations = 0;
  std::size_t batches = 0;
  for (auto _ : state) {
    const HeavyRun::FrameCost cost = run.Frame();
    state.SetIterationTime(cost.seconds);
    seconds.push_back(cost.seconds);
    allocations += cost.allocations;
    batches = std::max(batches, cost.batches);
  }
  const auto frames = static_cast<double>(seconds.size());
  state.counters["median_us"] = Percentile(seconds, 0.5) * 1e6;
  state.counters["p99_us"] = Percentile(seconds, 0.99) * 1e6;
  state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
  state.counters["batches"] = static_cast<double>(batches);
  state.counters["enemies"] = run.Enemies();
  state.counters["orbs"] = run.Orbs();
  state.counters["MB"] = ResidentMegabytes();
}

/// Resident memory at the end of one heavy run, while it still plays, and at the end of the 51st, each run a new game
/// in the same process.
void HeavyMemory(benchmark::State& state) {
  const auto play = [] {
    HeavyRun run({});
    for (int i = 0; i < kMemoryRunFrames; ++i) run.Frame();
    return ResidentMegabytes();
  };
  for (auto _ : state) {
    const double first = play();
    double last = first;
    for (int i = 0; i < 50; ++i) last = play();
    state.counters["first_MB"] = first;
    state.counters["after_51_MB"] = last;
    state.counters["growth_%"] = (last - first) / first * 100;
  }
}

/// From the making of the game, its content read and checked, to the end of its first frame.
void StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    HeavyRun::StartAndPlayFirstFrame();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

BENCHMARK(HeavyFrame)
    ->Name("Heavy/frame")
    ->Arg(0)
    ->Arg(700)
    ->Arg(5000)
    ->Iterations(kCountedFrames)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(HeavyMemory)->Name("Heavy/memory")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(StartToFirstFrame)->Name("Heavy/start")->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvell
