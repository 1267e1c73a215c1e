#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

/// A rocket: it flies straight and blows up at the first enemy it meets or at the end of its flight, hurting all
/// around; piercing or not, it goes with its blast.
class RocketGunBullet : public PlayerBullet {
 public:
  void Hit(Damageable& enemy, SceneObject& body) override;
  void OnMaxDistance() override;

  /// The blast, a circle `areaScale` across.
  void CastDamage();
};

}  // namespace orvell
