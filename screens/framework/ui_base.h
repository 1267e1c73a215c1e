#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Animator;
namespace ui {
class Button;
}

/// A screen or popup. It opens and closes by one protocol: an animation waited for in real time, so that it plays
/// while time stands still, with taps held off meanwhile; a close button; time stopped while a pausing screen is
/// open; and a place among the open gameplay screens that the back key works on. Each screen fills itself in
/// `InitUI`.
class UIBase : public Component {
 public:
  static constexpr std::string_view openAnim = "Open";
  /// The animator's resting state.
  static constexpr std::string_view normalAnim = "Normal";
  static constexpr std::string_view closeAnim = "Close";
  /// Real seconds that the open and the close animations are waited for.
  static constexpr double kOpenSeconds = 0.2;
  static constexpr double kCloseSeconds = 0.25;

  void Describe(Fields& fields) override;

  /// Neither opening nor closing, so the back key may close it.
  virtual bool CanBack() const { return !isClosing; }
  /// Does nothing to a screen that is open already, which keeps what it offers and lists it once.
  virtual void Show();
  /// Does nothing to a screen that is closed.
  virtual void Hide();
  /// The back key, when it may close the screen: a screen with an inner panel open closes only that.
  virtual void OnBackKey() { Hide(); }
  /// Fills the screen, every time it opens, before its animation.
  virtual void InitUI() = 0;
  /// At the end of the open sequence.
  virtual void ActionAfterShow() {}
  /// At the end of the close sequence, before the screen goes.
  virtual void AfterHideAction() {}

  /// From `Show` until `Hide`.
  bool IsOpen() const { return IsInited && Object().IsActiveInScene(); }
  bool IsClosing() const { return isClosing; }
  /// Counts the showings, so that what a showing started (an advert's reward) can tell that it is still the one.
  int Showing() const { return showing; }

  Handle<ui::Button> CloseButton;
  Handle<Animator> UiAnim;
  /// Swallows taps while the screen animates.
  Handle<SceneObject> blockPanel;
  /// The developer tools, shown only in developer mode.
  Handle<SceneObject> hackObj;
  bool IsInited = false;
  bool IsControllTimeScale = false;
  bool IsActiveBackButton = false;
  bool IsGameplayUI = false;

 protected:
  /// The button's taps call `action` for as long as the screen lasts; none is fine.
  void Wire(ui::Button* button, Action action);

  virtual Routine IEShow();
  virtual Routine IEHide();

  bool isClosing = false;

 private:
  int showing = 0;
};

}  // namespace orvell
