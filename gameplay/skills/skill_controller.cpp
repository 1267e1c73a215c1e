/*
 * Keeps the skills held during a run and works out which ones to offer next. `GameInit` builds the
 * template maps, empties the inventory and grants the vehicle's weapon; `OnEndGame` disposes of
 * the weapons and stops the timer listener. A pick enters through `AddSkillByString`, which hands
 * it to the add method of its kind, and that method updates the held state and fires the
 * callbacks. The offer methods are const: they read the held levels and return keys, so nothing is
 * granted until a key comes back as a pick. An evolution becomes ready when two held skills reach
 * set levels, and it then replaces the weapons among them.
 */
#include "gameplay/skills/skill_controller.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/events.h"
#include "engine/time/random.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_skill.h"
#include "foundation/records/data_vehicle.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/weapons/active_skill.h"
#include "screens/framework/ui_manager.h"
#include "screens/run/ui_in_game.h"

namespace orvell {
namespace {

const Registered<SkillController> kSkillController;

/// A ready evolution outweighs any skill.
constexpr int kEvolutionWeight = 500;
constexpr std::size_t kOfferCount = 3;

// A skill's key is its enum name. The same string indexes the held levels, appears in the
// evolution conditions and ends the sprite path, so renaming an enum value affects all three.
template <class E>
std::string Key(E value) {
  return std::string(EnumName(value));
}

bool Contains(const std::vector<std::string>& list, std::string_view key) {
  return std::ranges::find(list, key) != list.end();
}

/// One key drawn by weight; nothing from an empty table.
void DrawOneInto(std::vector<std::string>& list, const OrderedMap<std::string, int>& weights) {
  if (!weights.empty()) list.push_back(Helper::From(weights));
}

}  // namespace

void SkillController::Describe(Fields& fields) {
  fields("dataSkill", dataSkill);
  // The turret and muzzle may be left out of the content, as they are filled in while the game
  // runs.
  fields("GunTransform", GunTransform).Optional();
  fields("GunFirePos", GunFirePos).Optional();
  fields("skillVip", skillVip);
  fields("skillTut", skillTut);
  fields("activeSkills", activeSkills);
  fields("evoleSkills", evoleSkills);
  fields("activeParent", activeParent);
  fields("evoleParent", evoleParent);
}

void SkillController::Check(Checks& checks) const {
  std::set<EActiveSkill> weapons;
  for (const Template<ActiveSkill>& weapon : activeSkills) {
    checks.That(!weapon->IsEvoleSkill,
                fmt::format("activeSkills lists the evolved {}", EnumName(weapon->EvoleSkillType)));
    // `insert` reports false for a type already seen. A duplicate matters because `GameInit` keys
    // the templates by type, where a later entry would replace an earlier one.
    checks.That(weapons.insert(weapon->SkillType).second,
                fmt::format("activeSkills lists {} twice", EnumName(weapon->SkillType)));
  }
  std::set<EEvoleSkill> evolutions;
  for (const Template<ActiveSkill>& weapon : evoleSkills) {
    checks.That(weapon->IsEvoleSkill,
                fmt::format("evoleSkills lists {}, which is not evolved", EnumName(weapon->SkillType)));
    checks.That(evolutions.insert(weapon->EvoleSkillType).second,
                fmt::format("evoleSkills lists {} twice", EnumName(weapon->EvoleSkillType)));
  }
}

void SkillController::OnCreate() { BecomeInstance(); }

// Passive levels are held twice: here by enum value, for the offers, and in
// `dicStringCurrentSkill` by key, for the evolution conditions. `AddPassive` updates both, while
// `ForgetSkill` changes only the second.
const OrderedMap<EPassiveSkill, int>& SkillController::passiveSkillUpgradeDict() const {
  return Player::Instance->playerStats->supportSkillUpgradeDict;
}

// The inventory.

void SkillController::GameInit() {
  // The template maps must be filled before the first weapon is added below, because
  // `AddActiveSkill` makes nothing for a weapon without a template.
  activeSkillPrefabs.clear();
  for (const Template<ActiveSkill>& weapon : activeSkills) activeSkillPrefabs[weapon->SkillType] = weapon;
  evoleSkillPrefabs.clear();
  for (const Template<ActiveSkill>& weapon : evoleSkills) evoleSkillPrefabs[weapon->EvoleSkillType] = weapon;
  activeSkillDict.clear();
  evoleSkillDict.clear();
  dicStringCurrentSkill.clear();
  activeSkillList.clear();
  passiveSkillList.clear();
  // The vehicle data and `currentTank` must be set by now. The weapon is granted before the skill
  // bar is set up, so the bar starts with it already held.
  AddActiveSkill(CarController::Instance->dataVehicle->VehicleDict.at(Player::Instance->currentTank).LinkedSkill);
  Events::Listen(Constant::TIMER_UPDATE_EVENT, *this, [this] { OnUpdate(); });
  if (UIManager* screens = UIManager::Instance; screens != nullptr && screens->uIInGame) {
    screens->uIInGame->InitSkillBar();
  }
}

void SkillController::OnUpdate() {
  // The controller follows the vehicle only while the run is being played, and otherwise stays
  // where it was.
  if (GameplayManager::IsPlaying()) SetPosition(Player::Instance->Position());
}

void SkillController::AddSkillByString(std::string_view key) {
  EActiveSkill weapon{};
  EPassiveSkill passive{};
  EEvoleSkill evolution{};
  // The kinds are tried in a fixed order, weapon, passive, evolution, so a name found in two enums
  // would count as the earlier kind. `GetMaxLevel` and `GetSkillSprite` use the same order.
  if (Helper::TryToEnum(key, weapon)) {
    AddActiveSkill(weapon);
  } else if (Helper::TryToEnum(key, passive)) {
    AddPassive(passive);
  } else if (Helper::TryToEnum(key, evolution)) {
    AddEvoleSkill(evolution);
  } else {
    DebugCustom::Log("Null Input String");
  }
  // This is sent after refused and unknown keys too, so it does not prove that something changed.
  Events::Emit(Constant::ON_SKILL_CHANGE);
}

void SkillController::AddActiveSkill(EActiveSkill skill) {
  const std::string key = Key(skill);
  if (Handle<ActiveSkill>* held = activeSkillDict.Find(skill)) {
    (*held)->AddLevel();
    // The count rises with every pick, while the weapon's own level stops at 5. A sixth pick makes
    // this 6 and leaves the weapon at 5.
    ++dicStringCurrentSkill[key];
  } else if (!activeSkillPrefabs.contains(skill)) {
    DebugCustom::LogError("No template for ", key);
  } else if (std::cmp_less(activeSkillDict.size(), Constant::MAX_SKILL_STLOT)) {
    ActiveSkill& weapon = Instantiate(activeSkillPrefabs.at(skill), activeParent.Get());
    weapon.Object().SetLocalPosition(Vec2(0));
    // The weapon is entered in the dictionary, the levels and the list before `Init` and
    // `OnChangeSkill` run, so whatever they call finds it held.
    activeSkillDict[skill] = &weapon;
    dicStringCurrentSkill[key] = 1;
    activeSkillList.push_back(key);
    weapon.Init();
    OnChangeSkill();
  }
  // This fires on each call, whether the weapon was made, raised or not granted. `OnChangeSkill`
  // above fires only for a new weapon.
  OnAddActive(skill);
}

void SkillController::AddPassive(EPassiveSkill skill) {
  const std::string key = Key(skill);
  // A held passive needs no free slot and has no maximum tested here; the limit on its level is
  // applied when offers are made.
  if (int* level = dicStringCurrentSkill.Find(key)) {
    ++*level;
  } else if (std::cmp_less(passiveSkillList.size(), Constant::MAX_SKILL_STLOT)) {
    dicStringCurrentSkill[key] = 1;
    passiveSkillList.push_back(key);
    OnChangeSkill();
  } else {
    return;
  }
  // The stats must change before the callbacks, because `OnAddUpgrade` makes the weapons recompute
  // their numbers from them.
  Player::Instance->playerStats->AddPassive(skill);
  OnAddPassive(skill);
  OnAddUpgrade();
}

void SkillController::AddEvoleSkill(EEvoleSkill skill) {
  // Picking an evolution that is already held builds nothing and goes straight to the callbacks.
  if (!evoleSkillDict.contains(skill)) {
    const EvoleSkillCondition& condition = dataSkill->EvoleConditionData.at(skill);
    // A condition that is not a weapon passes, so a passive partner is not checked here, and
    // neither are the levels. Those are the business of `IsReadyEvolution`, before the offer.
    const auto heldIfWeapon = [this](const std::string& key) {
      EActiveSkill weapon{};
      return !Helper::TryToEnum(key, weapon) || activeSkillDict.contains(weapon);
    };
    // Both refusals come before anything is removed, so a refused evolution leaves the inventory
    // as it was.
    if (!heldIfWeapon(condition.keyCondition1) || !heldIfWeapon(condition.keyCondition2)) return;
    if (!evoleSkillPrefabs.contains(skill)) return;
    const std::string key = Key(skill);
    bool placed = false;
    for (const std::string& consumed : {condition.keyCondition1, condition.keyCondition2}) {
      // The slot is looked up before the removal and stays valid, since `RemoveWeapon` does not
      // touch `activeSkillList`. The first consumed weapon's slot takes the new key and a second
      // one's slot is erased: A, B, C evolving from A and C becomes the evolution, then B. A
      // passive condition is skipped and stays held.
      const auto slot = std::ranges::find(activeSkillList, consumed);
      if (!RemoveWeapon(consumed)) continue;
      if (placed) {
        activeSkillList.erase(slot);
      } else {
        *slot = key;
        placed = true;
      }
    }
    ActiveSkill& weapon = Instantiate(evoleSkillPrefabs.at(skill), evoleParent.Get());
    weapon.Object().SetLocalPosition(Vec2(0));
    weapon.Init();
    evoleSkillDict[skill] = &weapon;
    dicStringCurrentSkill[key] = 1;
  }
  OnAddEvole(skill);
  OnChangeSkill();
}

// Works for weapons that have not evolved; the key of an evolved one returns false and fires
// nothing. Unlike an evolution, this closes the gap in the list.
bool SkillController::DropWeapon(std::string_view key) {
  if (!RemoveWeapon(key)) return false;
  std::erase(activeSkillList, key);
  OnChangeSkill();
  Events::Emit(Constant::ON_SKILL_CHANGE);
  return true;
}

// Leaves `activeSkillList` to the caller, because an evolution reuses the slot and a plain drop
// erases it.
bool SkillController::RemoveWeapon(std::string_view key) {
  EActiveSkill weapon{};
  if (!Helper::TryToEnum(key, weapon)) return false;
  Handle<ActiveSkill>* held = activeSkillDict.Find(weapon);
  if (held == nullptr) return false;
  // The weapon is disposed of before its entry is erased, since `held` points into the dictionary.
  // An entry whose handle has gone empty is still cleared away.
  if (*held) (*held)->Dispose();
  activeSkillDict.erase(weapon);
  dicStringCurrentSkill.erase(std::string(key));
  return true;
}

void SkillController::ForgetSkill(std::string_view key) {
  // This frees the passive's slot in the list, but leaves the player's stats alone and fires no
  // callback or event.
  std::erase(passiveSkillList, key);
  dicStringCurrentSkill.erase(std::string(key));
}

void SkillController::StopAction() {
  // An entry can outlast its weapon, so the handle is tested before use, here and in the loops
  // below.
  for (auto& [type, weapon] : activeSkillDict) {
    if (weapon) weapon->Stop();
  }
  for (auto& [type, weapon] : evoleSkillDict) {
    if (weapon) weapon->Stop();
  }
}

void SkillController::ReturnAction() {
  for (auto& [type, weapon] : activeSkillDict) {
    if (weapon) weapon->StartAction();
  }
  for (auto& [type, weapon] : evoleSkillDict) {
    if (weapon) weapon->StartAction();
  }
}

void SkillController::CheckDamage() {
  for (auto& [type, weapon] : activeSkillDict) {
    if (weapon) weapon->CheckDamge();
  }
}

// The dictionaries keep their entries after this; the next `GameInit` clears them. The listener
// added there is removed here, so the controller stops following the vehicle.
void SkillController::OnEndGame() {
  for (auto& [type, weapon] : activeSkillDict) {
    if (weapon) weapon->Dispose();
  }
  for (auto& [type, weapon] : evoleSkillDict) {
    if (weapon) weapon->Dispose();
  }
  Events::StopListening(Constant::TIMER_UPDATE_EVENT, *this);
}

// Queries.

int SkillController::GetCurrentLevel(std::string_view key) const {
  // A skill that is not held counts as level 0, which makes level 1 its next one in
  // `GetLevelUpEffect`.
  const int* level = dicStringCurrentSkill.Find(key);
  return level != nullptr ? *level : 0;
}

int SkillController::GetMaxLevel(std::string_view key) const {
  EActiveSkill weapon{};
  EPassiveSkill passive{};
  EEvoleSkill evolution{};
  if (Helper::TryToEnum(key, weapon)) return dataSkill->ActiveSkillConfigData.at(weapon).MaxLevel;
  if (Helper::TryToEnum(key, passive)) return dataSkill->PassiveSkillData.at(passive).MaxLevel;
  if (Helper::TryToEnum(key, evolution)) return dataSkill->EvoleSkillConfigData.at(evolution).MaxLevel;
  DebugCustom::Log("Wrong input string");
  // With a maximum of 0, a key of no known kind counts as full wherever a level is compared with
  // it.
  return 0;
}

int SkillController::TopLevel(std::string_view key) const {
  // A configured maximum of 3 stays 3 and one of 8 becomes 5, for passives and evolutions as well
  // as weapons.
  return std::min(GetMaxLevel(key), ActiveSkill::kHighestLevel);
}

bool SkillController::IsAtTopLevel(std::string_view key) const {
  const int* level = dicStringCurrentSkill.Find(key);
  // A weapon consumed by an evolution has lost its entry in the levels, so `IsEvoled` has to
  // recognise it.
  return IsEvoled(key) || (level != nullptr && *level >= TopLevel(key));
}

bool SkillController::IsActiveSkill(std::string_view key) { return ParseEnum<EActiveSkill>(key).has_value(); }

bool SkillController::IsPassiveSkill(std::string_view key) { return ParseEnum<EPassiveSkill>(key).has_value(); }

bool SkillController::IsEvoleSkill(std::string_view key) { return ParseEnum<EEvoleSkill>(key).has_value(); }

// This is true of a passive condition too, although the passive is still held after the evolution.
bool SkillController::IsEvoled(std::string_view key) const {
  return std::ranges::any_of(evoleSkillDict, [&](const auto& entry) {
    const EvoleSkillCondition& condition = dataSkill->EvoleConditionData.at(entry.first);
    return condition.keyCondition1 == key || condition.keyCondition2 == key;
  });
}

bool SkillController::IsAlreadyHasEvoleSkill(const std::vector<UpgradeResult>& results, std::string_view key) {
  return std::ranges::any_of(results, [key](const UpgradeResult& result) { return result.key == key; });
}

// What may be offered.

bool SkillController::IsReadyEvolution(EEvoleSkill evolution, const OrderedMap<std::string, int>& levels) const {
  // The levels come as a parameter so that `GetChestSkill` can test levels it has raised in a
  // copy. Both conditions must be met: if they ask for 5 and 1, levels 5 and 1 pass while 4 and 1
  // fail.
  if (evoleSkillDict.contains(evolution) || !evoleSkillPrefabs.contains(evolution)) return false;
  const EvoleSkillCondition& condition = dataSkill->EvoleConditionData.at(evolution);
  const int* first = levels.Find(condition.keyCondition1);
  const int* second = levels.Find(condition.keyCondition2);
  return first != nullptr && second != nullptr && *first >= condition.valueCondition1 &&
         *second >= condition.valueCondition2;
}

std::vector<EEvoleSkill> SkillController::ReadyEvolutions(const OrderedMap<std::string, int>& levels) const {
  std::vector<EEvoleSkill> ready;
  // The result follows the configuration's order, which decides the evolution that comes first in
  // a chest and in `HaveEvoleSkill`.
  for (const auto& [evolution, config] : dataSkill->EvoleSkillConfigData) {
    if (IsReadyEvolution(evolution, levels)) ready.push_back(evolution);
  }
  return ready;
}

int SkillController::HeldWeaponCount() const {
  // Evolved weapons take up slots as well when new weapons are offered: with six slots, four
  // weapons and two evolutions leave no room.
  return static_cast<int>(activeSkillDict.size() + evoleSkillDict.size());
}

bool SkillController::IsUpgradable(EActiveSkill weapon) const {
  const Handle<ActiveSkill>* held = activeSkillDict.Find(weapon);
  // This compares the weapon's own level, not the count of picks, which can run past it.
  return held != nullptr && *held && (*held)->CurrentLevel() < dataSkill->ActiveSkillConfigData.at(weapon).MaxLevel;
}

bool SkillController::IsUpgradable(EPassiveSkill passive) const {
  const int* level = passiveSkillUpgradeDict().Find(passive);
  return level != nullptr && *level < dataSkill->PassiveSkillData.at(passive).MaxLevel;
}

// A weapon consumed by an evolution is no longer in the dictionary, so without the `IsEvoled` test
// it would be offered as new.
bool SkillController::IsOfferableNew(EActiveSkill weapon) const {
  // Only weapons that have a template are offered.
  return !activeSkillDict.contains(weapon) && HeldWeaponCount() < Constant::MAX_SKILL_STLOT &&
         !IsEvoled(EnumName(weapon)) && dataSkill->ActiveSkillConfigData.at(weapon).IsFreeToDrop &&
         activeSkillPrefabs.contains(weapon);
}

bool SkillController::IsOfferableNew(EPassiveSkill passive) const {
  const OrderedMap<EPassiveSkill, int>& held = passiveSkillUpgradeDict();
  if (held.contains(passive) || std::cmp_greater_equal(held.size(), Constant::MAX_SKILL_STLOT)) return false;
  // `Revival` stops being offered as new once the player's `isGetRevieSkill` is set.
  return passive != EPassiveSkill::Revival || !Player::Instance->isGetRevieSkill;
}

bool SkillController::CanBeMade(std::string_view key) const {
  EActiveSkill weapon{};
  EEvoleSkill evolution{};
  if (Helper::TryToEnum(key, weapon)) return activeSkillPrefabs.contains(weapon);
  if (Helper::TryToEnum(key, evolution)) return evoleSkillPrefabs.contains(evolution);
  return true;
}

bool SkillController::IsPreferred(std::string_view key) const {
  EskillFlags flag{};
  // The key must also be the name of a flag; a skill without a flag of its own is never preferred.
  return Helper::TryToEnum(key, flag) && HasFlags(skillVip, flag);
}

OrderedMap<std::string, int> SkillController::GetAviableSkillRateDic() const {
  OrderedMap<std::string, int> table;
  // One ready evolution weighs as much as ten skills of priority 50, so it is likely to be drawn
  // but not certain.
  for (const EEvoleSkill evolution : ReadyEvolutions(dicStringCurrentSkill)) table[Key(evolution)] = kEvolutionWeight;
  for (const auto& [weapon, config] : dataSkill->ActiveSkillConfigData) {
    if (IsUpgradable(weapon) || IsOfferableNew(weapon)) table[Key(weapon)] = config.Priority;
  }
  for (const auto& [passive, config] : dataSkill->PassiveSkillData) {
    if (IsUpgradable(passive) || IsOfferableNew(passive)) table[Key(passive)] = config.Priority;
  }
  return table;
}

// The list is filled in stages, from the most useful offers to the plain new ones, and the later
// stages leave out keys already in it. It can end with fewer than three keys when little is left
// to offer.
std::vector<std::string> SkillController::GetListSkillReRoll() const {
  std::vector<std::string> list;
  for (const EEvoleSkill evolution : ReadyEvolutions(dicStringCurrentSkill)) {
    list.push_back(Key(evolution));
    if (list.size() == kOfferCount) return list;
  }

  OrderedMap<std::string, int> upgrades;
  for (const auto& [weapon, config] : dataSkill->ActiveSkillConfigData) {
    if (IsUpgradable(weapon)) upgrades[Key(weapon)] = config.Priority;
  }
  for (const auto& [passive, config] : dataSkill->PassiveSkillData) {
    if (IsUpgradable(passive)) upgrades[Key(passive)] = config.Priority;
  }
  // At most two evolutions are in the list here, so the one upgrade fits without a count.
  DrawOneInto(list, upgrades);

  if (list.size() < kOfferCount && std::cmp_less(passiveSkillUpgradeDict().size(), Constant::MAX_SKILL_STLOT)) {
    OrderedMap<std::string, int> partners;
    for (const auto& [passive, config] : dataSkill->PassiveSkillData) {
      const std::string key = Key(passive);
      // `DicEvole` lists, for a passive's key, the skills it evolves with. A passive not yet held
      // qualifies when at least one of those skills is held.
      const std::vector<std::string>* evolvesWith = dataSkill->DicEvole.Find(key);
      if (passiveSkillUpgradeDict().contains(passive) || Contains(list, key) || evolvesWith == nullptr) continue;
      if (std::ranges::any_of(*evolvesWith,
                              [this](const std::string& partner) { return dicStringCurrentSkill.contains(partner); })) {
        partners[key] = config.Priority;
      }
    }
    DrawOneInto(list, partners);
  }

  // The new skills that may come, preferred or not, each group in its configuration order.
  OrderedMap<std::string, int> preferred;
  OrderedMap<std::string, int> others;
  const auto sort = [&](const std::string& key, int priority) {
    if (Contains(list, key)) return;
    (IsPreferred(key) ? preferred : others)[key] = priority;
  };
  for (const auto& [weapon, config] : dataSkill->ActiveSkillConfigData) {
    if (IsOfferableNew(weapon)) sort(Key(weapon), config.Priority);
  }
  for (const auto& [passive, config] : dataSkill->PassiveSkillData) {
    if (IsOfferableNew(passive)) sort(Key(passive), config.Priority);
  }
  // One preferred skill is drawn at most; the rest of that group is not moved to the others.
  if (list.size() < kOfferCount) DrawOneInto(list, preferred);
  if (list.size() < kOfferCount) {
    const int missing = static_cast<int>(kOfferCount - list.size());
    // When the group cannot overfill the list it is taken whole, without a draw: one key listed
    // and two others left gives exactly three.
    if (std::cmp_less_equal(others.size(), missing)) {
      for (const auto& [key, weight] : others) list.push_back(key);
    } else {
      for (std::string& key : Helper::GetRandomListByPercent(others, missing)) list.push_back(std::move(key));
    }
  }
  return list;
}

std::vector<UpgradeResult> SkillController::GetChestSkill(int skillNumb) const {
  std::vector<UpgradeResult> results;
  // Levels are raised in a copy, so nothing is granted here. A weapon at 3 drawn twice gives
  // results for 4 and then 5, and a level reached this way can make an evolution ready for the
  // next result.
  OrderedMap<std::string, int> levels = dicStringCurrentSkill;
  for (int i = 0; i < skillNumb; ++i) {
    const std::vector<EEvoleSkill> ready = ReadyEvolutions(levels);
    // An evolution already among the results still looks ready, since it has not been added to the
    // held ones, so it must be filtered out here.
    const auto evolution = std::ranges::find_if(
        ready, [&](EEvoleSkill candidate) { return !IsAlreadyHasEvoleSkill(results, EnumName(candidate)); });
    if (evolution != ready.end()) {
      results.push_back({Key(*evolution), 1});
      continue;
    }
    bool found = false;
    for (std::size_t attempt = 0; attempt < levels.size() && !found; ++attempt) {
      // `level` refers into the copy, which is how the raise below carries over to later results.
      // A key can be drawn again, so the tries may run out before each skill has been looked at.
      auto& [key, level] = *(levels.begin() + Random::Range(0, static_cast<int>(levels.size())));
      if (IsEvoleSkill(key) || level >= GetMaxLevel(key)) continue;
      ++level;
      results.push_back({key, level});
      found = true;
    }
    // The coin fills the gap, so the chest gives exactly `skillNumb` results, even with no skills
    // held.
    if (!found) results.push_back({std::string(Constant::COIN_CHEST), 1});
  }
  return results;
}

std::vector<std::string> SkillController::GetTutSkillNew(int /*lv*/) const {
  std::vector<std::string> list = skillTut;
  const std::string machineGun = Key(EActiveSkill::Machine_Gun);
  // The machine gun stays in the script only for a player who holds it or its evolution, so it is
  // not offered as a new weapon here.
  if (!Contains(activeSkillList, machineGun) && !Contains(activeSkillList, Key(EEvoleSkill::Machine_Gun_Evole))) {
    std::erase(list, machineGun);
  }
  // A weapon without a template cannot be made, nor its partners drawn in for it.
  std::erase_if(list, [this](const std::string& key) { return !CanBeMade(key); });
  // The loop adds to `list`, so it walks a copy; growing a vector while iterating over it would
  // invalidate the iterators. The partners of added partners are not followed.
  const std::vector<std::string> scripted = list;
  for (const std::string& key : scripted) {
    for (const auto& [partner, evolvesWith] : dataSkill->DicEvole) {
      if (Contains(evolvesWith, key) && !Contains(passiveSkillList, partner) && !Contains(list, partner)) {
        list.push_back(partner);
      }
    }
  }
  // A skill at its own highest level has nothing more to give.
  std::erase_if(list, [this](const std::string& key) { return IsAtTopLevel(key); });
  while (list.size() > kOfferCount) list.erase(list.begin() + Random::Range(0, static_cast<int>(list.size())));
  // With the script used up, the ordinary reroll supplies the offer.
  if (list.empty()) return GetListSkillReRoll();
  if (list.size() < kOfferCount) {
    OrderedMap<std::string, int> table = GetAviableSkillRateDic();
    // Keys already offered leave the table first, so the draw cannot repeat one.
    for (const std::string& key : list) table.erase(key);
    const int missing = static_cast<int>(kOfferCount - list.size());
    // The table may hold fewer keys than are missing: with one key listed and one left in the
    // table, one is drawn and the offer has two.
    const int count = std::min(missing, static_cast<int>(table.size()));
    for (std::string& key : Helper::GetRandomListByPercent(table, count)) list.push_back(std::move(key));
  }
  return list;
}

bool SkillController::HaveEvoleSkill(EEvoleSkill& evoleSkill) const {
  const std::vector<EEvoleSkill> ready = ReadyEvolutions(dicStringCurrentSkill);
  // With none ready the output is set to the enum's zero value, so the caller must go by the
  // returned flag.
  evoleSkill = ready.empty() ? EEvoleSkill{} : ready.front();
  return !ready.empty();
}

// Icons and upgrade lines.

const Sprite* SkillController::GetSkillSprite(std::string_view skillCode) const {
  EActiveSkill weapon{};
  EPassiveSkill passive{};
  EEvoleSkill evolution{};
  if (Helper::TryToEnum(skillCode, weapon)) return GetActiveSprite(weapon);
  if (Helper::TryToEnum(skillCode, passive)) return GetPassiveSprite(passive);
  if (Helper::TryToEnum(skillCode, evolution)) return GetEvoleSprite(evolution);
  DebugCustom::Log("Wrong Skill Code");
  return nullptr;
}

const Sprite* SkillController::GetActiveSprite(EActiveSkill skill) {
  // The sprite's file name must equal the enum name, here and for the other two kinds.
  return Helper::LoadFromPath<Sprite>("skills/weapons/" + Key(skill));
}

const Sprite* SkillController::GetPassiveSprite(EPassiveSkill skill) {
  return Helper::LoadFromPath<Sprite>("skills/passives/" + Key(skill));
}

const Sprite* SkillController::GetEvoleSprite(EEvoleSkill skill) {
  return Helper::LoadFromPath<Sprite>("skills/evolutions/" + Key(skill));
}

std::vector<std::string> SkillController::GetLevelUpEffect(std::string_view key) const {
  return GetLevelUpEffect(key, GetCurrentLevel(key) + 1);
}

std::vector<std::string> SkillController::GetLevelUpEffect(std::string_view key, int level) const {
  EActiveSkill weapon{};
  if (!Helper::TryToEnum(key, weapon)) {
    DebugCustom::Log(" Null Here");
    return {};
  }
  std::vector<std::string> names;
  const OrderedMap<int, std::string>* texts = dataSkill->ActiveSkillLevelUpConfig.Find(weapon);
  const std::string* text = texts != nullptr ? texts->Find(level) : nullptr;
  // A level without a text, or a weapon without any, gives an empty list and logs nothing.
  if (text == nullptr) return names;
  // Only the names are kept; the values parsed with them are dropped.
  for (const auto& [name, value] : Helper::GetSubStats(*text)) names.push_back(name);
  return names;
}

}  // namespace orvell
