/*
 * Takes a pooled enemy from spawning through its fight to its death and back to the pool. Spawning
 * enters it in the spawner's active list, and `Init` scales its template's stats and subscribes
 * the run to its hits and death. While it lives, `OnUpdate` passes the time step to its mover,
 * impact zone and skills, and `TakeDamage` lowers its hit points until `Die` reports the kill.
 * `Despawn` undoes the listing and the subscriptions, so the object can be used again.
 */
#include "gameplay/enemies/enemy.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/enemies/enemy_impact_zone.h"
#include "gameplay/enemies/enemy_mover.h"
#include "gameplay/enemies/enemy_sprite_controller.h"
#include "gameplay/enemies/skills/enemy_attack_skill.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<Enemy> kEnemy;

// Without a player the rate is 0.
float VehicleCritRate() { return Player::Instance ? Player::Instance->CritRate() : 0; }

}  // namespace

void SkillStats::Describe(Fields& fields) {
  fields("skillDamage", skillDamage).NotNegative();
  fields("skillBulletSpeed", skillBulletSpeed).NotNegative();
}

void EnemyStats::Describe(Fields& fields) {
  fields("Hp", Hp).Positive();
  fields("Damage", Damage).NotNegative();
  fields("MoveSpeed", MoveSpeed).NotNegative();
  fields("ExpDrop", ExpDrop).NotNegative();
  fields("ChanceToDrop", ChanceToDrop).NotNegative();
  fields("weight", weight).Positive();
  fields("Skills", Skills);
}

void Enemy::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("enemySpriteController", enemySpriteController);
  fields("mover", mover);
  fields("impactZone", impactZone).Optional();
  fields("impactInterval", impactInterval).Positive();
  fields("dontDropOnDie", dontDropOnDie);
  fields("enemyStats", enemyStats);
  fields("skills", skills);
  fields("spriteSet", spriteSet).NotEmpty();
  fields("animFrameRate", animFrameRate);
  fields("spriteFlash", spriteFlash);
  fields("flashTime", flashTime).NotNegative();
}

// Only places and lists the enemy. Its stats, target and the run's handlers come from `Init`,
// which the caller must run next.
Enemy& Enemy::SpawnEmptyEnemy(Template<Enemy> prototype, Vec2 position) {
  EnemySpawner& spawner = *EnemySpawner::Instance;
  auto* enemy = Helper::Spawn<Enemy>(Template<PoolingObject>(prototype), position, 0, &spawner.Object());
  spawner.listActiveEnemy.Add(*enemy);
  return *enemy;
}

Enemy& Enemy::SpawnEmptyEnemy(Template<Enemy> prototype) {
  return SpawnEmptyEnemy(prototype, Helper::GetRandomSpawnPos());
}

void Enemy::Init(bool boss, float hpMulValue, float dmgMulValue, float expMulValue, float weightMulti,
                 float scaleEnemy) {
  GameplayManager& run = *GameplayManager::Instance;
  Target = Player::Instance ? &Player::Instance->Object() : nullptr;
  hpMul = hpMulValue;
  dmgMul = dmgMulValue;
  expMul = expMulValue;
  weightMul = weightMulti;
  isBoss = boss;
  InitStats(run.GetMultiple(), boss, hpMulValue, dmgMulValue, expMulValue, weightMulti, scaleEnemy);
  enemySpriteController->Init(*this);
  isAlive = true;
  // After the skills' own handlers, so that what a death calls in exists before the kill is counted.
  OnEnemyDie.Add(run, [&run](Enemy& enemy) { run.OnEnemyDie(enemy); });
  OnReviceDamage.Add(run, [&run](Vec2 at, float damage, bool isCrit) { run.OnEnemyHit(at, damage, isCrit); });
}

void Enemy::InitStats(float multi, bool /*boss*/, float hpMulValue, float dmgMulValue, float expMulValue,
                      float weightMulti, float scaleEnemy) {
  if (!enemyStats) {
    DebugCustom::LogError("Null Enemy Stats");
    return;
  }
  const EnemyStats& stats = *enemyStats;
  parentScale = scaleEnemy;
  // Starts at full health: 100 hit points with a run multiplier of 1.5 and a factor of 2 give 300.
  maxHp = currentHp = stats.Hp * multi * hpMulValue;
  moveSpeed = stats.MoveSpeed;
  impactDamage = stats.Damage * multi;  // A boss's damage factor is for its skills only.
  mass = stats.weight * weightMulti;
  // The cast cuts the fraction: 5 experience at a factor of 1.5 is 7.5 and drops as 7.
  expDrop = static_cast<int>(static_cast<float>(stats.ExpDrop) * expMulValue);
  chanceToDropExp = stats.ChanceToDrop;
  Object().SetLocalScale(parentScale);
  if (impactZone != nullptr) impactZone->SetOwner(*this, impactDamage, impactInterval);
  mover->Init(*this);
  if (skills.empty()) return;
  // Skills and their stats are paired by index, so both lists need the same length and order. On a
  // mismatch no skill is set up, as the loop below could read past the end of the stats.
  if (skills.size() != stats.Skills.size()) {
    DebugCustom::LogError("Enemy:" + Object().name + "Skill Lenght Invalid!");
    return;
  }
  for (std::size_t i = 0; i < skills.size(); ++i) {
    skills[i]->Init(*this, stats.Skills[i].skillDamage * multi * dmgMulValue, stats.Skills[i].skillBulletSpeed,
                    parentScale);
  }
}

void Enemy::OnUpdate(float t) {
  mover->OnUpdate(t);
  if (impactZone != nullptr) impactZone->OnUpdate(t);
  for (EnemyAttackSkill* skill : skills) skill->OnUpdate(t);
}

void Enemy::TakeDamage(float value, float pushBackForce, SceneObject* target, bool shock, bool showHit) {
  // Several hits can land on one enemy; those after its death raise no damage event and bring no
  // second kill.
  if (!IsAlive()) return;
  const float critRate = VehicleCritRate();
  bool isCrit = Helper::Random_Conditional(100 - critRate, critRate);
  // Luck gives a failed roll one more try at the same odds, so a 20 percent chance becomes 1 - 0.8
  // * 0.8, or 36 percent.
  if (!isCrit && Helper::IsLuckApply()) isCrit = Helper::Random_Conditional(100 - critRate, critRate);
  // The constant is a percentage: 150 would turn 10 damage into 15. The raised value also feeds
  // the damage event and the push below.
  if (isCrit) value *= static_cast<float>(Constant::CRIT_MULTIPLE) / 100;

  currentHp -= value;
  OnReviceDamage(Position(), value, isCrit);
  // Matters for a negative value, which heals: 95 of 100 with a value of -10 gives 105, cut back
  // to 100.
  currentHp = std::min(currentHp, maxHp);
  if (currentHp < 0) {
    Die();
  } else {
    mover->OnTakeHit(value * pushBackForce, target);
  }
  OnTakeDamage(shock, showHit);
}

void Enemy::Die() {
  if (!isAlive) return;
  // Cleared before any handler runs, so that a handler which calls `Die` again returns at once.
  isAlive = false;
  GameplayManager& run = *GameplayManager::Instance;
  if (isBoss) run.BossDie(*this);

  if (const Template<PoolingObject> effect = ObjectPooler::Instance->fxEnemyDie) {
    PoolingObject* death = Helper::SpawnEffect(effect, Position(), nullptr, parentScale);
    if (auto* picture = death->Object().GetInChildren<SpriteRenderer>()) {
      picture->flipX = !enemySpriteController->spr->flipX;
    }
  }

  OnEnemyDie(*this);
  if (run.CurrentGameplayType() == GameType::Tutorial) {
    Events::Emit(isBoss ? Constant::TUT_ON_LEVEL_TUT_END : Constant::TUT_ON_FIRST_ENEMY_DIE);
  }
  // Comes last because it removes the run's handlers; done before `OnEnemyDie` is raised, the run
  // would not hear of the kill.
  Despawn();
}

void Enemy::Despawn() {
  // Either singleton may be gone by now, and then there is no list or subscriber left to clear.
  if (EnemySpawner* spawner = EnemySpawner::Instance) {
    spawner->listActiveEnemy.Remove(*this);
  }
  if (GameplayManager* run = GameplayManager::Instance) {
    // `Init` subscribes the run at each use, so a handler left here could report one later death
    // twice.
    OnEnemyDie.Remove(*run);
    OnReviceDamage.Remove(*run);
  }
  PoolingObject::Despawn();
}

}  // namespace orvell
