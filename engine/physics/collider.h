#pragma once

#include <cstdint>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace orvell {

/// A trigger outline on its object's contact layer. While it runs, it and every running component on its object hear
/// `OnContactEnter`, `OnContactStay` (each physics step) and `OnContactExit` of the colliders that it touches on the
/// layers that the content lets it meet. Nothing pushes it but a crowd (see `Contacts`).
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  /// Where it stands now, moved, turned and scaled with its object.
  virtual Shape WorldShape() const = 0;

  /// From the object's origin, in the object's own units.
  Vec2 offset{0};
  /// Meets whatever lies on its way from one physics step to the next, so that however fast it flies it passes
  /// through nothing. Worth it for projectiles. A jump of the object, too, is taken as a way, so a pooled one is put
  /// where it starts before it is enabled; its way then begins there.
  bool swept = false;

  /// Its way begins where it stands now, so that a jump since the last physics step is no way. For an object put in
  /// its place only after it was enabled, as a pooled one is when it is handed out where it last was.
  void StartWayHere();

 private:
  friend class Contacts;

  std::int32_t slot = -1;  ///< Its place among the running colliders.
};

class CircleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  /// Scaled by the larger of its object's two scales.
  Shape WorldShape() const override;

  float radius = 0.5F;
};

/// Turned with its object.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Shape WorldShape() const override;

  Vec2 size{1};
};

}  // namespace orvell
