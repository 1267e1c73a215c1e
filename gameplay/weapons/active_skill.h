#pragma once

#include <optional>

#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "engine/time/disposables.h"
#include "foundation/records/data_skill.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class PlayerBullet;
class PoolingObject;

/// One weapon of the vehicle, made from its template when first granted and levelled by later picks. Its numbers
/// come from its record, the upgrade texts of its levels, the vehicle's attributes and the equipped items; it fires
/// one volley at once and then one each cool-down.
class ActiveSkill : public Component {
 public:
  static constexpr int kHighestLevel = 5;

  void Describe(Fields& fields) override;
  void OnDestroy() override { Stop(); }

  virtual void Init();
  virtual void CheckEquipment();
  virtual void AddLevel();
  virtual void CalculateUpgrade();
  virtual void AddUpgrade(std::string_view key, std::string_view value);
  /// Recomputes the numbers in use from the working record and the vehicle's attributes.
  virtual void OnAddUpgrade();
  virtual void Dispose();
  virtual void StartAction();
  virtual void OnTimer();
  /// One volley.
  virtual void ExcuteSkill() = 0;
  virtual void StopMiniObserve();
  virtual void Stop();
  virtual Vec2 GetTarget();
  virtual void InitBullet(PlayerBullet& bullet);

  /// The damage afresh from the vehicle's attack, which may change during a run.
  void CheckDamge();

  int CurrentLevel() const { return currentLevel; }
  int BaseBulletNumb() const { return baseBulletNumb; }
  float BaseCoolDown() const { return baseCooldown; }
  float BaseDamage() const { return baseDamage; }
  float BaseBulletSpeed() const { return baseBulletSpeed; }
  float BaseAreaScale() const { return baseAreaScale; }
  float BaseDuration() const { return baseDuration; }
  float BaseHitPerSec() const { return baseHitPerSec; }
  int BaseHitEffect() const { return baseHitEffect; }
  float PushBackForce() const { return pushBackForce; }
  int MaxLevel() const { return useConfig.MaxLevel; }
  int Priority() const { return useConfig.Priority; }
  const ActiveSkillConfig& UseConfig() const { return useConfig; }
  bool IsInitilized() const { return Initilized; }
  bool HasLinkedEquipment() const { return hasEquipment; }
  float EquipmentEffectValue() const { return equipmentEffectValue; }

  const ActiveSkillConfig& baseConfig() const;
  const ActiveSkillConfig& evoleConfig() const;
  const OrderedMap<int, std::string>& LevelUpConfig() const;

  Template<PoolingObject> bulletPrefabs;
  EActiveSkill SkillType = EActiveSkill::Machine_Gun;
  bool IsEvoleSkill = false;
  EEvoleSkill EvoleSkillType = EEvoleSkill::Machine_Gun_Evole;
  /// World units a projectile flies, before the area bonus.
  float Maxdistance = 10;
  bool HasEquipment = false;
  EBaseEquipment linkedEquipment = EBaseEquipment::Steath_Chip;

 protected:
  /// Its projectile template is a `Bullet`: a gun given another could never fire.
  template <class Bullet>
  bool FiresA() const {
    const SceneObject* bullet = BulletTemplate();
    return bullet != nullptr && bullet->Get<Bullet>() != nullptr;
  }
  /// Null without one.
  const SceneObject* BulletTemplate() const;
  /// Has the vehicle pick its target and turn the turret toward it; `attackTime` in seconds.
  static void UseWeapon(float attackTime);
  /// Degrees between the current vehicle's turret as drawn and its aim; 0 without a vehicle.
  static float OffsetGunAngle();
  /// Where the turret aims, in degrees counter-clockwise from +x: its right axis turned by the vehicle's offset.
  /// After the turret has turned, that is toward the target on every vehicle. Without a turret, straight up.
  float AimAngle() const;

  ActiveSkillConfig useConfig;
  int currentLevel = 0;
  int baseBulletNumb = 0;
  float baseCooldown = 0;  ///< Seconds.
  float baseDamage = 0;
  float baseBulletSpeed = 0;  ///< World units per second.
  float baseAreaScale = 0;
  float baseDuration = 0;   ///< Seconds.
  float baseHitPerSec = 0;  ///< Hits per second.
  int baseHitEffect = 0;
  float pushBackForce = 0;
  /// The turret and muzzle of the vehicle's visual.
  Handle<SceneObject> gunTransform;
  Handle<SceneObject> firePos;
  bool Initilized = false;
  /// The pending cool-down.
  std::optional<Disposables> disposables;
  /// The short timers of one volley.
  std::optional<Disposables> miniDisposables;
  /// What the equipped items of the linked kind add, as each kind reads it.
  float equipmentEffectValue = 0;
  bool hasEquipment = false;

 private:
  void ArmCooldown();
};

}  // namespace orvell
