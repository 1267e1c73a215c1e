#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

/// Sends balls of current from the vehicle that hop between random points of the screen, one hop for each effect.
class TeslaCoilSupportActiveSkill : public ActiveSkill {
 public:
  void Check(Checks& checks) const override;
  void ExcuteSkill() override;
};

}  // namespace orvell
