/*
 * Shows one permanent child zone and arms it again on a timer, instead of spawning bullets. Each
 * volley gives it a first InitBullet at once, then replaces the repeat timer.
 */
#include "gameplay/weapons/flames/shock_zone_support_skill.h"

#include "engine/content/fields.h"
#include "gameplay/weapons/flames/shock_zone_bullet.h"

namespace orvell {
namespace {

const Registered<ShockZoneSupportSkill> kShockZoneSupportSkill;

}  // namespace

void ShockZoneSupportSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("childBullet", childBullet);
}

void ShockZoneSupportSkill::Dispose() {
  ActiveSkill::Dispose();
  childBullet->Object().SetActive(false);
}

void ShockZoneSupportSkill::ExcuteSkill() {
  childBullet->Object().SetActive(true);
  if (hasEquipment) childBullet->valueReduce = equipmentEffectValue;
  InitBullet(*childBullet);
  StopMiniObserve();
  // Guards the division below; a rate of 4 arms the zone every 0.25 seconds, while zero leaves the
  // single arming above.
  if (baseHitPerSec <= 0) return;
  miniDisposables.emplace(*this);
  miniDisposables->Every(1 / baseHitPerSec, [this] { InitBullet(*childBullet); });
}

}  // namespace orvell
