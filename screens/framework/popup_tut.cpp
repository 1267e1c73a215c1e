#include "screens/framework/popup_tut.h"

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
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
/// Canvas units that the bubble keeps from the edges of the screen.
constexpr float kScreenMargin = 12;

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
  PlaceHand(Vec2(0));
  if (_overrideAnchor) {
    if (_targetAnchor != nullptr) {
      SetHighlight(*_targetAnchor);
    } else {
      const Vec2 placed = OnScreen(anchorPosition);
      rectTut->SetAnchoredPosition(placed);
      // A bubble moved to stay on the screen leaves its hand pointing at the anchor.
      PlaceHand(anchorPosition - placed);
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

Vec2 PopupTut::OnScreen(Vec2 anchorPosition) const {
  // The bubble's parent sits in the middle of the screen, so its rectangle is easy to find from its anchor.
  const Vec2 half = DrawList::kCanvasSize * 0.5F - Vec2(kScreenMargin);
  const Vec2 size = rectTut->Size();
  const Vec2 low = anchorPosition - rectTut->Pivot() * size;
  const Vec2 high = low + size;
  Vec2 shift{0};
  for (int axis = 0; axis < 2; ++axis) {
    if (low[axis] < -half[axis]) shift[axis] = -half[axis] - low[axis];
    if (high[axis] > half[axis]) shift[axis] = half[axis] - high[axis];
  }
  return anchorPosition + shift;
}

const PopupTut::HandRest& PopupTut::RestingHand() {
  if (!handRest) {
    ui::RectTransform& hand = *handPoint->Get<ui::RectTransform>();
    const Vec2 anchored = hand.AnchoredPosition();  // Brings its local position up to date too.
    handRest = HandRest{anchored, handPoint->LocalPosition(), hand.LocalRect()};
  }
  return *handRest;
}

void PopupTut::PlaceHand(Vec2 offset) {
  handPoint->Get<ui::RectTransform>()->SetAnchoredPosition(RestingHand().anchored + offset);
}

std::array<Bounds, 2> PopupTut::MessageAreas(Vec2 anchorPosition) {
  // Anchored positions run up from the middle of the overlay, which covers the screen.
  const Vec2 middle = Object().Get<ui::RectTransform>()->CanvasBounds().Centre();
  const auto onScreen = [middle](Vec2 at, const Bounds& rect) {
    return Bounds{{middle.x + at.x + rect.min.x, middle.y - at.y - rect.max.y},
                  {middle.x + at.x + rect.max.x, middle.y - at.y - rect.min.y}};
  };
  // The hand keeps its place to the anchor, as if the bubble had not moved.
  const HandRest& hand = RestingHand();
  return {onScreen(OnScreen(anchorPosition), rectTut->LocalRect()), onScreen(anchorPosition + hand.local, hand.rect)};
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
