/*
 * Drives TankAnimation on a tank whose two skeletons have bones and timed animations but no art,
 * and reads back which animation plays on which track. Moving, Idle, Shot and SetWeapon are called
 * directly, and frames are run in between so that a shot can end and the earlier state return.
 */
#include "gameplay/player/tank_animation.h"

#include "engine/animation/skeleton.h"
#include "gameplay/player/base_body_animation.h"
#include "gameplay/player/base_gun_animation.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

/// Skeletons with nothing to draw, and animations of a known length.
constexpr std::string_view kBody = R"(
bones: {root: {}}
animations: {Idle: {length: 1}, Move: {length: 1}, Attack: {length: 0.2}})";
// The gun's resting animation is "idle" while the body's is "Idle"; the comparisons are
// case-sensitive. Attack lasts 0.2 seconds on both, so a run of 0.3 is sure to pass its end.
constexpr std::string_view kGun = R"(
bones: {root: {}}
animations: {idle: {length: 1}, Attack: {length: 0.2}})";

class TankAnimationTest : public EngineFixture {
 protected:
  void SetUp() override {
    Start(R"(
Tank:
  TankAnimation: {spineBody: Body, spineGun: Gun, baseBodyAnimation: Body}
  children:
    Body: {Skeleton: {model: tank_body}, BaseBodyAnimation: {}}
    Gun: {Skeleton: {model: tank_gun}})",
          {{"data/skeletons/tank_body.yaml", std::string(kBody)}, {"data/skeletons/tank_gun.yaml", std::string(kGun)}});
    tank = Spawn("Tank").Get<TankAnimation>();
    Run(0.1);
  }

  // An empty track gives an empty string, so a comparison fails with a readable message instead of
  // dereferencing null.
  static std::string Playing(const Skeleton* skeleton, int track) {
    const std::string* name = skeleton->CurrentAnimation(track);
    return name != nullptr ? *name : "";
  }

  TankAnimation* tank = nullptr;
};

// On the body the shot takes over track 1, where the move or the idle plays, so what comes back
// afterwards depends on isMoving. The gun rests on track 1 but shoots on track 0, and goes to idle
// there.
TEST_F(TankAnimationTest, AShotPlaysOnceAndReturnsToTheMoveOrTheIdle) {
  EXPECT_EQ(Playing(tank->spineBody, 1), "Idle");
  tank->Moving();
  EXPECT_EQ(Playing(tank->spineBody, 1), "Move");
  EXPECT_TRUE(tank->isMoving);

  // The rocket launcher's gun has no relay; any other gun gets one.
  tank->SetWeapon(tank->spineGun->Model(), "Rocket Launcher");
  EXPECT_FALSE(tank->baseGunAnimation);
  tank->SetWeapon(tank->spineGun->Model(), "Cannon");
  ASSERT_TRUE(tank->baseGunAnimation);
  EXPECT_EQ(Playing(tank->spineGun, 1), "idle");

  tank->Shot();
  EXPECT_EQ(Playing(tank->spineBody, 1), "Attack");
  EXPECT_EQ(Playing(tank->spineGun, 0), "Attack");
  Run(0.3);
  EXPECT_EQ(Playing(tank->spineBody, 1), "Move");
  EXPECT_EQ(Playing(tank->spineGun, 0), "idle");

  tank->Idle();
  EXPECT_FALSE(tank->isMoving);
  tank->Shot();
  Run(0.3);
  EXPECT_EQ(Playing(tank->spineBody, 1), "Idle");
}

// Pausing sets the time scale of both skeletons to 0 and resuming sets it to 1.
TEST_F(TankAnimationTest, PausingStopsBothSkeletonsAndANewBodyKeepsOneRelay) {
  tank->SetWeapon(tank->spineGun->Model(), "Cannon");
  tank->Pause();
  EXPECT_EQ(tank->spineBody->timeScale, 0);
  EXPECT_EQ(tank->spineGun->timeScale, 0);
  tank->Resume();
  EXPECT_EQ(tank->spineBody->timeScale, 1);
  EXPECT_EQ(tank->spineGun->timeScale, 1);

  tank->SetBody(tank->spineBody->Model());
  tank->SetBody(tank->spineBody->Model());
  // Setting a body twice must not stack relays.
  EXPECT_EQ(tank->spineBody->Object().GetAllInChildren<BaseBodyAnimation>().size(), 1U);
  EXPECT_EQ(Playing(tank->spineBody, 1), "Idle");
}

}  // namespace
}  // namespace orvell
