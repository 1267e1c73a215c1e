/*
 * Works out each collider's world outline from its object on demand, and keeps the collider listed
 * with the contacts while it is enabled.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/physics/contacts.h"

namespace orvell {
namespace {

const Registered<CircleCollider> kCircleCollider;
const Registered<BoxCollider> kBoxCollider;

}  // namespace

void Collider::Describe(Fields& fields) {
  fields("offset", offset);
  fields("swept", swept);
}

void Collider::OnEnable() { Contacts::Current().Add(*this); }

// Touches still open end here: both sides hear OnContactExit before this returns.
void Collider::OnDisable() { Contacts::Current().Remove(*this); }

void Collider::StartWayHere() { Contacts::Current().StartWay(*this); }

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", radius).Positive();
}

Shape CircleCollider::WorldShape() const {
  const SceneObject& object = Object();
  const Vec2 scale = glm::abs(object.Scale());
  // Radius 0.5 at scale (-2, 1) gives 1.
  return Shape::Circle(object.World().Point(offset), radius * std::max(scale.x, scale.y));
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", size).That(size.x > 0 && size.y > 0, "must be positive");
}

Shape BoxCollider::WorldShape() const {
  const SceneObject& object = Object();
  // Without abs a mirrored object would give negative half sizes, and the clamps in the overlap
  // tests need low below high.
  return Shape::Box(object.World().Point(offset), size * glm::abs(object.Scale()), object.Rotation());
}

}  // namespace orvell
