#pragma once

#include "engine/core/callback.h"
#include "engine/core/callback_list.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "gameplay/input/joy_data.h"

namespace orvell {

class Camera;

namespace ui {
class CanvasGroup;
class RectTransform;
}  // namespace ui

/// The touch joystick of the in-run screen: one finger steers. Where the finger comes down the base appears under
/// it (or stays put, by the remote switch), the knob follows the finger inside the base, and a finger that runs off
/// drags the base behind it. Each touch is raised as a start, updates and an end, for the driving to hear.
class JoyStick : public Component, public ui::PointerListener, public ui::RaycastTarget {
 public:
  /// The knob is drawn inside the base.
  static constexpr bool TouchIn = true;

  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  bool OnPointerDown(const ui::Pointer& pointer) override;
  void OnPointerDrag(const ui::Pointer& pointer) override;
  void OnPointerUp(const ui::Pointer& pointer) override;
  /// It takes presses anywhere on its area that nothing else covers.
  bool IsRaycastTarget() const override { return true; }
  bool HitsAt(Vec2 canvasPoint) const override;

  void SetAlphaJoystick(float alpha);
  void SetSacleJoystick() {}
  /// The radii and the background's scale, from the sizes and percents.
  void OnValueChange();
  /// A point of the screen in `parentCanvas` units.
  glm::vec3 GetPos(Vec2 screenPoint) const;

  const JoyData& Data() const { return m_Data; }

  // Each with the current sample.
  static CallbackList<JoyData>& On_JoyTouchStart();
  static CallbackList<JoyData>& On_JoyTouching();
  static CallbackList<JoyData>& On_JoyTouchEnd();
  /// Set, a touch-down calls it in place of starting a touch.
  static Action& OnDoubleClick();

  ui::RectTransform* parentCanvas = nullptr;
  /// Factor on the vertical share of the direction.
  float speedDeltaDrag = 1.23F;
  Camera* m_camera = nullptr;
  /// Seconds.
  float DoubleClick = 0.3F;
  /// Percent of the base's half width that the finger may move before the base follows.
  float JoyRadius = 100;
  /// Percent scale of the background and both radii.
  float JoyScaleBG = 100;
  /// Percent scale of the knob.
  float JoyScaleTouch = 100;
  /// The base's centre, in `parentCanvas` units.
  Vec2 Origin{0};
  /// Canvas units the finger may move from the base before the base follows.
  float mRadius = 0;
  /// Canvas units the knob may move from the base.
  float mRadiusSmall = 0;
  ui::CanvasGroup* canvasGroup = nullptr;
  /// The base.
  Handle<SceneObject> child;
  Handle<SceneObject> bgParengbgbg;
  /// The knob.
  Handle<SceneObject> touch;
  /// The arrow, turned toward the finger.
  Handle<SceneObject> direction;
  glm::vec3 StartPos{0};
  bool bShowDirection = true;
  JoyData m_Data;
  bool disable = false;
  bool touchdown = false;
  glm::vec3 touchdownpos{0};
  /// The finger that owns the joystick; -1 for none.
  int mTouchID = -1;
  /// Seconds.
  float ClickDelayTime = 0.2F;
  /// The finger's offset from the base, and the knob's.
  Vec2 DealDrag_touchpos{0};
  Vec2 DealDrag_touchpos1{0};

 private:
  void BeginTouch(Vec2 point);
  void DealDrag(Vec2 point, bool update);
};

}  // namespace orvell
