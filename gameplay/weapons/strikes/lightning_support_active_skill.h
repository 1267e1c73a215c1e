#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

/// Calls bolts of lightning down on random points of the screen, one for each projectile.
class LightningSupportActiveSkill : public ActiveSkill {
 public:
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;

  /// One bolt, falling from above the screen onto a random point of it.
  void CallLightning();
};

}  // namespace orvell
