#pragma once

#include "gameplay/weapons/player_bullet.h"

namespace orvell {

class AnimationEffect;

/// A ball of current that hops to a random point of the screen, at least a third of its height away, until its hops
/// run out; it shocks every enemy that it passes through.
class TeslaCoilBullet : public PlayerBullet {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;
  void PlayFx(Vec2 position) override;
  void Hit(Damageable& enemy, SceneObject& body) override;
  void ShotBullet() override;

  /// The next hop, or back to the pool when none is left.
  void BulletFly();

  /// Where the hop under way ends.
  Vec2 HopTarget() const { return hopTarget; }

  /// Hops left; set by its weapon.
  int chainTime = 0;

 private:
  /// Gives the arc of the last hop back while it is still this ball's.
  void ReturnArc();

  Handle<AnimationEffect> arc;
  Vec2 hopTarget{0};
};

}  // namespace orvell
