#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/callback_list.h"
#include "foundation/damageable.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {

class EnemyAttackSkill;
class EnemyImpactZone;
class EnemyMover;
class EnemySpriteController;
struct Sprite;

/// The numbers of one skill of an enemy kind.
struct SkillStats {
  void Describe(Fields& fields);

  float skillDamage = 0;
  /// Units a second.
  float skillBulletSpeed = 0;
};

/// An enemy kind's base numbers, before the run's strength and the spawn's factors.
struct EnemyStats {
  void Describe(Fields& fields);

  float Hp = 1;
  /// Of each contact hit.
  float Damage = 0;
  /// World units a second.
  float MoveSpeed = 1;
  int ExpDrop = 1;
  /// Percent chance of leaving an experience orb.
  int ChanceToDrop = 100;
  /// Base mass, against knock-back.
  float weight = 1;
  /// One for each skill of the kind, in the same order.
  std::vector<SkillStats> Skills;
};

/// A pooled unit that walks at the vehicle, hurts it on contact, takes the weapons' hits and is knocked back by
/// them, and on its death hands itself to run control for its drops and goes back to its pool. It has no frame
/// callback of its own: the enemy spawner moves every live enemy in one loop.
class Enemy : public PoolingObject, public Damageable {
 public:
  void Describe(Fields& fields) override;
  void Despawn() override;

  float MaxHP() const { return maxHp; }
  float CurrentHp() const { return currentHp; }
  float MoveSpeed() const { return moveSpeed; }
  int ExpDrop() const { return expDrop; }
  bool IsAlive() const { return isAlive; }
  float Mass() const { return mass; }
  float ParentScale() const { return parentScale; }
  const std::string& EnemyId() const { return poolingKey; }
  bool IsBoss() const { return isBoss; }
  int ChanceToDropExp() const { return chanceToDropExp; }

  /// Right after it was taken from its pool and placed: alive, at the run's strength times these factors.
  void Init(bool boss, float hpMulValue, float dmgMulValue, float expMulValue, float weightMulti, float scaleEnemy);
  void InitStats(float multi, bool boss, float hpMulValue, float dmgMulValue, float expMulValue, float weightMulti,
                 float scaleEnemy);
  /// Every frame, with the frame's scaled seconds: it walks, its contact hit comes round, its skills act.
  void OnUpdate(float t);
  /// A hit below 0 hit points kills it; exactly 0 does not. A hit on a dead enemy is ignored.
  void TakeDamage(float value, float pushBackForce, SceneObject* target, bool shock, bool showHit) override;
  /// Once only: its drops, its death effect and its death callbacks, then back to its pool.
  void Die();

  /// Takes one from the pool at `position`, under the enemy spawner, and lists it as live; not yet initialised.
  static Enemy& SpawnEmptyEnemy(Template<Enemy> prototype, Vec2 position);
  /// The same just outside the view.
  static Enemy& SpawnEmptyEnemy(Template<Enemy> prototype);

  EnemySpriteController* enemySpriteController = nullptr;
  EnemyMover* mover = nullptr;
  EnemyImpactZone* impactZone = nullptr;
  /// Seconds between two contact hits.
  float impactInterval = 1;
  /// Its kill gives no experience, no equipment roll and no boss drops.
  bool dontDropOnDie = false;
  std::optional<EnemyStats> enemyStats;
  std::vector<EnemyAttackSkill*> skills;
  /// The walk, frame by frame.
  std::vector<const Sprite*> spriteSet;
  /// Seconds between two walk frames.
  float animFrameRate = 0.15F;
  /// Its own shape in white, laid over it when it is hit.
  const Sprite* spriteFlash = nullptr;
  /// Seconds of the flash of an enemy that is no boss.
  float flashTime = 0.1F;

  /// What it walks at: the vehicle.
  Handle<SceneObject> Target;
  /// Every hit that lands: where, how much, and whether it was critical.
  CallbackList<Vec2, float, bool> OnReviceDamage;
  /// After every hit that lands: shocked, and whether the hit is shown.
  CallbackList<bool, bool> OnTakeDamage;
  CallbackList<Enemy&> OnEnemyDie;

  float maxHp = 0;
  float currentHp = 0;
  float moveSpeed = 0;
  float mass = 1;
  int expDrop = 0;
  float impactDamage = 0;
  bool isAlive = false;
  bool isBoss = false;
  float parentScale = 1;
  int chanceToDropExp = 0;
  float hpMul = 1;
  float dmgMul = 1;
  float expMul = 1;
  float weightMul = 1;
  /// Its place in the spawner's list of live enemies.
  std::size_t listedAt = 0;
};

}  // namespace orvell
