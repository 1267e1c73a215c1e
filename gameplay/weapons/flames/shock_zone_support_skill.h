#pragma once

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class ShockZoneBullet;

/// Charges the ground around the vehicle from its first volley on: every 1 / hit rate seconds each enemy in the zone
/// takes a shock and is slowed for good.
class ShockZoneSupportSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Dispose() override;
  void ExcuteSkill() override;

  /// The zone, its own child: shown and armed again, never pooled.
  ShockZoneBullet* childBullet = nullptr;
};

}  // namespace orvell
