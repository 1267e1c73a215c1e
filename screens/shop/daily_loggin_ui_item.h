#pragma once

#include "engine/scene/component.h"

namespace orvell {

class Animator;
namespace ui {
class Button;
class Text;
}  // namespace ui

/// A day of the seven-day login calendar: its coins, claimable on its own day until claimed.
class DailyLogginUIItem : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Today's and not yet claimed, claimed, or neither.
  void Init();
  void OnClick();
  bool IsClaimable() const;

  /// 1 to 7.
  int dayId = 1;
  int coinValue = 0;
  Handle<ui::Button> btn;
  /// Plays while the day can be claimed.
  Handle<Animator> baseAnim;
  Handle<SceneObject> border;
  Handle<SceneObject> recivedObj;
  Handle<ui::Text> textDay;
  Handle<ui::Text> textCoin;
};

}  // namespace orvell
