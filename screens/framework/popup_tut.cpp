#include "screens/framework/popup_tut.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/sorting_layer.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<PopupTut> kPopupTut;

constexpr float kBackdropAlpha = 0.9F;
/// Above the backdrop, within the interface's layer.
constexpr int kLiftedOrder = 2;

bool IsPaused() { return GameplayManager::Instance->State() == GameState::Pause; }

}  // namespace

void PopupTut::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonOverlay", buttonOverlay);
  fields("textTutorial", textTutorial);
  fields("handPoint", handPoint);
  fields("rectTut", rectTut);
  fields("childRect", childRect);
  fields("Black", Black);
  fields("animZoom", animZoom);
}

void PopupTut::InitUI() {
  Wire(buttonOverlay, [this] { OnClick(); });
}

void PopupTut::InitTut(const std::string& textTut, bool _showBlack, bool _overrideAnchor, SceneObject* _targetAnchor,
                       Vec2 anchorPosition, ui::Button* interActiveButton, bool activeHand, bool _hideOnClick) {
  textTutorial->SetText(textTut);
  handPoint->SetActive(activeHand);
  Color backdrop = ui::TextBase::kInk;
  backdrop.a = _showBlack ? kBackdropAlpha : 0;
  Black->color = backdrop;
  if (_overrideAnchor) {
    if (_targetAnchor != nullptr) {
      SetHighlight(*_targetAnchor);
    } else {
      rectTut->SetAnchoredPosition(anchorPosition);
    }
  }
  currentButton = interActiveButton;
  if (currentButton) {
    SceneObject& target = currentButton->Object();
    ui::Canvas* canvas = target.Get<ui::Canvas>();
    if (canvas == nullptr) canvas = &target.Add<ui::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::Named("UI");
    canvas->sortingOrder = kLiftedOrder;
    canvas->SetEnabled(true);
    lift = canvas;
  }
  if (!IsPaused()) Time::SetScale(0);
  hideOnClick = _hideOnClick;
  animZoom->Replay(openAnim);
}

void PopupTut::SetHighlight(SceneObject& target) {
  childRect->Object().AttachTo(&target);
  childRect->Object().SetLocalPosition(Vec2(0));
  rectTut->Object().SetPosition(childRect->Object().Position());
}

void PopupTut::OnClick() {
  if (hideOnClick) Hide();
  if (OnClicked) OnClicked();
}

void PopupTut::AfterHideAction() {
  childRect->Object().SetParent(&Object());
  childRect->Object().SetPosition(Vec2(0));
  if (ui::Button* pressed = currentButton) {
    // The lifted target is pressed for the player, who tapped it through the overlay.
    pressed->onClick();
    if (lift) lift->SetEnabled(false);
    lift = nullptr;
    currentButton = nullptr;
  }
  if (!IsPaused()) Time::SetScale(1);
}

}  // namespace orvell
