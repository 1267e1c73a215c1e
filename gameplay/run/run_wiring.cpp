#include "gameplay/run/run_wiring.h"

#include "engine/ui/text.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/effects/data_effect.h"
#include "gameplay/enemies/run_hooks.h"
#include "gameplay/input/joy_stick.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/active_skill.h"
#include "screens/framework/ui_manager.h"
#include "screens/framework/ui_text_popup.h"
#include "screens/run/ui_in_game.h"

namespace orvell {
namespace {

bool Playing() { return GameplayManager::Instance && GameplayManager::Instance->State() == GameState::Gameplay; }

bool RunOf(GameType type) {
  return GameplayManager::Instance && GameplayManager::Instance->State() != GameState::MainUi &&
         GameplayManager::Instance->CurrentGameplayType() == type;
}

UIInGame* Hud() { return UIManager::Instance ? UIManager::Instance->uIInGame.Get() : nullptr; }

void Play(const AudioClip* clip) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundFx(clip, false);
}

}  // namespace

void WireRun() {
  JoyStick::Sources().isGameplay = [] { return Playing(); };
  ActiveSkill::Sources().inGameplay = [] { return Playing(); };
  ActiveSkill::Sources().useWeapon = [](float attackTime) {
    if (Player* vehicle = Player::Instance) vehicle->UseWeapon(attackTime);
  };

  MapSources& map = MapController::Sources();
  map.currentMap = [] { return Player::Instance ? Player::Instance->CurrentMap() : 1; };
  map.gameplay = [] { return Playing(); };
  map.endlessType = [] { return RunOf(GameType::Endless); };
  map.touching = [] {
    const Player* player = Player::Instance;
    return player != nullptr && player->tankMovement != nullptr && player->tankMovement->IsTouching();
  };

  PlayerSources& player = Player::Sources();
  player.tutorialRun = [] { return RunOf(GameType::Tutorial); };
  player.endlessRun = [] { return RunOf(GameType::Endless); };
  player.playUpgradeSound = [] {
    if (SoundManager* sound = SoundManager::Instance) Play(sound->upgradeSfx);
  };
  player.initZoneMap = [] {
    if (MapController* map = MapController::Instance) map->Init();
  };
  CarController::Sources().playUpgradeSound = player.playUpgradeSound;
  CarController::Sources().showNotEnoughCoin = [](float /*seconds*/) {
    if (UIManager* screens = UIManager::Instance) screens->ShowTextNotEnoughCoin();
  };
  PlayerStats::Sources().spawnUpgradeEffect = [](SceneObject& vehicle) {
    if (ObjectPooler* pool = ObjectPooler::Instance)
      Helper::SpawnEffect(pool->fxUiUpgare, vehicle.Position(), &vehicle, 1);
  };
  CarVisualize::Sources().setGun = [](SceneObject* turret, SceneObject* muzzle) {
    if (SkillController* skills = SkillController::Instance) {
      skills->GunTransform = turret;
      skills->GunFirePos = muzzle;
    }
  };

  SoundManager::Sources().musicSetting = [] { return !Player::Instance || Player::Instance->GetMusicSetting(); };
  SoundManager::Sources().soundSetting = [] { return !Player::Instance || Player::Instance->GetSoundSetting(); };

  HelperSources& helper = Helper::Sources();
  helper.luck = [] { return Player::Instance ? Player::Instance->Luck() : 0.0F; };
  helper.vehiclePosition = [] { return Player::Instance ? Player::Instance->Position() : Vec2(0); };
  helper.respawnOffset = [] { return EnemySpawner::Instance ? EnemySpawner::Instance->ReSpawnOffset : 0.0F; };
  helper.effect = [](std::string_view key) -> Template<PoolingObject> {
    const DataManager* data = DataManager::Instance;
    return data != nullptr && data->dataEffect != nullptr ? data->dataEffect->Find(key) : Template<PoolingObject>();
  };

  helper.showText = [](std::string_view text) {
    UIManager* screens = UIManager::Instance;
    if (screens == nullptr || !screens->textNotEnoughtCoin) return;
    UITextPopup& toast = *screens->textNotEnoughtCoin;
    if (toast.text) toast.text->SetText(std::string(text));
    toast.Show(1.5F);
  };

  SkillController::Sources().initSkillBar = [] {
    if (UIInGame* hud = Hud()) hud->InitSkillBar();
  };

  RunHooks& run = RunHooks::Get();
  run.showSkillChoice = [] {
    if (UIManager* screens = UIManager::Instance) screens->ShowPopupSelectSkill();
  };
  run.showBossChest = [] {
    if (UIManager* screens = UIManager::Instance) screens->ShowPopupOpenChestBoss();
  };
  run.flashScreen = [] {
    if (UIManager* screens = UIManager::Instance) screens->FlashScreen();
  };
  run.equipmentFly = [](const Equipment& item) {
    if (UIInGame* hud = Hud()) hud->EquipmentFly(item);
  };
}

}  // namespace orvell
