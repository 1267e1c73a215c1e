/*
 * Moves the content under the viewport as a finger drags it and lets it glide on afterwards.
 * Drags, gliding and jumps to a share all go through `MoveBy`, which clamps them to the room that
 * `Slack` measures afresh. The pointer methods keep `finger` and `velocity`, and `OnFrame` glides
 * on that speed once no finger holds the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {
namespace {

const Registered<ScrollView> kScrollView;

/// Under this speed, in units a second, gliding stops.
constexpr float kRestingSpeed = 1;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields("content", content);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("deceleration", deceleration).That(deceleration >= 0 && deceleration < 1, "must be from 0 to below 1");
}

// If a held finger's release never arrived, `finger` would stay set, ignoring later presses and
// keeping `OnFrame` from gliding.
void ScrollView::OnDisable() {
  finger = -1;
  velocity = Vec2(0);
}

Bounds ScrollView::Slack() const {
  const auto* view = Object().Get<RectTransform>();
  if (view == nullptr || content == nullptr) return {};
  // The content's rectangle in the viewport's units.
  const Bounds inner = content->LocalRect();
  const Affine& contentWorld = content->Object().World();
  const Vec2 low = Object().World().InversePoint(contentWorld.Point(inner.min));
  const Vec2 high = Object().World().InversePoint(contentWorld.Point(inner.max));
  const Bounds outer = view->LocalRect();
  // Larger content may move until an edge of it meets the viewport's; smaller keeps to the top left.
  Bounds slack{outer.max - high, outer.min - low};
  if (slack.min.x > slack.max.x) slack.min.x = slack.max.x;
  // Content lying from 20 to 60 in a viewport from 0 to 100 gives a minimum of 40 and a maximum of
  // -20; both become 40, the move that brings the tops together.
  if (slack.min.y > slack.max.y) slack.max.y = slack.min.y;
  return slack;
}

Vec2 ScrollView::MoveBy(Vec2 offset) {
  if (content == nullptr) return Vec2(0);
  if (!horizontal) offset.x = 0;
  if (!vertical) offset.y = 0;
  const Bounds slack = Slack();
  // The limits are widened to include zero, so a zero offset leaves even misplaced content where
  // it is.
  const Vec2 moved = glm::clamp(offset, glm::min(slack.min, Vec2(0)), glm::max(slack.max, Vec2(0)));
  if (moved != Vec2(0)) content->SetAnchoredPosition(content->AnchoredPosition() + moved);
  return moved;
}

float ScrollView::VerticalPosition() const {
  const Bounds slack = Slack();
  const float range = slack.max.y - slack.min.y;
  // Content 100 taller than the viewport and scrolled up by 25 has slack from -25 to 75, which
  // gives 0.25.
  return range > 0 ? std::clamp(-slack.min.y / range, 0.0F, 1.0F) : 0;
}

void ScrollView::SetVerticalPosition(float share) {
  const Bounds slack = Slack();
  const float range = slack.max.y - slack.min.y;
  if (range <= 0 || content == nullptr) return;
  const float wanted = slack.min.y + std::clamp(share, 0.0F, 1.0F) * range;
  const bool wasVertical = vertical;
  // `MoveBy` drops the vertical part while this is off, so it is on for the one call.
  vertical = true;
  MoveBy({0, wanted});
  vertical = wasVertical;
}

bool ScrollView::OnPointerDown(const Pointer& pointer) {
  if (finger >= 0) return true;
  finger = pointer.finger;
  velocity = Vec2(0);
  return true;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
  if (pointer.finger != finger) return;
  const float scale = std::max(Length(Object().World().x), 1e-6F);
  const Vec2 moved = MoveBy(Vec2(pointer.delta.x, -pointer.delta.y) / scale);
  const float seconds = Time::RealDelta();
  // Uses the distance really moved, so pushing against an edge slows it. From rest, 10 units in
  // 0.02 seconds is 500 a second, of which half is kept.
  if (seconds > 0) velocity = Lerp(velocity, moved / seconds, 0.5F);
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
  if (pointer.finger == finger) finger = -1;
}

void ScrollView::OnFrame() {
  // Real time, so that lists scroll in screens that stop the game.
  const float seconds = Time::RealDelta();
  if (finger >= 0) return;
  const Bounds slack = Slack();
  if (!slack.Contains(Vec2(0))) MoveBy(glm::clamp(Vec2(0), slack.min, slack.max));  // The content shrank.
  if (seconds <= 0 || Length(velocity) < kRestingSpeed) return;
  const Vec2 wanted = velocity * seconds;
  const Vec2 moved = MoveBy(wanted);
  if (std::abs(moved.x) < std::abs(wanted.x) * 0.999F) velocity.x = 0;  // It met an edge.
  if (std::abs(moved.y) < std::abs(wanted.y) * 0.999F) velocity.y = 0;
  // The power makes slowing independent of the frame rate: at 0.135, a speed of 1000 is 135 after
  // a second.
  velocity *= std::pow(deceleration, seconds);
}

}  // namespace orvell::ui
