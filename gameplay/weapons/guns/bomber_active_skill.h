#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class AudioClip;

/// The bomb dropper: each cool-down it leaves one bomb where the turret stands, with a blast ring for every further
/// projectile and effect.
class BomberActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;

  /// Plays as a bomb drops.
  const AudioClip* gunSfx = nullptr;
};

}  // namespace orvell
