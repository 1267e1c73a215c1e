/*
 * Lays a laser beam out as boxes when its weapon arms it, and then lets timers burn and end it. It
 * has no flight of its own: `ShotBullet` replaces the base's tween, and enemies that touch
 * `hitCollider` still go through the base's contact handling.
 */
#include "gameplay/weapons/guns/lazer_gun_bullet.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

const Registered<LazerGunBullet> kLazerGunBullet;

}  // namespace

void LazerGunBullet::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("lazerIcon", lazerIcon);
  fields("checkCollider", checkCollider);
  fields("hitCollider", hitCollider);
}

void LazerGunBullet::Check(Checks& checks) const {
  // `ShotBullet` sets this object's local position, so on the beam itself it would shift the whole
  // beam.
  checks.That(checkCollider == nullptr || &checkCollider->Object() != &Object(),
              "checkCollider must lie on a child, which the beam moves to its middle");
}

void LazerGunBullet::ShotBullet() {
  const Vec2 size(MaxDistance(), areaScale);
  const Vec2 middle(MaxDistance() * 0.5F, 0);
  lazerIcon->size = size;
  checkCollider->size = size;
  // `CastDamage` reads the child's position and not the collider's offset, so the child carries
  // the shift. A distance of 8 and an area of 0.5 give an 8 by 0.5 box centred at (4, 0).
  checkCollider->offset = Vec2(0);
  checkCollider->Object().SetLocalPosition(middle);
  hitCollider->size = size;
  hitCollider->offset = middle;
  Timers().After(duration, [this] { Despawn(); });
  if (interval > 0) Timers().Every(interval, [this] { CastDamage(); });
}

void LazerGunBullet::CastDamage() {
  const SceneObject& box = checkCollider->Object();
  Helper::CastDamage(box.Position(), checkCollider->size, box.Rotation(), layerCast, BulletDamage(), pushBackForce,
                     nullptr, {}, 1, false, nullptr);
}

}  // namespace orvell
