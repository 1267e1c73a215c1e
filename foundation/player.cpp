/*
 * Keeps the saved profile and the attributes built from it in step with each other and with the
 * listeners. Init must run before the attribute getters, because it loads the profile, creates the
 * attribute set and then fills it for the selected vehicle. Later operations change the profile
 * first, then rebuild attributes where the change affects them, and many end by saving or emitting
 * an event. The run methods share this state, and their end leads back into Init, which reads the
 * profile again from the store.
 */
#include "foundation/player.h"

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/sound_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/player/hp_bar_player.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/player/tank_range.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<Player> kPlayer;

/// The profile's level of a permanent upgrade; null for a kind that has none.
int* LevelOf(DataPlayer& data, GolobalUpgrade kind) {
  // The result points into the given profile, so AddGlobalUpgrade can raise a level in place,
  // while the cost and value queries only read through it.
  switch (kind) {
    case GolobalUpgrade::Hp_Increase:
      return &data.GlobalHpIncreaseLevel;
    case GolobalUpgrade::Attack_Increase:
      return &data.GlobalAttackIncreaseLevel;
    case GolobalUpgrade::Reward_Increase:
      return &data.GlobalRewardIncreaseLevel;
  }
  return nullptr;
}

void InitZoneMap() {
  if (MapController* map = MapController::Instance) map->Init();
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// PlayerStats, and the unique_ptr needs the complete type to destroy it.
Player::Player() = default;
Player::~Player() = default;

// The scene references are optional, so any of them may be null; that is why the code tests them
// or goes through ShowOnly.
void Player::Describe(Fields& fields) {
  fields("baseAbsorbRange", baseAbsorbRange).NotNegative();
  fields("tankMovement", tankMovement).Optional();
  fields("tankRange", tankRange).Optional();
  fields("hpBar", hpBar).Optional();
  fields("graveStone", graveStone).Optional();
  fields("shieldInsurance", shieldInsurance).Optional();
  fields("killZone", killZone).Optional();
  fields("characterLight", characterLight).Optional();
  fields("cachedShieldObj", cachedShieldObj).Optional();
}

// Without a data manager or a loaded table it falls back to the engine's own default instance, so
// callers get a valid reference in either case.
const DataGlobalUpgrade& Player::GlobalUpgrade() {
  const DataManager* data = DataManager::Instance;
  return data != nullptr && data->dataGlobalUpgrade != nullptr ? *data->dataGlobalUpgrade
                                                               : EngineLocal<DataGlobalUpgrade>();
}

// The order matters: LoadData creates playerStats, which SetCar and InitSkill dereference, and
// MaxHp is meaningful only once SetCar has filled the attributes. CarController must already
// exist, whereas the pooler and the map may be absent.
void Player::Init() {
  LoadData();
  CarController::Instance->Init();
  SetCar();
  playerStats->InitSkill();
  if (ObjectPooler* pooler = ObjectPooler::Instance) pooler->Init();
  InitZoneMap();
  ShowOnly(graveStone, false);
  // A weapon's own shield from the last run is dropped here in favour of the default one, before
  // it is hidden.
  shieldObj = cachedShieldObj;
  ShowOnly(shieldObj, false);
  if (hpBar != nullptr) hpBar->Despawn();
  currentHp = MaxHp();
  ShowOnly(killZone, false);
  IsInitialize = true;
}

void Player::ShowOnly(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

// Replaces both the profile and the attributes, so a change that was not saved before this call is
// lost.
void Player::LoadData() {
  playerData = DataPlayer();
  playerStats = std::make_unique<PlayerStats>();
  // A text that cannot be read is set aside by the store, which gives the last good copy in its place; only when
  // there is none is this a first start.
  const std::optional<std::string> saved = Application::Encrypted().Read(
      Constant::PLAYER_DATA, [](const std::string& text) { return DataPlayer::FromJson(text).has_value(); });
  if (saved) {
    // Read was given a check that accepts only text FromJson can parse, which is why the result is
    // dereferenced without another test.
    playerData = *DataPlayer::FromJson(*saved);
  } else {
    // UpgradeCar dereferences this optional map, so a first profile starts with it present.
    playerData.vehicleUpgrades.emplace();
    playerData.UnlockLevel();
    playerData.UnlockVehicle(EVehicleType::Machine_Gun_Vehicle);
    playerData.currentVehicle = EVehicleType::Machine_Gun_Vehicle;
    SaveData();
  }
  currentTank = playerData.currentVehicle;
  playerData.CheckNewDay();
}

void Player::SetCar() { playerStats->SetCar(playerData.currentVehicle); }

// The run type overrides the selected zone: with zone 4 selected, an endless run still gives 0.
// PreviousLevel and NextLevel step the stored zone instead.
int Player::CurrentMap() const {
  if (GameplayManager::IsRunOf(GameType::Endless) || GameplayManager::IsRunOf(GameType::Tutorial)) return 0;
  return playerData.currentMap;
}

void Player::PreviousLevel() {
  // No zone lies below the first or past the highest unlocked one.
  if (playerData.currentMap <= 1) return;
  --playerData.currentMap;
  Events::Emit(Constant::ON_CHANGE_ZONE);
  SaveData();
}

void Player::NextLevel() {
  // With three zones unlocked, zone 2 moves on to 3, while a call at 3 returns without an event or
  // a save.
  if (playerData.currentMap >= playerData.maxMapUnlock) return;
  ++playerData.currentMap;
  Events::Emit(Constant::ON_CHANGE_ZONE);
  SaveData();
}

void Player::HackLevel() {
  playerData.UnlockLevel();
  InitZoneMap();
  Events::Emit(Constant::ON_CHANGE_ZONE);
}

void Player::AddCoin(int amount) {
  playerData.AddCoin(amount);
  // Emitted after the change, so listeners that read currentCoin find the new total.
  Events::Emit(Constant::ON_COINS_CHANGE);
}

void Player::AddEndlessKey(int count) { playerData.AddKey(count); }

void Player::ConsumeKey() { playerData.UseKey(); }

void Player::AddEnemyKill(int count) { playerData.AddEnemyKill(count); }

void Player::UnlockCar(EVehicleType type) {
  playerData.UnlockVehicle(type);
  SelectCar(type);
}

// The profile must change before SetCar, which takes the vehicle from there and not from the
// argument.
void Player::SelectCar(EVehicleType type) {
  playerData.SelectVehicle(type);
  currentTank = type;
  SetCar();
}

void Player::UpgradeCar(EVehicleType type) {
  // A level for a vehicle not owned would own it without its price.
  if (!playerData.OwnedVehicle(type)) return;
  ++playerData.vehicleUpgrades->at(type);
  SaveData();
  // Rebuilds the attributes of the selected vehicle, even when the upgraded one is another.
  SetCar();
}

// The first query for a vehicle writes a zero entry and saves it, so this getter can touch the
// store; later queries only read.
int Player::GetAdsCount(EVehicleType type) {
  if (!playerData.vehicleAds) playerData.vehicleAds.emplace();
  if (const int* count = playerData.vehicleAds->Find(type)) return *count;
  (*playerData.vehicleAds)[type] = 0;
  SaveData();
  return 0;
}

void Player::AddVehicleAds(EVehicleType type) {
  if (!playerData.vehicleAds) playerData.vehicleAds.emplace();
  ++(*playerData.vehicleAds)[type];
  SaveData();
}

// The sound and the event come for every kind, but only a kind with a stored level is raised and
// saved. The level rises before the stats are notified.
void Player::AddGlobalUpgrade(GolobalUpgrade kind) {
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundFx(sound->upgradeSfx, false);
  if (int* level = LevelOf(playerData, kind)) {
    ++*level;
    playerStats->OnAddGlobalUpgrade();
    SaveData();
  }
  Events::Emit(Constant::ON_ADD_GLOBAL_UPGRADE);
}

int Player::GetGlobalUpgradeCost(GolobalUpgrade kind) const {
  // LevelOf takes a mutable profile; the cast only serves to reach it, and nothing is written
  // here.
  const int* level = LevelOf(const_cast<DataPlayer&>(playerData), kind);
  return level != nullptr ? GlobalUpgrade().GetGlobalUpgradeCost(*level) : 0;
}

// Grows linearly from zero: at 5 per level, level 3 gives 15. A kind without a level gives 0.
int Player::GetGlobalUpgradeValue(GolobalUpgrade kind) const {
  const int* level = LevelOf(const_cast<DataPlayer&>(playerData), kind);
  return level != nullptr ? *level * GlobalUpgrade().GUValueIncreasePerLevel : 0;
}

void Player::ToggleMusicSetting() {
  playerData.ToggleMusicSetting();
  Events::Emit(Constant::ON_SOUND_SETTING_CHANGE);
}

void Player::ToggleSoundSetting() {
  playerData.ToggleSoundSetting();
  Events::Emit(Constant::ON_SOUND_SETTING_CHANGE);
}

// Vibration shares the event of the music and sound settings, so their listeners are told of it
// too.
void Player::ToggVibrateSetting() {
  playerData.ToggleVibrateSetting();
  Events::Emit(Constant::ON_SOUND_SETTING_CHANGE);
}

// The key comes from CurrentMap, so the run type must still be set when this is called. A new time
// replaces the zone's earlier one, and LevelEnd saves it.
void Player::AddRecord(int seconds) {
  if (!playerData.dataZoneRecord) playerData.dataZoneRecord.emplace();
  (*playerData.dataZoneRecord)[CurrentMap()] = seconds;
}

void Player::AddNoAdsCount() { playerData.AddNoAdsCount(); }

void Player::StartNoAds() {
  // The window restarts from now instead of being extended: with 10 minutes left, a new start
  // gives 30 and not 40.
  playerData.timeCloseNoAds = Time::Utc() + std::chrono::minutes(30);
  playerData.noAdsAdsCount = 0;
  SaveData();
}

std::string Player::ConvetNoAdsTime() const {
  if (!IsOnNoAds()) return {};
  return Helper::ConvertTimer(static_cast<double>(DataPlayer::SecondsUntil(playerData.timeCloseNoAds)));
}

// These getters dereference playerStats and so need LoadData to have run. The first four call
// Value(), while the others read a plain field.
float Player::AttackDamage() const { return playerStats->AttackAttribute.Value(); }
float Player::MaxHp() const { return playerStats->HpAttribute.Value(); }
float Player::MoveSpeed() const { return playerStats->MovespeedAttribute.Value(); }
float Player::CoinBonus() const { return playerStats->Reward_Increase.Value(); }
float Player::HpRecover() const { return playerStats->Hp_Recovery_Increase.Value; }
float Player::CooldownReduction() const { return playerStats->Cooldown_Increase.Value; }
float Player::BulletSpeedIncrease() const { return playerStats->Bullet_Speed_Increase.Value; }
float Player::AreaEffectIncrease() const { return playerStats->Effect_Area_Increase.Value; }
float Player::EffectDurationIncrease() const { return playerStats->Effect_Duration_Increase.Value; }
float Player::PushBackForceIncrease() const { return playerStats->Push_Back_Force_Increase.Value; }
float Player::CritRate() const { return playerStats->Crit_Rate_Increase.Value; }
float Player::ItemAbsorbRankIncrease() const { return playerStats->Item_Absorb_Range_Increase.Value; }
float Player::Luck() const { return playerStats->Luck_Increase.Value; }
float Player::ExpBonus() const { return playerStats->Exp_Increase.Value; }
float Player::DamageReviceReduction() const { return playerStats->Damage_Reviced_Reduction_Increase.Value; }
float Player::Evasion() const { return playerStats->Evasion.Value; }
// The cast drops the fraction, so 2.9 counts as 2.
int Player::ProjectileAdd() const { return static_cast<int>(playerStats->Projectile_Number_Add.Value); }
int Player::TotalRevival() const { return static_cast<int>(playerStats->Revial.Value); }
int Player::StartSkill() const { return static_cast<int>(playerStats->StartSkill.Value); }

float Player::AbsorbRange() const {
  // The tutorial has a fixed radius that ignores both the base and the skills.
  if (GameplayManager::IsRunOf(GameType::Tutorial)) return 4.5F;
  // A base of 3 with a 20 percent increase gives 3 * 1.2 = 3.6.
  return baseAbsorbRange * (1 + ItemAbsorbRankIncrease() / 100);
}

}  // namespace orvell
