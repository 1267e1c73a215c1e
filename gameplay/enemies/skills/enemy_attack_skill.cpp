/*
 * Supplies what the enemy skills share. Init stores the owner and its numbers before OnInit, where
 * a skill may subscribe to the owner's callbacks; contacts reach the range hooks only if a range
 * collider is set. ActOnOwnerDeath and CallIn serve skills that act at a death or bring in more
 * enemies, and OnDisable takes handlers, timers and routines down again.
 */
#include "gameplay/enemies/skills/enemy_attack_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"
#include "foundation/sound_manager.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_sprite_controller.h"

namespace orvell {
namespace {

/// A shorter draw gives no direction.
constexpr float kNoDirection = 1e-5F;

}  // namespace

void EnemyAttackSkill::Describe(Fields& fields) {
  fields("enemyRange", enemyRange).Optional();
  fields("detectRange", detectRange).NotNegative();
  fields("skillSfx", skillSfx).Optional();
}

void EnemyAttackSkill::Init(Enemy& owner, float damageValue, float speed, float scale) {
  Owner = &owner;
  damage = damageValue;
  bulletSpeed = speed;
  parentScale = scale;
  if (enemyRange != nullptr) enemyRange->radius = detectRange * 0.5F;
  OnInit();
}

void EnemyAttackSkill::OnContactEnter(Collider& other) {
  if (enemyRange != nullptr) OnTargetInRange(other);
}

void EnemyAttackSkill::OnContactExit(Collider& other) {
  if (enemyRange != nullptr) OnTargetOutRange(other);
}

void EnemyAttackSkill::OnDisable() {
  // StopListening dereferences Owner, which is empty for a skill that was never initialised.
  if (Owner) StopListening();
  disposables.Dispose();
  StopRoutines();
}

void EnemyAttackSkill::StopListening() {
  Owner->OnTakeDamage.Remove(*this);
  Owner->OnEnemyDie.Remove(*this);
}

void EnemyAttackSkill::ActOnOwnerDeath() {
  Owner->OnEnemyDie.Add(*this, [this](Enemy& owner) {
    // Comes off before acting, so the skill cannot fire a second time for the same death.
    owner.OnEnemyDie.Remove(*this);
    ExcuteSkill();
  });
}

void EnemyAttackSkill::PlaySfx(const AudioClip* clip) {
  if (clip != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(clip, false);
}

Vec2 EnemyAttackSkill::RandomWay() {
  const Vec2 draw = Random::InDisc();
  const float length = Length(draw);
  // Dividing by the length leaves only the direction: a draw of (0.3, 0.4) has length 0.5 and
  // becomes (0.6, 0.8).
  return length > kNoDirection ? draw / length : Vec2(0);
}

Enemy& EnemyAttackSkill::CallIn(Template<Enemy> kind, Vec2 position, bool boss) const {
  const Enemy& owner = *Owner;
  Enemy& called = Enemy::SpawnEmptyEnemy(kind, position);
  // The owner's own factors are passed on, so an owner with an hpMul of 2 calls in an enemy with 2
  // as well.
  called.Init(boss, owner.hpMul, owner.dmgMul, owner.expMul, owner.weightMul, owner.ParentScale());
  called.enemySpriteController->spr->color = owner.enemySpriteController->spr->color;
  return called;
}

}  // namespace orvell
