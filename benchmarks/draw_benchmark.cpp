#include <benchmark/benchmark.h>

#include "benchmarks/allocation_count.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"

namespace orvell {
namespace {

/// Frames of a crowd of sprites from one atlas page, each in the order that its height gives it as enemies take,
/// and a tenth of them inside the sorting group of a vehicle: the drawing is built, not rasterised.
void DrawSprites(benchmark::State& state) {
  Content::Files files;
  files["settings.yaml"] = "sortingLayers: [BackGround, Default]\ncontactLayers: {Default: []}\nscenes: []";
  const auto content = std::make_shared<const Content>(files, "");
  Engine engine(EngineSetup{.content = content});
  CreateObject("Camera").Add<Camera>().halfHeight = 6;
  Sprite sprite{.texture = Textures::Current().Add(Image{64, 64, std::vector<std::uint32_t>(64UL * 64, ~0U)}),
                .uv = {{0, 0}, {0.5F, 0.5F}},
                .size = {40, 40},
                .pivot = {20, 20}};
  SceneObject& vehicle = CreateObject("Vehicle");
  vehicle.Add<SortingGroup>();
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& renderer = CreateObject("Enemy", i % 10 == 0 ? &vehicle : nullptr).Add<SpriteRenderer>();
    renderer.sprite = &sprite;
    const int row = i / 50;
    const Vec2 at{(i % 50) * 0.1F - 2.5F, row * 0.1F - 5};
    renderer.Object().SetPosition(at);
    renderer.sortingOrder = static_cast<int>(at.y * -100);
  }
  for (int warm = 0; warm < 10; ++warm) engine.Frame(1.0 / 60);
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) engine.Frame(1.0 / 60);
  state.counters["allocs/op"] =
      static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
  state.counters["batches"] = static_cast<double>(DrawList::Current().Batches().size());
}

BENCHMARK(DrawSprites)->Name("Draw/sprites")->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvell
