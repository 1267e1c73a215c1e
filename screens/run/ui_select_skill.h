#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "screens/framework/ui_base.h"
#include "screens/run/waiting_showings.h"

namespace orvell {

class CurrentSkillBar;
class SkillSlotItem;

/// The skill choice of a level-up or a run-start pick: up to three cards from the offers, a reroll for an advert, and
/// the card tapped applied once the screen has closed. One that comes while the screen is up is shown after it.
class UISelectSkill : public UIBase {
 public:
  static constexpr int kCards = 3;
  /// The scripted first levels of the first zone.
  static constexpr int kScriptedLevels = 17;

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;

  /// Waits for the showing that is up, if any.
  void Show() override;
  void InitUI() override;
  void ActionAfterShow() override;
  void AfterHideAction() override;

  /// The reroll button.
  void OnClick();
  void ReRoll();
  void SelectSkill(SkillSlotItem& item);

  /// Showings asked for while the screen was up.
  int Waiting() const { return waiting.Count(); }
  /// A card's key: a skill, or the big coin or the repair.
  static void Grant(const std::string& key);
  /// The vehicle takes what it was given with a burst at its feet.
  static void PlayReceiveEffect();

  std::vector<Handle<SkillSlotItem>> slotItems;
  Handle<CurrentSkillBar> skillBar;
  Handle<SceneObject> rerollButton;
  bool Selected = false;
  std::string currentCode;

 private:
  bool IsScripted() const;
  void ShowCards(const std::vector<std::string>& keys, bool reroll);

  WaitingShowings waiting{*this};
};

/// Every key moves once, to a place drawn over the whole list.
void ShuffleSkills(std::vector<std::string>& keys);

}  // namespace orvell
