/*
 * Runs the shipped development scenes with the local services in place and drives them mainly by
 * tapping their named buttons. Each test calls Start for a fresh engine and scene, finds parts by
 * object name, lets game time pass with Run, and then looks at the scene. Scene 1 holds the advert
 * panel; scene 2 holds the targeters, the spawner, the trail and the camera whose edges are
 * measured.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "devscenes/dev_button.h"
#include "devscenes/instatntiate_obj.h"
#include "devscenes/screen_size_helper.h"
#include "devscenes/test_partical_rotate.h"
#include "devscenes/test_targeting.h"
#include "devscenes/trenk_enemy.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/scene.h"
#include "services/standins/advert_card.h"
#include "tests/screens/home_fixture.h"

namespace orvell {
namespace {

/// The development scenes as the game ships them, started as `--scene N` starts them.
class DevScenesTest : public HomeFixture {
 protected:
  // The old engine is destroyed before the new one is built, so the two never overlap. The run at
  // the end gives the scene time to start before a test touches it.
  void Start(int scene) {
    engine.reset();
    engine.emplace(EngineSetup{.content = GameContent(), .dataFolder = folder, .seed = 1, .utc = kNoon});
    InstallLocalServices();
    Scene::Current().Load(scene);
    Run(0.3);
  }

  // The first part of type T whose object has exactly this name. A missing one throws, so the test
  // fails with the name rather than on a null pointer.
  template <class T>
  static T& Named(std::string_view name) {
    for (T* part : Scene::Current().Root().GetAllInChildren<T>()) {
      if (part->Object().name == name) return *part;
    }
    throw std::logic_error("the scene has no " + std::string(name));
  }
};

TEST_F(DevScenesTest, TheAdvertPanelShowsEachKindAndTheBanner) {
  Start(1);
  Run(3);  // The stand-in loads its adverts first.
  TapNamed("Rewarded");
  ASSERT_NE(AdvertCard::Current(), nullptr);
  AdvertCard::Current()->Close();
  Run(0.1);
  TapNamed("Interstitial");
  ASSERT_NE(AdvertCard::Current(), nullptr);
  AdvertCard::Current()->Close();
  Run(0.1);
  TapNamed("ShowBanner");
  EXPECT_NE(AdvertBanner::Current(), nullptr);
  TapNamed("HideBanner");
  Run(0.1);
  EXPECT_EQ(AdvertBanner::Current(), nullptr);
}

TEST_F(DevScenesTest, EachSceneSwitchesToTheOthersAndToTheGame) {
  Start(1);
  TapNamed("Targets");
  Run(0.1);
  EXPECT_EQ(Scene::Current().Index(), 2);
  EXPECT_NE(InstatntiateOBJ::Instance.Get(), nullptr);
  TapNamed("Adverts");
  Run(0.1);
  EXPECT_EQ(Scene::Current().Index(), 1);
  // The spawner's `Instance` must empty when its scene goes, or it would refer to an object of the
  // scene before.
  EXPECT_EQ(InstatntiateOBJ::Instance.Get(), nullptr);
  TapNamed("Game");
  Run(0.5);
  EXPECT_EQ(Scene::Current().Index(), 0);
  EXPECT_NE(UIManager::Instance.Get(), nullptr);
}

TEST_F(DevScenesTest, ATargeterTakesTheNextOfItsListTheFrameAfterItsTargetDies) {
  Start(2);
  auto& a = Named<TestTargeting>("TargeterA");
  auto& b = Named<TestTargeting>("TargeterB");
  ASSERT_NE(a.CurrentTarget(), nullptr);
  EXPECT_EQ(a.CurrentTarget()->Object().name, "A1");  // Its owner's id is 2: the first list.
  EXPECT_EQ(b.CurrentTarget()->Object().name, "B1");

  TapNamed("KillA1");
  EXPECT_EQ(a.CurrentTarget()->Object().name, "A2");
  // List A starts with three enemies, so one death leaves two.
  EXPECT_EQ(Named<InstatntiateOBJ>("Spawner").listEnemyA.size(), 2U);
  TapNamed("KillA3");  // Not its target: it keeps the one it has.
  EXPECT_EQ(a.CurrentTarget()->Object().name, "A2");
  TapNamed("KillA2");
  // With its list empty there is no target, and it keeps looking without harm.
  EXPECT_EQ(a.CurrentTarget(), nullptr);
  EXPECT_EQ(Named<InstatntiateOBJ>("Spawner").GetEnemy(2), nullptr);
  // Several frames pass with A's list empty; B's target must be untouched by all that happened to
  // list A.
  Run(0.2);
  EXPECT_EQ(b.CurrentTarget()->Object().name, "B1");
}

TEST_F(DevScenesTest, TenDummiesComeWithTheirIdsInsideTheSquareAndOnlyTheRightIdDestroysOne) {
  Start(2);
  TapNamed("SpawnTen");
  std::set<int> ids;
  TrenkEnemy* seventh = nullptr;
  for (TrenkEnemy* dummy : Scene::Current().Root().GetAllInChildren<TrenkEnemy>()) {
    // The enemies placed in the scene have names such as A1 and B1; what remains are the spawned
    // dummies.
    if (dummy->Object().name.starts_with("A") || dummy->Object().name.starts_with("B")) continue;
    ids.insert(dummy->id);
    const Vec2 at = dummy->Object().Position();
    EXPECT_TRUE(at.x >= 0 && at.x <= 10 && at.y >= 0 && at.y <= 10) << at.x << ", " << at.y;
    if (dummy->id == 7) seventh = dummy;
  }
  EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  auto& spawner = Named<InstatntiateOBJ>("Spawner");
  EXPECT_EQ(spawner.listEnemyA.size(), 3U);  // They join neither list.
  ASSERT_NE(seventh, nullptr);
  // The handle turns false once the object is destroyed, where the plain pointer would dangle.
  const Handle<TrenkEnemy> held = seventh;
  // The dummy's id is 7, so a call with 6 must leave it alive.
  spawner.DeadState(6, seventh);
  Run(0.1);
  EXPECT_TRUE(held);
  spawner.DeadState(7, seventh);
  Run(0.1);
  EXPECT_FALSE(held);
}

TEST_F(DevScenesTest, TheTrailLaysOneParticleForEachStepOfTheMarkerAndNoneForLess) {
  Start(2);
  auto& marker = Named<TestParticalRotate>("Marker");
  auto& trail = Named<ParticleSystem>("Trail");
  SceneObject& object = marker.Object();
  object.SetPosition({5, 5});
  Run(0.1);
  // Counted after the jump to (5, 5), so particles laid by the jump itself do not matter.
  const int before = trail.ParticleCount();
  object.SetPosition({5.5F, 5});  // Less than a step.
  Run(0.05);
  EXPECT_EQ(trail.ParticleCount(), before);
  for (int step = 1; step <= 4; ++step) {
    // The marker stops at x = 6, 7, 8 and 9. The first move is only half a unit from 5.5, but 6 is
    // a full unit from 5, so four particles are expected.
    object.SetPosition({5 + step * 1.0F, 5});
    Run(1.0 / 60);
  }
  EXPECT_EQ(trail.ParticleCount(), before + 4);
}

TEST_F(DevScenesTest, TheScreenEdgesAreThoseOfTheCamerasView) {
  Start(2);
  // The camera looks at (5, 3.6) and shows 8 units above and below.
  EXPECT_NEAR(ScreenSizeHelper::ScreenTopEdge(), 11.6F, 1e-3F);
  // 3.6 - 8 = -4.4, as the top is 3.6 + 8 = 11.6.
  EXPECT_NEAR(ScreenSizeHelper::ScreenBottomEdge(), -4.4F, 1e-3F);
  // The width depends on the screen's shape, but the two edges always lie evenly about x = 5, so
  // their sum is 10.
  EXPECT_NEAR(ScreenSizeHelper::ScreenLeftEdge() + ScreenSizeHelper::ScreenRightEdge(), 10, 1e-3F);
  EXPECT_LT(ScreenSizeHelper::ScreenLeftEdge(), ScreenSizeHelper::ScreenRightEdge());
}

}  // namespace
}  // namespace orvell
