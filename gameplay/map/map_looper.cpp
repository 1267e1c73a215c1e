/*
 * Keeps a grid of pooled tiles under the view. `InitMap` picks the ground, takes its size as the
 * grid's step and clears the old tiles; `CheckEdge` then turns the screen's edges into cell ids
 * and, when one has changed, lays the missing tiles and returns those outside. `childMaps` holds
 * the tiles that are out, and the last ids tell which view they cover. `MapController::Instance`
 * and `ResolutionManager::Instance` must exist before a map is laid.
 */
#include "gameplay/map/map_looper.h"

#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/random.h"
#include "foundation/helper.h"
#include "foundation/resolution_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_element.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<MapLooper> kMapLooper;

}  // namespace

void MapLooper::Describe(Fields& fields) {
  fields("mapPrefab", mapPrefab);
  fields("endlessBG", endlessBG).NotEmpty();
}

ResolutionManager& MapLooper::resolutionManager() const { return *ResolutionManager::Instance; }
float MapLooper::ScreenLeft() const { return resolutionManager().ScreenLeftEdge(); }
float MapLooper::ScreenRight() const { return resolutionManager().ScreenRightEdge(); }
float MapLooper::ScreenTop() const { return resolutionManager().ScreenTopEdge(); }
float MapLooper::ScreenBottom() const { return resolutionManager().ScreenBottomEdge(); }
const ZoneConfig& MapLooper::currentConfig() const { return MapController::Instance->currentConfig; }

void MapLooper::InitMap() {
  sp = currentConfig().mapIcon;
  if (GameplayManager::IsRunOf(GameType::Endless) && GameplayManager::IsPlaying()) {
    // An endless run that no laying of the map came before takes its ground now.
    if (currentEndlessBG == nullptr) currentEndlessBG = Random::Pick(endlessBG);
    sp = currentEndlessBG;
  }
  if (sp != nullptr) {
    mapWidth = sp->WorldSize().x;
    mapHeight = sp->WorldSize().y;
    startOffset = Vec2(mapWidth, mapHeight) * 0.5F;
  }
  for (const auto& [cell, tile] : childMaps) Helper::Despawn(tile.Get());
  childMaps.clear();
  // The top id exceeds the bottom one by at least 2, so four zeros match no view and `CheckEdge`
  // lays the grid even if the view has not moved.
  lastTopId = lastBottomId = lastLeftId = lastRightId = 0;
  // Drawn only after `sp` is chosen, so the map laid now keeps its ground.
  currentEndlessBG = Random::Pick(endlessBG);
  CheckEdge();
}

int MapLooper::GetGridId(float value, float step, bool add) {
  return add ? static_cast<int>(std::ceil(value / step)) + 1 : static_cast<int>(std::floor(value / step)) - 1;
}

void MapLooper::CheckEdge() {
  // With no ground there is no grid to lay.
  if (sp == nullptr || mapWidth <= 0 || mapHeight <= 0) return;
  // With tiles 10 high and a view from -5 to 5, the rows run from -1 to 2; rows 0 and 1 fill the
  // view and the others are spare.
  currentTopId = GetGridId(ScreenTop() + startOffset.y, mapHeight, true);
  currentBottomId = GetGridId(ScreenBottom() + startOffset.y, mapHeight, false);
  currentLeftId = GetGridId(ScreenLeft() + startOffset.x, mapWidth, false);
  currentRightId = GetGridId(ScreenRight() + startOffset.x, mapWidth, true);
  if (currentTopId == lastTopId && currentBottomId == lastBottomId && currentLeftId == lastLeftId &&
      currentRightId == lastRightId) {
    return;
  }
  std::map<Cell, Handle<MapElement>> laid;
  for (int x = currentLeftId; x <= currentRightId; ++x) {
    for (int y = currentBottomId; y <= currentTopId; ++y) {
      // A tile still in view moves over as it is; an empty handle gets a new tile.
      auto kept = childMaps.extract({x, y});
      if (!kept.empty() && kept.mapped()) {
        laid.insert(std::move(kept));
      } else {
        laid.emplace(Cell{x, y}, &AddMap(x, y));
      }
    }
  }
  // The loop took out each cell in view, so only tiles outside it are left.
  for (const auto& [cell, tile] : childMaps) Helper::Despawn(tile.Get());
  childMaps = std::move(laid);
  lastTopId = currentTopId;
  lastBottomId = currentBottomId;
  lastLeftId = currentLeftId;
  lastRightId = currentRightId;
}

MapElement& MapLooper::AddMap(int x, int y) {
  const Vec2 place{mapWidth * static_cast<float>(x) - startOffset.x, mapHeight * static_cast<float>(y) - startOffset.y};
  auto& tile = *Helper::Spawn<MapElement>(mapPrefab, place, 0, &Object());
  // A pooled tile may still carry an earlier ground.
  tile.icon->sprite = sp;
  return tile;
}

}  // namespace orvell
