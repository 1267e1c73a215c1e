#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "foundation/records/data_zone.h"

namespace orvell {

class MapLooper;

/// What the zone map reads of the parts that start after it. They fill it when they start; until then the zone is
/// the first, no run is playing and the joystick is not held.
struct MapSources {
  /// The profile's current zone.
  Callback<int()> currentMap;
  /// The game's state is `Gameplay`.
  Callback<bool()> gameplay;
  /// The run under way, or the last one, is endless.
  Callback<bool()> endlessType;
  /// The vehicle's joystick is being touched.
  Callback<bool()> touching;
};

/// Holds the current zone's configuration and decides when the background is laid again: outside a run, or while
/// the joystick is held, the tiles keep up with the view.
class MapController : public Component, public Singleton<MapController> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }
  /// The start-up lays the map; a scene whose start-up has not, lays it when it starts.
  void OnStart() override;
  void OnDisable() override;

  /// At start-up and after every run: the zone's configuration, the tiles laid afresh, and the listeners.
  void Init();
  void OnChangeZone();
  void LoadMap();
  void OnUpdate();

  int CurrentMap() const;
  const ZoneConfig& currentMapConfig() const { return currentConfig; }

  static MapSources& Sources();

  const DataZone* zoneData = nullptr;
  MapLooper* mapLooper = nullptr;
  ZoneConfig currentConfig;

 private:
  bool initialised = false;
};

}  // namespace orvell
