/*
 * Plays the shipped skeleton, clips and burst effect against the built atlases, to catch content
 * that loads but does not play as the screens need. SetUp joins the real files with a small
 * template of its own, `check.yaml`, which supplies the chest and popup that the tests spawn. The
 * tests then step time and check states, events and scales. Picture calls between the steps save
 * frames when a folder is set, and do nothing otherwise.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/platform/display.h"
#include "engine/render/camera.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

/// The game's own animation content with the built atlases, played as its screens play it. With `ORVELL_PICTURES`
/// set to a folder, the frames are also kept there as PNG files to be looked at.
class AnimationContentTest : public EngineFixture {
 protected:
  void SetUp() override {
    const std::filesystem::path source = ORVELL_SOURCE_DIR;
    Content::Files files;
    for (const char* path : {"settings.yaml", "data/skeletons/boss_chest.yaml", "data/clips/screen_open.yaml",
                             "data/clips/screen_close.yaml", "templates/effects/chest_burst.yaml"}) {
      std::ifstream file(source / "content" / path);
      std::ostringstream text;
      text << file.rdbuf();
      files[path] = text.str();
    }
    // The game's scenes hold far more than this test knows of.
    std::string& settings = files["settings.yaml"];
    // Cuts from the line that starts with `scenes:` to the end of the text, so settings placed
    // after it are lost here too. If that line is gone, `find` gives `npos` and `replace` throws.
    settings.replace(settings.find("\nscenes:"), std::string::npos, "\nscenes: []\n");
    files["templates/check.yaml"] = R"(
BossChest: {position: [270, 380], Skeleton: {model: boss_chest, skin: Golden, canvas: true, sortingLayer: UI}}
Popup:
  Animator: {realTime: true, initial: Normal, states: {Open: screen_open, Normal: {}, Close: screen_close}}
  children: {Panel: {}})";
    content = std::make_shared<const Content>(files, ORVELL_ASSET_DIR);
    engine.emplace(EngineSetup{.content = content, .seed = 1});
    CreateObject("Camera").Add<Camera>().halfHeight = 4.8F;
    // Without the variable no display is made, and the tests run on the engine alone.
    if (const char* folder = std::getenv("ORVELL_PICTURES")) {
      pictures = folder;
      display = Display::Headless(540, 960);
    }
  }

  void Picture(const std::string& name) {
    if (!display) return;
    display->PumpEvents();
    // Runs one more frame for the picture, so a test's clock is 1/60 second further on after each
    // call when pictures are kept. Checks must leave room for that.
    Run(1.0 / 60);
    display->SavePng(pictures / (name + ".png"));
  }

  std::filesystem::path pictures;
  std::unique_ptr<Display> display;
};

TEST_F(AnimationContentTest, TheBossChestDropsOpensOnItsEventAndBurstsOnce) {
  Skeleton& chest = *Spawn("BossChest").Get<Skeleton>();
  std::vector<std::string> events;
  chest.onEvent.Add(chest, [&events](int, const std::string& name) { events.push_back(name); });
  chest.ClearTracks();
  chest.SetAnimation(3, "Drop", false);
  chest.AddAnimation(1, "Idle", true, 1);
  Run(0.1);
  Picture("chest_falling");
  Run(1.5);
  // 1.6 seconds have passed, by when the idle animation must have taken over on its track.
  EXPECT_EQ(*chest.CurrentAnimation(1), "Idle");
  Picture("chest_idle");

  ParticleSystem* burst = nullptr;
  int burstStops = 0;
  chest.onEvent.Add(chest, [&](int, const std::string& name) {
    events.push_back(name);
    // The burst is made only inside the handler, so a non-null `burst` further down proves that
    // the chest's event came.
    burst = &Instantiate(content->FindTemplate<ParticleSystem>("ChestBurst"));
    burst->Object().SetPosition({0, -0.1F});
    burst->onStopped.Add(*burst, [&burstStops] { ++burstStops; });
    burst->Play();
  });
  chest.ClearTracks();
  chest.SetAnimation(3, "Open", false);
  chest.AddAnimation(2, "OpenStand", true, 1);
  Run(0.45);
  ASSERT_NE(burst, nullptr);
  // Looked at while the burst is still young; after the three seconds below it must have stopped
  // by itself, once.
  EXPECT_GT(burst->ParticleCount(), 20);
  Picture("chest_opening");
  Run(3);
  Picture("chest_open");
  EXPECT_EQ(events, std::vector<std::string>{"open"});
  EXPECT_EQ(chest.SlotAttachment("lock"), "");
  EXPECT_EQ(burstStops, 1);
}

TEST_F(AnimationContentTest, AScreenPopsInAndOutWhileTimeStandsStill) {
  Animator& popup = *Spawn("Popup").Get<Animator>();
  SceneObject& panel = *popup.Object().Find("Panel");
  // The popup's animator is set to `realTime`, so it must run although game time stands still.
  Time::SetScale(0);
  popup.Play("Open");
  // No frame has run yet: Play itself must apply the first key, or the panel would flash at full
  // size.
  EXPECT_EQ(panel.LocalScale().x, 0.6F);
  Run(0.2);
  EXPECT_TRUE(popup.IsFinished());
  EXPECT_EQ(panel.LocalScale().x, 1);
  popup.Play("Close");
  Run(0.25);
  EXPECT_TRUE(popup.IsFinished());
  EXPECT_EQ(panel.LocalScale().x, 0.6F);
}

}  // namespace
}  // namespace orvell
