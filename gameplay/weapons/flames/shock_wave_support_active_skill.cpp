/*
 * Fires a volley of rings as a routine, so that the waits between them do not block the game.
 * ExcuteSkill starts IEExcute, which calls ShotBullet once per ring; each ring is spawned as a
 * child of the weapon, given its growth settings and remembered in the held list, which Dispose
 * empties.
 */
#include "gameplay/weapons/flames/shock_wave_support_active_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/time/wait.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/flames/shock_wave_support_bullet.h"

namespace orvell {
namespace {

const Registered<ShockWaveSupportActiveSkill> kShockWaveSupportActiveSkill;

}  // namespace

void ShockWaveSupportActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("baseInterval", baseInterval).NotNegative();
  fields("scaleCurve", scaleCurve);
  fields("fxTime", fxTime).Positive();
  fields("Sfx", Sfx).Optional();
}

void ShockWaveSupportActiveSkill::Dispose() {
  // The rings hang under this weapon, so they are sent back before the base class tears it down.
  rings.DespawnAll();
  ActiveSkill::Dispose();
}

void ShockWaveSupportActiveSkill::ExcuteSkill() { StartRoutine(IEExcute()); }

Routine ShockWaveSupportActiveSkill::IEExcute() {
  for (int ring = 0; ring < baseHitEffect; ++ring) {
    ShotBullet();
    // The reduction is a percentage that divides the wait, and it is read afresh for each ring: at
    // 50, an interval of 1 second becomes 1 / 1.5, about 0.67.
    co_await Wait::Seconds(baseInterval / (1 + Player::Instance->CooldownReduction() / 100));
  }
}

void ShockWaveSupportActiveSkill::ShotBullet() {
  if (Sfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(Sfx, false);
  auto* ring = Helper::SpawnBullet<ShockWaveSupportBullet>(bulletPrefabs, Position(), 0, &Object());
  if (ring == nullptr) return;
  if (hasEquipment) ring->reservedValue = equipmentEffectValue;
  // Curve and time must be in place before InitBullet arms the ring, as the growth tween takes
  // both when it starts.
  ring->scaleEase = scaleCurve;
  ring->scaleTime = fxTime;
  rings.Add(*ring);
  // The ring's own numbers: it neither flies nor lasts.
  ring->InitBullet(baseDamage, pushBackForce, baseBulletSpeed, Maxdistance, baseAreaScale, 0, 0);
}

}  // namespace orvell
