#pragma once

#include "engine/core/callback.h"
#include "engine/core/geometry.h"

namespace orvell {

class Enemy;
class Equipment;

/// What enemies, waves and pickups ask of the parts of a run that come after them: the vehicle's run side, the
/// screens and the floating numbers. Each part fills its entry when it starts; an empty entry does nothing, and the
/// vehicle then counts as alive.
struct RunHooks {
  /// The vehicle takes a hit from an enemy.
  Callback<void(float damage, Enemy& source)> damageVehicle;
  /// The vehicle is being destroyed: enemies stop walking and pickups wait.
  Callback<bool()> vehicleDying;
  /// Hit points back, whatever their sign.
  Callback<void(float value)> recoverHpValue;
  /// Percent of the maximum hit points back.
  Callback<void(float percent)> recoverHpPercent;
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
  static bool VehicleDying() { return Get().vehicleDying && Get().vehicleDying(); }
};

}  // namespace orvell
