#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/callback_list.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"
#include "gameplay/skills/upgrade_result.h"

namespace orvell {

class ActiveSkill;
struct DataSkill;
struct Sprite;

/// The player's skills in one run: the weapons, evolved weapons and passive skills held, and the offers of a
/// level-up, a reroll, a boss chest and the scripted first levels, all made from what is held at the call.
class SkillController : public Component, public Singleton<SkillController> {
 public:
  void Describe(Fields& fields) override;
  /// Each weapon and evolution has one template, of its own kind.
  void Check(Checks& checks) const override;
  void OnCreate() override;

  /// A run starts with the vehicle's own weapon.
  void GameInit();
  /// One pick of a skill key of any kind. A weapon or evolution without a template is not granted.
  void AddSkillByString(std::string_view key);
  void AddActiveSkill(EActiveSkill skill);
  /// Refused while six passives are held and this is none of them.
  void AddPassive(EPassiveSkill skill);
  /// Refused unless every weapon that it grows from is held; it takes their place.
  void AddEvoleSkill(EEvoleSkill skill);
  /// Takes a held weapon out of the run, as if it had never been picked; true when it was held.
  bool DropWeapon(std::string_view key);
  /// Silences every weapon, as when the vehicle is destroyed.
  void StopAction();
  /// Every weapon fires at once and starts its cool-down again.
  void ReturnAction();
  /// The weapons that have not evolved take the vehicle's attack afresh.
  void CheckDamage();
  void OnEndGame();

  int GetCurrentLevel(std::string_view key) const;
  int GetMaxLevel(std::string_view key) const;
  /// The level past which a pick of the key gives nothing: its configured maximum, and 5 at most, where a weapon's
  /// own level stops.
  int TopLevel(std::string_view key) const;
  /// Held at its top level, or evolved away: the offers give no more of it, though a pick still counts.
  bool IsAtTopLevel(std::string_view key) const;
  static bool IsActiveSkill(std::string_view key);
  static bool IsPassiveSkill(std::string_view key);
  static bool IsEvoleSkill(std::string_view key);
  /// A held evolved weapon names the key as one of its two conditions.
  bool IsEvoled(std::string_view key) const;
  static bool IsAlreadyHasEvoleSkill(const std::vector<UpgradeResult>& results, std::string_view key);

  // The offers.

  /// Each skill that may be offered now, by its weight; a ready evolution weighs 500.
  OrderedMap<std::string, int> GetAviableSkillRateDic() const;
  /// Up to three keys: ready evolutions, an upgrade, an evolution partner, a preferred skill, then any new one.
  std::vector<std::string> GetListSkillReRoll() const;
  /// A boss chest's results: ready evolutions first, then further levels of held skills, else a big coin.
  std::vector<UpgradeResult> GetChestSkill(int skillNumb) const;
  /// The scripted offers of the first levels.
  std::vector<std::string> GetTutSkillNew(int lv) const;
  /// Whether an evolution is ready; `evoleSkill` becomes the first that is.
  bool HaveEvoleSkill(EEvoleSkill& evoleSkill) const;

  const Sprite* GetSkillSprite(std::string_view skillCode) const;
  static const Sprite* GetActiveSprite(EActiveSkill skill);
  static const Sprite* GetPassiveSprite(EPassiveSkill skill);
  static const Sprite* GetEvoleSprite(EEvoleSkill skill);
  /// The upgrade names of what the next pick of a held weapon adds.
  std::vector<std::string> GetLevelUpEffect(std::string_view key) const;
  std::vector<std::string> GetLevelUpEffect(std::string_view key, int level) const;

  /// The passive levels that the vehicle's attributes keep.
  const OrderedMap<EPassiveSkill, int>& passiveSkillUpgradeDict() const;

  const DataSkill* dataSkill = nullptr;
  /// The vehicle's turret and muzzle, set by its visual.
  Handle<SceneObject> GunTransform;
  Handle<SceneObject> GunFirePos;
  /// The skills that a reroll prefers.
  EskillFlags skillVip{};
  /// The scripted offers of the first levels.
  std::vector<std::string> skillTut;
  std::vector<Template<ActiveSkill>> activeSkills;
  std::vector<Template<ActiveSkill>> evoleSkills;
  Handle<SceneObject> activeParent;
  Handle<SceneObject> evoleParent;

  std::map<EActiveSkill, Template<ActiveSkill>> activeSkillPrefabs;
  std::map<EEvoleSkill, Template<ActiveSkill>> evoleSkillPrefabs;
  OrderedMap<EActiveSkill, Handle<ActiveSkill>> activeSkillDict;
  OrderedMap<EEvoleSkill, Handle<ActiveSkill>> evoleSkillDict;
  /// Weapon and evolved-weapon keys in the order gained, an evolution in the place of what it replaced.
  std::vector<std::string> activeSkillList;
  std::vector<std::string> passiveSkillList;
  /// The level of every skill held, of all three kinds.
  OrderedMap<std::string, int> dicStringCurrentSkill;

  CallbackList<EPassiveSkill> OnAddPassive;
  CallbackList<EActiveSkill> OnAddActive;
  CallbackList<EEvoleSkill> OnAddEvole;
  /// Every weapon recomputes its numbers; after every passive pick.
  CallbackList<> OnAddUpgrade;
  CallbackList<> OnChangeSkill;

  /// Takes a skill key out of the skills held in the run, as a spent `Revival`.
  void ForgetSkill(std::string_view key);

 private:
  void OnUpdate();
  /// Takes a consumed weapon out; true when it was held.
  bool RemoveWeapon(std::string_view key);

  bool IsReadyEvolution(EEvoleSkill evolution, const OrderedMap<std::string, int>& levels) const;
  std::vector<EEvoleSkill> ReadyEvolutions(const OrderedMap<std::string, int>& levels) const;
  int HeldWeaponCount() const;
  bool IsUpgradable(EActiveSkill weapon) const;
  bool IsUpgradable(EPassiveSkill passive) const;
  bool IsOfferableNew(EActiveSkill weapon) const;
  bool IsOfferableNew(EPassiveSkill passive) const;
  bool IsPreferred(std::string_view key) const;
  /// A weapon or evolved weapon has a template; a passive always can be granted.
  bool CanBeMade(std::string_view key) const;
};

}  // namespace orvell
