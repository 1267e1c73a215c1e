/*
 * Measures the distance from the last particle each frame and, once it exceeds delta, emits one
 * beside the object and flips the side.
 */
#include "devscenes/test_partical_rotate.h"

#include "engine/animation/particle_system.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<TestParticalRotate> kTestParticalRotate;

}  // namespace

void TestParticalRotate::Describe(Fields& fields) {
  fields("system", system);
  fields("delta", delta).Positive();
  fields("gap", gap);
}

void TestParticalRotate::OnStart() { lastEmit = Object().Position(); }

void TestParticalRotate::OnFrame() {
  const Vec2 position = Object().Position();
  // A jump of 5 units with a delta of 1 still lays one particle, as lastEmit then moves to the new
  // position.
  if (Length(position - lastEmit) <= delta) return;
  const Vec2 at = position + Object().Right() * gap * static_cast<float>(dir);
  dir = -dir;
  const float turned = std::fmod(Object().Rotation(), 360.0F);
  // A rotation of -450 leaves -90, becomes 270 and is passed as -270.
  system->EmitAt(at, -(turned < 0 ? turned + 360 : turned));
  lastEmit = position;
}

}  // namespace orvell
