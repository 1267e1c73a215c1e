#include "gameplay/weapons/guns/kameha_active_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/time/wait.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/guns/kameha_bullet.h"

namespace orvell {
namespace {

const Registered<KamehaActiveSkill> kKamehaActiveSkill;

}  // namespace

void KamehaActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("colliderLazer", colliderLazer);
  fields("lazer", lazer);
  fields("maskEnemy", maskEnemy);
  fields("gunSfx", gunSfx).Optional();
}

void KamehaActiveSkill::Check(Checks& checks) const {
  checks.That(&colliderLazer->Object() == &lazer->Object(), "colliderLazer must lie on the beam, lazer");
}

void KamehaActiveSkill::ExcuteSkill() {
  // The beam leaves along the turret, so the turret first turns to the target.
  UseWeapon(baseDuration);
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  if (CarController::Instance) CarController::Instance->PlayFx();
  ActiveLazer();
  InitBullet(*lazer);
  PlaceLazer();
  StopMiniObserve();
  miniDisposables.emplace(*this);
  miniDisposables->After(baseDuration, [this] { DeactiveLazer(); });
  miniDisposables->Every(Wait::NextStep(), [this] { PlaceLazer(); });
  // A hit rate of zero would burn once a frame; the data gives every beam one.
  if (baseHitPerSec > 0) miniDisposables->Every(1 / baseHitPerSec, [this] { CastDamage(); });
}

void KamehaActiveSkill::ActiveLazer() {
  SceneObject& beam = lazer->Object();
  beam.SetActive(true);
  beam.SetLocalScale(Vec2(1, baseAreaScale));
  colliderLazer->size.y = baseAreaScale;
}

void KamehaActiveSkill::DeactiveLazer() {
  lazer->Object().SetActive(false);
  StopMiniObserve();
}

void KamehaActiveSkill::PlaceLazer() {
  SceneObject& beam = lazer->Object();
  if (firePos) beam.SetPosition(firePos->Position());
  // The beam runs along its right axis.
  beam.SetRotation(AimAngle());
}

void KamehaActiveSkill::CastDamage() {
  const SceneObject& beam = lazer->Object();
  const float angle = beam.Rotation();
  // The box runs from the muzzle, so its middle lies half its length out.
  const Vec2 centre = Helper::GetPositionFromAngle(beam.Position(), angle, colliderLazer->size.x * 0.5F);
  Helper::CastDamage(centre, colliderLazer->size, angle, maskEnemy, baseDamage, pushBackForce, nullptr, {}, 1, false,
                     nullptr);
}

void KamehaActiveSkill::Stop() {
  lazer->Object().SetActive(false);
  ActiveSkill::Stop();
}

void KamehaActiveSkill::Dispose() {
  DeactiveLazer();
  ActiveSkill::Dispose();
}

}  // namespace orvell
