#pragma once

#include "engine/core/handle.h"
#include "gameplay/weapons/active_skill.h"

namespace orvell {

class BladeSawSupportBullet;

/// Saw blades on two rings around the vehicle that turn against each other. Each volley sends its blades out on
/// the first ring; the linked mini saws add half-strength blades on the second.
class BladeSawSupportActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  /// The blades must be blades.
  void Check(Checks& checks) const override;
  void OnFrame() override;
  void ExcuteSkill() override;
  /// The blades still out on the rings go back to their pool first.
  void Dispose() override;

  /// Starts a mini blade: half the damage, two thirds of the reach and of the size.
  void InitMiniSaw(BladeSawSupportBullet& bullet);

  /// The rings, children of the weapon: the first turns counter-clockwise at the projectile speed in degrees a
  /// second, the second as fast the other way.
  Handle<SceneObject> round1;
  Handle<SceneObject> round2;

 private:
  /// A blade from the pool on `ring`, turned `degrees` from the ring's own right.
  BladeSawSupportBullet* SpawnBlade(SceneObject& ring, float degrees);
};

}  // namespace orvell
