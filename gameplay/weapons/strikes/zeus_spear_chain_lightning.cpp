/*
 * Lays a box from the chain's position along its right axis and damages what the box covers at a
 * steady interval. ShotBullet sizes the sprite and the collider from the distance set beforehand,
 * and each CastDamage reads the box back from the collider.
 */
#include "gameplay/weapons/strikes/zeus_spear_chain_lightning.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "gameplay/effects/animation_effect.h"

namespace orvell {
namespace {

const Registered<ZeusSpearChainLightning> kZeusSpearChainLightning;

}  // namespace

void ZeusSpearChainLightning::Describe(Fields& fields) {
  PlayerBullet::Describe(fields);
  fields("lightningIcon", lightningIcon);
  fields("hitCollider", hitCollider);
  fields("sparkFx", sparkFx).Optional();
}

void ZeusSpearChainLightning::ShotBullet() {
  if (sparkFx != nullptr) sparkFx->PlayFx();
  // From this spear along its rotation to the other.
  // As thick as the band that it hits.
  lightningIcon->size = {distance, areaScale};
  // Centred halfway along: a distance of 6 puts the middle at 3, so the strip spans 0 to 6.
  lightningIcon->Object().SetLocalPosition({distance * 0.5F, 0});
  hitCollider->size = {distance, areaScale};
  hitCollider->offset = {distance * 0.5F, 0};
  disposable.emplace(*this);
  // An interval of 0 or less starts no ticks.
  if (interval > 0) Timers().Every(interval, [this] { CastDamage(); });
}

void ZeusSpearChainLightning::CastDamage() {
  const SceneObject& self = Object();
  const Vec2 centre = self.Position() + self.Right() * hitCollider->offset.x;
  Helper::CastDamage(centre, hitCollider->size, self.Rotation(), layerCast, BulletDamage(), pushBackForce, nullptr, {},
                     1, true, hitSfx);
}

}  // namespace orvell
