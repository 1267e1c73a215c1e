#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/equipment.h"

namespace orvell {

/// The saved form of the inventory: ids of the owned items in the order they came, and of the equipped one.
struct DataEquipment {
  std::string ToJson() const;
  /// Nothing for a text that is no object of two lists of texts; a missing list is empty.
  static std::optional<DataEquipment> FromJson(std::string_view text);

  std::vector<std::string> lstEquipmentOwned;
  std::vector<std::string> equipmentEquiped;
};

/// The player's equipment: every owned item and the one equipped, saved whole at every change.
class EquipmentController : public Component, public Singleton<EquipmentController> {
 public:
  using Item = std::shared_ptr<Equipment>;

  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  /// At start-up, before the profile, whose attributes read the equipped item.
  void Init();
  /// The owned and equipped items of the saved form.
  void LoadData();
  /// A new item of that saved id; empty for an id that names no kind of the catalogue.
  Item GetEquipByID(const std::string& id) const;
  /// Highest rarity first, each rarity by kind.
  void SortEquip();
  void SaveData();

  /// The one equipped item from now on; it must be owned.
  void Equip(const Item& item);
  void UnEquip();
  void AddEquipment(const Item& item);
  void RemoveEquip(const Item& item);
  /// A new item of a random kind of that rarity, owned from now on.
  Item GetNewEquipByRarity(ERarity rarity);
  /// Fuses two owned, unequipped items of a rarity below the highest into one of the next rarity: of their kind
  /// when they share it, else of a random kind. Empty, changing nothing, for any other pair.
  Item GetEquipmentMerge(const Item& first, const Item& second);
  bool IsEquipped(EBaseEquipment kind) const;
  bool IsEquipped(EBaseEquipment kind, Item& item) const;

  const DataBaseEquipment* dataBaseEquipment = nullptr;
  /// In display order.
  std::vector<Item> lstOwned;
  /// None or one, which is one of `lstOwned` itself.
  std::vector<Item> lstEquiped;
  DataEquipment equipmentData;

 private:
  bool IsOwned(const Item& item) const;
  /// The saved form refers to kinds that the catalogue has, and equips only owned items.
  bool IsUsable(const std::string& text) const;
};

}  // namespace orvell
