/*
 * Takes a run from start to result and back to the home screen. StartGame resets the run's values
 * and starts the other managers, after which the timer event drives OnTick, which advances the
 * clock and emits the game tick that EnemySpawner listens to. The spawner reports a win through
 * ShowPopupEndGame, while EndGame tears the run down in a routine spread over several short waits.
 * Most managers are optional: a null Instance skips that step. The flags ending and resultDecided
 * let each of the two closing steps happen once per run.
 */
#include "gameplay/run/gameplay_manager.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/render/follow_camera.h"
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
#include "gameplay/map/map_looper.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/tutorial/tutorial_controller.h"
#include "gameplay/waves/endless_map_spawner.h"
#include "gameplay/waves/map_spawner.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/ui_in_game.h"
#include "screens/run/ui_popup_lose.h"
#include "screens/run/ui_popup_win.h"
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

void GameplayManager::OnStart() {
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnTick(); });
}

void GameplayManager::OnDisable() { Events::StopListening(Constant::TIMER_TICK_EVENT, *this); }

bool GameplayManager::IsPlaying() { return Instance != nullptr && Instance->state == GameState::Gameplay; }

// Unlike IsPlaying, this stays true in the Pause state.
bool GameplayManager::IsRunOf(GameType type) {
  return Instance != nullptr && Instance->state != GameState::MainUi && Instance->gameplayType == type;
}

void GameplayManager::StartGame(GameType type) {
  state = GameState::Gameplay;
  // Must be set before the spawner starts below, because EnemySpawner::StartGame chooses its waves
  // by CurrentGameplayType.
  gameplayType = type;
  if (const DataManager* data = DataManager::Instance) maxMapTime = data->dataZoneMultiplier->zoneTimePlay;
  isEndGameWave = false;
  currentCoinCount = 0;
  currentKillCount = 0;
  currentTimePlay = 0;
  currentLevel = 1;
  damageDealt = 0;

  if (Player* manager = Player::Instance) manager->StartGame();
  if (CarVisualize* visual = CarController::Instance ? CarController::Instance->CurrentVisual() : nullptr) {
    visual->InitVisual();
  }
  if (ResolutionManager* manager = ResolutionManager::Instance) manager->virtualCamera->SetFramingOffset({0, 0.5F});
  if (ResolutionManager* manager = ResolutionManager::Instance) manager->ZoomInGamePannel();
  if (SoundManager* manager = SoundManager::Instance) manager->PlayMusicBattle();
  if (EnemySpawner* manager = EnemySpawner::Instance) manager->StartGame();
  if (MapController* map = MapController::Instance; map != nullptr && type != GameType::Campaign) {
    map->mapLooper->InitMap();
  }
  currentExpDrop = 0;
  cachedExp = 0;
  // Both flags stay true after a run has closed; without clearing them the next run could neither
  // show a result nor end.
  ending = false;
  resultDecided = false;

  if (type == GameType::Tutorial) {
    if (TutorialController* tutorial = TutorialController::Instance) tutorial->StartTutorial();
  } else {
    if (UIManager* manager = UIManager::Instance) manager->StartGame();
    for (int i = 0; i < 10; ++i) ItemInGame::SpawnExp(Helper::GetRandomPosInScreen(), 1);
    // Endless runs are logged as level 0, campaign runs under their map's number.
    Analytics::LogLevelStart(type == GameType::Endless ? 0 : CurrentMap());
    if (SkillController* manager = SkillController::Instance) manager->GameInit();
    canShowGameInter = false;
    StartObserbInter();
  }

  lstEquipmentDrop.clear();
  dicRateEquipment.clear();
  equipmentDropRate = 0;
  if (const EquipmentController* equipment = EquipmentController::Instance) {
    for (const auto& [rarity, weight] : equipment->dataBaseEquipment->GetDropRate(currentLevel)) {
      dicRateEquipment[rarity] = weight;
      equipmentDropRate += weight;
    }
  }
  // The sum of the weights is scaled by 10000: weights of 100 and 50 give 0.015. The entries in
  // dicRateEquipment keep their unscaled weights.
  equipmentDropRate /= 10000;
}

// In a campaign with maxMapTime 60, the first 60 ticks bring the clock to 60 and the 61st starts
// the last wave. From then on isEndGameWave holds the clock still, while recovery, skill checks
// and the game tick go on. The other run types count up without a limit.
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
  // Reset on each tick, as the limit enemyDropExpPerSec applies to one second.
  currentExpDrop = 0;
  if (Player* manager = Player::Instance) manager->AutoRecovery();
  if (SkillController* manager = SkillController::Instance) manager->CheckDamage();
  // Emitted last: in the second that starts the last wave, the spawner's IsLastEnemy is already
  // set when its Tick looks for remaining enemies.
  Events::Emit(Constant::GAME_TICK_EVENT);
}

void GameplayManager::SpawnLastWave() {
  // Keeps OnTick from calling this again on the next second.
  isEndGameWave = true;
  if (EnemySpawner* manager = EnemySpawner::Instance) manager->SpawnLastWave();
}

float GameplayManager::GetMultiple() const {
  const EnemySpawner* spawner = EnemySpawner::Instance;
  if (spawner == nullptr) return 1;
  switch (gameplayType) {
    case GameType::Campaign:
      // Wave and map factors multiply, and a missing one counts as 1: 1.5 in the zone on a map of
      // 2 gives 3.
      return (spawner->currentMapSpawner ? spawner->currentMapSpawner->inZoneMultiple : 1) *
             (MapController::Instance ? MapController::Instance->currentConfig.zoneMultiplier : 1);
    case GameType::Endless:
      return spawner->currentEndlessMapSpawner ? spawner->currentEndlessMapSpawner->currentMultiple : 1;
    case GameType::Tutorial:
      break;
  }
  return 1;
}

// Campaign coins grow with the enemy strength, whereas endless runs have a coin factor of their
// own.
float GameplayManager::GetCoinMultiple() const {
  switch (gameplayType) {
    case GameType::Endless:
      return EnemySpawner::Instance ? EnemySpawner::Instance->CoinMulti() : 1;
    case GameType::Tutorial:
      return 1;
    case GameType::Campaign:
      break;
  }
  return GetMultiple();
}

int GameplayManager::CurrentMap() const { return Player::Instance ? Player::Instance->CurrentMap() : 0; }

void GameplayManager::StartObserbInter() {
  interAdsDispose.emplace(*this);
  interAdsDispose->After(kInterstitialWait, [this] {
    // Stays true until OnAdsInterShow clears it, so several waits that pass without an advert
    // still allow just one.
    canShowGameInter = true;
    StartObserbInter();
  });
}

bool GameplayManager::CanShowGameInter() const {
  return canShowGameInter && gameplayType != GameType::Tutorial &&
         !(Player::Instance && Player::Instance->IsOnNoAds()) && !Constant::IS_TESTER_ORVELL();
}

void GameplayManager::OnAdsInterShow() {
  canShowGameInter = false;
  // Starts the wait over, so the full 30 seconds count from this advert and not from the timer
  // that was already running.
  StartObserbInter();
}

void GameplayManager::Vibrate() const {
  if (Player::Instance && Player::Instance->GetVibrateSetting()) Device::Vibrate(40);
}

void GameplayManager::StartWarning() {
  if (UIInGame* hud = UIManager::Instance ? UIManager::Instance->uIInGame.Get() : nullptr) hud->Warning(5);
  if (ResolutionManager* manager = ResolutionManager::Instance) manager->ZoomOutHighPannel();
}

void GameplayManager::ShowPopupEndGame(bool win) {
  // A run has one result, the first decided: a win after the vehicle's loss, or the other way round, is no result.
  if (std::exchange(resultDecided, true)) return;
  UIManager* screens = UIManager::Instance;
  if (screens == nullptr) return;
  if (win) {
    if (screens->uIPopupWin) screens->uIPopupWin->Show();
    return;
  }
  // Losing or quitting the tutorial is announced before the lose screen opens; a win returns above
  // without this event.
  if (gameplayType == GameType::Tutorial) Events::Emit(Constant::TUT_ON_QUIT_TUT);
  if (screens->uIPopupLose) screens->uIPopupLose->Show();
}

void GameplayManager::EndGame(bool win) {
  // The exchange returns the old value: the first call sees false and goes on, later ones see true
  // and return, so the teardown routine cannot run twice for one run.
  if (std::exchange(ending, true)) return;
  StartRoutine(IEEndGame(win));
}

Routine GameplayManager::IEEndGame(bool win) {
  // Set before the first wait, so that OnTick and IsPlaying treat the run as over while the
  // routine is still working.
  state = GameState::MainUi;
  // Drops the advert timer, which would otherwise keep rearming itself on the home screen.
  interAdsDispose.reset();
  if (SkillController* manager = SkillController::Instance) manager->OnEndGame();
  // Despawns the listed enemies and stops the waves before ClearPool below clears the pool that
  // enemies are spawned through.
  if (EnemySpawner* manager = EnemySpawner::Instance) manager->EndGame();
  co_await Wait::RealSeconds(0.1);
  if (ObjectPooler* manager = ObjectPooler::Instance) manager->ClearPool();
  co_await Wait::RealSeconds(0.1);
  // A tutorial is reported as not won, even when win is true.
  if (Player* manager = Player::Instance) manager->LevelEnd(win && gameplayType != GameType::Tutorial);
  if (UIManager* manager = UIManager::Instance) manager->ReturnHome();
  co_await Wait::RealSeconds(0.1);
  // Undoes the run's framing, which StartGame had set to +0.5.
  if (ResolutionManager* manager = ResolutionManager::Instance) manager->virtualCamera->SetFramingOffset({0, -0.5F});
  if (ResolutionManager* manager = ResolutionManager::Instance) manager->ZoomInUiPanel();
  if (SoundManager* manager = SoundManager::Instance) manager->PlayMusicHome();
}

}  // namespace orvell
