/*
 * Plays four effects built from one inline text and checks what can be seen from outside: live
 * particle counts, stop notices, drawn corners and memory requests. The fixture starts an engine
 * with the effects and a camera, a test spawns one by name and plays it, and Run then moves time
 * on. The expected figures follow from the rates, bursts and lifetimes in that text, so a change
 * there changes the tests too.
 */
#include "engine/animation/particle_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "tests/engine/animation/animation_sprites.h"
#include "tests/support/engine_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

// Sparks gives 10 by rate and 5 by burst in its one second, and their lifetime of 5 outlasts the
// test. Puff is over soon after it starts. Drop is a single particle without speed, so gravity
// alone moves it. Smoke loops and levels off near 200 * 0.5 = 100 live particles.
constexpr const char* kEffects = R"(
Sparks:
  ParticleSystem:
    sprites: [boxes/spark, boxes/ember]
    duration: 1
    rate: 10
    bursts: [{time: 0.5, count: 5}]
    lifetime: 5
    speed: [1, 2]
    shape: Cone
    angle: 30
Puff:
  ParticleSystem: {sprites: [boxes/puff], duration: 0.2, rate: 50, lifetime: 0.5, sizeOverLife: [[0, 1], [1, 0]]}
Drop:
  rotation: 90
  ParticleSystem: {sprites: [boxes/spark], rate: 0, bursts: [{count: 1}], speed: 0, gravity: 10, lifetime: 5}
Smoke:
  ParticleSystem: {sprites: [boxes/puff], loop: true, rate: 200, lifetime: 0.5, speed: 1, gravity: -1, simulation: World}
)";

class ParticleSystemTest : public EngineFixture {
 protected:
  // The camera is made after Start because it belongs to the scene of the engine just started. A
  // test that calls Start again has to add it again.
  void SetUp() override {
    assetFolder = AnimationSprites().Folder();
    Start(kEffects);
    ShowTheWorld();
  }

  /// A hundred canvas units to the world unit, the origin in the middle of the canvas.
  static void ShowTheWorld() { CreateObject("Camera").Add<Camera>().halfHeight = 4.8F; }

  // Spawns a new object on each call, and the name must be that of a template with a
  // ParticleSystem, since the result of Get is dereferenced unchecked.
  ParticleSystem& Make(std::string_view name) { return *Spawn(name).Get<ParticleSystem>(); }
};

TEST_F(ParticleSystemTest, ItEmitsByRateAndBurstsOnlyOncePlayed) {
  for (const int fps : {60, 13}) {
    // Begins afresh for each frame rate, so the particles of one round cannot count in the next.
    SetUp();
    ParticleSystem& sparks = Make("Sparks");
    Run(0.5, fps);
    EXPECT_EQ(sparks.ParticleCount(), 0);  // It does not play by itself.
    sparks.Play();
    Run(0.45, fps);
    // 0.45 s at 10 a second makes 4 or 5 particles; the burst at 0.5 s is still to come.
    EXPECT_NEAR(sparks.ParticleCount(), 4, 1) << fps;
    Run(0.1, fps);
    EXPECT_NEAR(sparks.ParticleCount(), 5 + 5, 1) << fps;
    Run(1, fps);
    EXPECT_EQ(sparks.ParticleCount(), 10 + 5) << fps;
    EXPECT_FALSE(sparks.IsEmitting());
    // Emission ended after one second, but the particles live for five, and the effect counts as
    // playing while they do.
    EXPECT_TRUE(sparks.IsPlaying());

    sparks.loop = true;
    sparks.Play();
    Run(2, fps);
    // Playing again keeps the 15 that are still alive, and two looped seconds add 15 each. About
    // 3.5 s have passed since the first Play, so none has died yet.
    EXPECT_EQ(sparks.ParticleCount(), 15 + 2 * 15) << fps;
  }
}

TEST_F(ParticleSystemTest, ItTellsItsOwnerOnceWhenTheLastParticleHasDied) {
  ParticleSystem& puff = Make("Puff");
  int stops = 0;
  puff.onStopped.Add(puff, [&stops] { ++stops; });
  puff.Stop();
  EXPECT_EQ(stops, 0);  // It was not playing.

  puff.Play();
  // Puff emits for 0.2 s and its particles live 0.5 s, so the last die near 0.7 s: some are left
  // at 0.6 s and none at 0.8 s.
  Run(0.6);
  EXPECT_GT(puff.ParticleCount(), 0);
  EXPECT_EQ(stops, 0);
  Run(0.2);
  EXPECT_EQ(puff.ParticleCount(), 0);
  EXPECT_FALSE(puff.IsPlaying());
  Run(1);
  EXPECT_EQ(stops, 1);

  puff.Play();
  Run(0.1);
  // A plain Stop ends the emission and lets the living particles finish. Those born by 0.1 s are
  // gone by 0.6 s, so the notice is due between the checks at 0.4 s and 0.7 s.
  puff.Stop();
  Run(0.3);
  EXPECT_FALSE(puff.IsEmitting());
  EXPECT_EQ(stops, 1);
  Run(0.3);
  EXPECT_EQ(stops, 2);

  puff.Play();
  Run(0.1);
  // With true the particles go at once, and the notice comes within the call, before another frame
  // runs.
  puff.Stop(true);
  EXPECT_EQ(puff.ParticleCount(), 0);
  EXPECT_EQ(stops, 3);

  // Back in its pool, an effect keeps no particles, and hears no notice for them.
  puff.Play();
  Run(0.1);
  puff.Object().SetActive(false);
  puff.Object().SetActive(true);
  Run(1);
  EXPECT_EQ(puff.ParticleCount(), 0);
  EXPECT_EQ(stops, 3);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitter) {
  ParticleSystem& smoke = Make("Smoke");
  smoke.Play();
  Run(0.1);
  // Moves the emitter after about 20 puffs were born at the origin; the next 0.02 s adds about
  // four at the new place.
  smoke.Object().SetPosition({10, 0});
  Run(0.02);
  const std::vector<DrawVertex>& corners = DrawList::Current().Vertices();
  ASSERT_GT(corners.size(), 8U);
  // The older puffs are drawn near the origin, the canvas's middle, the newest ten world units to the right.
  const auto [least, most] = std::ranges::minmax(corners, {}, [](const DrawVertex& v) { return v.position.x; });
  EXPECT_LT(least.position.x, 300);
  // Ten world units are 1000 canvas units, so the newest lie near 270 + 1000 = 1270.
  EXPECT_GT(most.position.x, 1200);
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldWhicheverWayAnEmitterOfLocalParticlesTurns) {
  ParticleSystem& drop = Make("Drop");
  drop.Play();
  Run(0.5);
  const std::vector<DrawVertex>& corners = DrawList::Current().Vertices();
  ASSERT_EQ(corners.size(), 4U);
  // Corners 0 and 2 lie diagonally across the quad, so their mean is its middle however the
  // particle is turned.
  const Vec2 middle = (corners[0].position + corners[2].position) / 2.0F;
  EXPECT_NEAR(middle.x, 270, 1);
  EXPECT_NEAR(middle.y, 480 + 125, 6);  // Near half of 10 units a second squared times half a second squared.
}

TEST_F(ParticleSystemTest, AnimationsAllocateNothingOnceWarm) {
  Start(std::string(kEffects) + R"(
Chest: {Skeleton: {model: chest, animation: Wave}, Animator: {initial: Bob, states: {Bob: {length: 1, loop: true, tracks: {.: {scale: [[0, 1], [0.5, 1.1], [1, 1]]}}}}}})",
        {{"data/chest.yaml", R"(
bones: {root: {}, lid: {parent: root}}
slots: {body: {bone: root, attachment: body}, lid: {bone: lid, attachment: lid}}
skins: {default: {body: {body: {sprite: boxes/body}}, lid: {lid: {sprite: boxes/lid}, open: {sprite: boxes/open}}}}
animations:
  Wave: {length: 0.5, bones: {lid: {rotate: [[0, 0], [0.5, 30]]}}, slots: {lid: {attachment: [[0, lid], [0.3, open]]}}, events: [[0.2, tick]]}
)"}});
  ShowTheWorld();
  Make("Smoke").Play();
  Skeleton& chest = *Spawn("Chest").Get<Skeleton>();
  int ticks = 0;
  chest.onEvent.Add(chest, [&ticks](int, const std::string&) { ++ticks; });
  // Lets the lists grow to their working size first. Smoke reaches its steady count after half a
  // second, and the chest goes through its animations several times.
  Run(2);
  const std::uint64_t before = AllocationCount();
  Run(3);
  EXPECT_EQ(AllocationCount() - before, 0U);
  // Wave ticks once in each pass of 0.5 s, so the 5 s in all give 10. This shows that the skeleton
  // was really animating while the allocations were counted.
  EXPECT_EQ(ticks, 10);
}

}  // namespace
}  // namespace orvell
