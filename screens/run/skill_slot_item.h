#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Animator;
class IconStar;
class UISelectSkill;
struct Sprite;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One skill card: the icon on its kind's tile, the name, what the pick adds, the level stars, the partners that
/// evolve with it and the "new" tag. A card of the skill choice is tapped to pick it; a card of the boss chest only
/// shows a result.
class SkillSlotItem : public Component {
 public:
  static constexpr std::string_view selectedAnim = "Selected";
  static constexpr std::string_view unSelectedAnim = "UnSelected";
  /// Real seconds of each half of a card's flip.
  static constexpr float kFlipSeconds = 0.5F;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// The card of a pick that adds one level; with `reroll` it flips over to it, and takes no tap meanwhile.
  void InitSkill(const std::string& skillCode, bool reroll);
  /// The card of `skillCode` at the level that it grants.
  void InitSkill(const std::string& skillCode, int level, bool canClick);
  /// A tap on the card.
  void OnClick();
  /// Stops a flip that is under way and stands the card up.
  void ResetFlip();
  void SetSelect();
  void SetUnSelect();

  const std::string& CurrentCode() const { return currentCode; }
  bool IsEvoleSkill() const { return isEvoleSkill; }
  bool IsClicked() const { return clicked; }

  Handle<UISelectSkill> uiSelectSkill;
  Handle<ui::Text> textTile;
  Handle<ui::Text> textDesc;
  Handle<ui::Image> backGroundImage;
  Handle<ui::Image> Icon;
  std::vector<Handle<IconStar>> listStar;
  Handle<SceneObject> evoleCondition;
  std::vector<Handle<ui::Image>> evoleSkillsIcon;
  Handle<Animator> anim;
  Handle<SceneObject> newText;
  const Sprite* activeBG = nullptr;
  const Sprite* passiveBG = nullptr;
  const Sprite* evoleBG = nullptr;
  bool isChestItem = false;
  /// Takes the taps; a chest card has none.
  Handle<ui::Button> button;

 private:
  void FlipTo(std::string code);
  void ShowStars(int level);
  void ShowDescription(std::string_view code, int level);
  void ShowEvolutionHint(std::string_view code);

  std::string currentCode;
  bool isEvoleSkill = false;
  bool clicked = false;
};

}  // namespace orvell
