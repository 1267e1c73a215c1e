/*
 * Times a step of the same crowd in the game's own scene and in Box2D. One template drives both,
 * so each crowd type must offer the same stepping, hit count and positions.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/allocation_count.h"
#include "benchmarks/box2d_crowd.h"
#include "tests/support/crowd_scene.h"

namespace orvell {
namespace {

/// Steps a formed crowd; the counters tell how it stands at the end.
template <class Crowd>
void StepCrowd(benchmark::State& state) {
  const CrowdLayout layout(static_cast<int>(state.range(0)), 1);
  Crowd crowd(layout);
  // The crowd closes up untimed, and the readings below come after it, so only timed steps count.
  for (int i = layout.FormingSteps(); i > 0; --i) crowd.Step();
  const long hitsBefore = crowd.Hits();
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) crowd.Step();
  const auto steps = static_cast<double>(state.iterations());
  state.counters["allocs/step"] = static_cast<double>(AllocationCount() - allocationsBefore) / steps;
  state.counters["hits/step"] = static_cast<double>(crowd.Hits() - hitsBefore) / steps;
  // In body diameters: 1 means that nearest neighbours just touch on average, less that they
  // overlap.
  state.counters["nearest"] = MeanNearestDistance(crowd.BodyPositions()) / (2 * CrowdLayout::kBodyRadius);
}

void Ours(benchmark::State& state) { StepCrowd<CrowdScene>(state); }
void Box2d(benchmark::State& state) { StepCrowd<Box2dCrowd>(state); }

BENCHMARK(Ours)->Name("Crowd/ours")->Arg(700)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2d)->Name("Crowd/box2d")->Arg(700)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvell
