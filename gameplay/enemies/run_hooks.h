#pragma once

#include "engine/core/callback.h"
#include "engine/core/geometry.h"

namespace orvell {

class Equipment;

/// What enemies, waves and pickups ask of the parts of a run that come after them: the screens and the floating
/// numbers. Each part fills its entry when it starts; an empty entry does nothing.
struct RunHooks {
  /// A floating number at a place in the world.
  Callback<void(float amount, Vec2 position, bool isCrit, bool isHeal)> showNumber;
  /// The skill choice of a level-up.
  Action showSkillChoice;
  /// The boss chest's screen.
  Action showBossChest;
  /// The whole screen flashes, as a bomb goes off.
  Action flashScreen;
  /// The HUD shows a dropped item flying to its coin counter.
  Callback<void(const Equipment& item)> equipmentFly;

  static RunHooks& Get();
};

}  // namespace orvell
