/*
 * Turns a weapon's record, its level, the vehicle's attributes and the equipped items into the
 * numbers a volley uses, and paces the volleys. CalculateUpgrade rebuilds the working record
 * useConfig, and OnAddUpgrade derives the base numbers from it. Init does both before it fires,
 * then each volley arms the timer of the next for as long as there is a cool-down. Derived weapons
 * supply ExcuteSkill and hand the numbers to their projectiles through InitBullet.
 */
#include "gameplay/weapons/active_skill.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "foundation/car_controller.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/player/car_visualize.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/weapons/player_bullet.h"

namespace orvell {
namespace {

// Needs a live SkillController; the three record getters below read through here.
const DataSkill& Data() { return *SkillController::Instance->dataSkill; }

/// The percent `percent` of the vehicle added to a value.
float Raised(float value, float percent) { return value * (percent + 100) / 100; }

}  // namespace

void ActiveSkill::Describe(Fields& fields) {
  // Optional, since a plain flamethrower fires without one; its evolved form demands it in
  // FlameGunActiveSkill::Check.
  fields("bulletPrefabs", bulletPrefabs).Optional();
  fields("SkillType", SkillType);
  fields("IsEvoleSkill", IsEvoleSkill);
  fields("EvoleSkillType", EvoleSkillType);
  fields("Maxdistance", Maxdistance).NotNegative();
  fields("HasEquipment", HasEquipment);
  fields("linkedEquipment", linkedEquipment);
}

const SceneObject* ActiveSkill::BulletTemplate() const { return bulletPrefabs ? &bulletPrefabs->Object() : nullptr; }

const ActiveSkillConfig& ActiveSkill::baseConfig() const { return Data().ActiveSkillConfigData.at(SkillType); }

const ActiveSkillConfig& ActiveSkill::evoleConfig() const { return Data().EvoleSkillConfigData.at(EvoleSkillType); }

const OrderedMap<int, std::string>& ActiveSkill::LevelUpConfig() const {
  return Data().ActiveSkillLevelUpConfig.at(SkillType);
}

// The order matters: StartAction fires at once, so the turret handles, the linked items and the
// numbers must be in place before it.
void ActiveSkill::Init() {
  Initilized = true;
  disposables.emplace(*this);
  currentLevel = 1;
  Object().SetActive(true);
  SkillController::Instance->OnAddUpgrade.Add(*this, [this] { OnAddUpgrade(); });
  if (CarController::Instance) {
    if (const CarVisualize* visual = CarController::Instance->CurrentVisual()) {
      gunTransform = visual->rotateBase;
      firePos = visual->firePosTransform;
    }
  }
  hasEquipment = false;
  // HasEquipment comes from content and says that the weapon has a linked kind of item;
  // hasEquipment is found here and says that one is equipped.
  if (HasEquipment) CheckEquipment();
  CalculateUpgrade();
  StartAction();
}

void ActiveSkill::CheckEquipment() {
  // Summed afresh, so a repeated check does not add twice. Two linked items of 0.2 and 0.1 give
  // 0.3.
  equipmentEffectValue = 0;
  for (const EquipmentController::Item& item : EquipmentController::Instance->lstEquiped) {
    if (item->EquipmentBase.BaseEquipType != linkedEquipment) continue;
    hasEquipment = true;
    equipmentEffectValue += item->EquipmentBase.valueEffect;
  }
}

void ActiveSkill::AddLevel() {
  // A pick at level 5 leaves the level as it is and only recomputes the numbers.
  currentLevel = std::min(currentLevel + 1, kHighestLevel);
  CalculateUpgrade();
}

void ActiveSkill::CalculateUpgrade() {
  // Built from defaults and the record each time, then the texts of level 2 up to the current one
  // are applied again: at level 3, those of 2 and 3. Adding to the old values instead would count
  // earlier levels twice. An evolved weapon takes its own record and no level texts.
  useConfig = ActiveSkillConfig{};
  (IsEvoleSkill ? evoleConfig() : baseConfig()).CoppyTo(useConfig);
  if (!IsEvoleSkill) {
    const OrderedMap<int, std::string>& texts = LevelUpConfig();
    for (int level = 2; level <= currentLevel; ++level) {
      const std::string* text = texts.Find(level);
      // A level without a text changes nothing, and later levels still count.
      if (text == nullptr) continue;
      for (const auto& [key, value] : Helper::GetSubStats(*text)) AddUpgrade(key, value);
    }
  }
  OnAddUpgrade();
}

void ActiveSkill::AddUpgrade(std::string_view key, std::string_view value) {
  ELevelUpEffect effect{};
  // A key that names no known effect is skipped. The change lands in useConfig only; the numbers
  // in use follow with the next OnAddUpgrade.
  if (!Helper::TryToEnum(key, effect)) return;
  useConfig.AddUpgrade(effect, Helper::ParseFloat(value));
}

// Reads useConfig without changing it, so it can run after every upgrade without piling up. With
// 25 percent cool-down reduction, a record of 2 seconds gives 2 * 75 / 100 = 1.5; with an attack
// of 50, a record damage of 120 gives 60. A cool-down already running is not armed again, so a new
// length counts from the next volley.
void ActiveSkill::OnAddUpgrade() {
  const Player& player = *Player::Instance;
  baseBulletNumb = useConfig.BaseBulletNumb + player.ProjectileAdd();
  baseCooldown = useConfig.BaseCooldown * (100 - player.CooldownReduction()) / 100;
  baseDamage = player.AttackDamage() * useConfig.BaseDamage / 100;
  baseBulletSpeed = Raised(useConfig.BaseBulletSpeed, player.BulletSpeedIncrease());
  baseAreaScale = Raised(useConfig.BaseAreaScale, player.AreaEffectIncrease());
  baseDuration = Raised(useConfig.BaseDuration, player.EffectDurationIncrease());
  // A shorter cool-down and a faster hit rate are the same gain.
  baseHitPerSec = Raised(useConfig.BaseHitPerSec, player.CooldownReduction());
  baseHitEffect = useConfig.BaseHitEffect + player.ProjectileAdd();
  pushBackForce = Raised(useConfig.PushBackForce, player.PushBackForceIncrease());
  // These chips act on every weapon, linked or not.
  for (const EquipmentController::Item& item : EquipmentController::Instance->lstEquiped) {
    const BaseEquipment& base = item->EquipmentBase;
    // Added after the percentages, so the chip's value is not raised by them; each equipped copy
    // counts.
    if (base.BaseEquipType == EBaseEquipment::Watcher_Chip) baseAreaScale += base.valueEffect;
    // The cast drops the fraction: a value of 1.9 adds one projectile.
    if (base.BaseEquipType == EBaseEquipment::Core_Chip) baseBulletNumb += static_cast<int>(base.valueEffect);
  }
}

// Must keep the same formula as OnAddUpgrade, or the damage would jump between the two.
void ActiveSkill::CheckDamge() { baseDamage = Player::Instance->AttackDamage() * useConfig.BaseDamage / 100; }

// Derived weapons clear up their own projectiles first and call this last, since it destroys the
// object.
void ActiveSkill::Dispose() {
  Initilized = false;
  StopRoutines();
  Stop();
  if (SkillController::Instance) SkillController::Instance->OnAddUpgrade.Remove(*this);
  currentLevel = 0;
  Destroy(Object());
}

void ActiveSkill::StartAction() {
  ExcuteSkill();
  // Without a cool-down the weapon fires this one volley and arms nothing.
  if (baseCooldown > 0) ArmCooldown();
}

void ActiveSkill::OnTimer() {
  ExcuteSkill();
  // As at the start: a weapon whose upgrades left it no cool-down has fired its last.
  if (baseCooldown > 0) ArmCooldown();
}

void ActiveSkill::ArmCooldown() {
  disposables.emplace(*this);
  disposables->After(baseCooldown, [this] { OnTimer(); });
}

// Empty until a volley first sets it, hence the test.
void ActiveSkill::StopMiniObserve() {
  if (miniDisposables) miniDisposables->Dispose();
}

// May run before Init or more than once, as Dispose calls it and OnDestroy does too.
void ActiveSkill::Stop() {
  StopMiniObserve();
  StopRoutines();
  if (disposables) disposables->Dispose();
}

Vec2 ActiveSkill::GetTarget() { return Player::Instance->Target; }

void ActiveSkill::InitBullet(PlayerBullet& bullet) {
  // The range grows with the vehicle's area bonus alone: 10 units at 20 percent make 12, whatever
  // the record or a chip adds to baseAreaScale. The hit rate is passed as an interval, so 4 hits
  // per second become 0.25 seconds, and a rate of 0 becomes 0 rather than a division by zero.
  bullet.InitBullet(baseDamage, pushBackForce, baseBulletSpeed,
                    Maxdistance * (Player::Instance->AreaEffectIncrease() / 100 + 1), baseAreaScale, baseDuration,
                    baseHitPerSec > 0 ? 1 / baseHitPerSec : 0);
}

void ActiveSkill::UseWeapon(float attackTime) {
  if (Player* vehicle = Player::Instance) vehicle->UseWeapon(attackTime);
}

float ActiveSkill::OffsetGunAngle() {
  if (!CarController::Instance) return 0;
  const CarVisualize* visual = CarController::Instance->CurrentVisual();
  return visual != nullptr ? visual->offsetGunAngle : 0;
}

float ActiveSkill::AimAngle() const {
  return (gunTransform ? Helper::Get2DAngle(gunTransform->Right()) : 90) + OffsetGunAngle();
}

}  // namespace orvell
