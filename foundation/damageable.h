#pragma once

namespace orvell {

class SceneObject;

/// What an area hit asks of an enemy that it covers; the enemy implements it.
class Damageable {
 public:
  /// `target` is the hitter that the knock-back pushes away from; null means the vehicle. `shock` asks for the
  /// electric-shock flash.
  virtual void TakeDamage(float value, float pushBackForce, SceneObject* target, bool shock, bool showHit) = 0;

 protected:
  ~Damageable() = default;
};

}  // namespace orvell
