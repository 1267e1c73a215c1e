/*
 * Measures heap allocations per operation for timers, tweens and circle queries in a running
 * engine. Each benchmark builds its own bench, which warms the operation and then divides the rise
 * of the allocation count by the iterations. The timer and tween benchmarks also count
 * completions, and report an error when one is missing.
 */
#include <benchmark/benchmark.h>

#include "benchmarks/allocation_count.h"
#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/time/disposables.h"

namespace orvell {
namespace {

constexpr double kFrame = 1.0 / 60;

class Owner : public Component {
 public:
  Disposables disposables{*this};
  int fired = 0;
};

/// An engine with one object, warmed by the operation before it counts.
class Bench {
 public:
  Bench() {
    // The settings are given in memory, with no scenes; the query benchmark looks up the Enemy
    // layer declared here.
    content = std::make_shared<const Content>(
        Content::Files{
            {"settings.yaml", "sortingLayers: [Default]\ncontactLayers: {Default: [], Enemy: []}\nscenes: []"}},
        "");
    engine.emplace(EngineSetup{.content = content});
    owner = &CreateObject("Owner").Add<Owner>();
  }

  /// Runs the operation, counting what it allocates once warm.
  template <class Operation>
  void Measure(benchmark::State& state, Operation operation) {
    // These 100 runs let storage that grows on first use settle before the count is read. The
    // completion checks below add the same 100.
    for (int i = 0; i < 100; ++i) operation();
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) operation();
    state.counters["allocs/op"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
  }

  std::shared_ptr<const Content> content;
  std::optional<Engine> engine;
  Owner* owner = nullptr;
};

void ArmAndFinishATimer(benchmark::State& state) {
  Bench bench;
  bench.Measure(state, [&bench] {
    Owner& owner = *bench.owner;
    // The delay of 0.01 s is shorter than a frame of 1/60 s, so one frame is enough for the timer
    // to fall due.
    owner.disposables.After(0.01, [&owner] { ++owner.fired; });
    bench.engine->Frame(kFrame);
  });
  // One completion for each operation, warm-up included: 1,000 iterations must give 1,100.
  if (bench.owner->fired != static_cast<int>(state.iterations()) + 100) state.SkipWithError("a timer did not fire");
}

void ArmAndFinishATween(benchmark::State& state) {
  Bench bench;
  float x = 0;
  bench.Measure(state, [&bench, &x] {
    // Climbs to 101, then starts again from 0, so each tween gets a target other than the last
    // one's.
    x = x > 100 ? 0 : x + 1;
    Tweens::Move(bench.owner->Object(), {x, 0}, 0.01).OnComplete([owner = bench.owner] { ++owner->fired; });
    bench.engine->Frame(kFrame);
  });
  if (bench.owner->fired != static_cast<int>(state.iterations()) + 100) state.SkipWithError("a tween did not end");
}

void QueryACircle(benchmark::State& state) {
  Bench bench;
  const int enemy = *bench.content->ContactLayer("Enemy");
  for (int i = 0; i < 100; ++i) {
    SceneObject& object = CreateObject("Enemy");
    object.layer = enemy;
    const int row = i / 10;
    // A grid of 10 by 10, one unit apart: object 37 stands at (7, 3).
    object.SetPosition({static_cast<float>(i % 10), static_cast<float>(row)});
    object.Add<CircleCollider>().radius = 0.3F;
  }
  // Lives outside the operation, so its capacity can last from one query to the next.
  std::vector<Collider*> found;
  const LayerMask mask = LayerMask::Named({"Enemy"});
  bench.Measure(state, [&] {
    bench.owner->Object().Translate({0.01F, 0});  // Something moved, so the query looks afresh.
    bench.engine->Frame(kFrame);
    Contacts::InCircle({5, 5}, 1.5F, mask, found);
    // Keeps the compiler from dropping a query whose result is not used.
    benchmark::DoNotOptimize(Contacts::AnyInCircle({2, 2}, 1, mask));
  });
}

BENCHMARK(ArmAndFinishATimer)->Name("Allocations/timer");
BENCHMARK(ArmAndFinishATween)->Name("Allocations/tween");
BENCHMARK(QueryACircle)->Name("Allocations/queries");

}  // namespace
}  // namespace orvell
