/*
 * Checks the helpers that act on an area: damage in a circle or a turned box, the widening target
 * search, the stopping of shots, and the random shock sprite. Small test components take the hits
 * and add their object's name to a shared HitLog, so both who was hit and in what order can be
 * compared. The templates in SetUp put these components on the layers by which the searches
 * filter. Where order matters, the expected one comes from the Contacts search itself and is not
 * assumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "foundation/blockable.h"
#include "foundation/breakable.h"
#include "foundation/damageable.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

/// What was hit, in order, by name.
using HitLog = std::vector<std::string>;

/// Takes hits, and on its hit may destroy another.
class Dummy : public Component, public Damageable {
 public:
  void TakeDamage(float value, float pushBackForce, SceneObject* target, bool shock, bool showHit) override {
    EngineLocal<HitLog>().push_back(Object().name);
    taken = value;
    push = pushBackForce;
    from = target;
    shocked = shock;
    shown = showHit;
    // This happens in the middle of the damage pass, when the victim may already be on the list of
    // what was found.
    if (destroys != nullptr) Destroy(*destroys);
  }

  float taken = 0;
  float push = 0;
  SceneObject* from = nullptr;
  bool shocked = false;
  bool shown = false;
  SceneObject* destroys = nullptr;
};

// Shares the Enemy layer with Dummy but is Breakable and not Damageable: it is hit and logged, yet
// never appears in what CastDamage returns.
class Crate : public Component, public Breakable {
 public:
  void Hit() override { EngineLocal<HitLog>().push_back(Object().name); }
};

class Shot : public Component, public Blockable {
 public:
  void ImpactObstacle() override { ++stopped; }
  int stopped = 0;
};

// Registration lets the templates below name these components.
const Registered<Dummy> kDummy;
const Registered<Crate> kCrate;
const Registered<Shot> kShot;

class HelperAreaTest : public ManagersFixture {
 protected:
  void SetUp() override {
    // Rock has a collider on the Enemy layer but nothing that takes hits, so searches find it and
    // damage passes it by.
    StartManagers(R"(
Dummy: {layer: Enemy, Dummy: {}, CircleCollider: {radius: 0.2}}
Crate: {layer: Enemy, Crate: {}, CircleCollider: {radius: 0.2}}
Rock: {layer: Enemy, CircleCollider: {radius: 0.2}}
Shot: {layer: PlayerBullet, Shot: {}, CircleCollider: {radius: 0.1}}
Flash: {PoolingObject: {poolingKey: flash}})");
    enemies = LayerMask::Named({"Enemy"});
  }

  SceneObject& Place(std::string_view kind, Vec2 at, std::string name = "") {
    SceneObject& object = Spawn(kind);
    object.SetPosition(at);
    object.name = name.empty() ? std::string(kind) : std::move(name);
    return object;
  }

  /// What the contacts find in the circle, by name, in their order.
  std::vector<std::string> FoundInCircle(Vec2 centre, float radius) const {
    std::vector<Collider*> found;
    Contacts::InCircle(centre, radius, enemies, found);
    std::vector<std::string> names;
    for (Collider* collider : found) names.push_back(collider->Object().name);
    return names;
  }

  static std::vector<std::string> NamesOf(const std::vector<Damageable*>& hit) {
    std::vector<std::string> names;
    // Damageable and Component are separate bases, so reaching the object takes a dynamic_cast. It
    // succeeds because Dummy is the only Damageable these tests place.
    for (Damageable* enemy : hit) names.push_back(dynamic_cast<Dummy*>(enemy)->Object().name);
    return names;
  }

  const AudioClip* Blast() const { return content->Library<AudioClips>().Find("explosion"); }
  int BlastsCounted() const {
    const auto& counts = SoundManager::Instance->playingSoundDic;
    // at() throws for a missing key, so a clip that was never played is reported as 0.
    return counts.contains("explosion") ? counts.at("explosion") : 0;
  }

  LayerMask enemies;
};

TEST_F(HelperAreaTest, ACircleHitsEveryEnemyAndChestInItInTheOrderFound) {
  // The hitter stands far outside the circle, so it cannot be among what is found.
  SceneObject& hitter = Place("Rock", {50, 50}, "hitter");
  const std::pair<std::string_view, Vec2> placed[] = {
      {"Dummy", {0, 0}}, {"Dummy", {1, 0}}, {"Crate", {-1, 0}}, {"Dummy", {0, 1.5F}},
      {"Rock", {0, -1}}, {"Dummy", {3, 0}}, {"Crate", {0, 3}},
  };
  for (std::size_t i = 0; i < std::size(placed); ++i) {
    // The index makes each name unique, from Dummy0 to Crate6, so that orders can be compared by
    // name.
    Place(placed[i].first, placed[i].second, std::string(placed[i].first) + std::to_string(i));
  }
  std::vector<std::string> order = FoundInCircle({0, 0}, 2);
  std::erase_if(order, [](const std::string& name) { return name.starts_with("Rock"); });
  std::vector<std::string> enemiesInOrder = order;
  std::erase_if(enemiesInOrder, [](const std::string& name) { return name.starts_with("Crate"); });
  // Of the seven placed, the last two lie 3 units away, outside the radius of 2, and the rock has
  // been dropped. That leaves Dummy0, Dummy1, Crate2 and Dummy3.
  ASSERT_EQ(order.size(), 4U);

  SoundManager::Instance->Init();
  const auto hit = Helper::CastDamage({0, 0}, 2, enemies, 7, 3, &hitter, content->FindTemplate<PoolingObject>("Flash"),
                                      2, true, Blast());
  // The result lists only the three dummies, while the log below includes the crate too.
  EXPECT_EQ(NamesOf(hit), enemiesInOrder);
  EXPECT_EQ(EngineLocal<HitLog>(), order);
  for (Damageable* enemy : hit) {
    const Dummy& dummy = *dynamic_cast<Dummy*>(enemy);
    EXPECT_EQ(dummy.taken, 7);
    EXPECT_EQ(dummy.push, 3);
    EXPECT_EQ(dummy.from, &hitter);
    EXPECT_TRUE(dummy.shocked);
    EXPECT_TRUE(dummy.shown);
  }
  // A flash at each enemy's feet, at the scale asked for.
  const Pool& flashes = ObjectPooler::Instance->Pools().at("flash");
  // One flash for each dummy and none for the crate, in the order of the hits, so that index i
  // matches in both lists.
  ASSERT_EQ(flashes.activeList.size(), 3U);
  for (std::size_t i = 0; i < hit.size(); ++i) {
    const SceneObject& flash = flashes.activeList[i]->Object();
    EXPECT_EQ(flash.Position(), dynamic_cast<Dummy*>(hit[i])->Position());
    EXPECT_EQ(flash.LocalScale(), Vec2(2));
  }
  EXPECT_EQ(BlastsCounted(), 1);
}

TEST_F(HelperAreaTest, ATurnedBoxHitsOnlyWhatLiesAlongIt) {
  Place("Dummy", {1, 1}, "along");
  Place("Dummy", {-1.2F, -1.2F}, "behind");
  Place("Dummy", {1, 0}, "beside");
  const auto hit = Helper::CastDamage({0, 0}, {4, 0.5F}, 45, enemies, 1, 0, nullptr, {}, 1, false, nullptr);
  // The box reaches 2 units each way along the diagonal and 0.25 to either side. "along" is 1.41
  // out and "behind" 1.70, both on the axis. "beside" is 0.71 off it, too far even with its radius
  // of 0.2.
  EXPECT_THAT(NamesOf(hit), testing::UnorderedElementsAre("along", "behind"));
  EXPECT_EQ(dynamic_cast<Dummy*>(hit[0])->from, nullptr);
  EXPECT_TRUE(ObjectPooler::Instance->Pools().empty());  // No effect was asked for.
}

TEST_F(HelperAreaTest, TheSoundPlaysOnceEvenWhenNothingIsHit) {
  SoundManager::Instance->Init();
  EXPECT_TRUE(Helper::CastDamage({0, 0}, 2, enemies, 1, 0, nullptr, {}, 1, false, Blast()).empty());
  EXPECT_TRUE(Helper::CastDamage({0, 0}, {2, 2}, 0, enemies, 1, 0, nullptr, {}, 1, false, nullptr).empty());
  // The box was given no clip, so the single count comes from the circle.
  EXPECT_EQ(BlastsCounted(), 1);
}

TEST_F(HelperAreaTest, WhatAHitDestroysIsNotHitAfterwards) {
  SceneObject& a = Place("Dummy", {0, 0}, "a");
  SceneObject& b = Place("Dummy", {0.5F, 0}, "b");
  const std::vector<std::string> order = FoundInCircle({0, 0}, 1);
  // Which dummy is found first is up to the search, so the roles are handed out from its actual
  // order.
  SceneObject& first = order[0] == "a" ? a : b;
  SceneObject& second = order[0] == "a" ? b : a;
  first.Get<Dummy>()->destroys = &second;
  const auto hit = Helper::CastDamage({0, 0}, 1, enemies, 1, 0, nullptr, {}, 1, false, nullptr);
  // The second dummy was within the circle too, but it was destroyed before its turn and so is
  // neither hit nor returned.
  EXPECT_EQ(NamesOf(hit), std::vector<std::string>{first.name});
}

TEST_F(HelperAreaTest, TheTargetSearchWidensAUnitAtATimeUpToItsRange) {
  Place("Dummy", {2.5F, 0}, "far");
  EXPECT_EQ(Helper::GetInRangeTarget({0, 0}, 0.5F, enemies), nullptr);
  // The dummy's near edge is at 2.5 - 0.2 = 2.3, beyond a range of 2 but within one of 3.
  EXPECT_EQ(Helper::GetInRangeTarget({0, 0}, 2, enemies), nullptr);
  Damageable* found = Helper::GetInRangeTarget({0, 0}, 3, enemies);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(dynamic_cast<Dummy*>(found)->Object().name, "far");
  EXPECT_EQ(Helper::GetInRangeTarget({0, 0}, 3, LayerMask::Named({"Player"})), nullptr);
}

TEST_F(HelperAreaTest, EnemyShotsInTheCircleStopAsAtAnObstacle) {
  SceneObject& near = Place("Shot", {0.5F, 0});
  SceneObject& far = Place("Shot", {4, 0});
  Place("Dummy", {0, 0});
  // The mask takes in the Enemy layer as well, so the dummy is in reach of the search. The empty
  // log shows that it takes no damage.
  Helper::CastEnemyBullet({0, 0}, 1, LayerMask::Named({"PlayerBullet", "Enemy"}));
  EXPECT_EQ(near.Get<Shot>()->stopped, 1);
  EXPECT_EQ(far.Get<Shot>()->stopped, 0);
  EXPECT_TRUE(EngineLocal<HitLog>().empty());
}

TEST_F(HelperAreaTest, AShockedEnemyShowsAnyOfThePoolsShockSprites) {
  std::set<const Sprite*> shown;
  for (int i = 0; i < 100; ++i) shown.insert(Helper::GetElectricShockSprite());
  const auto& sprites = ObjectPooler::Instance->ElectricShockSprite;
  // Equal sets mean that each of the pool's sprites came up within 100 draws and that none came
  // from elsewhere.
  EXPECT_EQ(shown, std::set<const Sprite*>(sprites.begin(), sprites.end()));
}

}  // namespace
}  // namespace orvell
