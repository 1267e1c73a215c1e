#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/ui_die.h"
#include "screens/run/ui_popup_lose.h"
#include "screens/run/ui_popup_win.h"

namespace orvell {
namespace {

/// The whole game, as it starts, with its saves in memory.
class RunControlTest : public testing::Test {
 protected:
  void SetUp() override {
    engine.emplace(EngineSetup{.content = Shipped(), .seed = 7});
    Scene::Current().Load(0);
    Run(3);  // Past the splash.
    // The run's first orbs would level the vehicle up, and the skill choice would stop the time.
    Game().lockExp = true;
  }

  static std::shared_ptr<const Content> Shipped() {
    static const auto shipped = std::make_shared<const Content>(
        Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content"), ORVELL_ASSET_DIR);
    return shipped;
  }

  static void StartRun(GameType type) {
    Game().StartGame(type);
    Player::Instance->SetImortal();
  }

  void Run(double seconds) {
    for (long frame = std::lround(seconds * 60); frame > 0; --frame) engine->Frame(1.0 / 60);
  }

  static GameplayManager& Game() { return *GameplayManager::Instance; }
  static bool WinShown() { return UIManager::Instance->uIPopupWin->IsOpen(); }
  static bool LoseShown() { return UIManager::Instance->uIPopupLose->IsOpen(); }

  /// Gone without their loot, whose boss chests would stop the time.
  static void ClearEnemies() { EnemySpawner::Instance->ClearEnemy(); }

  /// The vehicle of a campaign run just started, destroyed by one hit.
  Player& DestroyedInACampaign() {
    StartRun(GameType::Campaign);
    Player& vehicle = *Player::Instance;
    vehicle.StopImortal();
    vehicle.TakeDamage(vehicle.MaxHp() * 100, nullptr);
    return vehicle;
  }

  /// Frames until the run's clock reads `seconds`, for at most twice as long.
  void RunUntilClock(int seconds) {
    for (long frame = 0; frame < seconds * 120L && Game().CurrentTimePlay() < seconds; ++frame) Run(1.0 / 60);
  }

  std::optional<Engine> engine;
};

TEST_F(RunControlTest, ACampaignClockStopsAtItsPlayTimeAndTheLastWavesEndWinsThreeSecondsLater) {
  StartRun(GameType::Campaign);
  Game().maxMapTime = 3;
  RunUntilClock(3);
  EXPECT_EQ(Game().CurrentTimePlay(), 3);
  EXPECT_FALSE(Game().isEndGameWave);
  Run(1.05);
  EXPECT_TRUE(Game().isEndGameWave);
  EXPECT_GT(EnemySpawner::Instance->CurrentEnemy(), 0);  // One boss of every kind of the zone.
  Run(2);
  EXPECT_EQ(Game().CurrentTimePlay(), 3);

  ClearEnemies();
  Run(1.2);
  EXPECT_FALSE(WinShown());
  Run(3);
  EXPECT_TRUE(WinShown());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(RunControlTest, ARunHasOneResultAndNothingItStartedActsOnceItHasEnded) {
  StartRun(GameType::Campaign);
  Game().maxMapTime = 1;
  Run(2.5);
  ClearEnemies();
  Run(1.1);                        // The win is on its way...
  Game().ShowPopupEndGame(false);  // ...when the run is lost.
  EXPECT_TRUE(LoseShown());
  Game().EndGame(false);
  Game().EndGame(false);
  Run(1);
  EXPECT_EQ(Game().State(), GameState::MainUi);
  Run(5);
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RunControlTest, AnInterstitialWaitsThirtySecondsOfTheRunAndThirtyMoreAfterEachAdvert) {
  StartRun(GameType::Endless);
  Run(29);
  EXPECT_FALSE(Game().CanShowGameInter());
  Run(1.5);
  EXPECT_TRUE(Game().CanShowGameInter());
  Game().OnAdsInterShow();
  EXPECT_FALSE(Game().CanShowGameInter());
  Run(29);
  EXPECT_FALSE(Game().CanShowGameInter());
  Run(1.5);
  EXPECT_TRUE(Game().CanShowGameInter());
}

TEST_F(RunControlTest, TheVehicleIsImmortalUntilTheLastOfOverlappingImmortalitiesEnds) {
  StartRun(GameType::Campaign);
  Player& vehicle = *Player::Instance;
  vehicle.StopImortal();
  vehicle.SetImortal(2);
  vehicle.SetImortal(0.5F);
  Run(0.7);
  EXPECT_TRUE(vehicle.IsImortal());
  Run(1.5);
  EXPECT_FALSE(vehicle.IsImortal());
}

TEST_F(RunControlTest, TheDelayAfterTheVehiclesDestructionEndsWithItsRun) {
  Player& vehicle = DestroyedInACampaign();
  ASSERT_FALSE(vehicle.IsAlive());
  Game().ShowPopupEndGame(false);  // Given up before the revive screen came.
  Game().EndGame(false);
  Run(3);
  EXPECT_EQ(Game().State(), GameState::MainUi);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(UIManager::Instance->uIDie->IsOpen());
}

TEST_F(RunControlTest, ADestroyedVehicleNeitherRegeneratesNorHealsUntilItRevives) {
  Player& vehicle = DestroyedInACampaign();
  ASSERT_FALSE(vehicle.IsAlive());
  vehicle.RecoverHpPercent(50);
  vehicle.RecoverHpValue(10);
  vehicle.AutoRecovery();
  EXPECT_EQ(vehicle.CurrentHp(), 0);
  vehicle.Revival();
  EXPECT_FLOAT_EQ(vehicle.CurrentHp(), vehicle.MaxHp() / 2);
}

TEST_F(RunControlTest, TheDevelopersKillZoneDestroysTheEnemiesNearTheVehicleOnlyWhileItIsOn) {
  StartRun(GameType::Campaign);
  ClearEnemies();
  // A heavy enemy just beside the vehicle, which no weapon of the first seconds would bring down.
  const auto spawnNear = [] {
    Enemy& enemy =
        Enemy::SpawnEmptyEnemy(Shipped()->FindTemplate<Enemy>("Gorrok"), Player::Instance->Position() + Vec2(0.8F, 0));
    enemy.Init(false, 1, 1, 1, 1, 1);
    return &enemy;
  };
  const Enemy* spared = spawnNear();
  Run(0.2);
  ASSERT_TRUE(spared->IsAlive()) << "the ring is off at first";

  Player::Instance->ToggleKillZone();
  Run(0.2);
  EXPECT_FALSE(spared->IsAlive());
  const Enemy* later = spawnNear();
  Run(0.2);
  EXPECT_FALSE(later->IsAlive()) << "one that comes later";

  Player::Instance->ToggleKillZone();
  const Enemy* last = spawnNear();
  Run(0.2);
  EXPECT_TRUE(last->IsAlive()) << "switched off again";
}

}  // namespace
}  // namespace orvell
