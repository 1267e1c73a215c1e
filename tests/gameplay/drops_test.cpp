/*
 * Checks what kills, bosses and breakable chests leave behind, and what each pickup does once it
 * is collected. A kill goes through the gameplay manager, which applies its caps and chances and
 * spawns pickups that the pool lists. A pickup in reach flies to the vehicle, and its effect goes
 * through the manager to health, coins, experience or enemies. Tests set chances to 0 or 1 to make
 * rolls certain, and either step frames or call ReviceItem to skip the flight.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <map>

#include "engine/render/sprite_renderer.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "foundation/resolution_manager.h"
#include "foundation/sprite_manager.h"
#include "gameplay/pickups/boss_chest_direction.h"
#include "gameplay/pickups/chest_in_game.h"
#include "gameplay/run/data_manager.h"
#include "tests/gameplay/run_fixture.h"

namespace orvell {
namespace {

class DropsTest : public RunFixture {
 protected:
  void SetUp() override {
    StartRun();
    // Keeps random equipment out of the tests; those that want it set the rate to 1 themselves.
    Manager().equipmentDropRate = 0;
  }

  /// An enemy that always leaves an orb, killed where it stands.
  void Kill(Vec2 at = {1, 1}) {
    Enemy& enemy = SpawnEnemy("Skitter", at);
    enemy.chanceToDropExp = 100;
    enemy.Die();
  }

  // Reads the table the game uses, so expected values follow the content. The kind must have a row
  // there, since the result of Find is used unchecked.
  static int Quantity(EItemInGame kind) {
    return DataManager::Instance->dataZoneChestDrop->ZoneChestDropData.Find(EnumName(kind))->Quantity;
  }
};

TEST_F(DropsTest, OrbsBeyondTheSecondsCapCarryTheirExperienceToTheNextOrb) {
  Manager().enemyDropExpPerSec = 3;
  const int each = Kind("Skitter")->enemyStats->ExpDrop;
  for (int i = 0; i < 6; ++i) Kill();
  EXPECT_EQ(Pickups(EItemInGame::Exp).size(), 3U);
  // Six kills against a cap of 3 leave three orbs, and the experience of the other three waits in
  // cachedExp. The next orb then carries its own share plus those three, 4 * each, and empties the
  // cache.
  EXPECT_EQ(Manager().cachedExp, 3 * each);

  Manager().currentExpDrop = 0;  // A new second of the run.
  Kill();
  const std::vector<ItemInGame*> orbs = Pickups(EItemInGame::Exp);
  ASSERT_EQ(orbs.size(), 4U);
  EXPECT_EQ(orbs.back()->value, 4 * each);
  EXPECT_EQ(Manager().cachedExp, 0);
}

TEST_F(DropsTest, AKillCountsHealsByTheLifeGainAndAMarkedEnemyDropsNothing) {
  Stats().LifeGainPerKill.Value = 3;
  Vehicle().currentHp = 50;
  // With this rate and an orb chance of 100, an ordinary kill would drop both. That makes the
  // empty lists below the work of dontDropOnDie, which stops the drops but neither the kill count
  // nor the heal of 50 + 3.
  Manager().equipmentDropRate = 1;
  Enemy& marked = SpawnEnemy("Gloop", {1, 1});
  marked.dontDropOnDie = true;
  marked.chanceToDropExp = 100;
  marked.Die();
  EXPECT_EQ(Manager().currentKillCount, 1);
  EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), 53);
  EXPECT_TRUE(Pickups(EItemInGame::Exp).empty());
  EXPECT_TRUE(Manager().lstEquipmentDrop.empty());
}

TEST_F(DropsTest, ACampaignBossLeavesACoinAChestWithItsArrowAMagnetAnOrbAndSometimesAKey) {
  struct Case {
    float keyChance;
    std::size_t keys;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}}) {
    // Starts afresh for each case, so that the counts below hold the drops of one boss.
    StartRun();
    Manager().chanceDropKey = c.keyChance;
    Enemy& boss = SpawnEnemy("Gorrok", {1, 2}, true);
    const Vec2 at = boss.Position();
    boss.Die();
    EXPECT_EQ(Pickups(EItemInGame::EndlessKey).size(), c.keys);
    ASSERT_EQ(Pickups(EItemInGame::Big_Coin).size(), 1U);
    EXPECT_NEAR(Distance(Pickups(EItemInGame::Big_Coin)[0]->Position(), at), 0.5F, 1e-4F);
    EXPECT_EQ(Pickups(EItemInGame::Big_Coin)[0]->value, Quantity(EItemInGame::Big_Coin));
    EXPECT_EQ(Pickups(EItemInGame::Boss_Chest).size(), 1U);
    EXPECT_EQ(Pickups(EItemInGame::Magnetic).size(), 1U);
    // The boss's own orb, and the one that its kill rolls for as any kill does.
    ASSERT_EQ(Pickups(EItemInGame::Exp).size(), 2U);
    EXPECT_EQ(Pickups(EItemInGame::Exp)[0]->value, boss.ExpDrop());
    EXPECT_EQ(Pool().Pools().at("boss_chest_arrow").activeList.size(), 1U);
  }
}

TEST_F(DropsTest, TheBossChestsArrowShowsAtTheRimWhileTheChestIsOffTheScreenAndGoesWithIt) {
  ItemInGame& chest = ItemInGame::SpawnItemIngame({20, 0}, 1, EItemInGame::Boss_Chest);
  Run(1.0 / 60);
  const auto& arrows = Pool().Pools().at("boss_chest_arrow");
  ASSERT_EQ(arrows.activeList.size(), 1U);
  auto& arrow = dynamic_cast<BossChestDirection&>(*arrows.activeList[0]);
  EXPECT_TRUE(arrow.icon->IsActive());
  // The chest lies straight to the right at x = 20, so the arrow sits offsetX inside half the
  // screen's width, and pointing right is a rotation of 0.
  EXPECT_NEAR(arrow.Object().LocalPosition().x, ResolutionManager::Instance->ScreenWidth() / 2 - arrow.offsetX, 1e-3F);
  EXPECT_NEAR(arrow.direction->LocalRotation(), 0, 1e-3F);

  chest.SetPosition({0, 1});
  Run(1.0 / 60);
  // With the chest in sight just the icon is hidden. The arrow itself stays in the active list
  // until the chest is despawned.
  EXPECT_FALSE(arrow.icon->IsActive());
  chest.Despawn();
  EXPECT_TRUE(arrows.activeList.empty());
}

TEST_F(DropsTest, ABreakableChestDropsOnePickupByTheWeights) {
  const auto& weights = DataManager::Instance->dataZoneChestDrop->ZoneChestDropRate;
  float total = 0;
  for (const auto& [name, weight] : weights) total += static_cast<float>(weight);
  constexpr int kChests = 4000;
  for (int i = 0; i < kChests; ++i) Manager().NormalChestDie({1, 1});
  std::map<EItemInGame, int> dropped;
  for (const Handle<PoolingObject>& held : Pool().listItemInGames) ++dropped[dynamic_cast<ItemInGame&>(*held).type];
  for (const auto& [name, weight] : weights) {
    const EItemInGame kind = *ParseEnum<EItemInGame>(name);
    // The tolerance is 4000 * 0.025 = 100 chests. The spread of such a count is at most about 32,
    // the square root of 4000 / 4, so a right table stays well inside it.
    EXPECT_NEAR(dropped[kind], kChests * static_cast<float>(weight) / total, kChests * 0.025F) << name;
  }
}

TEST_F(DropsTest, AChestBreaksOnceOnTheVehiclesTouch) {
  auto* chest = Helper::Spawn<ChestInGame>(Pool().chestInGamePrefabs, {3, 0});
  Run(0.1);
  EXPECT_EQ(Pool().listItemInGames.size(), 0U);
  chest->SetPosition({0, 0});
  // Lasts several frames of contact, so a chest that broke more than once would leave more than
  // one pickup.
  Run(0.1);
  EXPECT_EQ(Pool().listItemInGames.size(), 1U);
  EXPECT_FALSE(chest->Object().IsActive());
}

TEST_F(DropsTest, NoMoreThanTenEquipmentItemsDropInARunAndEachIsKept) {
  Manager().equipmentDropRate = 1;
  Manager().dicRateEquipment = {{ERarity::Common, 1}};
  // Taken before the kills, because the check is on how many items were added and not on how many
  // are owned.
  const std::size_t owned = EquipmentController::Instance->lstOwned.size();
  for (int i = 0; i < 12; ++i) Kill();
  EXPECT_EQ(Manager().lstEquipmentDrop.size(), 10U);
  EXPECT_EQ(EquipmentController::Instance->lstOwned.size(), owned + 10);
  EXPECT_EQ(Manager().lstEquipmentDrop[0].EquipmentBase.Rarity, ERarity::Common);
}

TEST_F(DropsTest, APickupInReachFliesToTheVehicleAndTakesEffectTheFrameAfterItArrives) {
  // The reference stays tied to the counter, so it can be read again after later events without
  // another call.
  int& experience = Count(Constant::ON_RECEVICE_EXP);
  Stats().Exp_Increase.Value = 50;
  ItemInGame& orb = ItemInGame::SpawnExp({Vehicle().AbsorbRange() - 0.1F, 0}, 4);
  ItemInGame& far = ItemInGame::SpawnExp({Vehicle().AbsorbRange() + 0.5F, 0}, 4);
  RunPickups(1.0 / 60);
  EXPECT_TRUE(orb.reviced);
  EXPECT_FALSE(far.reviced);
  // Stops at arrival, so that the next checks see the one frame between arriving and taking
  // effect. The limit of 600 frames keeps an orb that does not arrive from hanging the test.
  for (int frame = 0; frame < 600 && !orb.revicedFrame; ++frame) RunPickups(1.0 / 60);
  ASSERT_TRUE(orb.revicedFrame);
  EXPECT_EQ(orb.Position(), Vehicle().Position());
  EXPECT_EQ(experience, 0);
  RunPickups(1.0 / 60);
  EXPECT_EQ(experience, 1);
  EXPECT_FLOAT_EQ(LastPayload(), 6);  // 4 at 50 % more.
  EXPECT_FALSE(orb.Object().IsActive());
  EXPECT_EQ(Pool().listExp.size(), 1U);
}

TEST_F(DropsTest, APickupThatArrivedWaitsWhileTheVehicleIsBeingDestroyed) {
  int& coins = Count(Constant::ON_COINS_CHANGE_IN_GAME);
  ItemInGame& coin = ItemInGame::SpawnItemIngame({0.5F, 0}, 1, EItemInGame::Small_Coin);
  // Set by hand to hold the state for as long as the test needs. The coin still flies in and
  // arrives, but its effect is kept back, not lost: it comes on the first frame after the flag is
  // cleared.
  Vehicle().dieing = true;
  RunPickups(1);
  EXPECT_TRUE(coin.revicedFrame);
  EXPECT_EQ(coins, 0);
  Vehicle().dieing = false;
  RunPickups(1.0 / 60);
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(Manager().CurrentCoinCount(), static_cast<int>(Vehicle().CoinBonus() * Quantity(EItemInGame::Small_Coin)));
}

TEST_F(DropsTest, OnlyAMagnetTakesOrbsOffTheScreen) {
  ItemInGame& orb = ItemInGame::SpawnExp({0, 30}, 2);
  ItemInGame& coin = ItemInGame::SpawnItemIngame({0, -30}, 1, EItemInGame::Normal_Coin);
  RunPickups(0.5);
  EXPECT_FALSE(orb.reviced);
  // Acts as if a magnet had been collected. It calls in the orb 30 units away but leaves the coin,
  // which is just as far off.
  Manager().ReviceItem(EItemInGame::Magnetic, 0);
  EXPECT_TRUE(orb.reviced);
  EXPECT_FALSE(coin.reviced);
  RunPickups(5);
  EXPECT_FALSE(orb.Object().IsActive());
  EXPECT_TRUE(coin.Object().IsActive());
}

TEST_F(DropsTest, PastTheCapTheOldestOrbOffTheScreenMergesIntoItsNearestKeepingItsExperience) {
  Pool().maxExpOnField = 3;
  const ItemInGame& oldest = ItemInGame::SpawnExp({0, -40}, 2);
  const ItemInGame& behind = ItemInGame::SpawnExp({0, -20}, 3);
  const ItemInGame& beside = ItemInGame::SpawnExp({1, -41}, 4);
  // The fourth orb exceeds the cap of 3 and sets off the merge. From the oldest at (0, -40), the
  // orb at (1, -41) is about 1.4 away and the one at (0, -20) is 20 away, so the nearer one grows
  // to 4 + 2 = 6. That also moves it from the small sprite to the normal one.
  const ItemInGame& fresh = ItemInGame::SpawnExp({1, 1}, 5);
  EXPECT_FALSE(oldest.Object().IsActive());
  const std::vector<ItemInGame*> orbs = Pickups(EItemInGame::Exp);
  ASSERT_EQ(orbs.size(), 3U);
  EXPECT_EQ(Pool().listExp.size(), 3U);
  EXPECT_EQ(behind.value, 3);
  EXPECT_EQ(beside.value, 6);
  EXPECT_EQ(fresh.value, 5);
  EXPECT_EQ(beside.icon->sprite, SpriteManager::Instance->GetSpriteExp(6)) << "it looks its new worth";
}

TEST_F(DropsTest, OrbsInSightOrAlreadyFlyingInAreNeverMerged) {
  Pool().maxExpOnField = 2;
  // Off the screen but already flying in, so it may not be merged; the other two are in sight.
  // With no orb to merge, the cap of 2 gives way and all three remain, worth 2 + 3 + 4 = 9.
  ItemInGame::SpawnExp({0, -30}, 2).Recevied(true);
  ItemInGame::SpawnExp({1, 1}, 3);
  ItemInGame::SpawnExp({-1, 1}, 4);
  int worth = 0;
  for (const ItemInGame* orb : Pickups(EItemInGame::Exp)) worth += orb->value;
  EXPECT_EQ(Pickups(EItemInGame::Exp).size(), 3U);
  EXPECT_EQ(worth, 9);
}

TEST_F(DropsTest, ABombKillsEveryEnemyButBossesWhichTakeTwentyAttacks) {
  for (int i = 0; i < 3; ++i) SpawnEnemy("Skitter", {1, static_cast<float>(i)});
  Enemy& boss = SpawnEnemy("Gorrok", {-1, 0}, true);
  Manager().ReviceItem(EItemInGame::Bomb, 0);
  EXPECT_EQ(Manager().currentKillCount, 3);
  ASSERT_EQ(Spawner().CurrentEnemy(), 1);
  EXPECT_FLOAT_EQ(boss.CurrentHp(), boss.MaxHP() - 20 * Vehicle().AttackDamage());
}

TEST_F(DropsTest, AHealRestoresItsPercentAndShowsWhatThatIsWorth) {
  // Starts this low to leave room for the heal below the maximum.
  Vehicle().currentHp = 1;
  Manager().ReviceItem(EItemInGame::Heal, 0);
  const auto percent = static_cast<float>(Quantity(EItemInGame::Heal));
  EXPECT_FLOAT_EQ(Vehicle().CurrentHp(), 1 + Vehicle().MaxHp() * percent / 100);
  ASSERT_EQ(Numbers().size(), 1U);
  // The number shown drops the fraction, while the health above gains the full amount.
  EXPECT_EQ(TextOf(*Numbers()[0]), fmt::format("+{}", static_cast<int>(Vehicle().MaxHp() * percent / 100)));
  EXPECT_EQ(Numbers()[0]->Position(), Vehicle().Position());
}

TEST_F(DropsTest, ABigCoinIsWorthWhatItsCardSays) {
  const int worth = Manager().GetBigCoinValue();
  // The bonus is applied before the result is cut to a whole number. Collecting the coin must pay
  // this same amount, or the card would promise something else.
  EXPECT_EQ(worth, static_cast<int>(Vehicle().CoinBonus() * Quantity(EItemInGame::Big_Coin)));
  Manager().ReviceItem(EItemInGame::Big_Coin, 0);
  EXPECT_EQ(Manager().CurrentCoinCount(), worth);
}

TEST_F(DropsTest, ExperienceGoesToTheBarUnlessLockedAndEachLevelCounts) {
  int& experience = Count(Constant::ON_RECEVICE_EXP);
  Manager().AddExp(7);
  EXPECT_EQ(experience, 1);
  EXPECT_FLOAT_EQ(LastPayload(), 7);
  // From here AddExp sends no event, so the counter stays at 1. The lock does not hold back
  // LevelUp: two calls take the starting level 1 to 3.
  Manager().LockExp();
  Manager().AddExp(7);
  EXPECT_EQ(experience, 1);

  Manager().LevelUp();
  Manager().LevelUp();
  EXPECT_EQ(Manager().CurrentLevel(), 3);
}

}  // namespace
}  // namespace orvell
