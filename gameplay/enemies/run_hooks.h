#pragma once

#include "engine/core/callback.h"

namespace orvell {

class Equipment;

/// What the kills, drops and pickups ask of the run's screens, which come after them. Each screen fills its entry
/// when it starts; an empty entry does nothing.
struct RunHooks {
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
