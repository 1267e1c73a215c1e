/*
 * Follows support drones from their circling zones to the bombs they drop and the objects they
 * give back. Some tests let a volley run and count what the pool has handed out; others stop the
 * drone and throw single bombs by hand, so that each path and warning can be watched alone. Zones,
 * icon and warnings live outside the drone's own object, so several checks keep handles to them
 * and see whether these empty. Tests that loop over cases restart the skills each time, since the
 * drone of one case would spoil the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/geometry.h"
#include "foundation/helper.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/weapons/support/drone_bullet.h"
#include "gameplay/weapons/support/support_drone_active_skill.h"
#include "tests/gameplay/weapons/support/support_fixture.h"

namespace orvell {
namespace {

class SupportDroneTest : public SupportFixture {
 protected:
  static SupportDroneActiveSkill& Drone(EActiveSkill kind) { return Held<SupportDroneActiveSkill>(kind); }
  static SupportDroneActiveSkill& Evolved() { return Held<SupportDroneActiveSkill>(EEvoleSkill::Drone_Support_Evole); }

  static void Evolve() {
    Grant("Drone_Type_A_Support", 5);
    Grant("Effect_Area_Increase");
    Grant("Drone_Support_Evole");
  }

  /// The one drone held, evolved or not.
  static SupportDroneActiveSkill& OnlyDrone() {
    // Searches by class, so a caller need not know whether type A or B is held. With both held it
    // would return whichever comes first.
    for (const auto& [kind, weapon] : Skills().activeSkillDict) {
      if (auto* drone = dynamic_cast<SupportDroneActiveSkill*>(weapon.Get())) return *drone;
    }
    return Evolved();
  }

  /// Degrees counter-clockwise of `object` around the weapon.
  static float Bearing(const SupportDroneActiveSkill& drone, const SceneObject& object) {
    return AngleOf(object.Position() - drone.Position());
  }
  // The remainder keeps the turn between -180 and 180, so passing the seam does no harm: from 170
  // to -145 the plain difference is -315, which becomes 45. Turns of more than half a circle would
  // be misread, so the waits stay short.
  static float Turned(float from, float to) { return std::remainder(to - from, 360.0F); }

  /// A bomb of the drone's from `from` to `to`.
  static DroneBullet& Bomb(SupportDroneActiveSkill& drone, Vec2 from, Vec2 to) {
    auto& bomb = *Helper::SpawnBullet<DroneBullet>(drone.bulletPrefabs, from);
    // The target has to be set before InitBullet, which puts the warning there at once.
    bomb.tarPos = to;
    drone.InitBullet(bomb);
    return bomb;
  }
};

TEST_F(SupportDroneTest, EachDroneAndItsZonesCircleInTheirOwnSenseAndOnlyTheZonesGoFasterWithTheBulletSpeed) {
  Vehicle().playerStats->Bullet_Speed_Increase.AddValue(25);
  struct Case {
    const char* name;
    void (*pick)();
    // Degrees in half a second: zones at 60 a second times 1.25, drones at 90.
    float zone;
    float second;  ///< The evolved drone's second zone.
    float drone;
  };
  const Case cases[] = {
      {"A", [] { Grant("Drone_Type_A_Support"); }, 37.5F, 0, 45},
      {"B", [] { Grant("Drone_Type_B_Support"); }, -37.5F, 0, -45},
      {"evolved", &Evolve, 37.5F, -37.5F, 45},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The speed bonus was added once, before the loop, and the expected angles of each case count
    // on it outlasting this restart.
    Skills().OnEndGame();
    Skills().GameInit();
    test.pick();
    SupportDroneActiveSkill& drone = OnlyDrone();
    // The bearings are first read after a short run, and only the change from there is compared,
    // so the starting angles don't matter.
    Run(0.1);
    const float zone = Bearing(drone, *drone.target);
    const float icon = Bearing(drone, *drone.Icon);
    const float upright = drone.Icon->Rotation();
    const bool evolved = drone.target2;
    const float second = evolved ? Bearing(drone, *drone.target2) : 0;
    Vehicle().SetPosition(Vehicle().Position() + Vec2(0.5F, -0.25F));  // The zones follow, their bearings unchanged.
    Run(0.5);
    ASSERT_EQ(drone.Position(), Vehicle().Position());
    EXPECT_NEAR(Distance(drone.target->Position(), drone.Position()), drone.TargetDistance * drone.BaseAreaScale(),
                1e-4F)
        << "the zones go where the vehicle goes";
    EXPECT_NEAR(Turned(zone, Bearing(drone, *drone.target)), test.zone, 0.05F);
    EXPECT_NEAR(Turned(icon, Bearing(drone, *drone.Icon)), test.drone, 0.05F);
    EXPECT_FLOAT_EQ(drone.Icon->Rotation(), upright) << "the drone circles without turning";
    // A 0 in the table means that there is no second zone, and the drone must agree.
    EXPECT_EQ(evolved, test.second != 0);
    if (evolved) {
      EXPECT_NEAR(Turned(second, Bearing(drone, *drone.target2)), test.second, 0.05F);
    }
  }
}

TEST_F(SupportDroneTest, AVolleyBombsItsZoneAtItsHitRateAndTunedRotorsBombFaster) {
  // Bombs a twentieth as fast stay in the air, so that the pool counts every tick.
  Vehicle().playerStats->Bullet_Speed_Increase.AddValue(-95);
  struct Case {
    const char* rotors;
    std::size_t ticks;  ///< In 2.9 s.
  };
  // A tick each 1 / (2 hits a second + 1 bomb) s, divided by 1.8 with rotors of 0.8.
  for (const Case test : {Case{"", 8}, Case{"Tuned_Drone_Ancient", 15}}) {
    SCOPED_TRACE(test.rotors);
    Skills().OnEndGame();
    // Bombs of the first case are still in the air and would be counted in the second.
    Pools().ClearPool();
    EquipmentController::Instance->UnEquip();
    // Worn before the skills start, as equipment is chosen before a run.
    if (*test.rotors != 0) Wear(test.rotors);
    Skills().GameInit();
    Gun().Stop();
    Grant("Drone_Type_A_Support");
    SupportDroneActiveSkill& drone = OnlyDrone();
    EXPECT_TRUE(drone.target->IsActive()) << "the zone shows for the volley";
    Run(2.9);
    EXPECT_EQ(Out("drone_bomb"), test.ticks);
    EXPECT_EQ(Out("drone_bomb_warning"), test.ticks);
    Run(0.2);
    EXPECT_FALSE(drone.target->IsActive()) << "and is hidden once its 3 s are over";
    // Counted afresh instead of compared with the ticks above, because a bomb can still leave
    // between 2.9 and 3 s, as the 16th does with the rotors.
    const std::size_t bombs = Out("drone_bomb");
    Run(1);
    EXPECT_EQ(Out("drone_bomb"), bombs) << "no tick after the volley";
  }
}

TEST_F(SupportDroneTest, ABombBendsToEitherSideAndBlastsExactlyWhereItWasSent) {
  Grant("Drone_Type_A_Support");
  SupportDroneActiveSkill& drone = OnlyDrone();
  // Silences the drone's own volley, so that the hits counted below come from the bombs thrown by
  // hand.
  drone.Stop();
  TestEnemy& aimed = TargetAt({4, 0});
  TestEnemy& beside = TargetAt({4, 0.85F});  // Out of the 0.5 blast by more than its own 0.3.
  int left = 0;
  int right = 0;
  for (int i = 0; i < 12; ++i) {
    DroneBullet& bomb = Bomb(drone, {0, 0}, {4, 0});
    // The handle empties when the warning goes back to the pool, even though the pool keeps the
    // object for its next use.
    const Handle<PoolingObject> warning = bomb.warningIcon;
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->Object().Position(), Vec2(4, 0));
    float farthest = 0;
    while (bomb.IsInitilize()) {
      // The bomb flies along the x axis, so its y is its distance from the straight line. The sign
      // is kept because it tells the side.
      const float across = bomb.Position().y;
      if (std::abs(across) > std::abs(farthest)) farthest = across;
      Run(1.0 / 60);
    }
    // Bent 45 to 74 degrees, the bend point stands 4 cos(e) sin(e) off the line: 1.1 to 2 units.
    EXPECT_GT(std::abs(farthest), 1.0F);
    EXPECT_LT(std::abs(farthest), 2.2F);
    (farthest > 0 ? left : right) += 1;
    EXPECT_FALSE(warning) << "given back as it lands";
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  EXPECT_EQ(aimed.hits, 12);
  EXPECT_FLOAT_EQ(aimed.lastDamage, drone.BaseDamage());
  EXPECT_EQ(beside.hits, 0);
}

TEST_F(SupportDroneTest, ABombGivesBackOnlyAWarningThatIsStillItsOwnAndAlsoWhenItEndsEarly) {
  Grant("Drone_Type_A_Support");
  SupportDroneActiveSkill& drone = OnlyDrone();
  drone.Stop();
  // Lets anything already thrown land, since a warning still out would upset the counts below.
  Run(2);
  DroneBullet& first = Bomb(drone, {0, 0}, {5, 5});
  // A plain reference, not a handle: it must still reach the pooled object after the despawn, when
  // a handle would be empty.
  PoolingObject& warning = *first.warningIcon;
  Helper::Despawn(&warning);  // Taken back by another, as the end of a run would.
  DroneBullet& second = Bomb(drone, {0, 0}, {-5, 5});
  // The rest proves something only if both bombs have held the same object, hence the assertion.
  ASSERT_EQ(second.warningIcon.Get(), &warning) << "the pool hands the same warning on";
  Helper::Despawn(&first);
  EXPECT_TRUE(warning.Object().IsActive()) << "the first bomb leaves the second's warning alone";
  EXPECT_EQ(Out("drone_bomb_warning"), 1U);
  Helper::Despawn(&second);
  EXPECT_FALSE(warning.Object().IsActive()) << "a bomb that ends before it lands still gives its own back";
  EXPECT_EQ(Out("drone_bomb_warning"), 0U);
}

TEST_F(SupportDroneTest, ADroneTakesBackWhatItTookOutWhenAnEvolutionOrTheRunsEndDisposesIt) {
  Grant("Drone_Type_A_Support", 5);
  SupportDroneActiveSkill& drone = OnlyDrone();
  const SceneObject& root = Scene::Current().Root();
  EXPECT_EQ(drone.targetRotation->Parent(), nullptr) << "the zones turn on their own at the top of the scene";
  EXPECT_EQ(drone.Icon->Parent(), nullptr);
  // Having no parent, these would not go along with the drone's object; the drone must remove them
  // itself. The handles show whether it did.
  const Handle<SceneObject> zones = drone.targetRotation;
  const Handle<SceneObject> icon = drone.Icon;
  Run(1);
  Grant("Effect_Area_Increase");
  Grant("Drone_Support_Evole");
  Run(0.1);
  EXPECT_FALSE(zones);
  EXPECT_FALSE(icon);
  SupportDroneActiveSkill& evolved = Evolved();
  // Copied out now, because the evolved drone is gone by the time they are checked.
  const Handle<SceneObject> evolvedZones[] = {evolved.targetRotation, evolved.targetRotation2, evolved.Icon};
  for (const Handle<SceneObject>& taken : evolvedZones) EXPECT_EQ(taken->Parent(), nullptr);
  Run(1);
  Game().EndGame(false);
  Run(1);
  for (const Handle<SceneObject>& taken : evolvedZones) EXPECT_FALSE(taken);
  EXPECT_EQ(root.GetAllInChildren<SupportDroneActiveSkill>().size(), 0U);
  EXPECT_EQ(root.GetAllInChildren<DroneBullet>().size(), 0U);
}

}  // namespace
}  // namespace orvell
