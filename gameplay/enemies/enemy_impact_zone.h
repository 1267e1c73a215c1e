#pragma once

#include "engine/scene/component.h"

namespace orvell {

class Enemy;

/// The trigger around an enemy that hurts the vehicle while they touch, one hit per interval.
class EnemyImpactZone : public Component {
 public:
  void OnContactStay(Collider& other) override;

  /// Its first hit may land at once.
  void SetOwner(Enemy& source, float damage, float interval);
  /// `t` in scaled seconds.
  void OnUpdate(float t) { tImpact -= t; }

  Handle<Enemy> Owner;
  float impactDamage = 0;
  /// Seconds between two hits.
  float impactInterval = 1;
  /// Seconds until the next hit may land.
  float tImpact = 0;
};

}  // namespace orvell
