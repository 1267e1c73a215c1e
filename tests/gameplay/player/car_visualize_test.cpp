#include <gmock/gmock.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/skills/skill_controller.h"
#include "tests/gameplay/driving_fixture.h"

namespace orvell {
namespace {

using testing::FloatNear;

class CarVisualizeTest : public DrivingFixture {
 protected:
  CarVisualizeTest() {
    extraTemplates = R"(
SpineCar:
  CarVisualize: {useSpine: true, carSpine: Car, gunSpine: Gun}
  children: {Car: {SortingGroup: {}}, Gun: {SortingGroup: {}}})";
  }

  /// The turret's height on its seat over a few frames: lowest and highest.
  std::pair<float, float> TurretHeights() {
    float low = 1e9F;
    float high = -1e9F;
    for (int i = 0; i < 12; ++i) {
      Run(1);
      const float y = Visual().rotateBase->LocalPosition().y;
      low = std::min(low, y);
      high = std::max(high, y);
    }
    return {low, high};
  }
};

TEST_F(CarVisualizeTest, EveryTurretAimsItsBarrelAtTheTarget) {
  for (const EVehicleType type : EnumValues<EVehicleType>()) {
    SCOPED_TRACE(EnumName(type));
    CarController::Instance->SetCar(type);
    CarVisualize& visual = Visual();
    ASSERT_EQ(visual.vehicleType, type);
    ASSERT_TRUE(visual.rotateBase && visual.firePosTransform);
    // Before it first fires it points the way its body faces, upright.
    EXPECT_LT(visual.firePosTransform->Position().x, visual.rotateBase->Position().x);
    EXPECT_TRUE(visual.iconGun->flipY);

    std::vector<Vec2> barrels;
    for (const Vec2 way : {Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
      Player::Instance->Target = visual.rotateBase->Position() + 5.0F * way;
      CarController::Instance->UseWeapon(0);
      const Vec2 barrel = barrels.emplace_back(visual.firePosTransform->Position() - visual.rotateBase->Position());
      EXPECT_GT(Dot(Normalized(barrel), way), 0.99F) << way.x << ", " << way.y;
      EXPECT_EQ(visual.iconGun->flipY, way.x < 0);
    }
    // Drawn upright either way, the barrel lies as high above the turret's pivot aiming left as aiming right.
    EXPECT_THAT(barrels[2].y, FloatNear(barrels[0].y, 1e-4F));
  }
}

TEST_F(CarVisualizeTest, TheOrderFollowsTheVehiclesHeightAndTheGunOverTheBody) {
  for (const auto& [y, order] : {std::pair{1.234F, 123}, std::pair{-0.567F, -56}, std::pair{0.0F, 0}}) {
    Vehicle().SetPosition({3, y});
    Run(1);
    EXPECT_EQ(Visual().iconCar->sortingOrder, order);
    EXPECT_EQ(Visual().iconGun->sortingOrder, order + 1);
  }
  // Drawn by skeletons, the sorting groups take the orders.
  auto& spine = Instantiate(content->FindTemplate<CarVisualize>("SpineCar"));
  spine.SetPosition({0, 2.5F});
  spine.CheckSorting();
  EXPECT_EQ(spine.carSpine->sortingOrder, 250);
  EXPECT_EQ(spine.gunSpine->sortingOrder, 251);
}

TEST_F(CarVisualizeTest, TheTurretBobsOnlyOutsideARun) {
  auto [low, high] = TurretHeights();
  StartRun();
  // Still, on its seat.
  const Vec2 seat = Visual().rotateBase->LocalPosition();
  EXPECT_THAT(seat.y, FloatNear(0.22F, 1e-5F));
  EXPECT_GE(low, seat.y - 1e-4F);
  EXPECT_GT(high, seat.y + 0.05F);
  EXPECT_LE(high, seat.y + 0.1F + 1e-4F);
  std::tie(low, high) = TurretHeights();
  EXPECT_EQ(low, seat.y);
  EXPECT_EQ(high, seat.y);

  // Destroyed: hidden and bobbing, then revived: shown and still.
  Visual().HideVisual();
  EXPECT_FALSE(Visual().Object().IsActive());
  EXPECT_TRUE(Visual().idleTween.IsActive());
  Visual().ShowVisual();
  EXPECT_TRUE(Visual().Object().IsActive());
  EXPECT_FALSE(Visual().idleTween.IsActive());
  EXPECT_EQ(Visual().rotateBase->LocalPosition(), seat);

  Visual().ResetVisual();  // The run's end.
  std::tie(low, high) = TurretHeights();
  EXPECT_GT(high, seat.y + 0.05F);
}

TEST_F(CarVisualizeTest, ARunFiresFromThisTurretAndItsMuzzleFlashes) {
  const SkillController& skills = CreateObject("Skills").Add<SkillController>();
  StartRun();
  EXPECT_EQ(skills.GunTransform.Get(), Visual().rotateBase.Get());
  EXPECT_EQ(skills.GunFirePos.Get(), Visual().firePosTransform.Get());

  Visual().fxScale = 1.5F;
  CarController::Instance->PlayFx();
  SceneObject& muzzle = *Visual().firePosTransform;
  ASSERT_EQ(muzzle.Children().size(), 1U);
  const SceneObject& flash = *muzzle.Children()[0];
  EXPECT_EQ(flash.LocalPosition(), Vec2(0));
  // Drawn along +x, it points out of the barrel, which runs along the turret's +x.
  EXPECT_NEAR(glm::distance(flash.Right(), Visual().rotateBase->Right()), 0, 1e-5F);
  EXPECT_EQ(flash.LocalScale(), Vec2(1.5F));
  const Pool& flashes = ObjectPooler::Instance->Pools().at("muzzle_machine_gun");
  EXPECT_EQ(flashes.activeList.size(), 1U);
  // A flash plays once and goes back to its pool by itself, so that shots do not pile flashes up.
  Run(10);  // A fifth of a second.
  EXPECT_TRUE(flashes.activeList.empty());
  EXPECT_EQ(flashes.deactiveList.size(), 1U);
}

}  // namespace
}  // namespace orvell
