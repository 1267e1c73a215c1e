#pragma once

#include "engine/physics/layer_mask.h"
#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;
class BoxCollider;
class KamehaBullet;

/// The power beam: each cool-down it holds a wide beam from the muzzle toward the target for the duration, burning
/// everything in it at the hit rate.
class KamehaActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;
  /// The beam goes out with the vehicle, rather than hang where it stopped.
  void Stop() override;
  void Dispose() override;

  /// Shows the beam, as thick as the area.
  void ActiveLazer();
  void DeactiveLazer();
  /// One burn of everything in the beam.
  void CastDamage();

  /// The beam's box: its length is the beam's reach; its height follows the area.
  BoxCollider* colliderLazer = nullptr;
  /// The beam, a child of the weapon, shown and hidden but never pooled.
  KamehaBullet* lazer = nullptr;
  LayerMask maskEnemy;
  /// Plays as the beam comes on.
  const AudioClip* gunSfx = nullptr;

 private:
  /// Puts the beam on the muzzle, along the aim.
  void PlaceLazer();
};

}  // namespace orvell
