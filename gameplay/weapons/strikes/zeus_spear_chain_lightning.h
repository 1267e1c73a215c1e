#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;
class BoxCollider;
class SpriteRenderer;

/// The lightning between two landed spears: it runs from its place along its rotation for `distance` units and shocks
/// what stands on it each tick.
class ZeusSpearChainLightning : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void ShotBullet() override;

  /// One tick on everything on the chain.
  void CastDamage();

  SpriteRenderer* lightningIcon = nullptr;
  BoxCollider* hitCollider = nullptr;
  /// The sparks along the chain.
  AnimationEffect* sparkFx = nullptr;
  /// World units from one spear to the other; set by the weapon.
  float distance = 0;
};

}  // namespace orvell
