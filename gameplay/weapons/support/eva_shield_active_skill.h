#pragma once

#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;

/// Makes the vehicle immortal, showing this weapon's shield, for its duration out of every cool-down. The evolved
/// shield bursts when that runs out; with the linked equipment worn, every 100 damage that the vehicle takes strikes
/// back all around it.
class EVAShieldActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  /// Gives the vehicle back its own shield, and ends the immortality at once.
  void Dispose() override;
  void ExcuteSkill() override;

  void ShieldRunOut();
  /// Adds damage that the vehicle took.
  void AddDamage(float damage);

  float DamageCount() const { return dmgCount; }

  /// The shield shown on the vehicle while it is immortal.
  Handle<SceneObject> shieldIcon;
  /// The evolved shield's burst, a world unit across at scale 1 as the area it hits.
  Template<PoolingObject> fxExplose;
  LayerMask layerCast;
  const AudioClip* Sfx = nullptr;
  /// The strike back of the linked equipment, drawn as the burst.
  Template<PoolingObject> equipmentFx;

 private:
  /// A blow all around the weapon: `scale` is its effect's size and twice the radius, in world units.
  void Blast(Template<PoolingObject> effect, float scale);

  /// Damage taken since the last strike back.
  float dmgCount = 0;
};

}  // namespace orvell
