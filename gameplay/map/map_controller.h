#pragma once

#include "engine/scene/component.h"
#include "foundation/records/data_zone.h"

namespace orvell {

class MapLooper;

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

  /// The profile's zone; the first before the profile exists.
  int CurrentMap() const;
  const ZoneConfig& currentMapConfig() const { return currentConfig; }

  const DataZone* zoneData = nullptr;
  MapLooper* mapLooper = nullptr;
  ZoneConfig currentConfig;

 private:
  bool initialised = false;
};

}  // namespace orvell
