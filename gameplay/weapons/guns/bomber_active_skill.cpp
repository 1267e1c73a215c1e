/*
 * Drops one bomb per volley and tells it how many blast rings to make. The sound and the vehicle's
 * effect play before the spawn, so they do not depend on it; the bomb then runs its own fuse and
 * explosion.
 */
#include "gameplay/weapons/guns/bomber_active_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/guns/bomber_bullet.h"

namespace orvell {
namespace {

const Registered<BomberActiveSkill> kBomberActiveSkill;

}  // namespace

void BomberActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("gunSfx", gunSfx).Optional();
}

void BomberActiveSkill::Check(Checks& checks) const {
  checks.That(FiresA<BomberBullet>(), "bulletPrefabs must name a template with a BomberBullet");
}

void BomberActiveSkill::ExcuteSkill() {
  UseWeapon(0);
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  if (CarController::Instance) CarController::Instance->PlayFx();
  // Without a turret transform the bomb falls at the weapon's own position.
  auto* bomb = Helper::SpawnBullet<BomberBullet>(bulletPrefabs, gunTransform ? gunTransform->Position() : Position());
  if (bomb == nullptr) return;
  // Both more projectiles and more effects add rings.
  bomb->exploseCount = baseBulletNumb + baseHitEffect - 1;
  // Comes after the ring count is set: 2 projectiles and 1 effect make 2 rings, while a sum of 1
  // leaves just the central blast.
  InitBullet(*bomb);
}

}  // namespace orvell
