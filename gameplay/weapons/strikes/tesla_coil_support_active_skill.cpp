/*
 * Spawns a volley of balls at the weapon's position, each with the same number of hops.
 */
#include "gameplay/weapons/strikes/tesla_coil_support_active_skill.h"

#include "engine/content/checks.h"
#include "foundation/helper.h"
#include "gameplay/weapons/strikes/tesla_coil_bullet.h"

namespace orvell {
namespace {

const Registered<TeslaCoilSupportActiveSkill> kTeslaCoilSupportActiveSkill;

}  // namespace

void TeslaCoilSupportActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<TeslaCoilBullet>() != nullptr,
              "bulletPrefabs must name a template with a TeslaCoilBullet");
}

void TeslaCoilSupportActiveSkill::ExcuteSkill() {
  int hops = baseHitEffect;
  // The cast drops the fraction, so a value of 2.9 adds 2 hops.
  if (hasEquipment) hops += static_cast<int>(equipmentEffectValue);
  for (int i = 0; i < baseBulletNumb; ++i) {
    auto* ball = Helper::SpawnBullet<TeslaCoilBullet>(bulletPrefabs, Position());
    if (ball == nullptr) return;
    // Needed before the ball is shot, since BulletFly reads chainTime on its first call and
    // despawns at 0.
    ball->chainTime = hops;
    InitBullet(*ball);
  }
}

}  // namespace orvell
