#include "gameplay/weapons/support/eva_shield_active_skill.h"

#include "engine/audio/audio_clip.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/weapons/support/give_back_pooled.h"

namespace orvell {
namespace {

const Registered<EVAShieldActiveSkill> kEVAShieldActiveSkill;

/// Damage that the vehicle takes for each strike back; more in one blow is not carried over.
constexpr float kStrikeBackDamage = 100;
/// World units across the strike back.
constexpr float kStrikeBackSize = 5;

}  // namespace

void EVAShieldActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("shieldIcon", shieldIcon);
  fields("fxExplose", fxExplose).Optional();
  fields("layerCast", layerCast);
  fields("Sfx", Sfx).Optional();
  fields("equipmentFx", equipmentFx).Optional();
}

void EVAShieldActiveSkill::Init() {
  // Before the first volley, so that its immortality already shows this shield.
  Player::Instance->SetShield(shieldIcon);
  dmgCount = 0;
  ActiveSkill::Init();
  if (hasEquipment) {
    Events::Listen(Constant::ON_PLAYER_TAKE_DAMAGE, *this, [this] { AddDamage(Events::Float()); });
  }
}

void EVAShieldActiveSkill::Dispose() {
  if (Player* player = Player::Instance) {
    player->StopImortal();
    player->SetShield(nullptr);
  }
  Events::StopListening(Constant::ON_PLAYER_TAKE_DAMAGE, *this);
  // A burst still showing goes back to its pool rather than with the weapon.
  GiveBackPooled(Object());
  ActiveSkill::Dispose();
}

void EVAShieldActiveSkill::ExcuteSkill() {
  Player::Instance->SetImortal(baseDuration);
  miniDisposables.emplace(*this);
  miniDisposables->After(baseDuration, [this] { ShieldRunOut(); });
}

void EVAShieldActiveSkill::ShieldRunOut() {
  if (!IsEvoleSkill) return;
  if (Sfx != nullptr && SoundManager::Instance) SoundManager::Instance->PlaySoundFx(Sfx, false);
  Blast(fxExplose, baseAreaScale);
}

void EVAShieldActiveSkill::AddDamage(float damage) {
  dmgCount += damage;
  if (dmgCount < kStrikeBackDamage) return;
  dmgCount = 0;
  Blast(equipmentFx, kStrikeBackSize);
}

void EVAShieldActiveSkill::Blast(Template<PoolingObject> effect, float scale) {
  if (effect) Helper::SpawnEffect(effect, Position(), &Object(), scale);
  Helper::CastDamage(Position(), scale * 0.5F, layerCast, baseDamage, pushBackForce, nullptr, {}, 0, false, nullptr);
}

}  // namespace orvell
