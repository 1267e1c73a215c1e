/*
 * Checks the flamethrower in its plain form, its evolved form that sets enemies burning, and the
 * burning ground. The plain tests let a volley run in fine time steps and count puffs and hits
 * against the expected period. The evolved tests keep the weapon stopped and call CastDamage
 * themselves, so they decide when a burn starts or restarts. Much of the rest is about ownership:
 * burns, fires and the damaging circle hang on other objects or come from shared pools, and each
 * must go back once, whichever of weapon, enemy or vehicle visual goes first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/weapons/flames/flame_gun_active_skill.h"
#include "gameplay/weapons/flames/flame_gun_burning_bullet.h"
#include "gameplay/weapons/flames/flame_gun_evole_ground_burn.h"
#include "tests/gameplay/weapons/flames/flames_fixture.h"

namespace orvell {
namespace {

class FlameGunTest : public FlamesFixture {
 protected:
  void SetUp() override { StartRun(EVehicleType::Flame_Gun_Vehicle); }

  /// The vehicle's flamethrower, silent, with `projectiles` and `hitRate`, and no push.
  FlameGunActiveSkill& Flamer(int projectiles, float hitRate) {
    auto& gun = static_cast<FlameGunActiveSkill&>(Held("Flame_Gun"));
    // Upgrades add to what the weapon has, so each call passes the difference between the wanted
    // and the present value. The negative push cancels the weapon's own, which would otherwise
    // move the enemy out of the flame between ticks.
    gun.AddUpgrade("Add_Projectile", std::to_string(projectiles - gun.BaseBulletNumb()));
    gun.AddUpgrade("Increase_Hit_Per_Sec", std::to_string(hitRate - gun.UseConfig().BaseHitPerSec));
    gun.AddUpgrade("Increase_Push_Back_Force", std::to_string(-gun.UseConfig().PushBackForce));
    gun.OnAddUpgrade();
    return gun;
  }

  /// An enemy where the flame of `gun` reaches, once it has aimed.
  Enemy& InTheFlame(FlameGunActiveSkill& gun) {
    // The volley is fired only to aim the circle. It is stopped before SpawnHardy, which runs time
    // for a step in which a live flame could already hit the new enemy.
    gun.ExcuteSkill();
    gun.StopBurn();
    return SpawnHardy(gun.damagingCircle->Position());
  }

  /// The burns on `enemy`, given back or not.
  static int BurnsOn(const Enemy& enemy) {
    int burns = 0;
    for (const auto& child : enemy.Object().Children()) burns += child->Get<FlameGunBurningBullet>() != nullptr;
    return burns;
  }
};

TEST_F(FlameGunTest, MoreProjectilesMakeTheFlameTickAndPuffFaster) {
  struct Case {
    int projectiles;
    float hitRate;
  };
  for (const Case test : {Case{1, 5}, Case{3, 5}, Case{2, 10}}) {
    SCOPED_TRACE(testing::Message() << test.projectiles << " projectiles at " << test.hitRate << " a second");
    StartRun(EVehicleType::Flame_Gun_Vehicle);
    FlameGunActiveSkill& gun = Flamer(test.projectiles, test.hitRate);
    Enemy& enemy = InTheFlame(gun);
    const std::vector<float>& hits = Hits(enemy);
    // Each projectile adds one hit a second to the rate: 3 projectiles at 5 a second give 1 / 8 =
    // 0.125 seconds a tick.
    const float tick = 1 / (test.hitRate + static_cast<float>(test.projectiles));
    // Aiming in InTheFlame has already fired once and may have left puffs out, so the test counts
    // from here.
    const std::size_t puffsBefore = Out("flame_puff");
    gun.ExcuteSkill();
    Run(0.5 * tick - 2e-3, 600);
    EXPECT_EQ(Out("flame_puff"), puffsBefore) << "the first puff comes half a period after the start";
    Run(4e-3, 600);
    EXPECT_EQ(Out("flame_puff"), puffsBefore + 1);
    EXPECT_TRUE(hits.empty()) << "the first tick comes one period after the start";
    Run(0.5 * tick, 600);
    EXPECT_EQ(hits.size(), 1U);
    // The flame lasts its duration, and ends by itself: a tick due as it ends may fall either side.
    Run(gun.BaseDuration() + 0.5, 600);
    // The small addition keeps a quotient that rounding leaves just under a whole number from
    // being floored one too low.
    const auto whole = static_cast<std::size_t>(std::floor(gun.BaseDuration() / tick + 1e-3F));
    EXPECT_GE(hits.size(), whole - 1);
    EXPECT_LE(hits.size(), whole);
    for (const float hit : hits) EXPECT_NEAR(hit, gun.BaseDamage(), 1e-4F);
    EXPECT_EQ(Out("flame_gun_burn"), 0U) << "the plain flame sets nothing burning";
  }
}

TEST_F(FlameGunTest, TheFlameReachesAsFarAheadOfTheMuzzleAsTheAreaScaleFromTheFirstVolley) {
  // The area skill is taken before the weapon is made, so the scale has to be right from the start
  // and not only after a later upgrade.
  Skills().AddSkillByString("Effect_Area_Increase");
  auto& gun = Make<FlameGunActiveSkill>("FlameGun");
  ASSERT_GT(gun.BaseAreaScale(), 1);
  SceneObject& muzzle = *gun.damagingCircle->Object().Parent();
  EXPECT_EQ(&muzzle, CarController::Instance->CurrentVisual()->firePosTransform.Get()) << "it turns with the muzzle";
  // With a radius of half the scale and a centre half the scale ahead, the circle runs from the
  // muzzle to exactly one scale in front of it.
  EXPECT_FLOAT_EQ(gun.damagingCircle->radius, gun.BaseAreaScale() / 2);
  const Vec2 ahead = gun.damagingCircle->Position() - muzzle.Position();
  EXPECT_NEAR(glm::length(ahead), gun.BaseAreaScale() / 2, 1e-4F);
  EXPECT_NEAR(glm::dot(glm::normalize(ahead), muzzle.Up()), 1, 1e-4F) << "along the muzzle's up axis";
}

TEST_F(FlameGunTest, AVisualReplacedUnderTheFlameTakesItsAreaWithoutHarm) {
  FlameGunActiveSkill& gun = Flamer(1, 5);
  // The circle is a child of the old visual's muzzle and goes with it. The volley and the Dispose
  // below must both cope with a circle that is no longer there.
  CarController::Instance->SetCar(EVehicleType::Flame_Gun_Vehicle);
  Run(0.1);
  gun.ExcuteSkill();
  Run(gun.BaseDuration());
  EXPECT_EQ(Out("flame_gun_burn"), 0U);
  gun.Dispose();
  Run(0.1);
}

// Holds an evolved flamethrower, stopped, with one hardy enemy standing in its flame. The
// inventory's weapons are stopped too, so burns come only from a test's own CastDamage calls.
class EvolvedFlameGunTest : public FlameGunTest {
 protected:
  void SetUp() override {
    FlameGunTest::SetUp();
    Skills().StopAction();
    gun = &Make<FlameGunActiveSkill>("FlameGunEvole");
    gun->Stop();
    enemy = &InTheFlame(*gun);
  }

  /// Seconds that a burn lasts.
  float BurnTime() const { return gun->BaseDuration() * gun->durationMul; }

  FlameGunActiveSkill* gun = nullptr;
  Enemy* enemy = nullptr;
};

TEST_F(EvolvedFlameGunTest, ARehitRestartsTheBurnWhichListensOnceAndEndsOnce) {
  const int listeners = enemy->OnEnemyDie.Count();
  gun->CastDamage();
  Run(BurnTime() * 0.6);
  gun->CastDamage();
  // Recording starts after both casts, so the list holds only what the burn does from the restart
  // on.
  const std::vector<float>& hits = Hits(*enemy);
  EXPECT_EQ(BurnsOn(*enemy), 1);
  EXPECT_EQ(enemy->OnEnemyDie.Count(), listeners + 1) << "one death registration, however often it is hit";
  // This is 1.2 burn times after the first hit but only 0.6 after the second, so a burn that had
  // not been restarted would be gone. The next run brings it to 1.1 after the second hit, past its
  // end.
  Run(BurnTime() * 0.6);
  EXPECT_EQ(Out("flame_gun_burn"), 1U) << "the second hit started it afresh";
  // Each tick is half the flame's damage, one a flame's interval.
  for (const float hit : hits) EXPECT_NEAR(hit, gun->damageMul * gun->BaseDamage(), 1e-4F);
  EXPECT_NEAR(static_cast<float>(hits.size()), BurnTime() * 0.6F * gun->BaseHitPerSec(), 1);
  Run(BurnTime() * 0.5);
  EXPECT_EQ(Out("flame_gun_burn"), 0U) << "it ran out";
  EXPECT_EQ(enemy->OnEnemyDie.Count(), listeners);
  EXPECT_EQ(BurnsOn(*enemy), 0) << "given back off the enemy";
  const std::size_t after = hits.size();
  Run(1);
  EXPECT_EQ(hits.size(), after);
}

TEST_F(EvolvedFlameGunTest, ABurnEndsAtOnceWithItsEnemyWhetherItDiesOrGoesBackToItsPool) {
  gun->CastDamage();
  enemy->Die();
  EXPECT_EQ(Out("flame_gun_burn"), 0U) << "it died";
  EXPECT_EQ(BurnsOn(*enemy), 0);

  Enemy& next = SpawnHardy(gun->damagingCircle->Position());
  gun->CastDamage();
  ASSERT_EQ(Out("flame_gun_burn"), 1U);
  // The run's end gives enemies back without a death.
  EnemySpawner::Instance->ClearEnemy();
  Run(0.1);
  EXPECT_EQ(Out("flame_gun_burn"), 0U) << "it went back with its enemy";
  EXPECT_EQ(BurnsOn(next), 0) << "and is not carried along to the enemy's next use";
  // The pool hands out the same enemy object again, so a burn left among its children would come
  // back with it. It stands at (3, 3), away from the flame, so the next cast finds nobody.
  Enemy& reused = SpawnHardy({3, 3});
  EXPECT_EQ(&reused, &next);
  for (const auto& child : reused.Object().Children()) {
    EXPECT_EQ(child->Get<FlameGunBurningBullet>(), nullptr);
  }
  gun->CastDamage();
  EXPECT_EQ(Out("flame_gun_burn"), 0U) << "the enemy is no longer in the flame";
  SpawnHardy(gun->damagingCircle->Position());
  gun->CastDamage();
  EXPECT_EQ(Out("flame_gun_burn"), 1U) << "the burn that went back is used again";
  // One burn out and none waiting means that the returned burn was taken again and no second one
  // was made.
  EXPECT_EQ(Pool().Pools().find("flame_gun_burn")->second.deactiveList.size(), 0U);
}

TEST_F(EvolvedFlameGunTest, ItsBurnsGoWithItWhenItIsDisposed) {
  gun->CastDamage();
  ASSERT_EQ(Out("flame_gun_burn"), 1U);
  const int listeners = enemy->OnEnemyDie.Count();
  // Taken before Dispose, while the weapon still has its circle; no time is run before the check
  // below reads it.
  SceneObject& circle = gun->damagingCircle->Object();
  gun->Dispose();
  EXPECT_EQ(Out("flame_gun_burn"), 0U);
  EXPECT_EQ(enemy->OnEnemyDie.Count(), listeners - 1);
  EXPECT_EQ(BurnsOn(*enemy), 0);
  EXPECT_TRUE(circle.IsDestroyed()) << "its flame's area went with it, off the muzzle";
}

TEST_F(FlameGunTest, BurningGroundBurnsForItsDurationAndGivesBackOnlyAFireStillItsOwn) {
  const Template<PoolingObject> ground = content->FindTemplate<PoolingObject>("FlameGunGroundBurn");
  Enemy& enemy = SpawnHardy({2, 2});
  const std::vector<float>& hits = Hits(enemy);
  auto& burn = *Helper::SpawnBullet<FlameGunEvoleGroundBurn>(ground, {2, 2});
  burn.InitBullet(10, 0, 0, 0, 1.5F, 2, 0.5F);
  ASSERT_NE(burn.Fx(), nullptr) << "its fire shows from its start";
  EXPECT_FLOAT_EQ(burn.Fx()->Object().LocalScale().x, 1.5F);
  Run(0.49);
  EXPECT_TRUE(hits.empty()) << "the first tick comes an interval after the start";
  // Now at 1.99 seconds: ticks fell at 0.5, 1 and 1.5, and the duration of 2 is not yet over. The
  // next 0.02 seconds end it.
  Run(1.5);
  EXPECT_EQ(hits.size(), 3U);
  EXPECT_EQ(Out("flame_gun_ground_burn"), 1U);
  Run(0.02);
  EXPECT_EQ(Out("flame_gun_ground_burn"), 0U);
  EXPECT_EQ(Out("molotov_fire"), 0U) << "its fire went back with it";

  // A fire that went back by itself, and burns now for another, is not the burn's to give back.
  auto& again = *Helper::SpawnBullet<FlameGunEvoleGroundBurn>(ground, {2, 2});
  again.InitBullet(10, 0, 0, 0, 1, 2, 0.5F);
  // The fire goes back to its pool early and the next spawn of the same template can take it up
  // again. Despawning the ground must then leave it alone, or it would put out the other user's
  // fire.
  again.Fx()->Despawn();
  PoolingObject& other = Helper::Spawn(content->FindTemplate<PoolingObject>("MolotovFire"), {5, 5});
  again.Despawn();
  EXPECT_TRUE(other.Object().IsActiveInScene());
  EXPECT_EQ(Out("molotov_fire"), 1U);
}

}  // namespace
}  // namespace orvell
