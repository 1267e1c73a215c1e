#pragma once

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/scene/scene_object.h"

namespace orvell {

class Equipment;
class PoolingObject;

/// What the screens ask of the run that the run's own code provides: each is set by the part that owns it, and a
/// screen does without while one is unset.
struct ScreenHooks {
  /// The run levels up and offers its skills; unset, the level rises and the skill choice opens.
  Action levelUp;
  /// A magnet pickup's effect, for the developer tools.
  Action getMagnetic;
  /// One experience orb of that value at a point of the world.
  Callback<void(Vec2 position, int value)> spawnExp;
  /// Fills a result screen's cell with a dropped item, as the equipment screens show one.
  Callback<void(SceneObject& cell, const Equipment& item)> initEquipmentCell;
  /// One enemy of that kind at a point of the world, ready to fight.
  Callback<void(Template<PoolingObject> enemy, Vec2 position)> spawnEnemy;
};

/// This game's hooks.
ScreenHooks& Hooks();

}  // namespace orvell
