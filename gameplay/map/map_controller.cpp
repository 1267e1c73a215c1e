/*
 * Keeps the zone's configuration at hand and, on each timer event, may let the looper catch up
 * with the view. `Init` sets both going, called by `OnStart` unless it has already run, and
 * `OnDisable` drops the listeners until `Init` runs again.
 */
#include "gameplay/map/map_controller.h"

#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "foundation/player.h"
#include "gameplay/map/map_looper.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<MapController> kMapController;

bool JoystickHeld() {
  const Player* player = Player::Instance;
  return player != nullptr && player->tankMovement != nullptr && player->tankMovement->IsTouching();
}

}  // namespace

void MapController::Describe(Fields& fields) {
  fields("zoneData", zoneData);
  fields("mapLooper", mapLooper);
}

void MapController::OnStart() {
  if (!initialised) Init();
}

void MapController::OnDisable() {
  Events::StopListening(Constant::TIMER_UPDATE_EVENT, *this);
  Events::StopListening(Constant::ON_CHANGE_ZONE, *this);
}

void MapController::Init() {
  initialised = true;
  // The looper reads `currentConfig` while it lays the map, so the zone must be set first.
  OnChangeZone();
  // `Init` can run more than once; clearing first keeps an event from being heard twice.
  Events::StopListening(Constant::TIMER_UPDATE_EVENT, *this);
  Events::StopListening(Constant::ON_CHANGE_ZONE, *this);
  mapLooper->InitMap();
  Events::Listen(Constant::TIMER_UPDATE_EVENT, *this, [this] { OnUpdate(); });
  Events::Listen(Constant::ON_CHANGE_ZONE, *this, [this] { OnChangeZone(); });
}

// Only the configuration changes here; the tiles keep the old ground until `InitMap` runs.
void MapController::OnChangeZone() { currentConfig = zoneData->GetZoneConfig(CurrentMap()); }

void MapController::LoadMap() { mapLooper->InitMap(); }

void MapController::OnUpdate() {
  // In a run the view moves only while the vehicle is steered.
  if (!GameplayManager::IsPlaying() || JoystickHeld()) mapLooper->CheckEdge();
}

int MapController::CurrentMap() const { return Player::Instance != nullptr ? Player::Instance->CurrentMap() : 1; }

}  // namespace orvell
