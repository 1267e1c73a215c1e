/*
 * Turns deaths, hits and pickups during a run into rewards, floating numbers and events. Deaths of
 * enemies, bosses and chests roll for what they leave and spawn it through `ItemInGame`. A
 * collected item comes back through `ReviceItem`, which applies its effect by kind. Coins and
 * heals take their size from the drop table at pickup, while experience uses the value handed over
 * with it. Caps on orbs and equipment are kept in the manager's own counters and lists, which the
 * death handlers test before they spawn.
 */
#include <algorithm>

#include "engine/core/ordered_map.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "foundation/sound_manager.h"
#include "gameplay/effects/text_damage.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/pickups/item_in_game.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/run/data_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/ui_in_game.h"

namespace orvell {
namespace {

/// A bomb's damage, in attacks of the vehicle.
constexpr float kBombAttacks = 20;
/// World units from a dying boss at which its drops land, and from the vehicle for a tutorial boss's coins.
constexpr float kAroundBoss = 0.5F;
constexpr float kAroundVehicle = 2;
/// The big coins that a tutorial boss leaves around the vehicle, beside the one at the boss.
constexpr int kTutorialBossCoins = 9;

// `DataManager` and its drop table must be set before anything drops or a coin is counted, since
// neither pointer is tested here.
const DataZoneChestDrop& Drops() { return *DataManager::Instance->dataZoneChestDrop; }

/// The kind's quantity in the drop table; 0 when it has none.
int Quantity(EItemInGame kind) {
  const ChestDropItemConfig* config = Drops().ZoneChestDropData.Find(EnumName(kind));
  return config != nullptr ? config->Quantity : 0;
}

Vec2 VehiclePosition() { return Player::Instance->Position(); }

void PlayItemSound() { SoundManager::Instance->PlaySoundFx(SoundManager::Instance->revicedItemSfx, false); }

void PlayPickupEffect() {
  if (const Template<PoolingObject> effect = ObjectPooler::Instance->fxReviceChest) {
    Helper::SpawnEffect(effect, VehiclePosition(), nullptr);
  }
}

/// A floating number at `position`, among the pool's others.
void ShowNumber(float amount, Vec2 position, bool isCrit, bool isHeal) {
  ObjectPooler& pool = *ObjectPooler::Instance;
  if (!pool.textDamagePrefabs) return;
  auto* number = Helper::Spawn<TextDamage>(pool.textDamagePrefabs, position, 0, pool.textImpactParent);
  number->Object().SetLocalScale(1);
  number->InitText(amount, isCrit, isHeal);
}

/// A roll under `chance`, with the luck's second roll when the first missed.
bool RollWithLuck(float chance) {
  // Luck is asked about only after a miss, so it can turn a miss into a hit but never the reverse.
  // With a chance of 0.25, a roll of 0.6 misses; a lucky second roll of 0.1 then hits.
  float x = Random::Value();
  if (x >= chance && Helper::IsLuckApply()) x = Random::Value();
  return x < chance;
}

}  // namespace

void GameplayManager::OnEnemyDie(Enemy& e) {
  ++currentKillCount;
  Events::Emit(Constant::ON_ENEMY_DIE);
  Player::Instance->RecoverHpValue(Player::Instance->playerStats->LifeGainPerKill.Value);
  // The kill count, the event and the life gain above still happen for an enemy that drops
  // nothing.
  if (e.dontDropOnDie) return;

  if (Random::Range(0, 100) <= e.ChanceToDropExp()) {
    // Past the cap the experience is saved instead of lost. Two blocked enemies worth 3 and 4
    // leave `cachedExp` at 7, and a following orb worth 5 then carries 12. An enemy that fails the
    // chance roll adds nothing to it.
    if (currentExpDrop < enemyDropExpPerSec) {
      ++currentExpDrop;
      ItemInGame::SpawnExp(e.Position(), e.ExpDrop() + cachedExp);
      cachedExp = 0;
    } else {
      // It rides on the next orb that drops.
      cachedExp += e.ExpDrop();
    }
  }
  CheckDrop();
}

void GameplayManager::OnEnemyHit(Vec2 pos, float damage, bool isCrit) {
  damageDealt += damage;
  ShowNumber(damage, pos, isCrit, false);
}

void GameplayManager::OnPlayerHeal(float value) {
  // The fraction is cut off for display, so a heal of 12.7 shows as 12.
  ShowNumber(static_cast<float>(static_cast<int>(value)), VehiclePosition(), false, true);
}

void GameplayManager::CheckDrop() {
  // At the cap no roll is made. The list's length is the count, so a draw that yields no equipment
  // uses up none of it.
  if (std::cmp_greater_equal(lstEquipmentDrop.size(), Constant::MAX_EQUIPMENT_PER_MAP)) return;
  float x = Random::Value();
  // The second roll replaces the first.
  if (x > equipmentDropRate && Helper::IsLuckApply()) x = Random::Value();
  if (x < equipmentDropRate) DropEquipment();
}

void GameplayManager::DropEquipment() {
  OrderedMap<ERarity, float> weights;
  for (const auto& [rarity, weight] : dicRateEquipment) weights[rarity] = weight;
  const EquipmentController::Item item =
      EquipmentController::Instance->GetNewEquipByRarity(Helper::GetRandomByPercent(weights));
  if (!item) return;
  // The item is recorded before the screen is looked up, so it is kept even when there is no
  // screen to show it flying.
  lstEquipmentDrop.push_back(*item);
  if (UIManager* screens = UIManager::Instance; screens != nullptr && screens->uIInGame) {
    screens->uIInGame->EquipmentFly(*item);
  }
}

void GameplayManager::BossDie(Enemy& boss) {
  if (boss.dontDropOnDie) return;
  const Vec2 at = boss.Position();
  // Each call draws a new direction, so the drops scatter around the one position taken when the
  // boss died.
  const auto around = [at] { return at + Random::Direction() * kAroundBoss; };
  if (gameplayType == GameType::Campaign && RollWithLuck(chanceDropKey)) DropItem(around(), EItemInGame::EndlessKey);
  DropItem(around(), EItemInGame::Big_Coin);
  // A tutorial boss leaves ten big coins in total, one beside it and nine around the vehicle, and
  // no chest, magnet or experience.
  if (gameplayType == GameType::Tutorial) {
    for (int i = 0; i < kTutorialBossCoins; ++i) {
      DropItem(VehiclePosition() + Random::Direction() * kAroundVehicle, EItemInGame::Big_Coin);
    }
    return;
  }
  DropItem(around(), EItemInGame::Boss_Chest);
  DropItem(around(), EItemInGame::Magnetic);
  ItemInGame::SpawnExp(around(), boss.ExpDrop());
}

void GameplayManager::NormalChestDie(Vec2 pos) {
  const OrderedMap<std::string, int>& weights = Drops().ZoneChestDropRate;
  std::string name = Helper::GetRandomByPercent(weights);
  if (Helper::IsLuckApply()) {
    std::string second = Helper::GetRandomByPercent(weights);
    // The second draw counts only when it weighs more.
    if (*weights.Find(second) > *weights.Find(name)) name = std::move(second);
  }
  EItemInGame kind{};
  // The drop table is keyed by the names of the enum's values, so the drawn name has to be parsed
  // back into a kind.
  Helper::TryToEnum(name, kind);
  DropItem(pos, kind);
}

void GameplayManager::DropItem(Vec2 pos, EItemInGame item) { ItemInGame::SpawnItemIngame(pos, Quantity(item), item); }

void GameplayManager::DropExp(Vec2 pos, int value) { ItemInGame::SpawnExp(pos, value); }

void GameplayManager::AddExp(float val) {
  // Experience that arrives while `lockExp` is set is discarded, not saved for later.
  if (!lockExp) Events::Emit(Constant::ON_RECEVICE_EXP, val);
}

void GameplayManager::LevelUp() {
  // The level rises before the popup is asked for, and also when there is no UI manager.
  ++currentLevel;
  if (UIManager* screens = UIManager::Instance) screens->ShowPopupSelectSkill();
}

void GameplayManager::AddInGameCoin(int val) {
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->revicedCoinSfx, false);
  currentCoinCount += val;
  // The event carries the gain, not the total; `currentCoinCount` already includes it by then.
  Events::Emit(Constant::ON_COINS_CHANGE_IN_GAME, val);
}

int GameplayManager::GetBigCoinValue() const {
  // This must match the coin case of `ReviceItem`, or the value told would differ from the one
  // paid. The cast comes last and cuts the fraction: a bonus of 1.25, a quantity of 10 and a
  // multiple of 1.5 give 18.75, paid as 18.
  return static_cast<int>(Player::Instance->CoinBonus() * static_cast<float>(Quantity(EItemInGame::Big_Coin)) *
                          GetCoinMultiple());
}

// `value` matters only for `Exp`; the other kinds ignore it.
void GameplayManager::ReviceItem(EItemInGame item, int value) {
  Player& vehicle = *Player::Instance;
  switch (item) {
    case EItemInGame::Small_Coin:
    case EItemInGame::Normal_Coin:
    case EItemInGame::Big_Coin:
      AddInGameCoin(static_cast<int>(vehicle.CoinBonus() * static_cast<float>(Quantity(item)) * GetCoinMultiple()));
      break;
    case EItemInGame::Magnetic: {
      // Taking an orb leaves it listed until it arrives, so the walk sees every one.
      for (const Handle<PoolingObject>& orb : ObjectPooler::Instance->listExp) {
        // The cast gives null for an empty handle or another kind of object, and such entries are
        // passed over.
        if (auto* pickup = dynamic_cast<ItemInGame*>(orb.Get())) pickup->Recevied(true);
      }
      PlayItemSound();
      PlayPickupEffect();
      break;
    }
    case EItemInGame::Bomb:
      PlayItemSound();
      if (UIManager* screens = UIManager::Instance) screens->FlashScreen();
      // The damage is a multiple of the vehicle's present attack: an attack of 15 deals 300.
      if (EnemySpawner* spawner = EnemySpawner::Instance)
        spawner->DealDamageToAllEnemy(vehicle.AttackDamage() * kBombAttacks);
      break;
    case EItemInGame::Heal: {
      PlayItemSound();
      const auto percent = static_cast<float>(Quantity(item));
      vehicle.RecoverHpPercent(percent);
      // The number shown is the full share of the maximum, worked out here and not taken from the
      // recovery: 30 percent of 200 shows 60.
      OnPlayerHeal(vehicle.MaxHp() * percent / 100);
      PlayPickupEffect();
      break;
    }
    case EItemInGame::Exp:
      SoundManager::Instance->PlayRevicedExpSound();
      // `ExpBonus` is a percentage: with a bonus of 20, an orb worth 10 gives 12.
      AddExp((1 + vehicle.ExpBonus() / 100) * static_cast<float>(value));
      break;
    case EItemInGame::Boss_Chest:
      PlayItemSound();
      if (UIManager* screens = UIManager::Instance) screens->ShowPopupOpenChestBoss();
      PlayPickupEffect();
      break;
    case EItemInGame::EndlessKey:
      // One pickup gives one key, whatever quantity the table holds.
      vehicle.AddEndlessKey(1);
      PlayItemSound();
      PlayPickupEffect();
      break;
  }
}

}  // namespace orvell
