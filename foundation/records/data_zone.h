#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace orvell {

class Checks;
class Fields;
struct Sprite;

/// One zone, made when it is needed.
struct ZoneConfig {
  /// The zone's ground.
  const Sprite* mapIcon = nullptr;
  int zoneId = 1;
  float zoneMultiplier = 1;  ///< Enemy strength factor.
};

/// The zones, which are numbered from 1 without end and reuse a few grounds and wave templates in turn.
struct DataZone {
  void Describe(Fields& fields);
  void Check(Checks& checks) const;

  ZoneConfig GetZoneConfig(int zone) const;
  /// The zone's ground; null when the atlases have none of its name.
  const Sprite* GetMapIcon(int zone) const;
  /// The zone's wave template; empty when the content has none of that name.
  Template<SceneObject> GetMapSpawner(int zone) const;

  int BGCount = 1;
  std::string bgPath;  ///< Followed by the ground's number.
  int MapSpawnerCount = 1;
  std::string MapSpawnerPath;  ///< Followed by the wave template's number.
  float zoneMultiple = 1;      ///< Enemy strength per zone number.
  int zoneTimePlay = 600;      ///< Seconds of a campaign run.
};

}  // namespace orvell
