#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A cannon shell: the enemy it strikes takes the full hit, and everything around it, that one too, a splash.
class CanonGunBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Hit(Damageable& enemy, SceneObject& body) override;

  /// The splash, as a share of the shell's damage.
  float ExploseDamageMulti = 0.5F;
};

}  // namespace orvell
