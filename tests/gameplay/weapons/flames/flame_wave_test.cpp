/*
 * Checks the weapon that sends flame waves from the nozzles of a turning head on the vehicle.
 * Emitter prepares the vehicle's own weapon with a known duration and rate, and Head finds the
 * nozzles and the turning part on the current visual. Tests fire one volley with ExcuteSkill, run
 * time past the wave periods and count or inspect the waves that are out of the pool.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/player/car_visualize.h"
#include "gameplay/weapons/flames/flame_wave_active_skill.h"
#include "gameplay/weapons/flames/flame_wave_base.h"
#include "gameplay/weapons/flames/flame_wave_bullet.h"
#include "tests/gameplay/weapons/flames/flames_fixture.h"

namespace orvell {
namespace {

class FlameWaveTest : public FlamesFixture {
 protected:
  void SetUp() override { StartRun(EVehicleType::Flame_Wave_Gun_Vehicle); }

  /// The vehicle's own weapon, silent, lasting `duration` at `hitRate`, its waves flying far.
  static FlameWaveActiveSkill& Emitter(float duration, float hitRate) {
    auto& gun = static_cast<FlameWaveActiveSkill&>(Held("Flame_Wave_Gun"));
    gun.Stop();
    gun.AddUpgrade("Increase_Effect_Duration", std::to_string(duration - gun.UseConfig().BaseDuration));
    gun.AddUpgrade("Increase_Hit_Per_Sec", std::to_string(hitRate - gun.UseConfig().BaseHitPerSec));
    gun.OnAddUpgrade();
    // The tests count waves still in the air, so one that reached its range and went back to the
    // pool would make the count too low.
    gun.Maxdistance = 100;
    return gun;
  }

  // The visual must carry a FlameWaveBase, since the result is dereferenced unchecked; the test on
  // a vehicle without a head does not call this.
  static const FlameWaveBase& Head() {
    return *CarController::Instance->CurrentVisual()->Object().Get<FlameWaveBase>();
  }
};

TEST_F(FlameWaveTest, AVolleySendsCeilOfDurationTimesRateWavesFromEveryNozzleAndAtLeastOne) {
  struct Case {
    float duration;
    float hitRate;
    std::size_t waves;
  };
  // Duration times rate, rounded up: 0.9 * 3 = 2.7 gives 3, 1.1 * 3 = 3.3 gives 4, and a duration
  // of 0 still gives 1. Four nozzles make that 16 waves out for the third case.
  for (const Case test : {Case{0.9F, 3, 3}, Case{1, 3, 3}, Case{1.1F, 3, 4}, Case{0.1F, 3, 1}, Case{0, 4, 1}}) {
    SCOPED_TRACE(testing::Message() << test.duration << " s at " << test.hitRate << " a second");
    StartRun(EVehicleType::Flame_Wave_Gun_Vehicle);
    FlameWaveActiveSkill& gun = Emitter(test.duration, test.hitRate);
    const std::size_t nozzles = Head().gunTransform.size();
    ASSERT_EQ(nozzles, 4U);
    const std::size_t before = Out("flame_wave");
    gun.ExcuteSkill();
    Run(1 / test.hitRate - 0.01, 600);
    EXPECT_EQ(Out("flame_wave"), before) << "the first wave comes one period after the start";
    Run(0.02, 600);
    EXPECT_EQ(Out("flame_wave"), before + nozzles);
    // Leaves time for one wave too many to show: at 1.1 seconds and rate 3 the fourth wave comes
    // at 1.33, a fifth would come at 1.67, and the run ends after 2.1.
    Run(test.duration + 2 / test.hitRate, 600);
    EXPECT_EQ(Out("flame_wave"), before + nozzles * test.waves);
  }
}

TEST_F(FlameWaveTest, TheHeadTurnsAndEachNozzleSendsItsWaveOutwardGrowingFromHalfSize) {
  FlameWaveActiveSkill& gun = Emitter(0.1F, 4);
  SceneObject& head = *Head().rotationBase;
  const float start = head.LocalRotation();
  // No volley has been fired yet, so the head turns whether or not the weapon is shooting.
  Run(0.5);
  EXPECT_NEAR(head.LocalRotation() - start, gun.rotateSpeed * 0.5F, 0.5F);

  gun.ExcuteSkill();
  // One period at rate 4 and a millisecond more, so the waves have only just left and are still
  // near their starting size. 0.1 * 4 rounds up to a single wave from each of the four nozzles.
  Run(0.25 + 1e-3);
  const std::vector<FlameWaveBullet*> waves = OutOf<FlameWaveBullet>("flame_wave");
  ASSERT_EQ(waves.size(), 4U);
  const Vec2 centre = head.Position();
  for (FlameWaveBullet* wave : waves) {
    EXPECT_NEAR(wave->Object().LocalScale().x, 0.5F, 0.05F) << "it starts at half its size";
    const Vec2 from = wave->Position() - centre;
    EXPECT_GT(glm::dot(wave->Object().Up(), from), 0) << "it flies away from the head";
  }
  Run(1);
  for (FlameWaveBullet* wave : waves) EXPECT_FLOAT_EQ(wave->Object().LocalScale().x, 1);
}

TEST_F(FlameWaveTest, WithoutAHeadOnTheVehicleItNeitherTurnsNorSends) {
  StartRun(EVehicleType::Machine_Gun_Vehicle);
  auto& gun = Make<FlameWaveActiveSkill>("FlameWaveGun");
  Run(2);
  EXPECT_EQ(Out("flame_wave"), 0U);
  gun.Dispose();
}

TEST_F(FlameWaveTest, ItsWavesBurnWhatTheyPassAndGoWithTheWeapon) {
  FlameWaveActiveSkill& gun = Emitter(1, 3);
  Enemy& enemy = SpawnHardy(Head().gunTransform.front()->Position() + Head().gunTransform.front()->Up() * 0.6F);
  const std::vector<float>& hits = Hits(enemy);
  // Held still, the first wave of the nozzle leaves straight toward the enemy.
  gun.rotateSpeed = 0;
  gun.ExcuteSkill();
  Run(0.5);
  EXPECT_GE(hits.size(), 1U);
  EXPECT_GT(Out("flame_wave"), 0U) << "a wave goes on through what it burns";
  gun.Dispose();
  EXPECT_EQ(Out("flame_wave"), 0U);
}

}  // namespace
}  // namespace orvell
