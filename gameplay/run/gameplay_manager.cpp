#include "gameplay/run/gameplay_manager.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/scene/events.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/resolution_manager.h"
#include "foundation/sound_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/waves/endless_map_spawner.h"
#include "gameplay/waves/map_spawner.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/ui_in_game.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<GameplayManager> kGameplayManager;

/// Seconds of scaled time between two in-run interstitials.
constexpr double kInterstitialWait = 30;

}  // namespace

void GameplayManager::Describe(Fields& fields) {
  fields("enemyDropExpPerSec", enemyDropExpPerSec).Positive();
  fields("chanceDropKey", chanceDropKey).NotNegative();
}

void GameplayManager::OnCreate() {
  BecomeInstance();
  Application::SetTargetFrameRate(300);
}

void GameplayManager::OnStart() { Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnTick(); }); }

void GameplayManager::OnDisable() { Events::StopListening(Constant::TIMER_TICK_EVENT, *this); }

void GameplayManager::StartGame(GameType type) {
  state = GameState::Gameplay;
  gameplayType = type;
  maxMapTime = DataManager::Instance->dataZoneMultiplier->zoneTimePlay;
  isEndGameWave = false;
  currentCoinCount = 0;
  currentKillCount = 0;
  currentTimePlay = 0;
  currentLevel = 1;

  Player::Instance->StartGame();
  if (CarVisualize* visual = CarController::Instance->CurrentVisual()) visual->InitVisual();
  ResolutionManager::Instance->SetFramingOffset({0, 0.5F});
  ResolutionManager::Instance->ZoomInGamePannel();
  SoundManager::Instance->PlayMusicBattle();
  EnemySpawner::Instance->StartGame();
  if (type != GameType::Campaign) MapController::Instance->InitMap();
  currentExpDrop = 0;
  cachedExp = 0;
  ending = false;

  if (type == GameType::Tutorial) {
    if (onStartTutorial) onStartTutorial();
  } else {
    UIManager::Instance->StartGame();
    for (int i = 0; i < 10; ++i) Helper::SpawnExp(Helper::GetRandomPosInScreen(), 1);
    Analytics::LogLevelStart(type == GameType::Endless ? 0 : CurrentMap());
    SkillController::Instance->GameInit();
    canShowGameInter = false;
    StartObserbInter();
  }

  lstEquipmentDrop.clear();
  dicRateEquipment.clear();
  equipmentDropRate = 0;
  for (const auto& [rarity, weight] : EquipmentController::Instance->dataBaseEquipment->GetDropRate(currentLevel)) {
    dicRateEquipment[rarity] = weight;
    equipmentDropRate += weight;
  }
  equipmentDropRate /= 10000;
}

void GameplayManager::OnTick() {
  if (state != GameState::Gameplay) return;
  if (gameplayType != GameType::Campaign) {
    ++currentTimePlay;
  } else if (!isEndGameWave) {
    if (currentTimePlay < maxMapTime) {
      ++currentTimePlay;
    } else {
      SpawnLastWave();
    }
  }
  currentExpDrop = 0;
  Player::Instance->AutoRecovery();
  SkillController::Instance->CheckDamage();
  Events::Emit(Constant::GAME_TICK_EVENT);
}

void GameplayManager::SpawnLastWave() {
  isEndGameWave = true;
  EnemySpawner::Instance->SpawnLastWave();
}

float GameplayManager::GetMultiple() const {
  const EnemySpawner& spawner = *EnemySpawner::Instance;
  switch (gameplayType) {
    case GameType::Campaign:
      return (spawner.currentMapSpawner ? spawner.currentMapSpawner->inZoneMultiple : 1) *
             MapController::Instance->currentConfig.zoneMultiplier;
    case GameType::Endless:
      return spawner.currentEndlessMapSpawner ? spawner.currentEndlessMapSpawner->currentMultiple : 1;
    case GameType::Tutorial:
      break;
  }
  return 1;
}

float GameplayManager::GetCoinMultiple() const {
  switch (gameplayType) {
    case GameType::Endless:
      return EnemySpawner::Instance->CoinMulti();
    case GameType::Tutorial:
      return 1;
    case GameType::Campaign:
      break;
  }
  return GetMultiple();
}

int GameplayManager::CurrentMap() const { return Player::Instance->CurrentMap(); }

void GameplayManager::StartObserbInter() {
  interAdsDispose.emplace(*this);
  interAdsDispose->After(kInterstitialWait, [this] {
    canShowGameInter = true;
    StartObserbInter();
  });
}

bool GameplayManager::CanShowGameInter() const {
  return canShowGameInter && gameplayType != GameType::Tutorial && !Player::Instance->IsOnNoAds() &&
         !Constant::IS_TESTER_ORVELL();
}

void GameplayManager::OnAdsInterShow() {
  canShowGameInter = false;
  StartObserbInter();
}

void GameplayManager::Vibrate() const {
  if (Player::Instance->GetVibrateSetting()) Device::Vibrate(40);
}

void GameplayManager::StartWarning() {
  if (UIInGame* hud = UIManager::Instance->uIInGame) hud->Warning(5);
  ResolutionManager::Instance->ZoomOutHighPannel();
}

void GameplayManager::ShowPopupEndGame(bool win) {
  UIManager& screens = *UIManager::Instance;
  if (win) {
    screens.uIPopupWin->Show();
    return;
  }
  if (gameplayType == GameType::Tutorial) Events::Emit(Constant::TUT_ON_QUIT_TUT);
  screens.uIPopupLose->Show();
}

void GameplayManager::EndGame(bool win) {
  if (std::exchange(ending, true)) return;
  StartRoutine(IEEndGame(win));
}

Routine GameplayManager::IEEndGame(bool win) {
  state = GameState::MainUi;
  interAdsDispose.reset();
  SkillController::Instance->OnEndGame();
  EnemySpawner::Instance->EndGame();
  co_await Wait::RealSeconds(0.1);
  ObjectPooler::Instance->ClearPool();
  co_await Wait::RealSeconds(0.1);
  Player::Instance->LevelEnd(win && gameplayType != GameType::Tutorial);
  UIManager::Instance->ReturnHome();
  co_await Wait::RealSeconds(0.1);
  ResolutionManager::Instance->SetFramingOffset({0, -0.5F});
  ResolutionManager::Instance->ZoomInUiPanel();
  SoundManager::Instance->PlayMusicHome();
}

}  // namespace orvell
