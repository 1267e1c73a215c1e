/*
 * Checks a skeleton from its model text to its drawn corners: bone placement, tracks and queues,
 * events, skins, sorting and the refusal of bad models. The fixture spawns one chest and records
 * its completions and events as strings in a shared list. Tests set animations on numbered tracks
 * and then either run frames or call Apply to pose the bones at once, before they read bones,
 * slots, the list or the draw list.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "tests/engine/animation/animation_sprites.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

// At rest the arm sits 100 art units along the root and is turned by 90 degrees, and the hand sits
// 50 along the arm. Rotation keys add to that rest angle, so Reach's 40 gives 130. Golden has a
// body but no lid, and Close takes the lid away at 0.25 s by an empty attachment.
constexpr const char* kChest = R"(
bones:
  root: {}
  arm: {parent: root, position: [100, 0], rotation: 90}
  hand: {parent: arm, position: [50, 0], scale: 2}
slots:
  body: {bone: root, attachment: body}
  lid: {bone: hand, attachment: lid}
skins:
  default: {body: {body: {sprite: boxes/plain}}, lid: {lid: {sprite: boxes/lid}}}
  Golden: {body: {body: {sprite: boxes/golden}}}
animations:
  Lift: {bones: {arm: {rotate: [[0, 0], [1, -90]]}}}
  Wave: {length: 0.5, bones: {hand: {translate: [[0, [0, 0]], [0.5, [0, 10]]]}}, events: [[0, start], [0.25, wave]]}
  Close: {length: 0.5, bones: {arm: {rotate: [[0, 10]]}}, slots: {lid: {attachment: [[0.25, ""]]}}}
  Reach: {length: 0.5, bones: {arm: {rotate: [[0, 40]]}}}
  Sway: {length: 1.2, bones: {arm: {rotate: [[0, 0], [0.6, 5], [1.2, 0]]}}}
)";

class SkeletonTest : public EngineFixture {
 protected:
  // Tests also call this in a loop to begin again, so it empties the list and takes the pointer
  // anew from the new engine's chest.
  void SetUp() override {
    assetFolder = AnimationSprites().Folder();
    Start("Chest: {position: [1, 2], Skeleton: {model: chest}}\nCanvasChest: {Skeleton: {model: chest, canvas: true}}",
          {{"data/chest.yaml", kChest}});
    heard.clear();
    skeleton = Spawn("Chest").Get<Skeleton>();
    // Completions are written as '0 end Wave' and events as '0 wave', so the two kinds cannot be
    // mistaken for each other in the list.
    skeleton->onComplete.Add(*skeleton, [this](int track, const std::string& name) {
      heard.push_back(std::to_string(track) + " end " + name);
    });
    skeleton->onEvent.Add(
        *skeleton, [this](int track, const std::string& name) { heard.push_back(std::to_string(track) + " " + name); });
  }

  Vec2 Hand() const { return skeleton->BoneTransform("hand").origin; }

  // Not owned: the object belongs to the scene, and a test that destroys it must point this at
  // another before using it.
  Skeleton* skeleton = nullptr;
  std::vector<std::string> heard;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST_F(SkeletonTest, BonesArePlacedThroughTheirParentsInWorldUnits) {
  ExpectNear(Hand(), {2, 2.5F});  // A hundred art units make a world unit; the arm turns the hand's offset upward.
  // The axis carries the scale: the hand's 2 divided by 100 art units to the world unit is 0.02.
  EXPECT_NEAR(Length(skeleton->BoneTransform("hand").x), 0.02F, 1e-6);
  skeleton->SetAnimation(0, "Lift", false);
  Run(0.5, 100);
  // Halfway through Lift the arm has turned back by 45 of its 90 degrees, so it points at 45. The
  // arm's own origin stays at (2, 2), and the hand is 0.5 from it.
  ExpectNear(Hand(), {2 + 0.5F * std::cos(45 * kRadiansPerDegree), 2 + 0.5F * std::sin(45 * kRadiansPerDegree)});
  Run(1);
  // Lift does not loop, and once it is over its last pose holds: the arm lies flat and the hand is
  // straight to its right.
  ExpectNear(Hand(), {2.5F, 2});
  skeleton->ClearTracks();
  // Clearing the tracks and applying, with no frame between, brings the rest pose back.
  skeleton->Apply();
  ExpectNear(Hand(), {2, 2.5F});
}

TEST_F(SkeletonTest, ALaterTrackOverridesWhatItKeys) {
  skeleton->SetAnimation(0, "Close", true);
  skeleton->SetAnimation(2, "Reach", true);
  skeleton->Apply();
  // 90 + 40 = 130: the later track replaces the 10 degrees of the earlier one and is not added to
  // it.
  EXPECT_NEAR(AngleOf(skeleton->BoneTransform("arm").x), 130, 1e-3);
  Run(0.3);
  EXPECT_EQ(skeleton->SlotAttachment("lid"), "");  // Only the first track keys the lid.
  skeleton->ClearTrack(2);
  skeleton->Apply();
  // With the later track gone the earlier one shows again: 90 + 10 = 100.
  EXPECT_NEAR(AngleOf(skeleton->BoneTransform("arm").x), 100, 1e-3);
}

TEST_F(SkeletonTest, AQueuedAnimationStartsAfterItsDelay) {
  skeleton->AddAnimation(1, "Reach", true, 1);
  // On an empty track the queued animation is current at once, although it does not pose the arm
  // until its delay of 1 s is over.
  ASSERT_NE(skeleton->CurrentAnimation(1), nullptr);
  Run(0.9);
  EXPECT_NEAR(AngleOf(skeleton->BoneTransform("arm").x), 90, 1e-3);
  Run(0.2);
  EXPECT_NEAR(AngleOf(skeleton->BoneTransform("arm").x), 130, 1e-3);

  // Behind another, a delay counts from that one's start, and none from its end.
  skeleton->SetAnimation(1, "Wave", false);
  skeleton->AddAnimation(1, "Close", false, 0.1F);
  // Close starts 0.1 s after Wave did and lasts 0.5 s, so Reach follows at 0.6 s. The checks fall
  // at 0.05, 0.15 and 0.65 s.
  skeleton->AddAnimation(1, "Reach", false, 0);
  Run(0.05, 100);
  EXPECT_EQ(*skeleton->CurrentAnimation(1), "Wave");
  Run(0.1, 100);
  EXPECT_EQ(*skeleton->CurrentAnimation(1), "Close");
  Run(0.5, 100);
  EXPECT_EQ(*skeleton->CurrentAnimation(1), "Reach");
}

TEST_F(SkeletonTest, CompletionsAndEventsComeOncePerPassAtAnyFrameRate) {
  const std::vector<std::string> pass{"0 start", "0 wave", "0 end Wave"};
  // Frames of 0.7 s of animation hold more than a pass each.
  for (const auto& [fps, timeScale] : {std::pair{60, 1.0F}, {10, 1.0F}, {10, 7.0F}}) {
    SetUp();
    skeleton->timeScale = timeScale;
    skeleton->SetAnimation(0, "Wave", true);
    // Divided by the time scale, the run always covers 2.1 s of animation: four passes of 0.5 s
    // and the start of a fifth. At 10 frames a second and a scale of 7 that is three frames of 0.7
    // s, so some frames must report the events of two passes in order.
    Run(2.1 / timeScale, fps);
    std::vector<std::string> expected;
    for (int i = 0; i < 4; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("0 start");
    EXPECT_EQ(heard, expected) << fps << " " << timeScale;

    heard.clear();
    skeleton->SetAnimation(0, "Wave", false);
    Run(3, fps);
    // Without the loop there is one pass, and the rest of the 3 s adds nothing.
    EXPECT_EQ(heard, pass) << fps << " " << timeScale;
  }
}

TEST_F(SkeletonTest, ALoopKeepsCompletingItsPassesLongAfterItStarted) {
  // At 1.2 s a pass, the 55th ends where rounding puts its start back into the 54th: a chest left idle that long.
  skeleton->SetAnimation(0, "Sway", true);
  Run(70);
  // 70 / 1.2 is a little over 58, so 58 passes have ended.
  EXPECT_EQ(std::ranges::count(heard, "0 end Sway"), 58);
}

TEST_F(SkeletonTest, AHandlerMayPlayTheNextAnimationOnItsOwnTrack) {
  // As a shot returns to idle: the completion plays a looping animation on the track that just ended.
  skeleton->onComplete.Add(*skeleton, [this](int track, const std::string& name) {
    heard.push_back(name);
    // Sets a new animation on the track while the skeleton is still reporting that track's
    // completion, so the skeleton must not go on with the old one afterwards.
    if (name == "Close") skeleton->SetAnimation(track, "Wave", true);
  });
  skeleton->SetAnimation(3, "Close", false);
  Run(1.2);
  EXPECT_EQ(*skeleton->CurrentAnimation(3), "Wave");
  EXPECT_EQ(std::ranges::count(heard, "Close"), 1);
  // Wave starts near 0.5 s and ends its first pass near 1.0 s; the second would end after the 1.2
  // s run. The fixture's own entries carry the track number, so bare names come from this handler
  // alone.
  EXPECT_EQ(std::ranges::count(heard, "Wave"), 1);
}

TEST_F(SkeletonTest, ASkinSwapsOnlyTheAttachmentsThatItHas) {
  // Takes away the world chest, so that the corners read below are the canvas chest's.
  Destroy(skeleton->Object());
  skeleton = Spawn("CanvasChest").Get<Skeleton>();
  // Runs a frame first so that the list shows the latest skin and pose. Four corners make a quad,
  // and the distance between its first two is the width; rounding removes the small float error.
  const auto drawnWidths = [this] {
    Run(0.02);
    const std::vector<DrawVertex>& corners = DrawList::Current().Vertices();
    std::vector<float> widths;
    for (std::size_t i = 0; i + 3 < corners.size(); i += 4) {
      widths.push_back(std::round(Distance(corners[i].position, corners[i + 1].position)));
    }
    return widths;
  };
  EXPECT_EQ(drawnWidths(), (std::vector<float>{80, 40}));  // Back to front; the lid's bone doubles it.
  EXPECT_TRUE(skeleton->SetSkin("Golden"));
  // Golden changes the body from 80 to 120, while the lid, which it does not have, still comes
  // from the default skin.
  EXPECT_EQ(drawnWidths(), (std::vector<float>{120, 40}));
  EXPECT_FALSE(skeleton->SetSkin("Rusty"));
  // A skin that is not found is answered with false and leaves the one in use.
  EXPECT_EQ(skeleton->Skin(), "Golden");
  skeleton->SetAnimation(0, "Close", false);
  Run(0.3);
  EXPECT_EQ(drawnWidths(), (std::vector<float>{120}));
}

TEST_F(SkeletonTest, ASortingGroupSortsAWholeSkeletonByItsOrder) {
  // As a vehicle's body and gun: each skeleton draws as one unit at its group's order, whatever its slots' own.
  CreateObject("Camera").Add<Camera>().halfHeight = 4.8F;
  Destroy(skeleton->Object());
  Skeleton& body = *Spawn("Chest").Get<Skeleton>();
  Skeleton& gun = *Spawn("Chest").Get<Skeleton>();
  body.Object().SetPosition({-2, 0});
  gun.Object().SetPosition({2, 0});
  // By its own order the gun would come behind the body, so the first check below holds only if
  // the groups' orders decide.
  gun.placement.sortingOrder = -100;
  auto& bodyGroup = body.Object().Add<SortingGroup>();
  auto& gunGroup = gun.Object().Add<SortingGroup>();
  // The list runs from back to front, and the two stand on either side of the canvas's middle, so
  // the side of the first corner tells which was drawn first.
  const auto firstDrawnIsGun = [this] {
    Run(0.02);
    return DrawList::Current().Vertices().front().position.x > DrawList::kCanvasSize.x / 2;
  };
  bodyGroup.sortingOrder = 300;
  gunGroup.sortingOrder = 301;
  EXPECT_FALSE(firstDrawnIsGun());
  bodyGroup.sortingOrder = 302;
  EXPECT_TRUE(firstDrawnIsGun());
}

TEST_F(SkeletonTest, BadSkeletonsAreRefusedWithTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"bones: {arm: {parent: root}, root: {}}", "data/bad.yaml:1: the parent 'root' must be a bone listed before it"},
      {"bones: {root: {}}\nslots: {body: {bone: tail}}", "data/bad.yaml:2: there is no bone 'tail'"},
      {"bones: {root: {}}\nslots: {body: {bone: root, attachment: lid}}",
       "data/bad.yaml:2: no skin has the attachment 'lid'"},
      {"bones: {root: {}}\nanimations: {Open: {bones: {lid: {rotate: [[0, 1]]}}}}",
       "data/bad.yaml:2: there is no bone 'lid'"},
  };
  for (const auto& [model, message] : cases) {
    try {
      ContentOf("Thing: {Skeleton: {model: bad}}", {{"data/bad.yaml", model}});
      // Reached only when the content loaded without an error, which fails the case.
      ADD_FAILURE() << model;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), message);
    }
  }
  try {
    ContentOf("Thing: {Skeleton: {model: chest, skin: Rusty}}", {{"data/chest.yaml", kChest}}, assetFolder);
    ADD_FAILURE();
  } catch (const ContentError& error) {
    // The model itself is sound here, so the place given is that of the template that asked for
    // the skin, not of the model's file.
    EXPECT_EQ(std::string(error.what()), "templates/test.yaml:1: the skeleton has no skin 'Rusty'");
  }
}

}  // namespace
}  // namespace orvell
