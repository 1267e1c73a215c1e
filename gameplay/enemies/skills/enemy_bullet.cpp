#include "gameplay/enemies/skills/enemy_bullet.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy.h"

namespace orvell {
namespace {

const Registered<EnemyBullet> kEnemyBullet;

/// Closer than this, two points give no direction.
constexpr float kSamePlace = 1e-5F;
/// Turns enough to spin through any flight.
constexpr float kEndlessSpin = 100000;

}  // namespace

void EnemyBullet::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("hitFx", hitFx).Optional();
  fields("fxScale", fxScale).Positive();
  fields("piecring", piecring);
  fields("isRotate", isRotate);
  fields("rotateSpeed", rotateSpeed).That(!isRotate || rotateSpeed > 0, "must be positive for a shot that spins");
}

void EnemyBullet::InitBullet(float damage, float speed, Enemy* owner, float distance, float scale) {
  bulletDamage = damage;
  bulletSpeed = speed;
  Owner = owner;
  maxDistance = distance;
  parentScale = scale;
  flying = true;
  // The pool wakes a shot where it last was and only then moves it to the muzzle; its sweep must start here, or it
  // would hit whatever lay on that jump.
  if (auto* body = Object().Get<Collider>()) {
    body->SetEnabled(false);
    body->SetEnabled(true);
  }
  ShotBullet();
}

void EnemyBullet::ShotBullet() {
  SceneObject& self = Object();
  const Vec2 from = self.Position();
  const Vec2 vehicle = Player::Instance ? Player::Instance->Position() : from;
  Vec2 end = vehicle;
  if (maxDistance > 0) {
    const float apart = Distance(from, vehicle);
    end = from + (apart > kSamePlace ? (vehicle - from) / apart : Vec2(0)) * maxDistance;
  }
  self.SetRotation(Helper::Get2DAngle(end - from));
  Tweens::Move(self, end, Speed{bulletSpeed}).Eased(Ease::Linear).OnComplete([this] { Despawn(); });
  if (isRotate) Tweens::RotateBy(self, kEndlessSpin, Speed{rotateSpeed}).Eased(Ease::Linear);
}

void EnemyBullet::OnContactEnter(Collider& other) {
  if (!flying) return;
  if (other.Object().GetInParents<Player>() != nullptr) {
    Hit();
  } else {
    ImpactObstacle();
  }
}

void EnemyBullet::Hit() {
  PlayFx();
  if (Player::Instance) Player::Instance->TakeDamage(bulletDamage, Owner.Get());
  if (OnHitPlayer) OnHitPlayer(*this);
  if (!piecring) Despawn();
}

void EnemyBullet::PlayFx() {
  if (hitFx) Helper::SpawnEffect(hitFx, Position(), nullptr, fxScale * parentScale);
}

void EnemyBullet::ImpactObstacle() {
  if (!piecring) Despawn();
}

void EnemyBullet::Despawn() {
  flying = false;
  PoolingObject::Despawn();
}

}  // namespace orvell
