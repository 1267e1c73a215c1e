/*
 * Copies the lens size, and the target's position plus the offset, onto a camera each time
 * `Follow` runs; the setters run it at once.
 */
#include "engine/render/follow_camera.h"

#include "engine/content/fields.h"
#include "engine/render/camera.h"

namespace orvell {
namespace {

const Registered<FollowCamera> kFollowCamera;

}  // namespace

void FollowCamera::Describe(Fields& fields) {
  fields("camera", camera);
  fields("target", target).Optional();
  fields("lensSize", lensSize).Positive();
  fields("framingOffset", framingOffset);
}

void FollowCamera::SetLensSize(float halfHeight) {
  lensSize = halfHeight;
  Follow();
}

void FollowCamera::SetFramingOffset(Vec2 offset) {
  framingOffset = offset;
  Follow();
}

void FollowCamera::Follow() {
  if (camera == nullptr) return;
  camera->halfHeight = lensSize;
  // Without a target the camera stays where it is, though it has taken the lens size.
  if (target) camera->SetPosition(target->Position() + framingOffset);
}

}  // namespace orvell
