/*
 * Tests the animator on a small popup whose clips key position, rotation, scale, alpha, colour,
 * sprite and activity. SetUp spawns the popup and keeps pointers to its panel and badge, and the
 * tests play states, step time and compare what the clips wrote into those objects. Later tests
 * bring their own content, to check clips shared between templates and the messages for malformed
 * ones.
 */
#include "engine/animation/animator.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/scene/tinted.h"
#include "tests/engine/animation/animation_sprites.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

/// Something with a colour and a sprite for clips to key.
class Swatch : public SpriteHolder {};
const Registered<Swatch> kSwatch;

// `Open` gives no length, so it lasts until its last key at 0.2 seconds. `Spin` loops and must
// state one. The tests' expected numbers are worked out from these keys, so a change here changes
// them too.
constexpr const char* kPanel = R"(
Popup:
  Animator:
    initial: Normal
    states:
      Normal: {}
      Open:
        tracks:
          Panel:
            position: [[0, [0, -1]], [0.2, [0, 0]]]
            rotation: [[0, 90], [0.2, 0]]
            scale: [[0, 0.5], [0.2, 1]]
            alpha: [[0, 0], [0.1, 1]]
            sprite: [[0, boxes/a], [0.1, boxes/b]]
          Panel/Badge: {active: [[0, false], [0.15, true]], color: [[0, ff000080], [0.2, 0000ff80]]}
      Spin: {length: 0.5, loop: true, tracks: {Panel: {rotation: [[0, 0], [0.5, 180]]}}}
  children:
    Panel:
      Swatch: {}
      children: {Badge: {Swatch: {}}}
)";

class AnimatorTest : public EngineFixture {
 protected:
  void SetUp() override {
    // Set before Start, since the content names sprites of this atlas.
    assetFolder = AnimationSprites().Folder();
    Start(kPanel);
    popup = &Spawn("Popup");
    animator = popup->Get<Animator>();
    panel = popup->Find("Panel");
    badge = popup->Find("Badge");
  }

  const Swatch& PanelSwatch() const { return *panel->Get<Swatch>(); }

  SceneObject* popup = nullptr;
  Animator* animator = nullptr;
  SceneObject* panel = nullptr;
  SceneObject* badge = nullptr;
};

TEST_F(AnimatorTest, AClipSetsItsKeysAtTheirTimesAndHoldsAtItsEnd) {
  EXPECT_EQ(animator->CurrentState(), "Normal");
  animator->Play("Open");
  // Play applies the keys at time 0 at once, before any frame has run.
  EXPECT_EQ(panel->LocalScale().x, 0.5F);
  EXPECT_EQ(PanelSwatch().color.a, 0);
  EXPECT_EQ(PanelSwatch().sprite->name, "boxes/a");
  EXPECT_FALSE(badge->IsActive());

  // 0.12 of 0.2 seconds is 60% of the way: scale 0.5 + 0.6 * 0.5 = 0.8, position -1 + 0.6 = -0.4
  // and rotation 90 * 0.4 = 36. Alpha and sprite had their last keys at 0.1 and are already at
  // their end values.
  Run(0.12, 100);
  EXPECT_NEAR(panel->LocalScale().y, 0.8F, 1e-4);
  EXPECT_NEAR(panel->LocalPosition().y, -0.4F, 1e-4);
  EXPECT_NEAR(panel->LocalRotation(), 36, 1e-2);
  EXPECT_NEAR(PanelSwatch().color.a, 1, 1e-4);
  EXPECT_EQ(PanelSwatch().sprite->name, "boxes/b");
  // Red goes from 1 to 0, so 0.4 is left at 60%. Alpha is hex 80, or 128, in both keys and so does
  // not move.
  EXPECT_NEAR(badge->Get<Swatch>()->color.r, 0.4F, 1e-3);
  EXPECT_NEAR(badge->Get<Swatch>()->color.a, 128 / 255.0F, 1e-4);
  // Activity switches at its key, 0.15, and is not blended on the way there.
  EXPECT_FALSE(badge->IsActive());

  Run(1);
  EXPECT_EQ(panel->LocalScale(), Vec2(1));
  EXPECT_EQ(panel->LocalPosition(), Vec2(0));
  EXPECT_EQ(badge->Get<Swatch>()->color.b, 1);
  EXPECT_TRUE(badge->IsActive());
  // The time stops at the clip's length, though 1.12 seconds have passed.
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.2F);
}

TEST_F(AnimatorTest, AStateThatDoesNotLoopReportsItsEndOnce) {
  std::vector<std::string> ends;
  animator->onFinished.Add(*popup, [&ends](const std::string& state) { ends.push_back(state); });
  animator->Play("Spin");
  // 2.1 seconds are four passes of 0.5 and 0.1 over, and 0.1 / 0.5 * 180 = 36 degrees.
  Run(2.1, 10);
  EXPECT_FALSE(animator->IsFinished());
  EXPECT_NEAR(panel->LocalRotation(), 36, 1e-2);  // A fifth of the way into the fifth pass.

  animator->Play("Open");
  Run(0.1);
  EXPECT_FALSE(animator->IsFinished());
  Run(1);
  EXPECT_TRUE(animator->IsFinished());
  // Four full passes of `Spin` add nothing to the list; a looping state reports no end.
  EXPECT_EQ(ends, std::vector<std::string>{"Open"});
}

TEST_F(AnimatorTest, PlayingTheRunningStateGoesOnWhileReplayingStartsOver) {
  animator->Play("Open");
  Run(0.1, 100);
  animator->Play("Open");
  EXPECT_NEAR(animator->StateTime(), 0.1F, 1e-4);
  animator->Replay("Open");
  EXPECT_EQ(animator->StateTime(), 0);
  EXPECT_EQ(panel->LocalScale().x, 0.5F);
  // A state that does not exist is ignored, and the running one stays.
  animator->Play("Nothing");
  EXPECT_EQ(animator->CurrentState(), "Open");

  // Shown again, a screen plays "Open" from its start.
  popup->SetActive(false);
  popup->SetActive(true);
  // Switching the object off and on returns the animator to its initial state. Otherwise the Play
  // below would count as playing the running state and would not start over.
  EXPECT_EQ(animator->CurrentState(), "Normal");
  Run(0.1);
  animator->Play("Open");
  EXPECT_EQ(animator->StateTime(), 0);
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorRunsWhileTimeStandsStill) {
  Time::SetScale(0);
  animator->Play("Open");
  Run(1);
  EXPECT_EQ(animator->StateTime(), 0);
  // The state is still at 0 when the flag changes, so this also shows that the flag works on a
  // state already playing.
  animator->realTime = true;
  Run(1);
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_EQ(panel->LocalScale(), Vec2(1));
}

TEST_F(AnimatorTest, ScreensShareAClipByNameOrByExtendingATemplate) {
  // `Shop` gets its states from `Screen`, while `Wheel` shares only the clip file `pop_in`. Both
  // must open alike.
  Start(R"(
Screen:
  Animator: {realTime: true, states: {Open: pop_in, Close: {tracks: {Panel: {scale: [[0, 1], [0.25, 0]]}}}}}
  children: {Panel: {Swatch: {}}}
Shop: {extends: Screen}
Wheel: {Animator: {states: {Open: pop_in}}, children: {Panel: {Swatch: {}}}})",
        {{"data/pop_in.yaml", "tracks: {Panel: {scale: [[0, 0.6], [0.2, 1, OutBack]], alpha: [[0, 0], [0.2, 1]]}}"}});
  for (const char* screen : {"Shop", "Wheel"}) {
    SceneObject& object = Spawn(screen);
    object.Get<Animator>()->Play("Open");
    EXPECT_EQ(object.Find("Panel")->LocalScale().x, 0.6F) << screen;
    Run(0.1);
    // Halfway, a straight line would give exactly 0.6 + 0.5 * 0.4 = 0.8. More than that shows that
    // the key's `OutBack` ease is applied.
    EXPECT_GT(object.Find("Panel")->LocalScale().x, 0.8F) << screen;
  }
  EXPECT_TRUE(Spawn("Shop").Get<Animator>()->HasState("Close"));
}

TEST_F(AnimatorTest, BadClipsAreRefusedWithTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"{Open: {tracks: {Lid: {scale: [[0, 1]]}}}}",
       "templates/test.yaml:2: state 'Open' keys 'Lid', which is not there"},
      {"{Open: {tracks: {Panel: {scale: [[0.2, 1], [0.1, 2]]}}}}",
       "templates/test.yaml:4: keys must come in rising time"},
      {"{Open: {tracks: {Panel: {scale: [0.2, 1]}}}}",
       "templates/test.yaml:4: a key is [time, value] or [time, value, ease]"},
      {"{Open: {tracks: {Panel: {scale: [[0, 1, Wobbly]]}}}}", "templates/test.yaml:4: 'Wobbly' is no Ease"},
      {"{Spin: {loop: true}}", "templates/test.yaml:4: a looping clip needs a length"},
  };
  for (const auto& [states, message] : cases) {
    try {
      ContentOf("Thing:\n  Animator:\n    states:\n      " + states + "\n  children: {Panel: {}}");
      // Reached only if the content loads without an error, which would otherwise pass unnoticed.
      ADD_FAILURE() << states;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
}

}  // namespace
}  // namespace orvell
