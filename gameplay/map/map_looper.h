#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace orvell {

class MapElement;
class ResolutionManager;
struct Sprite;
struct ZoneConfig;

/// Lays the background's tiles on a grid so that they cover the view and at least a tile more on every side, and
/// takes back those that fall out of it as the view moves. Tile (x, y) lies with its middle at (x - 1/2, y - 1/2)
/// tiles from the origin.
class MapLooper : public Component {
 public:
  /// A cell of the grid: column, row.
  using Cell = std::pair<int, int>;

  void Describe(Fields& fields) override;

  /// Takes back every tile and lays the view again with the zone's ground, or in an endless run with the ground drawn
  /// for it; then draws the next endless run's ground.
  void InitMap();
  /// Lays and takes back tiles only when an edge of the view has crossed a grid line.
  void CheckEdge();
  /// A grid line beyond `value`: above it when `add`, else below it, and one more cell out.
  static int GetGridId(float value, float step, bool add);
  MapElement& AddMap(int x, int y);

  ResolutionManager& resolutionManager() const;
  float ScreenLeft() const;
  float ScreenRight() const;
  float ScreenTop() const;
  float ScreenBottom() const;
  const ZoneConfig& currentConfig() const;

  const std::map<Cell, Handle<MapElement>>& Tiles() const { return childMaps; }
  const Sprite* Ground() const { return sp; }
  const Sprite* NextEndlessGround() const { return currentEndlessBG; }

  Template<MapElement> mapPrefab;
  /// Grounds of endless runs.
  std::vector<const Sprite*> endlessBG;
  /// World units of a tile's side.
  float mapWidth = 0;
  float mapHeight = 0;
  int currentTopId = 0;
  int currentBottomId = 0;
  int currentLeftId = 0;
  int currentRightId = 0;
  int lastTopId = 0;
  int lastBottomId = 0;
  int lastLeftId = 0;
  int lastRightId = 0;

 private:
  std::map<Cell, Handle<MapElement>> childMaps;
  const Sprite* currentEndlessBG = nullptr;
  const Sprite* sp = nullptr;
  Vec2 startOffset{0};
};

}  // namespace orvell
