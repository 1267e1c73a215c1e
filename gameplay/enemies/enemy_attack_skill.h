#pragma once

#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class Enemy;

/// A skill that an enemy carries: it shoots, blinks, calls in others or swings in, each kind on its own trigger. The
/// enemy hands it its numbers at every spawn and calls it every frame.
class EnemyAttackSkill : public Component {
 public:
  void OnDisable() override;

  /// At every spawn of its owner, before run control hears of the owner.
  virtual void Init(Enemy& owner, float damage, float bulletSpeed, float parentScale);
  /// Once the numbers are set; the kind's own start.
  virtual void OnInit() {}
  /// Every frame, with the frame's scaled seconds.
  virtual void OnUpdate(float /*t*/) {}
  virtual void ExcuteSkill() = 0;

  float damage = 0;
  /// Units a second of its shots.
  float bulletSpeed = 0;
  float parentScale = 1;
  Handle<Enemy> Owner;
  Disposables disposables{*this};
};

}  // namespace orvell
