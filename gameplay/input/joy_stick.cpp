/*
 * Turns one finger's presses, drags and lifts into joystick samples and raises them to whoever
 * listens. A press claims the finger in `mTouchID`, `BeginTouch` places the base, and `DealDrag`
 * works out the base, the knob and the sample in `m_Data`, which then goes out through callback
 * lists that all joysticks share. Later drags of that finger repeat the last step until its lift
 * frees the joystick and puts the base back. The radii come from `OnValueChange`, so it must run
 * before the first touch.
 */
#include "gameplay/input/joy_stick.h"

#include "engine/content/fields.h"
#include "engine/core/engine_local.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<JoyStick> kJoyStick;

/// Below this many canvas units the finger is on the base's centre, which points nowhere.
constexpr float kNoDirection = 0.00001F;

struct JoyEvents {
  CallbackList<JoyData> start;
  CallbackList<JoyData> touching;
  CallbackList<JoyData> end;
  Action doubleClick;
};

JoyEvents& Events() { return EngineLocal<JoyEvents>(); }

float HalfWidth(const SceneObject& object) { return ui::RectTransform::Of(object)->Size().x / 2; }

}  // namespace

CallbackList<JoyData>& JoyStick::On_JoyTouchStart() { return Events().start; }
CallbackList<JoyData>& JoyStick::On_JoyTouching() { return Events().touching; }
CallbackList<JoyData>& JoyStick::On_JoyTouchEnd() { return Events().end; }
Action& JoyStick::OnDoubleClick() { return Events().doubleClick; }

void JoyStick::Describe(Fields& fields) {
  fields("parentCanvas", parentCanvas);
  fields("speedDeltaDrag", speedDeltaDrag);
  fields("m_camera", m_camera).Optional();
  fields("DoubleClick", DoubleClick).NotNegative();
  fields("JoyRadius", JoyRadius).Positive();
  fields("JoyScaleBG", JoyScaleBG).Positive();
  fields("JoyScaleTouch", JoyScaleTouch).Positive();
  fields("canvasGroup", canvasGroup);
  fields("child", child);
  fields("bgParengbgbg", bgParengbgbg);
  fields("touch", touch);
  fields("direction", direction);
  fields("bShowDirection", bShowDirection);
}

void JoyStick::OnCreate() {
  // The base's resting place is where its rectangle puts it.
  ui::RectTransform::SyncTree(Object());
  OnValueChange();
  SetAlphaJoystick(1);
  ClickDelayTime = DoubleClick;
  StartPos = glm::vec3(child->LocalPosition(), 0);
  touch->SetLocalScale(JoyScaleTouch / 100);
  direction->SetActive(bShowDirection);
  m_Data.direction = glm::vec3(0);
  mTouchID = -1;
}

// A lift is ignored while disabled, so a finger held at that time would keep its claim and shut
// out every later press; the claim is dropped here.
void JoyStick::OnEnable() {
  mTouchID = -1;
  disable = false;
  touchdown = false;
}

void JoyStick::OnDisable() {
  disable = true;
  touchdown = false;
  if (m_camera == nullptr) m_camera = Camera::Main();
}

void JoyStick::OnValueChange() {
  // With half widths of 100 for the base and 40 for a knob at scale 1, `JoyRadius` 100 and
  // `JoyScaleBG` 50, the radii are first 100 and 60, then 50 and 30.
  mRadius = mRadiusSmall = HalfWidth(*child) * JoyRadius / 100;
  if (TouchIn) mRadiusSmall = mRadius - HalfWidth(*touch) * JoyRadius / 100 * touch->LocalScale().x;
  mRadius *= JoyScaleBG / 100;
  mRadiusSmall *= JoyScaleBG / 100;
  bgParengbgbg->SetLocalScale(JoyScaleBG / 100);
}

void JoyStick::SetAlphaJoystick(float alpha) { canvasGroup->SetAlpha(alpha); }

glm::vec3 JoyStick::GetPos(Vec2 screenPoint) const { return {parentCanvas->CanvasToLocal(screenPoint), 0}; }

bool JoyStick::HitsAt(Vec2 canvasPoint) const { return parentCanvas->ContainsCanvasPoint(canvasPoint); }

bool JoyStick::OnPointerDown(const ui::Pointer& pointer) {
  // One finger steers; a second one, and any touch outside a run, goes to whatever lies below.
  if (mTouchID != -1 || !GameplayManager::IsPlaying()) return false;
  mTouchID = pointer.finger;
  const Vec2 point = GetPos(pointer.position);
  // A disabled joystick still takes the press, so nothing below it does, but no event is raised.
  if (disable) return true;
  if (OnDoubleClick()) {
    OnDoubleClick()();
  } else {
    BeginTouch(point);
  }
  On_JoyTouching()(m_Data);
  return true;
}

void JoyStick::OnPointerDrag(const ui::Pointer& pointer) {
  if (disable || !GameplayManager::IsPlaying() || pointer.finger != mTouchID) return;
  const Vec2 point = GetPos(pointer.position);
  // A press handed to `OnDoubleClick` began no touch, so the first drag begins it.
  if (!touchdown) BeginTouch(point);
  DealDrag(point, true);
  On_JoyTouching()(m_Data);
}

void JoyStick::OnPointerUp(const ui::Pointer& pointer) {
  // Lifting is heard in any state, so that a pause never leaves the vehicle driving.
  if (disable || pointer.finger != mTouchID) return;
  touchdown = false;
  mTouchID = -1;
  if (On_JoyTouchEnd().Count() > 0) {
    touch->SetLocalPosition(Vec2(0));
    // The sample still holds the last direction, not zero; a listener that stops on this event
    // clears its own copy.
    On_JoyTouchEnd()(m_Data);
  }
  child->SetLocalPosition(Vec2(StartPos));
  direction->SetLocalRotation(0);
  touch->SetLocalPosition(Vec2(0));
  SetAlphaJoystick(1);
}

void JoyStick::BeginTouch(Vec2 point) {
  touchdownpos = glm::vec3(point, 0);
  touchdown = true;
  child->SetActive(true);
  // A static base can give a direction from the first press; a base placed under the finger starts
  // with none.
  if (Constant::STATIC_JOYSTICK()) {
    Origin = child->LocalPosition();
  } else {
    child->SetLocalPosition(point);
    Origin = point;
  }
  DealDrag(point, true);
  On_JoyTouchStart()(m_Data);
}

void JoyStick::DealDrag(Vec2 point, bool update) {
  Vec2 finger = point - Origin;
  // With `mRadius` 100 and the finger 150 to the right, the base moves 50 to the right and the
  // offset becomes 100. When the base does not follow, the offset keeps its full length and only
  // the knob is held in.
  if (Constant::MOVING_JOYSTICK() && Length(finger) > mRadius) {
    // The base is dragged behind a finger that runs off it.
    const Vec2 along = Normalized(finger);
    Origin = point - along * mRadius;
    child->SetLocalPosition(Origin);
    finger = along * mRadius;
  }
  const Vec2 knob = Length(finger) > mRadiusSmall ? Normalized(finger) * mRadiusSmall : finger;
  DealDrag_touchpos = finger;
  DealDrag_touchpos1 = knob;

  m_Data.length = Length(finger);
  const Vec2 unit = m_Data.length <= kNoDirection ? Vec2(0) : finger / m_Data.length;
  m_Data.direction.x = unit.x;
  // The stretch comes before the angle is taken: at 1.23 a finger at 45 degrees gives about 39,
  // nearer the vertical.
  m_Data.direction.z = unit.y * speedDeltaDrag;
  m_Data.angle = Helper::getAngle(m_Data.direction);
  if (update) {
    touch->SetLocalPosition(knob);
    direction->SetLocalRotation(-m_Data.angle);
  }
}

}  // namespace orvell
