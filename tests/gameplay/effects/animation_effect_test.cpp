/*
 * Plays four small effects, defined in YAML text, through the object pool and checks which frame
 * each shows, when it goes back to its pool and what a reused one starts from. Each test spawns
 * through Play, advances the game clock with Run, and may read an effect after it has gone back,
 * because the pool keeps the object for its next use. Most runs end midway between two ticks, so a
 * small error in the summed frame times cannot carry a check across one.
 */
#include "gameplay/effects/animation_effect.h"

#include <gtest/gtest.h>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/pooling/object_pooler.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

// Four shows four frames in 0.4 s and Flicker two in 0.2 s, so both tick every 0.1 s. Flicker
// stays 0.5 s and fades for another 0.5 s. Bare has neither frames nor particles, so nothing tells
// it that it is over.
constexpr std::string_view kEffects = R"(
Four:
  AnimationEffect:
    poolingKey: four
    playTime: 0.4
    spriteSet: [effects/hit_spark/frame_1, effects/hit_spark/frame_2, effects/hit_spark/frame_3,
                effects/hit_spark/frame_4]
  SpriteRenderer: {sprite: effects/hit_spark/frame_1, sortingLayer: Fx}
Flicker:
  AnimationEffect:
    poolingKey: flicker
    loopAnim: true
    fadeDie: true
    timeStay: 0.5
    timefade: 0.5
    playTime: 0.2
    spriteSet: [effects/smoke/frame_1, effects/smoke/frame_2]
  SpriteRenderer: {sortingLayer: Fx}
Sparks:
  AnimationEffect: {poolingKey: sparks, useAnimator: false}
  ParticleSystem: {sprites: [effects/hit_spark/frame_1], duration: 0.1, rate: 0, bursts: [{count: 3}], lifetime: 0.2,
                   playOnAwake: true}
Bare:
  AnimationEffect: {poolingKey: bare, useAnimator: false}
)";

class AnimationEffectTest : public ManagersFixture {
 protected:
  void SetUp() override { StartManagers(std::string(kEffects)); }

  // The name is the top-level key in kEffects, not the poolingKey. An unknown name must not be
  // passed, since the result is dereferenced unchecked.
  AnimationEffect& Play(std::string_view name, Vec2 place = Vec2(0)) {
    return *Helper::SpawnEffect<AnimationEffect>(content->FindTemplate<AnimationEffect>(name), place, nullptr, 1);
  }
  static const std::string& Shown(const AnimationEffect& effect) { return effect.spr->sprite->name; }
  static bool IsOut(const AnimationEffect& effect) { return effect.Object().IsActive(); }
};

TEST_F(AnimationEffectTest, FourFramesOverFourTenthsStepEveryTenthAndGoBackAtTheFifthTick) {
  AnimationEffect& effect = Play("Four", {3, 1.5F});
  EXPECT_EQ(effect.FrameShown(), -1);
  const char* frames[] = {"effects/hit_spark/frame_1", "effects/hit_spark/frame_2", "effects/hit_spark/frame_3",
                          "effects/hit_spark/frame_4"};
  // Half a tick ahead, so the loop looks at 0.15, 0.25, 0.35 and 0.45 s, each just after the tick
  // that brought its frame.
  Run(0.05);
  for (int frame = 0; frame < 4; ++frame) {
    Run(0.1);
    EXPECT_EQ(effect.FrameShown(), frame);
    EXPECT_EQ(Shown(effect), frames[frame]);
    EXPECT_TRUE(IsOut(effect));
  }
  // Now at 0.55 s. The fifth tick, at 0.5 s, gives the effect back, so the last frame also gets
  // its full tenth.
  Run(0.1);
  EXPECT_FALSE(IsOut(effect));
  EXPECT_EQ(ObjectPooler::Instance->Pools().at("four").deactiveList.size(), 1U);
}

TEST_F(AnimationEffectTest, AnEffectSortsByTheHeightItIsPlacedAtCutTowardZero) {
  // The pool hands the effect out before it is placed, so the place it had before must not decide its depth.
  AnimationEffect& high = Play("Four", {0, 1.5F});
  Run(0.02);
  EXPECT_EQ(high.spr->sortingOrder, -150);
  high.Despawn();
  AnimationEffect& low = Play("Four", {0, -0.237F});
  // Only a reused object still has the old place, so without this the last check would prove
  // nothing.
  EXPECT_EQ(&low, &high);
  Run(0.02);
  // -0.237 times -100 is 23.7, cut to 23 where rounding would give 24.
  EXPECT_EQ(low.spr->sortingOrder, 23);
}

TEST_F(AnimationEffectTest, ALoopingFadingEffectLoopsWhileItStaysThenFadesToATraceAndGoesBack) {
  AnimationEffect& effect = Play("Flicker");
  Run(0.25);
  EXPECT_EQ(effect.FrameShown(), 1);
  Run(0.1);
  EXPECT_EQ(effect.FrameShown(), 0);  // Round again.
  Run(0.1);
  // 0.45 s in, still inside the 0.5 s stay, so alpha is untouched.
  EXPECT_FLOAT_EQ(effect.spr->color.a, 1);

  Run(0.3);  // Into the fade, still looping.
  EXPECT_LT(effect.spr->color.a, 1);
  EXPECT_GT(effect.spr->color.a, 0.2F);
  EXPECT_TRUE(IsOut(effect));
  // The runs now add up to 1.0 s, the stay and the fade together.
  Run(0.25);
  EXPECT_FALSE(IsOut(effect));
  EXPECT_NEAR(effect.spr->color.a, 0.2F, 1e-4);

  // Used again, it shows in full from the start.
  EXPECT_EQ(&Play("Flicker"), &effect);
  EXPECT_FLOAT_EQ(effect.spr->color.a, 1);
}

TEST_F(AnimationEffectTest, SettingThePlayTimeRestartsFromTheFirstTick) {
  AnimationEffect& effect = Play("Four");
  Run(0.25);
  ASSERT_EQ(effect.FrameShown(), 1);

  // 0.8 s over four frames makes a tick 0.2 s, counted from this call: frame 0 comes at 0.2 s, the
  // last frame at 0.8 s and the return at 1.0 s. The checks below fall at 0.15, 0.25, 0.95 and
  // 1.05 s.
  effect.SetPlayTime(0.8F);
  EXPECT_EQ(effect.FrameShown(), -1);
  EXPECT_EQ(Shown(effect), "effects/hit_spark/frame_1");
  Run(0.15);
  EXPECT_EQ(effect.FrameShown(), -1);
  Run(0.1);
  EXPECT_EQ(effect.FrameShown(), 0);
  Run(0.7);
  EXPECT_TRUE(IsOut(effect));
  Run(0.1);
  EXPECT_FALSE(IsOut(effect));
}

TEST_F(AnimationEffectTest, AnEffectWithNoPassLengthStaysOnItsFrameUntilGivenBack) {
  AnimationEffect& effect = Play("Four");
  Run(0.15);
  effect.SetPlayTime(0);
  Run(2);
  EXPECT_TRUE(IsOut(effect));
  EXPECT_EQ(Shown(effect), "effects/hit_spark/frame_1");
}

TEST_F(AnimationEffectTest, AnEffectSwitchedOffWithItsOwnerStopsOnItsFirstFrame) {
  SceneObject& owner = CreateObject("Owner");
  AnimationEffect& effect =
      *Helper::SpawnEffect<AnimationEffect>(content->FindTemplate<AnimationEffect>("Four"), Vec2(0), &owner, 1);
  Run(0.25);
  owner.SetActive(false);
  EXPECT_EQ(Shown(effect), "effects/hit_spark/frame_1");
  // Switching the owner on again does not resume the animation. A resumed one would have finished
  // within the next second and gone back.
  owner.SetActive(true);
  Run(1);
  EXPECT_EQ(Shown(effect), "effects/hit_spark/frame_1");
  EXPECT_TRUE(effect.Object().IsActiveInScene());
}

TEST_F(AnimationEffectTest, AParticleEffectGoesBackWhenItsParticlesStopAndOneWithoutParticlesStays) {
  AnimationEffect& sparks = Play("Sparks");
  AnimationEffect& bare = Play("Bare");
  Run(0.1);
  EXPECT_TRUE(IsOut(sparks));
  // 0.4 s in all. The burst comes at the start and its particles live 0.2 s, so none are left.
  Run(0.3);
  EXPECT_FALSE(IsOut(sparks));
  EXPECT_TRUE(IsOut(bare));

  // Played again, it plays once, and goes back once.
  EXPECT_EQ(&Play("Sparks"), &sparks);
  Run(0.4);
  EXPECT_FALSE(IsOut(sparks));
  // A single entry means the second use did not list the same effect twice.
  EXPECT_EQ(ObjectPooler::Instance->Pools().at("sparks").deactiveList.size(), 1U);
}

TEST_F(AnimationEffectTest, AHolderOfAnEffectThatWentBackByItselfCannotGiveBackItsNextUse) {
  const Handle<AnimationEffect> held = &Play("Four");
  // Past the return at 0.5 s. The handle then reads as null although the pool still keeps the
  // object.
  Run(0.6);
  ASSERT_EQ(held.Get(), nullptr);

  AnimationEffect& next = Play("Four");
  Helper::Despawn(held.Get());
  EXPECT_TRUE(IsOut(next));
  Run(0.2);
  // Frame 1 after 0.2 s is the normal pace, so the old holder's call did not disturb the new use
  // either.
  EXPECT_EQ(next.FrameShown(), 1);
}

}  // namespace
}  // namespace orvell
