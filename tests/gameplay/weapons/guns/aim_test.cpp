#include <gtest/gtest.h>

#include "engine/core/enum_names.h"
#include "gameplay/weapons/guns/kameha_active_skill.h"
#include "gameplay/weapons/guns/kameha_bullet.h"
#include "gameplay/weapons/guns/lazer_gun_active_skill.h"
#include "gameplay/weapons/guns/short_gun_active_skill.h"
#include "gameplay/weapons/player_bullet.h"
#include "gameplay/weapons/shot_bullet_active_skill.h"
#include "tests/gameplay/weapons/guns/guns_fixture.h"

namespace orvell {
namespace {

class GunAimTest : public GunsFixture {
 protected:
  /// The vehicle of that kind, its turret drawn `offset` degrees off its aim.
  static void Drive(EVehicleType vehicle, float offset) {
    CarController::Instance->SetCar(vehicle);
    Visual().offsetGunAngle = offset;
    Visual().InitVisual();
  }

  static Vec2 Muzzle() { return Visual().firePosTransform->Position(); }
};

// Each kind reads the aim in its own projectile's convention: a pellet or a bullet flies along its up axis, a beam
// runs along its right axis. A turret drawn off its aim must not turn any of them away from the target.
TEST_F(GunAimTest, EveryGunFiresOutOfTheMuzzleAtTheTargetOnEveryVehicle) {
  struct Gun {
    const char* name;
    const char* pool;
  };
  const Gun guns[] = {{"MachineGun", "machine_gun_bullet"},
                      {"RocketGun", "rocket_gun_bullet"},
                      {"ShortGun", "short_gun_bullet"},
                      {"LazerGun", "lazer_gun_bullet"}};
  const float targetAngle = 200;
  for (const EVehicleType vehicle : EnumValues<EVehicleType>()) {
    for (const float offset : {0.0F, 35.0F}) {
      for (const Gun& gun : guns) {
        SCOPED_TRACE(testing::Message() << gun.name << " on " << EnumName(vehicle) << ", offset " << offset);
        Restart();
        Drive(vehicle, offset);
        AimAt(targetAngle);
        auto& weapon = *Instantiate(*content->FindTemplate(gun.name), Skills().activeParent).Get<ActiveSkill>();
        weapon.Init();
        if (offset == 0) {
          // What a muzzle emits by itself, as the flamethrower does, leaves along its up axis.
          EXPECT_LT(Between(Helper::Get2DAngle(Visual().firePosTransform->Up()), targetAngle), 0.01F);
        }
        Run(0.2);  // A burst gun's first shot comes one step after its volley.
        const std::vector<PlayerBullet*> shots = Flying<PlayerBullet>(gun.pool);
        ASSERT_FALSE(shots.empty());
        const SceneObject& first = shots.front()->Object();
        const bool beam = std::string_view(gun.name) == "LazerGun";
        const float flight = beam ? first.Rotation() : first.Rotation() + 90;
        // The shotgun's fan is symmetric, so its middle pellet, or the mean of the middle two, is the centre.
        float heading = flight;
        if (std::string_view(gun.name) == "ShortGun") {
          const std::size_t n = shots.size();
          heading = (shots[(n - 1) / 2]->Object().Rotation() + shots[n / 2]->Object().Rotation()) / 2 + 90;
        }
        EXPECT_LT(Between(heading, targetAngle), 0.01F);
        // It has flown a little since, along its heading, from a point near the end of the barrel.
        const Vec2 direction = Helper::GetDirectionFromAngle(flight);
        const Vec2 fromMuzzle = first.Position() - Muzzle();
        const float along = glm::dot(fromMuzzle, direction);
        EXPECT_LT(glm::length(fromMuzzle - along * direction), 0.25F) << "it leaves from the end of the barrel";
        EXPECT_GT(along, -0.25F);
        EXPECT_LT(along, 0.25F + 0.2F * weapon.BaseBulletSpeed());
      }
    }
  }
}

TEST_F(GunAimTest, TheHeldBeamRunsFromTheMuzzleAtTheTargetWhateverTheTurretsOffset) {
  for (const float offset : {0.0F, -50.0F}) {
    SCOPED_TRACE(testing::Message() << "offset " << offset);
    Restart();
    Drive(EVehicleType::Kameha_Gun_Vehicle, offset);
    AimAt(130);
    auto& beam = Make<KamehaActiveSkill>("KamehaGun");
    Run(0.1);
    const SceneObject& lazer = beam.lazer->Object();
    ASSERT_TRUE(lazer.IsActive());
    EXPECT_LT(Between(lazer.Rotation(), 130), 0.01F);
    EXPECT_LT(glm::distance(lazer.Position(), Muzzle()), 1e-4F);
  }
}

}  // namespace
}  // namespace orvell
