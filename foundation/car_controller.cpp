/*
 * Runs the garage as a cursor over the vehicle list and swaps the player's visual when the vehicle
 * changes. Init fills the list, places the cursor and subscribes SetCar to the player's change
 * event; browsing moves selectedId and then copies the matching record into selectedConfig. The
 * unlock, price and level answers combine that copy with the profile held by Player, and purchases
 * go back through Player. Init must run before browsing or asking: an empty list has no shown
 * vehicle, and its size would be a zero divisor in the wrap.
 */
#include "foundation/car_controller.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "foundation/debug_custom.h"
#include "foundation/player.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/sound_manager.h"
#include "gameplay/player/car_visualize.h"
#include "screens/framework/ui_manager.h"

namespace orvell {
namespace {

const Registered<CarController> kCarController;

std::string Progress(int reached, int needed) { return fmt::format("{}/{}", reached, needed); }

}  // namespace

DataPlayer& CarController::playerData() { return Player::Instance->playerData; }

EVehicleType CarController::currentTank() { return Player::Instance->currentTank; }

void CarController::Describe(Fields& fields) {
  fields("playerBody", playerBody);
  fields("dataVehicle", dataVehicle);
}

void CarController::Init() {
  // Init can run again, and without the clear the vehicles would be listed twice.
  listType.clear();
  for (const auto& [type, config] : dataVehicle->VehicleDict) listType.push_back(type);
  const auto current = std::ranges::find(listType, currentTank());
  // The position becomes the index, so a current vehicle in third place gives 2. One that the
  // dictionary lacks falls back to the first entry.
  selectedId = current != listType.end() ? static_cast<int>(current - listType.begin()) : 0;
  // The list keeps one handler for this owner, however often the player is initialised.
  Player::Instance->OnCarChange.Add(*this, [this](EVehicleType vehicle) { SetCar(vehicle); });
  RefreshSelected();
}

void CarController::SetCar(EVehicleType vehicle) {
  playerBody->SetLocalRotation(0);
  if (currentVisual) Destroy(currentVisual->Object());
  // Cleared before the lookup, because the error path returns without a new visual; the weapon and
  // effect calls then find null and do nothing.
  currentVisual = nullptr;
  const std::string* name = dataVehicle->CarVisualizeDict.Find(vehicle);
  // A vehicle with no entry gets an empty template, so the one test below also covers a missing
  // name.
  const Template<CarVisualize> visual =
      name != nullptr ? Application::GetContent().FindTemplate<CarVisualize>(*name) : Template<CarVisualize>();
  if (!visual) {
    DebugCustom::LogError("No visual for ", EnumName(vehicle));
    return;
  }
  currentVisual = &Instantiate(visual, playerBody);
}

void CarController::UINextCar() {
  selectedId = (selectedId + 1) % static_cast<int>(listType.size());
  RefreshSelected();
}

void CarController::UIPreviousCar() {
  // Zero is handled apart because -1 % size stays negative in C++; with five vehicles, 0 goes to
  // 4.
  selectedId = selectedId > 0 ? selectedId - 1 : static_cast<int>(listType.size()) - 1;
  RefreshSelected();
}

// Must follow each change of selectedId, or prices and conditions would still describe the vehicle
// shown before. The key is present because listType is filled from the same dictionary.
void CarController::RefreshSelected() { dataVehicle->VehicleDict.at(Shown()).CoppyTo(selectedConfig); }

bool CarController::IsUnlocked() const { return playerData().OwnedVehicle(Shown()); }

bool CarController::IsSelected() const { return Shown() == currentTank(); }

bool CarController::CanUnlock() const {
  const DataPlayer& data = playerData();
  const int needed = selectedConfig.ValueUnlock;
  switch (selectedConfig.UnlockType) {
    case EUnlockType::Coin:
      return true;
    case EUnlockType::Kill_Count:
      return data.totalEnemyKill >= needed;
    case EUnlockType::Spend_Coin:
      return data.totalCoinSpend >= needed;
    case EUnlockType::Level_Reach:
      return data.maxMapUnlock >= needed;
    case EUnlockType::Ads:
      return false;
  }
  return false;
}

// The count is not capped at the goal: 250 kills toward 100 read as 250/100.
std::string CarController::GetUnlockConditionCount() const {
  const DataPlayer& data = playerData();
  const int needed = selectedConfig.ValueUnlock;
  switch (selectedConfig.UnlockType) {
    case EUnlockType::Coin:
      return Progress(data.currentCoin, needed);
    case EUnlockType::Kill_Count:
      return Progress(data.totalEnemyKill, needed);
    case EUnlockType::Spend_Coin:
      return Progress(data.totalCoinSpend, needed);
    case EUnlockType::Level_Reach:
      return Progress(data.maxMapUnlock, needed);
    case EUnlockType::Ads:
      return {};
  }
  return {};
}

void CarController::UnlockCar() {
  Player& player = *Player::Instance;
  // Only a coin price is tested here. The other kinds go straight to the unlock, so their
  // condition has to be settled by the caller.
  if (selectedConfig.UnlockType == EUnlockType::Coin) {
    if (!player.CanBuyItem(selectedConfig.ValueUnlock)) {
      if (UIManager* screens = UIManager::Instance) screens->ShowTextNotEnoughCoin();
      return;
    }
    player.AddCoin(-selectedConfig.ValueUnlock);
  }
  player.UnlockCar(Shown());
}

int CarController::SelectedLevel() const {
  const DataPlayer& data = playerData();
  // A missing map and a missing vehicle both end as level 1, so GetUpgradeCost quotes the price at
  // level 1 for a vehicle not owned yet.
  const int* level = data.vehicleUpgrades ? data.vehicleUpgrades->Find(Shown()) : nullptr;
  return level != nullptr ? *level : 1;
}

int CarController::GetUpgradeCost() const { return Player::GlobalUpgrade().GetCarUpgradeCost(SelectedLevel()); }

bool CarController::CanUpgradeByCoin() const { return Player::Instance->CanBuyItem(GetUpgradeCost()); }

void CarController::UpgradeCar(bool byAds) {
  // Only an owned vehicle has a level to raise, and coins that do not cover the price buy nothing.
  if (!IsUnlocked() || (!byAds && !CanUpgradeByCoin())) return;
  // Paid before the level rises, because the price is worked out from the level held at the moment
  // of the call.
  if (!byAds) Player::Instance->AddCoin(-GetUpgradeCost());
  Player::Instance->UpgradeCar(Shown());
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundFx(sound->upgradeSfx, false);
  currentUpgrade = true;
}

float CarController::GetHpUpgradeValue() const {
  const auto perLevel = static_cast<float>(Player::GlobalUpgrade().CarValueIncreasePerLevel);
  // Divides the last raise out again: at 10 percent per level, 220 hit points give 220 / 110 * 10
  // = 20, the step from 200 to 220.
  return selectedConfig.GetCarHp() / (perLevel + 100) * perLevel;
}

float CarController::GetDamageUpgradeValue() const {
  const auto perLevel = static_cast<float>(Player::GlobalUpgrade().CarValueIncreasePerLevel);
  return selectedConfig.GetCarDamage() / (perLevel + 100) * perLevel;
}

bool CarController::CheckNotiAds() const {
  for (const auto& [type, config] : dataVehicle->VehicleDict) {
    if (config.UnlockType == EUnlockType::Ads && Player::Instance->GetAdsCount(type) < config.ValueUnlock) return true;
  }
  return false;
}

void CarController::UseWeapon(float attackTime) {
  if (currentVisual) currentVisual->UseWeapon(attackTime);
}

void CarController::PlayFx() {
  if (currentVisual) currentVisual->PlayFx();
}

void CarController::UpdateGunPos() {
  if (currentVisual) currentVisual->CheckSorting();
}

}  // namespace orvell
