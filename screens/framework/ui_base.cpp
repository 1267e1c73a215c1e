#include "screens/framework/ui_base.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "foundation/constant.h"
#include "screens/framework/ui_manager.h"

namespace orvell {

void UIBase::Describe(Fields& fields) {
  fields("CloseButton", CloseButton).Optional();
  fields("UiAnim", UiAnim).Optional();
  fields("blockPanel", blockPanel);
  fields("hackObj", hackObj).Optional();
  fields("IsControllTimeScale", IsControllTimeScale);
  fields("IsActiveBackButton", IsActiveBackButton);
  fields("IsGameplayUI", IsGameplayUI);
}

void UIBase::Show() {
  if (IsOpen()) return;
  // Shown again while it closes, it is still listed and still holds time, and its close sequence stands down.
  UIManager* screens = UIManager::Instance;
  if (IsGameplayUI && screens != nullptr) screens->AddGameUI(*this);
  if (IsControllTimeScale) UIManager::HoldTime(*this);
  if (CloseButton) CloseButton->onClick.Add(*this, [this] { Hide(); });
  if (hackObj) hackObj->SetActive(Constant::IS_TESTER_ORVELL());
  isClosing = true;
  Object().SetActive(true);
  blockPanel->SetActive(true);
  ++showing;
  InitUI();
  IsInited = true;
  StartRoutine(IEShow());
}

void UIBase::Wire(ui::Button* button, Action action) {
  if (button != nullptr) button->onClick.Add(*this, std::move(action));
}

Routine UIBase::IEShow() {
  const int mine = showing;
  if (UiAnim) {
    UiAnim->Replay(openAnim);
    co_await Wait::RealSeconds(kOpenSeconds);
  }
  if (showing != mine || !IsInited) co_return;  // Closed during its animation.
  blockPanel->SetActive(false);
  isClosing = false;
  ActionAfterShow();
}

void UIBase::Hide() {
  if (!Object().IsActiveInScene() || !IsInited) return;
  if (CloseButton) CloseButton->onClick.Remove(*this);
  IsInited = false;
  isClosing = true;
  StartRoutine(IEHide());
}

Routine UIBase::IEHide() {
  const int mine = showing;
  blockPanel->SetActive(true);
  if (UiAnim) {
    UiAnim->Replay(closeAnim);
    co_await Wait::RealSeconds(kCloseSeconds);
  }
  if (showing != mine || IsInited) co_return;  // Shown again during its animation.
  if (UIManager* screens = UIManager::Instance) screens->RemoveGameUI(*this);
  if (IsControllTimeScale) UIManager::ReleaseTime(*this);
  AfterHideAction();
  Object().SetActive(false);
}

}  // namespace orvell
