/*
 * Fires a whole fan of pellets in one call. `ExcuteSkill` takes the step from `StepAngle`, finds
 * the leftmost or rightmost angle and walks across the fan, spawning one pellet a step. Nothing is
 * kept between volleys.
 */
#include "gameplay/weapons/guns/short_gun_active_skill.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {
namespace {

const Registered<ShortGunActiveSkill> kShortGunActiveSkill;

}  // namespace

void ShortGunActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("bulletAngleDistance", bulletAngleDistance).NotNegative();
  fields("maxSpreadAngle", maxSpreadAngle).NotNegative();
  fields("gunSfx", gunSfx).Optional();
}

void ShortGunActiveSkill::Check(Checks& checks) const {
  checks.That(FiresA<PlayerBullet>(), "bulletPrefabs must name a template with a PlayerBullet");
}

float ShortGunActiveSkill::StepAngle(int count) const {
  // At area scale 1 with the default angles, 5 pellets get min(10, 12) = 10 degrees and 12 pellets
  // get min(10, 5) = 5.
  return std::min(bulletAngleDistance, maxSpreadAngle * baseAreaScale / static_cast<float>(count));
}

void ShortGunActiveSkill::ExcuteSkill() {
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  UseWeapon(0);
  const int count = baseBulletNumb;
  if (count <= 0 || !firePos) return;
  const float step = StepAngle(count);
  // A pellet flies along its up axis, a quarter turn left of its rotation.
  const float centre = AimAngle() - 90;
  // There is one gap fewer than pellets: 5 pellets at 10 degrees run from 20 below the centre to
  // 20 above it, and a single pellet flies along the centre.
  const float first = centre - step * static_cast<float>(count - 1) * 0.5F;
  const Vec2 muzzle = firePos->Position();
  for (int i = 0; i < count; ++i) ShotBullet(muzzle, first + step * static_cast<float>(i));
}

void ShortGunActiveSkill::ShotBullet(Vec2 position, float angle) {
  if (CarController::Instance) CarController::Instance->PlayFx();
  auto* pellet = Helper::SpawnBullet<PlayerBullet>(bulletPrefabs, position);
  if (pellet == nullptr) return;
  // Arming sends the pellet off along the up axis it has at that moment, so the rotation must come
  // first.
  pellet->Object().SetRotation(angle);
  InitBullet(*pellet);
}

}  // namespace orvell
