#include "gameplay/weapons/guns/lazer_gun_active_skill.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "foundation/car_controller.h"
#include "foundation/helper.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/weapons/guns/lazer_gun_bullet.h"

namespace orvell {
namespace {

const Registered<LazerGunActiveSkill> kLazerGunActiveSkill;

}  // namespace

void LazerGunActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("offSet", offSet);
  fields("gunSfx", gunSfx).Optional();
}

void LazerGunActiveSkill::Check(Checks& checks) const {
  checks.That(FiresA<LazerGunBullet>(), "bulletPrefabs must name a template with a LazerGunBullet");
}

void LazerGunActiveSkill::ExcuteSkill() {
  UseWeapon(baseDuration);
  // The beams are its children: it stands on the muzzle before they are placed, or its next move would carry them off.
  FollowMuzzle();
  if (CarController::Instance) CarController::Instance->PlayFx();
  ShotLazer(AimAngle());
  for (int i = 1; i < baseBulletNumb; ++i) ShotLazer(static_cast<float>(Random::Range(0, 360)));
  rotate = IsEvoleSkill;
  if (!IsEvoleSkill) return;
  miniDisposables.emplace(*this);
  miniDisposables->After(baseDuration, [this] { rotate = false; });
}

void LazerGunActiveSkill::ShotLazer(float angle) {
  if (gunSfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(gunSfx, false);
  auto* beam = Helper::SpawnBullet<LazerGunBullet>(bulletPrefabs, Position(), 0, &Object());
  if (beam == nullptr) return;
  SceneObject& object = beam->Object();
  // In the world, so that the aimed beam meets the target however far an earlier sweep turned the weapon.
  object.SetRotation(angle);
  if (firePos) object.SetPosition(firePos->Position() + object.Right() * offSet);
  std::erase_if(beams, [this](const Handle<LazerGunBullet>& held) { return !Holds(held); });
  beams.emplace_back(beam);
  InitBullet(*beam);
}

bool LazerGunActiveSkill::Holds(const Handle<LazerGunBullet>& beam) const {
  // A beam that went back to its pool may since burn for another laser.
  return beam && beam->IsInitilize() && beam->Object().Parent() == &Object();
}

void LazerGunActiveSkill::FollowMuzzle() {
  if (firePos) SetPosition(firePos->Position());
}

void LazerGunActiveSkill::OnLateFrame() {
  if (!Initilized || !GameplayManager::IsPlaying()) return;
  FollowMuzzle();
  // Degrees a second.
  if (rotate) Object().SetLocalRotation(Object().LocalRotation() + Time::Delta() * baseBulletSpeed);
}

void LazerGunActiveSkill::Stop() {
  rotate = false;
  ActiveSkill::Stop();
}

void LazerGunActiveSkill::Dispose() {
  // A beam still burning would be destroyed with the weapon, behind its pool's back.
  for (const Handle<LazerGunBullet>& beam : beams) {
    if (Holds(beam)) beam->Despawn();
  }
  beams.clear();
  ActiveSkill::Dispose();
}

}  // namespace orvell
