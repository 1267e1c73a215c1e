/*
 * Checks each gun's projectiles for where they go, whom they hit, how often, and when they return
 * to their pool. Some tests make a whole weapon, quiet it, set its numbers through Upgrade and
 * fire one volley with ExcuteSkill; others skip the weapon and arm a single bullet, so that speed,
 * distance and times are round numbers. Enemies are placed just inside and just outside the
 * expected reach before time runs. Pooled objects outlive their return, which lets a test still
 * read a bullet after it has gone back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine_local.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/scheduler.h"
#include "gameplay/weapons/guns/blade_saw_gun_bullet.h"
#include "gameplay/weapons/guns/bomber_active_skill.h"
#include "gameplay/weapons/guns/bomber_bullet.h"
#include "gameplay/weapons/guns/kameha_active_skill.h"
#include "gameplay/weapons/guns/kameha_bullet.h"
#include "gameplay/weapons/guns/lazer_gun_active_skill.h"
#include "gameplay/weapons/guns/lazer_gun_bullet.h"
#include "gameplay/weapons/guns/short_gun_active_skill.h"
#include "gameplay/weapons/shot_bullet_active_skill.h"
#include "tests/gameplay/weapons/guns/guns_fixture.h"

namespace orvell {
namespace {

class GunsTest : public GunsFixture {
 protected:
  /// Sets a weapon's working numbers as a level text would.
  static void Upgrade(ActiveSkill& gun, std::string_view key, float value) {
    // The value is added to the weapon's number and does not replace it, so callers who want an
    // exact total pass the difference from the current one. AddUpgrade takes text, and
    // OnAddUpgrade follows it here before the gun fires.
    gun.AddUpgrade(key, std::to_string(value));
    gun.OnAddUpgrade();
  }

  /// One bullet of a template, armed by hand: flying up from `from` for `distance` at 10 units a second.
  template <class T>
  T& Shoot(std::string_view name, Vec2 from, float distance, float area = 1, float duration = 0, float interval = 0) {
    // InitBullet takes damage, push force, speed, distance, area, duration and interval in that
    // order, so this bullet does 100 damage and pushes nothing.
    auto& bullet = *Helper::SpawnBullet<T>(content->FindTemplate<PoolingObject>(name), from);
    bullet.InitBullet(100, 0, 10, distance, area, duration, interval);
    return bullet;
  }
};

TEST_F(GunsTest, TheGunsThatNeedTheirOwnVehicleAreNeverOfferedOnAnother) {
  // The fixture defines ShippedSkills but does not spawn it, so the running inventory is ended
  // first and the shipped one is spawned and initialised before its offers are read.
  Skills().OnEndGame();
  Spawn("ShippedSkills");
  Skills().GameInit();
  const OrderedMap<std::string, int> offers = Skills().GetAviableSkillRateDic();
  for (const char* own : {"Flame_Burst_Gun", "Flame_Wave_Gun", "Bomber_Gun", "Kameha_Gun"}) {
    EXPECT_FALSE(offers.contains(own)) << own;
  }
  // Guards the loop above, which an empty set of offers would also pass.
  for (const char* free : {"Rocket_Gun", "Cannon_Gun", "Blade_Saw_Gun", "Short_Gun", "Lazer_Gun"}) {
    EXPECT_TRUE(offers.contains(free)) << free;
  }
}

TEST_F(GunsTest, AShotgunFanIsSymmetricAboutTheAimAndNarrowsOnlyBelowItsLargestStep) {
  struct Case {
    int pellets;
    float area;
    float step;  ///< Degrees between neighbours.
  };
  // 60 degrees over 4 pellets would be 15: the step stays at its largest, 10. Half the area gives 30 over 8.
  for (const Case test : {Case{1, 1, 0}, Case{4, 1, 10}, Case{8, 0.5F, 3.75F}}) {
    SCOPED_TRACE(testing::Message() << test.pellets << " pellets at area " << test.area);
    Restart();
    AimAt(30);
    auto& gun = MakeQuiet<ShortGunActiveSkill>("ShortGun", "short_gun_bullet");
    // The difference may be negative: it brings the count to the case's total whatever the
    // template starts with.
    Upgrade(gun, "Add_Projectile", static_cast<float>(test.pellets - gun.BaseBulletNumb()));
    Upgrade(gun, "Increase_Effect_Radius", test.area - gun.BaseAreaScale());
    gun.ExcuteSkill();
    const std::vector<PoolingObject*> pellets = Flying("short_gun_bullet");
    ASSERT_EQ(pellets.size(), static_cast<std::size_t>(test.pellets));
    for (std::size_t i = 0; i < pellets.size(); ++i) {
      const float heading = pellets[i]->Object().Rotation() + 90;
      // Centres the fan on 30 degrees: 4 pellets 10 apart head for 15, 25, 35 and 45, and 8
      // pellets 3.75 apart run from 16.875 to 43.125.
      const float expected = 30 + test.step * (static_cast<float>(i) - static_cast<float>(test.pellets - 1) / 2);
      EXPECT_LT(Between(heading, expected), 0.01F) << "pellet " << i;
    }
  }
}

TEST_F(GunsTest, APelletReachesItsDurationTimesItsSpeedAndIsGone) {
  // The duration ends the flight first: 0.3 s at 10 units a second is 3 units, while 50 units
  // would take 5 s.
  auto& pellet = Shoot<PlayerBullet>("ShortGunBullet", Vec2(0), 50, 1, 0.3F);
  Run(0.15);
  EXPECT_NEAR(pellet.Position().y, 1.5F, 0.2F) << "half way, at 10 units a second";
  Run(0.2);
  EXPECT_TRUE(Flying("short_gun_bullet").empty()) << "well short of its distance of 50";
}

TEST_F(GunsTest, TheLaserAimsOneBeamAndSendsTheRestAtWholeRandomAngles) {
  AimAt(75);
  auto& gun = MakeQuiet<LazerGunActiveSkill>("LazerGun", "lazer_gun_bullet");
  Upgrade(gun, "Add_Projectile", 40);
  gun.ExcuteSkill();
  const std::vector<PoolingObject*> beams = Flying("lazer_gun_bullet");
  ASSERT_EQ(beams.size(), 41U);
  EXPECT_LT(Between(beams[0]->Object().Rotation(), 75), 0.01F);
  std::set<float> angles;
  for (std::size_t i = 1; i < beams.size(); ++i) {
    const float angle = Helper::Get360Angle(beams[i]->Object().Rotation());
    EXPECT_NEAR(angle, std::round(angle), 1e-3F);
    angles.insert(std::round(angle));
  }
  // Random whole degrees may repeat, so 40 beams need not give 40 different angles.
  EXPECT_GT(angles.size(), 20U) << "spread, not one angle";
}

TEST_F(GunsTest, ALaserBeamBurnsWhatLiesInItsBoxEachIntervalForItsDuration) {
  // Up from the origin, 4 long and 0.5 thick, for 1 s, a burn each 0.25 s.
  TestEnemy& inside = PlaceEnemy({0, 3.5F});
  TestEnemy& beyond = PlaceEnemy({0, 4.6F});
  TestEnemy& beside = PlaceEnemy({0.9F, 2});
  auto& beam = *Helper::SpawnBullet<LazerGunBullet>(content->FindTemplate<PoolingObject>("LazerGunBullet"), Vec2(0));
  // A beam runs along its right axis, so a quarter turn points it up, toward the enemies placed
  // above.
  beam.Object().SetRotation(90);
  beam.InitBullet(100, 0, 0, 4, 0.5F, 1, 0.25F);
  Run(0.6);
  EXPECT_EQ(inside.hits - 1, 2) << "its touch, then two burns";
  EXPECT_EQ(beyond.hits, 0);
  EXPECT_EQ(beside.hits, 0);
  Run(0.6);
  EXPECT_TRUE(Flying("lazer_gun_bullet").empty());
  // Burns land at 0.25, 0.5 and 0.75 s; the one that would fall at 1 s, together with the end of
  // the beam, is not among them. With the touch that makes four hits.
  EXPECT_EQ(inside.hits - 1, 3) << "none after its duration";
}

TEST_F(GunsTest, AnEvolvedLaserSweepsItsBeamsForTheDurationAndAPlainOneNeverTurns) {
  for (const bool evolved : {false, true}) {
    SCOPED_TRACE(evolved ? "evolved" : "plain");
    Restart();
    AimAt(0);
    auto& gun = MakeQuiet<LazerGunActiveSkill>(evolved ? "LazerGunEvole" : "LazerGun",
                                               evolved ? "lazer_gun_evole_bullet" : "lazer_gun_bullet");
    const float speed = gun.BaseBulletSpeed();
    const float duration = gun.BaseDuration();
    // The plain gun has a speed too, so its beam staying still is not just the result of a zero.
    ASSERT_GT(speed, 0);
    gun.ExcuteSkill();
    SceneObject& beam = Flying(evolved ? "lazer_gun_evole_bullet" : "lazer_gun_bullet").front()->Object();
    Run(duration / 2);
    // The speed is read as degrees a second here. Both sides are brought into the same half-turn
    // range, since a sweep may pass 180 degrees.
    EXPECT_NEAR(Helper::Get180Anlge(beam.Rotation()), evolved ? Helper::Get180Anlge(speed * duration / 2) : 0, 3);
    Run(duration);
    EXPECT_FALSE(gun.Rotating());
  }
}

TEST_F(GunsTest, ADisposedLaserTakesItsBurningBeamsBackToTheirPool) {
  auto& gun = Make<LazerGunActiveSkill>("LazerGun");
  ASSERT_EQ(Flying("lazer_gun_bullet").size(), 1U);
  // Counted while the beam is burning, so that the drop after Dispose shows its timers were
  // released and not left to run out.
  const int timers = EngineLocal<Scheduler>().LiveCount();
  gun.Dispose();
  Run(0.05);
  EXPECT_TRUE(Flying("lazer_gun_bullet").empty());
  EXPECT_EQ(ObjectPooler::Instance->Pools().at("lazer_gun_bullet").deactiveList.size(), 1U);
  EXPECT_LT(EngineLocal<Scheduler>().LiveCount(), timers);
}

TEST_F(GunsTest, ANewHeldBeamRestartsItsDurationAndTheBeamBurnsAtItsHitRate) {
  AimAt(90);
  TestEnemy& inside = PlaceEnemy(Visual().firePosTransform->Position() + Vec2(0, 3));
  TestEnemy& behind = PlaceEnemy(Visual().firePosTransform->Position() - Vec2(0, 1.5F));
  auto& gun = Make<KamehaActiveSkill>("KamehaGun");
  const float duration = gun.BaseDuration();
  const float rate = gun.BaseHitPerSec();
  // Make fired the first volley at time 0. The second comes at 0.75 of the duration, so at 1.5
  // only a restarted duration still holds the beam, and at 2 it is past the new end at 1.75.
  Run(duration * 0.75);
  EXPECT_NEAR(inside.hits, std::floor(duration * 0.75 * rate), 1);
  EXPECT_EQ(behind.hits, 0);
  gun.ExcuteSkill();
  Run(duration * 0.75);
  EXPECT_TRUE(gun.lazer->Object().IsActive()) << "the second volley holds it longer";
  Run(duration * 0.5);
  EXPECT_FALSE(gun.lazer->Object().IsActive());
  const int hits = inside.hits;
  Run(0.5);
  EXPECT_EQ(inside.hits, hits) << "a hidden beam burns nothing";
  gun.ExcuteSkill();
  // Nothing runs between the volley and Stop, so the beam must be hidden by the call itself and
  // not by its duration.
  gun.Stop();
  EXPECT_FALSE(gun.lazer->Object().IsActive()) << "it goes out with the vehicle";
}

TEST_F(GunsTest, ARocketBlowsUpAtItsDistanceAndAPiercingOneStillGoesWithItsFirstBlast) {
  TestEnemy& nearEnd = PlaceEnemy({0.4F, 3});
  // It stops at (0, 3) after 0.3 s. With an area of 1 the blast reaches 0.5, and the enemy stands
  // 0.4 to the side.
  Shoot<PlayerBullet>("RocketGunBullet", Vec2(0), 3, 1);
  Run(0.5);
  EXPECT_EQ(nearEnd.hits, 1) << "within half the area of where it stopped";

  Restart();
  TestEnemy& first = PlaceEnemy({0, 2});
  TestEnemy& second = PlaceEnemy({0, 4});
  auto& rocket = Shoot<PlayerBullet>("RocketGunBullet", Vec2(0), 6, 1);
  rocket.piercing = true;
  // At 10 units a second 0.8 s covers the whole distance of 6, so a rocket that went on would have
  // met the second enemy at 4.
  Run(0.8);
  EXPECT_EQ(first.hits, 1);
  EXPECT_EQ(second.hits, 0);
  EXPECT_TRUE(Flying("rocket_gun_bullet").empty());
}

TEST_F(GunsTest, ACannonShellHitsItsEnemyInFullAndSplashesAllAroundThatOneToo) {
  TestEnemy& struck = PlaceEnemy({0, 2});
  TestEnemy& neighbour = PlaceEnemy({0.5F, 2.3F});
  TestEnemy& far = PlaceEnemy({2, 2});
  // The neighbour stands about 0.58 from the struck enemy and the far one 2 away. Half of the 100
  // damage tells a splash from a direct hit.
  Shoot<PlayerBullet>("CannonGunBullet", Vec2(0), 6, 2);
  Run(0.5);
  EXPECT_EQ(struck.hits, 2) << "the hit and the splash";
  EXPECT_EQ(neighbour.hits, 1);
  EXPECT_FLOAT_EQ(neighbour.lastDamage, 50);
  EXPECT_EQ(far.hits, 0);
  EXPECT_TRUE(Flying("cannon_gun_bullet").empty());
}

TEST_F(GunsTest, ASawWithoutDurationTurnsBackAtOnceThroughTheVehicleToThriceItsDistance) {
  auto& saw =
      *Helper::SpawnBullet<BladeSawGunBullet>(content->FindTemplate<PoolingObject>("BladeSawGunBullet"), Vec2(0));
  // Replaces the template's curves before the saw is armed, so that the expected positions do not
  // depend on their shapes.
  saw.goCurve = Curve{};
  saw.returnCurve = Curve{};
  saw.InitBullet(100, 0, 10, 2, 1, 0, 0);
  Run(0.21);
  ASSERT_GT(saw.Position().y, 1.8F);
  bool crossed = false;
  float lowest = 0;
  // Goes frame by frame because the crossing and the lowest point are passing moments. At 10 units
  // a second a frame covers about 0.17 units, less than the 0.4 wide band around zero, so the
  // crossing cannot be stepped over.
  for (int i = 0; i < 70 && saw.IsInitilize(); ++i) {
    Run(1.0 / 60);
    crossed = crossed || std::abs(saw.Position().y) < 0.2F;
    lowest = std::min(lowest, saw.Position().y);
  }
  EXPECT_TRUE(crossed);
  EXPECT_NEAR(lowest, 2 - 6, 0.25F) << "three times its distance from where it turned";
  EXPECT_FALSE(saw.IsInitilize());
}

TEST_F(GunsTest, AHangingSawGrindsItsCircleAndStopsSpinningInThePool) {
  TestEnemy& ground = PlaceEnemy({0, 2});
  // It covers its distance of 2 in 0.2 s and then hangs on the enemy for its duration of 1 s, with
  // an interval of 0.25 s.
  auto& saw = Shoot<BladeSawGunBullet>("BladeSawGunBullet", Vec2(0), 2, 1, 1, 0.25F);
  Run(1);
  EXPECT_GE(ground.hits, 3);
  saw.Despawn();
  const float turned = saw.Icon->Object().Rotation();
  Run(0.5);
  EXPECT_FLOAT_EQ(saw.Icon->Object().Rotation(), turned);
}

TEST_F(GunsTest, ABombBlowsUpInTheMiddleThenInRingsThatReachFurtherAndTurn) {
  auto& bomb = *Helper::SpawnBullet<BomberBullet>(content->FindTemplate<PoolingObject>("BomberGunBullet"), Vec2(0));
  // Rings far enough apart that no blast reaches the next ring's enemies.
  bomb.stepDistance = 4;
  const float area = 0.5F;
  const float step = bomb.stepDistance * area;
  // Each ring's first blast: ring 1 at stepAngle, ring 2 at twice that, twice as far.
  TestEnemy& middle = PlaceEnemy({0, 0});
  TestEnemy& ring1 = PlaceEnemy(Helper::GetPositionFromAngle(Vec2(0), bomb.stepAngle, step));
  TestEnemy& ring2 = PlaceEnemy(Helper::GetPositionFromAngle(Vec2(0), bomb.stepAngle * 2, step * 2));
  // As far out as the second ring but 45 degrees away from its first blast, so it shows that the
  // ring is separate blasts and not a full circle.
  TestEnemy& off = PlaceEnemy(Helper::GetPositionFromAngle(Vec2(0), bomb.stepAngle * 2 + 45, step * 2));
  bomb.exploseCount = 2;
  bomb.InitBullet(100, 0, 0, 0, area, 0, 0);
  // Just past the fuse and before the first ring, so only the middle blast has happened.
  Run(bomb.timeExplose + 0.05);
  EXPECT_EQ(middle.hits, 1);
  EXPECT_EQ(ring1.hits, 0);
  Run(bomb.exploseDelay * 2 + 0.1);
  EXPECT_EQ(ring1.hits, 1);
  EXPECT_EQ(ring2.hits, 1);
  EXPECT_EQ(off.hits, 0);
  EXPECT_FALSE(bomb.IsInitilize());
}

TEST_F(GunsTest, ABombWithoutRingsMakesOnlyItsMiddleBlastAndOneReturnedEarlyNeverBlowsUp) {
  TestEnemy& middle = PlaceEnemy({0, 0});
  auto& bomb = *Helper::SpawnBullet<BomberBullet>(content->FindTemplate<PoolingObject>("BomberGunBullet"), Vec2(0));
  bomb.exploseCount = 0;
  bomb.InitBullet(100, 0, 0, 0, 1, 0, 0);
  Run(bomb.timeExplose + 0.1);
  EXPECT_EQ(middle.hits, 1);
  EXPECT_FALSE(bomb.IsInitilize());

  // The same bomb is armed again, now with rings, and taken back halfway through its fuse. The
  // wait after that is longer than the half that was left, so a surviving timer would show as a
  // second hit.
  bomb.exploseCount = 3;
  bomb.InitBullet(100, 0, 0, 0, 1, 0, 0);
  Run(bomb.timeExplose / 2);
  bomb.Despawn();
  Run(bomb.timeExplose + 1);
  EXPECT_EQ(middle.hits, 1) << "its fuse went back to the pool with it";
}

TEST_F(GunsTest, AFireballSwellsFromASparkToItsAreaOnTheWay) {
  auto& ball = Shoot<PlayerBullet>("FlameBurstGunBullet", Vec2(0), 50, 2);
  // Read before any time runs, so this is the size that arming sets.
  EXPECT_NEAR(ball.Object().LocalScale().x, 0.1F, 1e-4F);
  Run(0.75);
  EXPECT_GT(ball.Object().LocalScale().x, 1);
  Run(0.8);
  EXPECT_NEAR(ball.Object().LocalScale().x, 2, 1e-3F);
}

}  // namespace
}  // namespace orvell
