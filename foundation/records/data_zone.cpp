/*
 * Turns an endless zone number into a ground sprite, a wave template and a strength factor. Asset
 * names are a path plus a number that wraps around past the count, while the strength keeps
 * growing with the zone itself. Both counts must be positive, since the wrap divides by them.
 */
#include "foundation/records/data_zone.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_library.h"
#include "foundation/helper.h"

namespace orvell {
namespace {

/// Zones past the last of `count` start again from the first.
int InTurn(int zone, int count) { return zone <= count ? zone : (zone - 1) % count + 1; }

std::string Numbered(const std::string& path, int number) { return path + std::to_string(number); }

}  // namespace

void DataZone::Describe(Fields& fields) {
  fields("BGCount", BGCount).Positive();
  fields("bgPath", bgPath).Required().NotEmpty();
  fields("MapSpawnerCount", MapSpawnerCount).Positive();
  fields("MapSpawnerPath", MapSpawnerPath).Required().NotEmpty();
  fields("zoneMultiple", zoneMultiple).Positive();
  fields("zoneTimePlay", zoneTimePlay).Positive();
}

void DataZone::Check(Checks& checks) const {
  const SpriteLibrary& sprites = checks.content.Library<SpriteLibrary>();
  // Covers exactly the names that GetMapIcon can ask for, as zones from 1 wrap into 1 to BGCount.
  for (int ground = 1; ground <= BGCount; ++ground) {
    const std::string name = Numbered(bgPath, ground);
    checks.That(sprites.Find(name) != nullptr, "there is no sprite '" + name + "'");
  }
}

ZoneConfig DataZone::GetZoneConfig(int zone) const {
  return {.mapIcon = GetMapIcon(zone), .zoneId = zone, .zoneMultiplier = zoneMultiple * static_cast<float>(zone)};
}

const Sprite* DataZone::GetMapIcon(int zone) const {
  // With 3 grounds, zone 7 takes number (7 - 1) % 3 + 1 = 1.
  return Helper::LoadFromPath<Sprite>(Numbered(bgPath, InTurn(zone, BGCount)));
}

Template<SceneObject> DataZone::GetMapSpawner(int zone) const {
  return Helper::LoadFromPath<SceneObject>(Numbered(MapSpawnerPath, InTurn(zone, MapSpawnerCount)));
}

}  // namespace orvell
