/*
 * Spreads a burst of shots over time. `ExcuteSkill` fixes the aim and the pace and starts a
 * repeating timer; each tick enters `ShotBullet(float)`, which counts the shot and picks its angle
 * and place, and then the overload with a position spawns it. `currentBullet` is the count shared
 * by the ticks of a burst.
 */
#include "gameplay/weapons/shot_bullet_active_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {
namespace {

const Registered<ShotBulletActiveSkill> kShotBulletActiveSkill;

}  // namespace

void ShotBulletActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("randomAngle", randomAngle).NotNegative();
  fields("randomOffset", randomOffset).NotNegative();
  fields("minTimeShot", minTimeShot).Positive();
  fields("gunSfx", gunSfx).Optional();
}

void ShotBulletActiveSkill::Check(Checks& checks) const {
  checks.That(FiresA<PlayerBullet>(), "bulletPrefabs must name a template with a PlayerBullet");
}

void ShotBulletActiveSkill::ExcuteSkill() {
  UseWeapon(0);
  float angle = 0;
  // Projectiles fly along their up axis, so a gun pointing at 90 degrees needs a rotation of 0.
  // The timer holds this angle for the whole burst.
  if (gunTransform) angle = Helper::Get2DAngle(gunTransform->Right()) - 90;
  // Bursts share `currentBullet`, so the old timer has to go before the count starts again.
  StopMiniObserve();
  miniDisposables.emplace(*this);
  currentBullet = 0;
  // With a cool-down of 1 second, 5 shots keep the 0.1 second step, while 12 would need 1.2
  // seconds and are squeezed to 0.8 / 12, about 0.067.
  const float step = minTimeShot * static_cast<float>(baseBulletNumb) > maxTimeShot()
                         ? maxTimeShot() / static_cast<float>(baseBulletNumb)
                         : minTimeShot;
  miniDisposables->Every(step, [this, angle] { ShotBullet(angle); });
}

void ShotBulletActiveSkill::ShotBullet(float angle) {
  if (!firePos) return;
  // The burst ends on the tick after its last shot, and with no projectiles on its first tick.
  if (currentBullet >= baseBulletNumb) {
    miniDisposables->Dispose();
    return;
  }
  ++currentBullet;
  float shotAngle = OffsetGunAngle() + angle;
  if (currentBullet > 1) shotAngle = GetAngleShot(shotAngle);
  const Vec2 position = firePos->Position() + Random::InDisc() * Random::Range(0.0F, randomOffset);
  ShotBullet(position, shotAngle);
}

float ShotBulletActiveSkill::GetAngleShot(float gunAngle) {
  return Random::Range(gunAngle - randomAngle, gunAngle + randomAngle);
}

void ShotBulletActiveSkill::ShotBullet(Vec2 position, float angle) {
  // The shot is already counted here, so one that falls due while the game is not playing is
  // dropped, not put off.
  if (!GameplayManager::IsPlaying()) return;
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  if (CarController::Instance) CarController::Instance->PlayFx();
  auto* bullet = Helper::SpawnBullet<PlayerBullet>(bulletPrefabs, position);
  if (bullet == nullptr) return;
  bullet->Object().SetRotation(angle);
  InitBullet(*bullet);
}

}  // namespace orvell
