/*
 * Turns each frame's scaled seconds into a step toward the vehicle or a chase point, and turns
 * hits into short knock-back tweens. Init must run before OnUpdate walks, and OnDisable revokes
 * that until the next Init. While movingOnTween is set, neither walking nor new pushes happen;
 * otherwise a running push and the walk add up, as both move the body by relative steps.
 */
#include "gameplay/enemies/enemy_mover.h"

#include <cmath>

#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_sprite_controller.h"
#include "gameplay/run/enemy_spawner.h"

namespace orvell {
namespace {

const Registered<EnemyMover> kEnemyMover;

/// Closer than this, two points give no direction.
constexpr float kSamePlace = 1e-5F;
/// A chase ends within the square root of this, in world units.
constexpr float kChaseReachedSquared = 0.5F;
/// A push of a shorter time is not made, in seconds.
constexpr float kShortestPush = 0.01F;

Vec2 Towards(Vec2 from, Vec2 to) {
  const Vec2 apart = to - from;
  const float distance = Length(apart);
  return distance > kSamePlace ? apart / distance : Vec2(0);
}

// Starts fast and ends softly: a share of 0.5 gives about 0.87, while 0 and 1 map to themselves.
float OutCirc(float share) { return std::sqrt(1 - (1 - share) * (1 - share)); }

}  // namespace

EnemySpriteController& EnemyMover::sprController() const { return *Owner->enemySpriteController; }
float EnemyMover::MoveSpeed() const { return Owner->MoveSpeed(); }
SceneObject* EnemyMover::Target() const { return Owner->Target; }
float EnemyMover::mass() const { return Owner->Mass(); }

void EnemyMover::Init(Enemy& owner) {
  movingOnTween = false;
  moveSpeedReduce = 0;
  pushBackTween = {};
  Owner = &owner;
  isInited = true;
}

void EnemyMover::ChaseTo(Vec2 pos, float speed) {
  chasing = true;
  chasingPos = pos;
  chaseSpeed = speed;
}

void EnemyMover::OnUpdate(float t) {
  // Comes before the early return so that an enemy moved by a skill is still shown or hidden as it
  // crosses the screen's edge.
  sprController().EnableSprite(Helper::IsInScreen(Position()));
  if (!IsRunning() || !isInited || movingOnTween) return;
  UpdateMove(t);
  // Ends the chase without raising OnChaseToPosDone, unlike ChaseDone.
  if (Helper::CheckSpawn(Owner->Object())) chasing = false;
}

void EnemyMover::UpdateMove(float t) {
  if (Player::Instance && !Player::Instance->IsAlive()) return;
  SceneObject* target = Target();
  Vec2 direction = target != nullptr ? Towards(Position(), target->Position()) : Vec2(0);
  if (chasing) {
    CheckTarget();
    // This frame still steps toward chasingPos, even when the check has just ended the chase.
    direction = Towards(Position(), chasingPos);
  }
  sprController().FlipX(direction.x < 0);
  Owner->Object().Translate(direction * MoveSpeed() * (1 - moveSpeedReduce) * t);
}

void EnemyMover::CheckTarget() {
  const Vec2 apart = chasingPos - Position();
  if (Dot(apart, apart) < kChaseReachedSquared) ChaseDone();
}

void EnemyMover::ChaseDone() {
  chasing = false;
  OnChaseToPosDone(*Owner);
}

void EnemyMover::OnTakeHit(float pushBackForce, SceneObject* target) {
  if (!IsRunning()) return;
  if (target == nullptr && Player::Instance) target = &Player::Instance->Object();
  if (movingOnTween) return;
  const float push = pushBackForce / Owner->MaxHP();
  // A force of 50 against 100 maximum hit points and mass 1 gives a push of 0.5, so 0.05 seconds
  // and 0.25 units; a force of 5 gives 0.005 seconds and is dropped.
  const float duration = push / mass() * 0.1F;
  if (duration <= kShortestPush) return;
  // The earlier push has to end before the position is read and pushed is cleared, because both
  // tweens keep their progress in pushed.
  pushBackTween.Complete();

  SceneObject& body = Owner->Object();
  const Vec2 from = body.Position();
  const Vec2 away = target != nullptr ? Towards(target->Position(), from) : Vec2(0);
  const Vec2 to = from + away * push / mass() * 0.5F;
  // Walking goes on during a push, so the push adds its way to wherever the walk has taken the enemy.
  pushed = Vec2(0);
  pushBackTween = Tweens::Start(body, duration, [this, &body, from, to](float share) {
                    const Vec2 now = Lerp(from, to, OutCirc(share)) - from;
                    body.Translate(now - pushed);
                    pushed = now;
                  }).Eased(Ease::Linear);
}

void EnemyMover::OnDisable() { isInited = false; }

}  // namespace orvell
