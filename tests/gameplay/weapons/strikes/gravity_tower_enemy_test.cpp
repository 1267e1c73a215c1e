#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "gameplay/weapons/strikes/gravity_tower.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {
namespace {

class GravityTowerEnemyTest : public RunFixture {
 protected:
  // The shipped towers, with one that nothing extends, so that it is made.
  void SetUp() override {
    std::ifstream shipped(std::filesystem::path(ORVELL_SOURCE_DIR) /
                          "content/templates/weapons/gravity_tower_support.yaml");
    std::ostringstream towers;
    towers << shipped.rdbuf();
    StartRun(towers.str() + "\nTestTower: {extends: GravityTowerUnit}\n");
  }
};

TEST_F(GravityTowerEnemyTest, ATowerHurtsTheEnemiesInItsFieldWithoutMovingThem) {
  Enemy& gloop = SpawnEnemy("Gloop", {2, 0});
  gloop.moveSpeed = 0;
  auto* tower = Helper::SpawnBullet<GravityTower>(content->FindTemplate<GravityTower>("TestTower"), {2.4F, 0});
  ASSERT_NE(tower, nullptr);
  // A push that would throw the enemy far were it not toward the tower.
  const float force = 200;
  tower->InitBullet(1, force, 0, 0, 1.5F, 4, 0.25F);
  RunEnemies(1);
  EXPECT_LT(gloop.CurrentHp(), gloop.MaxHP() - 3) << "contact and ticks";
  EXPECT_EQ(gloop.Position(), Vec2(2, 0));

  // The same blow away from the tower moves it.
  gloop.TakeDamage(1, force, &tower->Object(), false, true);
  RunEnemies(0.5);
  EXPECT_LT(gloop.Position().x, 2 - 0.1F);
}

}  // namespace
}  // namespace orvell
