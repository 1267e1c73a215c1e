#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "foundation/car_controller.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "screens/garage/equipment_grid.h"
#include "screens/garage/item_ui_merge.h"
#include "screens/garage/popup_equipment_info.h"
#include "screens/garage/ui_equipment_item.h"
#include "screens/garage/ui_select_vehicle.h"
#include "services/standins/advert_card.h"
#include "tests/screens/home_fixture.h"

namespace orvell {

/// The garage as the game ships it, opened from the home screen by its button, with adverts that always fill.
class GarageFixture : public HomeFixture {
 protected:
  using Item = EquipmentController::Item;

  void SetUp() override {
    HomeFixture::SetUp();
    Write("services.yaml",
          "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n  interstitial: {load: fills, loadSeconds: 0.1}\n"
          "  banner: {load: never}\n  appOpen: {load: never}\n");
  }

  /// A later launch with the garage opened by its button on the home screen.
  void OpenGarage() {
    LaunchHome();
    Tap(Home().SelectCarButton);
    Run(0.3);
    ASSERT_TRUE(Garage().IsOpen());
  }

  /// Closes the garage by its cross and opens it again by the home screen's button, as after a run.
  void Reopen() {
    Tap(Garage().CloseButton);
    Run(0.3);
    Tap(Home().SelectCarButton);
    Run(0.3);
  }

  /// New items of those base ids, owned from now on, as a drop would bring them.
  static std::vector<Item> Own(const std::vector<std::string>& baseIds) {
    std::vector<Item> made;
    EquipmentController& inventory = Inventory();
    for (const std::string& baseId : baseIds) {
      made.push_back(std::make_shared<Equipment>(inventory.dataBaseEquipment->dataEquipment.at(baseId)));
      inventory.AddEquipment(made.back());
    }
    return made;
  }

  /// Taps the item's cell in the grid, which must show it.
  void TapItem(const Item& item) {
    UIEquipmentItem* cell = Grid().CellOf(item);
    ASSERT_NE(cell, nullptr) << item->ID << " is not in view";
    Tap(cell->interactiveButton);
  }

  /// Browses with the arrow until the garage shows that vehicle.
  void BrowseTo(EVehicleType vehicle) {
    for (int i = 0; i < 11 && Garage().config().VehicleType != vehicle; ++i) Tap(Garage().nextCar);
    ASSERT_EQ(Garage().config().VehicleType, vehicle);
  }

  /// Watches the advert that is up to its end and closes it; the reward follows.
  void FinishAdvert() {
    ASSERT_NE(AdvertCard::Current(), nullptr);
    Run(AdvertCard::kSeconds + 0.1);
    AdvertCard::Current()->Close();
    Run(0.1);
  }

  static UISelectVehicle& Garage() { return *dynamic_cast<UISelectVehicle*>(Screens().uISelectVehicle.Get()); }
  static PopupEquipmentInfo& Info() { return *dynamic_cast<PopupEquipmentInfo*>(Screens().popupEquipmentInfo.Get()); }
  static EquipmentGrid& Grid() { return *Garage().equipmentParent; }
  static EquipmentController& Inventory() { return *EquipmentController::Instance; }
  static CarController& Roster() { return *CarController::Instance; }
  static int LevelOf(EVehicleType vehicle) { return Profile().vehicleUpgrades->at(vehicle); }
};

}  // namespace orvell
