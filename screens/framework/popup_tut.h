#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "screens/framework/ui_base.h"

namespace orvell {

namespace ui {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace ui

/// The tutorial's overlay: a bubble of text, a dark backdrop if the step wants one, a pointing hand, and the one
/// button that the step is about, lifted above the backdrop so that only it takes the tap.
class PopupTut : public UIBase {
 public:
  void Describe(Fields& fields) override;
  void InitUI() override;
  void AfterHideAction() override;

  /// Fills the overlay for one step, right after `Show`. With `_overrideAnchor` the bubble goes onto
  /// `_targetAnchor`, or without one to `anchorPosition`.
  void InitTut(const std::string& textTut, bool _showBlack, bool _overrideAnchor, SceneObject* _targetAnchor,
               Vec2 anchorPosition, ui::Button* interActiveButton, bool activeHand, bool _hideOnClick);
  /// Moves the bubble onto something in the scene.
  void SetHighlight(SceneObject& target);
  /// What the bubble and the hand that points at the anchor each cover on the screen (canvas units from the top left,
  /// y running down) for a step placed at `anchorPosition`.
  std::array<Bounds, 2> MessageAreas(Vec2 anchorPosition);
  /// The overlay's full-screen button.
  void OnClick();
  void Test() {}

  /// Covers the screen: a tap anywhere is the step's tap.
  Handle<ui::Button> buttonOverlay;
  Handle<ui::Text> textTutorial;
  Handle<SceneObject> handPoint;
  Handle<ui::RectTransform> rectTut;
  Handle<ui::RectTransform> childRect;
  Handle<ui::Image> Black;
  Handle<Animator> animZoom;
  Handle<ui::Button> currentButton;
  bool hideOnClick = false;
  /// The tutorial's handler of the step.
  Action OnClicked;

 private:
  /// Where the bubble goes for that anchor so that all of it stays on the screen.
  Vec2 OnScreen(Vec2 anchorPosition) const;
  /// Moves the hand by `offset` from where the content lays it on the bubble.
  void PlaceHand(Vec2 offset);
  /// The hand's rectangle and its place on the bubble as the content lays them, noted before any step moves it.
  struct HandRest {
    Vec2 anchored{0};
    Vec2 local{0};
    Bounds rect;
  };
  const HandRest& RestingHand();
  std::optional<HandRest> handRest;

  /// What lifts `currentButton`, when the overlay put it there.
  Handle<ui::Canvas> lift;
};

}  // namespace orvell
