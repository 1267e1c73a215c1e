/*
 * Derives a zone's icon path, spawner template and multiplier from its number, counted from 1.
 * Icons and spawners repeat in turn when zones outnumber them, while the multiplier keeps growing
 * with the zone.
 */
#include "foundation/data_zone.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

/// Zones past the last of `count` start again from the first.
int InTurn(int zone, int count) { return zone <= count ? zone : (zone - 1) % count + 1; }

}  // namespace

void DataZone::Describe(Fields& fields) {
  fields("BGCount", BGCount).Positive();
  fields("bgPath", bgPath).Required().NotEmpty();
  fields("MapSpawnerCount", MapSpawnerCount).Positive();
  fields("MapSpawnerPath", MapSpawnerPath).Required().NotEmpty();
  fields("zoneMultiple", zoneMultiple).Positive();
  fields("zoneTimePlay", zoneTimePlay).Positive();
}

ZoneConfig DataZone::GetZoneConfig(int zone) const {
  return {.mapIcon = GetMapIcon(zone), .zoneId = zone, .zoneMultiplier = zoneMultiple * static_cast<float>(zone)};
}

std::string DataZone::GetMapIcon(int zone) const { return bgPath + std::to_string(InTurn(zone, BGCount)); }

Template<SceneObject> DataZone::GetMapSpawner(int zone) const {
  // With 5 spawners, zone 7 loads the path ending in 2, as (7 - 1) % 5 + 1 = 2.
  return Helper::LoadFromPath<SceneObject>(MapSpawnerPath + std::to_string(InTurn(zone, MapSpawnerCount)));
}

}  // namespace orvell
