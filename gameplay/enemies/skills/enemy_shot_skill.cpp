#include "gameplay/enemies/skills/enemy_shot_skill.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_sprite_controller.h"
#include "gameplay/enemies/skills/enemy_bullet.h"

namespace orvell {
namespace {

const Registered<EnemyShotSkill> kEnemyShotSkill;

}  // namespace

void EnemyShotSkill::Describe(Fields& fields) {
  EnemyTimerAttackSkill::Describe(fields);
  fields("bulletPrefabs", bulletPrefabs);
  fields("maxDistance", maxDistance).NotNegative();
}

Vec2 EnemyShotSkill::Muzzle() const {
  const Vec2 body = Owner->Position();
  Vec2 offset = Position() - body;
  // The art faces left and only the picture is mirrored, so a mouth drawn on the left moves to the right with it.
  if (const SpriteRenderer* picture = Owner->enemySpriteController->spr; picture != nullptr && picture->flipX) {
    offset.x = -offset.x;
  }
  return body + offset;
}

void EnemyShotSkill::ShotBullet() {
  auto* shot = Helper::Spawn<EnemyBullet>(Template<PoolingObject>(bulletPrefabs), Muzzle());
  shot->InitBullet(damage, bulletSpeed, Owner.Get(), maxDistance, parentScale);
  PlaySkillSfx();
}

}  // namespace orvell
