#pragma once

#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class AudioClip;
class CircleCollider;
class Enemy;
class PoolingObject;

/// A skill that an enemy carries: it shoots, blinks, calls in others or swings in, each kind on its own trigger. The
/// enemy hands it its numbers at every spawn and calls it every frame; when the enemy goes back to its pool, all that
/// the skill started stops.
class EnemyAttackSkill : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;
  void OnDisable() override;

  /// At every spawn of its owner, before run control hears of the owner. A skill that is never given its numbers
  /// never acts.
  virtual void Init(Enemy& owner, float damage, float bulletSpeed, float parentScale);
  /// Once the numbers are set; the kind's own start.
  virtual void OnInit() {}
  /// Every frame, with the frame's scaled seconds.
  virtual void OnUpdate(float /*t*/) {}
  /// Something came into, or left, the detection range.
  virtual void OnTargetInRange(Collider& /*other*/) {}
  virtual void OnTargetOutRange(Collider& /*other*/) {}
  virtual void ExcuteSkill() = 0;

  /// A trigger on the skill's own object that watches what comes near; none where the kind needs no range.
  CircleCollider* enemyRange = nullptr;
  /// The range's diameter, in world units.
  float detectRange = 0;
  /// Played as the skill acts; none for a silent one.
  const AudioClip* skillSfx = nullptr;

  float damage = 0;
  /// Units a second of its shots.
  float bulletSpeed = 0;
  /// The owner's scale, which sizes the skill's distances and effects.
  float parentScale = 1;
  Handle<Enemy> Owner;
  Disposables disposables{*this};

 protected:
  /// The skill's handlers on its owner's callbacks come off here, before its timers and routines stop.
  virtual void StopListening();
  /// Acts once, when its owner dies.
  void ActOnOwnerDeath();
  void PlaySkillSfx() const { PlaySfx(skillSfx); }
  static void PlaySfx(const AudioClip* clip);
  /// A direction drawn evenly from the unit disc; none for a draw too short to have one.
  static Vec2 RandomWay();
  /// An enemy of that kind from its pool at `position`, live at the owner's factors and scale and in its colours.
  Enemy& CallIn(Template<Enemy> kind, Vec2 position, bool boss) const;
};

}  // namespace orvell
