#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/records/data_vehicle.h"

namespace orvell {

class CarVisualize;
struct DataPlayer;

/// Every vehicle of the game: the garage browses them, unlocks and upgrades them through the profile, and the
/// visual of the player's vehicle is kept under the player's body.
class CarController : public Component, public Singleton<CarController> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  /// At every initialisation of the player, once the profile is loaded: the garage shows the current vehicle.
  void Init();
  /// Replaces the visual of the vehicle.
  void SetCar(EVehicleType vehicle);

  // Browsing, which changes nothing in the profile; it wraps at both ends.
  void UINextCar();
  void UIPreviousCar();
  const VehicleConfig& SelectedConfig() const { return selectedConfig; }

  bool IsUnlocked() const;
  bool IsSelected() const;
  EUnlockType UnlockType() const { return selectedConfig.UnlockType; }
  /// Whether the shown vehicle's condition holds; a coin vehicle's price is tested when it is unlocked.
  bool CanUnlock() const;
  /// What the player has, "/", what is needed; empty for an advert vehicle.
  std::string GetUnlockConditionCount() const;
  std::string GetUnlockConditionText() const { return {}; }
  /// Unlocks and selects the shown vehicle, paying for a coin vehicle.
  void UnlockCar();

  /// The shown vehicle's level; 1 when it is not owned.
  int SelectedLevel() const;
  int GetUpgradeCost() const;
  bool CanUpgradeByCoin() const;
  /// One level more for the shown vehicle, paid with coins unless an advert was watched for it.
  void UpgradeCar(bool byAds);
  /// The part of the shown vehicle's hit points or attack that its last level added.
  float GetHpUpgradeValue() const;
  float GetDamageUpgradeValue() const;
  /// A vehicle that adverts unlock still lacks adverts.
  bool CheckNotiAds() const;

  // The vehicle's weapon and effect calls, for its visual.
  void UseWeapon(float attackTime);
  void PlayFx();
  void UpdateGunPos();

  CarVisualize* CurrentVisual() const { return currentVisual; }
  static DataPlayer& playerData();
  static EVehicleType currentTank();

  /// Where the vehicle's visual goes, inside the player.
  Handle<SceneObject> playerBody;
  const DataVehicle* dataVehicle = nullptr;
  /// The garage's order.
  std::vector<EVehicleType> listType;
  /// Of the shown vehicle in `listType`.
  int selectedId = 0;
  /// A copy of the shown vehicle's record.
  VehicleConfig selectedConfig;
  Handle<CarVisualize> currentVisual;
  /// Set by every upgrade, for the garage's upgrade effect, which clears it.
  bool currentUpgrade = false;

 private:
  void RefreshSelected();
  EVehicleType Shown() const { return listType[selectedId]; }
};

}  // namespace orvell
