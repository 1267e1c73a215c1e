#include "foundation/equipment_controller.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "engine/time/random.h"
#include "foundation/constant.h"
#include "foundation/debug_custom.h"

namespace orvell {
namespace {

using Json = nlohmann::ordered_json;

const Registered<EquipmentController> kEquipmentController;

bool ReadIds(const Json& json, const char* name, std::vector<std::string>& ids) {
  const auto found = json.find(name);
  if (found == json.end()) return true;
  if (!found->is_array()) return false;
  for (const Json& id : *found) {
    if (!id.is_string()) return false;
    ids.push_back(id.get<std::string>());
  }
  return true;
}

}  // namespace

std::string DataEquipment::ToJson() const {
  Json json = Json::object();
  json["lstEquipmentOwned"] = lstEquipmentOwned;
  json["equipmentEquiped"] = equipmentEquiped;
  return json.dump();
}

std::optional<DataEquipment> DataEquipment::FromJson(std::string_view text) {
  const Json json = Json::parse(text, nullptr, false);
  DataEquipment data;
  if (!json.is_object() || !ReadIds(json, "lstEquipmentOwned", data.lstEquipmentOwned) ||
      !ReadIds(json, "equipmentEquiped", data.equipmentEquiped)) {
    return std::nullopt;
  }
  return data;
}

void EquipmentController::Describe(Fields& fields) { fields("dataBaseEquipment", dataBaseEquipment); }

void EquipmentController::Init() {
  equipmentData = DataEquipment();
  // A text that cannot be used is set aside by the store, which gives the last good copy in its place.
  const std::optional<std::string> saved = Application::Encrypted().Read(
      Constant::EQUIPMENT_DATA, [this](const std::string& text) { return IsUsable(text); });
  if (saved) equipmentData = *DataEquipment::FromJson(*saved);
  LoadData();
}

bool EquipmentController::IsUsable(const std::string& text) const {
  // Ids that the catalogue lacks, or an equipped id that is not owned, do not spoil the rest: they are passed over
  // when the items are made, and the saved text keeps them.
  return DataEquipment::FromJson(text).has_value();
}

void EquipmentController::LoadData() {
  lstOwned.clear();
  lstEquiped.clear();
  for (const std::string& id : equipmentData.lstEquipmentOwned) {
    if (Item item = GetEquipByID(id)) lstOwned.push_back(std::move(item));
  }
  SortEquip();
  for (const std::string& id : equipmentData.equipmentEquiped) {
    const auto item = std::ranges::find(lstOwned, id, [](const Item& owned) { return owned->ID; });
    // One item is equipped at most; the owned object itself, so that screens know it among the owned.
    if (item != lstOwned.end() && lstEquiped.empty()) lstEquiped.push_back(*item);
  }
}

EquipmentController::Item EquipmentController::GetEquipByID(const std::string& id) const {
  const BaseEquipment* base = dataBaseEquipment->GetBaseByID(id);
  return base != nullptr ? std::make_shared<Equipment>(*base, id) : nullptr;
}

void EquipmentController::SortEquip() {
  if (lstOwned.size() < 2) return;
  std::map<ERarity, std::vector<Item>, std::greater<>> groups;
  for (const Item& item : lstOwned) groups[item->EquipmentBase.Rarity].push_back(item);
  lstOwned.clear();
  for (auto& [rarity, group] : groups) {
    // An exchange sort by kind, so items of one kind may change places with each other.
    for (std::size_t i = 0; i + 1 < group.size(); ++i) {
      for (std::size_t j = i + 1; j < group.size(); ++j) {
        if (group[j]->EquipmentBase.BaseEquipType < group[i]->EquipmentBase.BaseEquipType) {
          std::swap(group[i], group[j]);
        }
      }
    }
    lstOwned.insert(lstOwned.end(), group.begin(), group.end());
  }
}

void EquipmentController::SaveData() {
  equipmentData.equipmentEquiped.clear();
  for (const Item& item : lstEquiped) equipmentData.equipmentEquiped.push_back(item->ID);
  Application::Encrypted().SetString(Constant::EQUIPMENT_DATA, equipmentData.ToJson());
}

void EquipmentController::Equip(const Item& item) {
  // Equipping what is not owned would save an equipped id that no owned item has.
  if (!IsOwned(item)) return;
  lstEquiped = {item};
  SaveData();
  Events::Emit(Constant::ON_EQUIP_CHANGE);
}

void EquipmentController::UnEquip() {
  lstEquiped.clear();
  SaveData();
  Events::Emit(Constant::ON_EQUIP_CHANGE);
}

void EquipmentController::AddEquipment(const Item& item) {
  lstOwned.push_back(item);
  SortEquip();
  equipmentData.lstEquipmentOwned.push_back(item->ID);
  SaveData();
  Events::Emit(Constant::ON_EQUIP_CHANGE);
}

void EquipmentController::RemoveEquip(const Item& item) {
  std::erase(lstOwned, item);
  // Gone, it can be equipped no longer.
  std::erase(lstEquiped, item);
  // Only its own entry: a game replayed from the same seed draws the same ids again, and the twin stays owned.
  if (item) {
    const auto entry = std::ranges::find(equipmentData.lstEquipmentOwned, item->ID);
    if (entry != equipmentData.lstEquipmentOwned.end()) equipmentData.lstEquipmentOwned.erase(entry);
  }
  SaveData();
}

EquipmentController::Item EquipmentController::GetNewEquipByRarity(ERarity rarity) {
  const std::vector<const BaseEquipment*> kinds = dataBaseEquipment->EquipmentOf(rarity);
  if (kinds.empty()) {
    DebugCustom::LogError("No equipment of rarity ", static_cast<int>(rarity));
    return nullptr;
  }
  auto item = std::make_shared<Equipment>(*Random::Pick(kinds));
  AddEquipment(item);
  return item;
}

EquipmentController::Item EquipmentController::GetEquipmentMerge(const Item& first, const Item& second) {
  const auto fusable = [this](const Item& item) {
    return IsOwned(item) && std::ranges::find(lstEquiped, item) == lstEquiped.end() &&
           static_cast<int>(item->EquipmentBase.Rarity) < Constant::MAX_RARITY;
  };
  // Past the highest rarity there is nothing to make, and an item fused with itself or while worn would be lost.
  if (first == second || !fusable(first) || !fusable(second)) return nullptr;
  const BaseEquipment& base = first->EquipmentBase;
  const auto next = static_cast<ERarity>(static_cast<int>(base.Rarity) + 1);
  Item result;
  if (base.BaseEquipType == second->EquipmentBase.BaseEquipType) {
    const std::string id = BaseEquipment{.BaseEquipType = base.BaseEquipType, .Rarity = next}.BaseId();
    result = std::make_shared<Equipment>(dataBaseEquipment->dataEquipment.at(id));
    AddEquipment(result);
  } else {
    result = GetNewEquipByRarity(next);
  }
  RemoveEquip(first);
  RemoveEquip(second);
  return result;
}

bool EquipmentController::IsEquipped(EBaseEquipment kind) const {
  Item item;
  return IsEquipped(kind, item);
}

bool EquipmentController::IsEquipped(EBaseEquipment kind, Item& item) const {
  const auto found =
      std::ranges::find(lstEquiped, kind, [](const Item& worn) { return worn->EquipmentBase.BaseEquipType; });
  item = found != lstEquiped.end() ? *found : nullptr;
  return item != nullptr;
}

bool EquipmentController::IsOwned(const Item& item) const {
  return item != nullptr && std::ranges::find(lstOwned, item) != lstOwned.end();
}

}  // namespace orvell
