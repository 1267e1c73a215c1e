/*
 * Checks a skill that sends out growing rings and one that holds a pulsing zone, by running game
 * time in measured steps and looking at what is out. The tests make a weapon, stop it and then
 * fire it by hand, so that the counts come from known volleys. The pool's count tells when a ring
 * is alive, and hit lists bound by reference before the shot fill up as time runs.
 */
#include <gtest/gtest.h>

#include "engine/time/time.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/weapons/flames/shock_wave_support_active_skill.h"
#include "gameplay/weapons/flames/shock_wave_support_bullet.h"
#include "gameplay/weapons/flames/shock_zone_bullet.h"
#include "gameplay/weapons/flames/shock_zone_support_skill.h"
#include "tests/gameplay/weapons/flames/flames_fixture.h"

namespace orvell {
namespace {

class ShockTest : public FlamesFixture {
 protected:
  void SetUp() override { StartRun(); }
};

TEST_F(ShockTest, AVolleySendsItsNumberOfRingsOneAnIntervalApart) {
  auto& gun = Make<ShockWaveSupportActiveSkill>("ShockWaveSupport");
  gun.Stop();
  gun.AddUpgrade("Increase_Number_Of_Effect", "1");
  gun.OnAddUpgrade();
  ASSERT_EQ(gun.BaseHitEffect(), 3);
  // Rings that grow in less than the interval, so that each is gone before the next: without an echo a ring lives
  // as long as it grows.
  gun.fxTime = gun.baseInterval / 2;
  Run(2);
  ASSERT_EQ(Out("shock_wave"), 0U);
  gun.ExcuteSkill();
  EXPECT_EQ(Out("shock_wave"), 1U) << "the first at once";
  // The first pass ends 0.1 s before the second ring is due, and each later pass lasts the
  // interval plus 0.05 s. So ring 2 is first seen 0.05 s after its launch and ring 3 0.1 s after,
  // and the last sample falls at three intervals.
  for (int ring = 1; ring <= 3; ++ring) {
    SCOPED_TRACE(ring);
    if (ring > 1) {
      Run(0.15);
      EXPECT_EQ(Out("shock_wave"), 1U) << "the next, an interval after the last";
    }
    Run(gun.fxTime - 0.15);
    EXPECT_EQ(Out("shock_wave"), 1U);
    Run(gun.baseInterval - gun.fxTime + 0.1 - 0.05);
    EXPECT_EQ(Out("shock_wave"), 0U);
  }
  Run(1);
  EXPECT_EQ(Out("shock_wave"), 0U) << "three rings in all";
}

TEST_F(ShockTest, WithAnEchoARingGrowsToItsAreaThenShrinksBackByThatShare) {
  Equip("Reversed_Shock_Wave_Common", 0.3F);
  auto& gun = Make<ShockWaveSupportActiveSkill>("ShockWaveSupport");
  gun.Stop();
  gun.ShotBullet();
  ShockWaveSupportBullet& ring = *OutOf<ShockWaveSupportBullet>("shock_wave").front();
  EXPECT_FLOAT_EQ(ring.reservedValue, 0.3F);
  EXPECT_EQ(ring.Object().Parent(), &gun.Object()) << "it moves with the vehicle";
  const float area = gun.BaseAreaScale();
  Run(gun.fxTime, 600);
  EXPECT_NEAR(ring.Object().LocalScale().x, area, 0.02F * area);
  // Shrinking goes at the pace of growing: 0.3 of the growing time takes off 0.3 of the area and
  // leaves 0.7.
  Run(0.3 * gun.fxTime, 600);
  EXPECT_NEAR(ring.Object().LocalScale().x, 0.7F * area, 0.02F * area);
  Run(0.02);
  EXPECT_EQ(Out("shock_wave"), 0U);
  EXPECT_NE(ring.Object().Parent(), &gun.Object()) << "given back whole, out of the weapon";
}

TEST_F(ShockTest, ARingHitsEachEnemyItReachesOnceAndGoesOnThroughThem) {
  auto& gun = Make<ShockWaveSupportActiveSkill>("ShockWaveSupport");
  gun.Stop();
  Run(1);
  Enemy& near = SpawnHardy({0.6F, 0});
  Enemy& far = SpawnHardy({0, -1.2F});
  Enemy& beyond = SpawnHardy({0, 4});
  const std::vector<float>& nearHits = Hits(near);
  const std::vector<float>& farHits = Hits(far);
  const std::vector<float>& beyondHits = Hits(beyond);
  gun.ShotBullet();
  Run(gun.fxTime + 0.1);
  EXPECT_EQ(nearHits.size(), 1U);
  EXPECT_EQ(farHits.size(), 1U);
  EXPECT_TRUE(beyondHits.empty()) << "beyond half the area scale";
  // No time runs between this shot and Dispose, so the ring has to leave within the Dispose call
  // itself.
  gun.ShotBullet();
  gun.Dispose();
  EXPECT_EQ(Out("shock_wave"), 0U) << "its rings went with it";
}

TEST_F(ShockTest, TheZoneShocksWhatIsInItEachPulseAndTheSlowStaysAfterItLeaves) {
  auto& zone = Make<ShockZoneSupportSkill>("ShockZoneSupport");
  zone.Stop();
  Enemy& inside = SpawnHardy({0.5F, 0});
  Enemy& outside = SpawnHardy({0, 3});
  const std::vector<float>& hits = Hits(inside);
  zone.ExcuteSkill();
  EXPECT_TRUE(zone.childBullet->Object().IsActiveInScene());
  EXPECT_FLOAT_EQ(zone.childBullet->Object().LocalScale().x, zone.BaseAreaScale()) << "drawn as wide as it hits";
  EXPECT_EQ(hits.size(), 1U) << "at once";
  EXPECT_FLOAT_EQ(inside.mover->moveSpeedReduce, zone.childBullet->valueReduce);
  EXPECT_FLOAT_EQ(outside.mover->moveSpeedReduce, 0);
  // Two pulse periods and a small margin add two hits to the immediate one, which makes three.
  Run(2 / zone.BaseHitPerSec() + 0.01);
  EXPECT_EQ(hits.size(), 3U) << "and once each 1 / hit rate s";
  inside.SetPosition({0, -4});
  Run(2);
  EXPECT_EQ(hits.size(), 3U);
  EXPECT_FLOAT_EQ(inside.mover->moveSpeedReduce, zone.childBullet->valueReduce) << "it stays slowed";
  // Copied before Dispose, so that the last check reads a local handle and not a member of a
  // disposed weapon.
  const Handle<ShockZoneBullet> shown = zone.childBullet;
  zone.Dispose();
  Run(0.02);
  EXPECT_FALSE(shown) << "the zone went with its weapon";
}

}  // namespace
}  // namespace orvell
