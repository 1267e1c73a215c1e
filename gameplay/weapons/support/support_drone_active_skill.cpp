#include "gameplay/weapons/support/support_drone_active_skill.h"

#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/support/drone_bullet.h"

namespace orvell {
namespace {

const Registered<SupportDroneActiveSkill> kSupportDroneActiveSkill;

void Turn(SceneObject& pivot, float degrees) {
  pivot.SetLocalRotation(std::fmod(pivot.LocalRotation() + degrees, 360));
}

}  // namespace

void SupportDroneActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("droneType", droneType);
  fields("targetRotateSpeed", targetRotateSpeed);
  fields("targetRotation", targetRotation);
  fields("target", target);
  fields("targetRotation2", targetRotation2).Optional();
  fields("target2", target2).Optional();
  fields("TargetDistance", TargetDistance).NotNegative();
  fields("targetRadius", targetRadius).NotNegative();
  fields("iconRotateSpeed", iconRotateSpeed);
  fields("iconRotation", iconRotation);
  fields("iconFollow", iconFollow);
  fields("Icon", Icon);
  fields("baseIconDistance", baseIconDistance).NotNegative();
  fields("Sfx", Sfx).Optional();
}

void SupportDroneActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<DroneBullet>() != nullptr,
              "bulletPrefabs must name a template with a DroneBullet");
  checks.That(!IsEvoleSkill || (targetRotation2 && target2), "an evolved drone needs targetRotation2 and target2");
}

void SupportDroneActiveSkill::Init() {
  Place(targetRotation, nullptr, true);
  iconRotation->SetActive(true);
  Icon->SetParent(nullptr);
  Icon->SetRotation(0);
  target->SetLocalPosition({TargetDistance, 0});
  if (HasSecondZone()) {
    Place(targetRotation2, nullptr, true);
    target2->SetLocalPosition({-TargetDistance, 0});
  }
  rotateDir = droneType == DroneType::A ? 1 : -1;
  iconFollow->SetLocalPosition({baseIconDistance * static_cast<float>(rotateDir), 0});
  ActiveSkill::Init();
}

void SupportDroneActiveSkill::Place(const Handle<SceneObject>& pivot, SceneObject* parent, bool shown) {
  if (!pivot) return;
  pivot->SetParent(parent);
  pivot->SetActive(shown);
}

void SupportDroneActiveSkill::Dispose() {
  if (Icon && iconRotation) Icon->SetParent(iconRotation);
  Place(targetRotation, &Object(), false);
  Place(targetRotation2, &Object(), false);
  if (iconRotation) iconRotation->SetActive(false);
  ActiveSkill::Dispose();
}

void SupportDroneActiveSkill::OnDestroy() {
  ActiveSkill::OnDestroy();
  for (const Handle<SceneObject>& taken : {targetRotation, targetRotation2, Icon}) {
    if (taken && !taken->IsWithin(Object())) Destroy(*taken);
  }
}

void SupportDroneActiveSkill::OnLateFrame() {
  if (!Initilized) return;
  const float frame = Time::Delta();
  const Vec2 middle = Position();
  const float zones =
      targetRotateSpeed * frame * static_cast<float>(rotateDir) * (1 + Player::Instance->BulletSpeedIncrease() / 100);
  targetRotation->SetPosition(middle);
  Turn(*targetRotation, zones);
  if (HasSecondZone()) {
    targetRotation2->SetPosition(middle);
    Turn(*targetRotation2, -zones);
  }
  Turn(*iconRotation, iconRotateSpeed * frame * static_cast<float>(rotateDir));
  Icon->SetPosition(iconFollow->Position());
  // A zone is round: it is carried round upright, which also spares the drawing a large turned sprite.
  target->SetRotation(0);
  if (HasSecondZone()) target2->SetRotation(0);
}

void SupportDroneActiveSkill::ExcuteSkill() {
  StopMiniObserve();
  ShowZone(*target);
  if (HasSecondZone()) ShowZone(*target2);
  miniDisposables.emplace(*this);
  miniDisposables->After(baseDuration, [this] { StopMiniObserve(); });
  float period = 1 / (baseHitPerSec + static_cast<float>(baseBulletNumb));
  if (hasEquipment) period /= 1 + equipmentEffectValue;
  miniDisposables->Every(period, [this] { ShotBullet(); });
}

void SupportDroneActiveSkill::ShowZone(SceneObject& zone) {
  zone.SetActive(true);
  zone.SetLocalScale(targetRadius * baseAreaScale);
  zone.SetLocalPosition({TargetDistance * baseAreaScale, 0});
}

void SupportDroneActiveSkill::ShotBullet() {
  if (Sfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(Sfx, false);
  Bomb(*target);
  if (HasSecondZone()) Bomb(*target2);
}

void SupportDroneActiveSkill::Bomb(const SceneObject& zone) {
  auto* bomb = Helper::SpawnBullet<DroneBullet>(bulletPrefabs, Icon->Position());
  if (bomb == nullptr) return;
  bomb->tarPos = zone.Position() + Random::InDisc() * (targetRadius * baseAreaScale);
  InitBullet(*bomb);
}

void SupportDroneActiveSkill::StopMiniObserve() {
  if (target) target->SetActive(false);
  if (HasSecondZone()) target2->SetActive(false);
  ActiveSkill::StopMiniObserve();
}

}  // namespace orvell
