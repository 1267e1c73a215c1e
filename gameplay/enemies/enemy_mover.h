#pragma once

#include "engine/animation/tween.h"
#include "engine/core/callback_list.h"
#include "engine/scene/component.h"

namespace orvell {

class Enemy;
class EnemySpriteController;

/// Walks its enemy straight at the vehicle, and pushes it away from what hits it.
class EnemyMover : public Component {
 public:
  void OnDisable() override;

  EnemySpriteController& sprController() const;
  float MoveSpeed() const;
  SceneObject* Target() const;
  float mass() const;

  virtual void Init(Enemy& owner);
  /// Walks at `pos` in place of the vehicle until it is there.
  virtual void ChaseTo(Vec2 pos, float speed);
  /// Every frame, with the frame's scaled seconds.
  virtual void OnUpdate(float t);
  virtual void UpdateMove(float t);
  /// `pushBackForce` is the hit's damage times the weapon's push; `target` the hitter, null for the vehicle.
  virtual void OnTakeHit(float pushBackForce, SceneObject* target);
  virtual void CheckTarget();
  virtual void ChaseDone();

  /// Raised when a chase has reached its place.
  CallbackList<Enemy&> OnChaseToPosDone;
  bool chasing = false;
  Vec2 chasingPos{0};
  /// Kept only: a chase walks at the enemy's own speed.
  float chaseSpeed = 0;
  Handle<Enemy> Owner;
  bool isInited = false;
  /// A skill moves the enemy itself: it neither walks nor is knocked back.
  bool movingOnTween = false;
  Tween pushBackTween;
  /// The share of the speed that a slowing weapon takes away, until the next spawn.
  float moveSpeedReduce = 0;

 private:
  /// How far the running push has moved the enemy so far.
  Vec2 pushed{0};
};

}  // namespace orvell
