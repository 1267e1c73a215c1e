/*
 * Checks that the endless ground keeps the camera's view covered with tiles, whichever way the
 * view moves or zooms, and that the right ground is shown for the zone or type of run. The tests
 * frame the view, let the looper compare the view's edges with its grid, then compare the laid
 * tiles with the grid's edge ids and with the objects that are active. The looper is brought up to
 * date either by a direct call or by the timer event, where the run's state and the joystick
 * decide whether it follows. The tiles are pooled, so their identity and number are checked as
 * well as their places.
 */
#include "gameplay/map/map_looper.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <array>
#include <memory>
#include <optional>

#include "engine/render/camera.h"
#include "engine/render/follow_camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/events.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/resolution_manager.h"
#include "gameplay/input/move_control.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_element.h"
#include "gameplay/player/tank_movement.h"
#include "gameplay/run/gameplay_manager.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

class MapLooperTest : public ManagersFixture {
 protected:
  void SetUp() override {
    StartManagers("", {"templates/map/", "data/zones.yaml"});
    SceneObject& vehicle = CreateObject("Vehicle");
    player = &vehicle.Add<Player>();
    // The movement and its control are wired by hand, because Touching below sets the held
    // joystick through them.
    player->tankMovement = &vehicle.Add<TankMovement>();
    player->tankMovement->moveControl = std::make_unique<MoveControl>();
    run = &CreateObject("Run").Add<GameplayManager>();
    // Must come before the map is spawned, since the first laying already shows this zone's
    // ground.
    Zone(1);
    view = ResolutionManager::Instance;
    map = Spawn("ZoneMap").Get<MapController>();
    looper = map->mapLooper;
    Run(1.0 / 60);  // With no start-up to lay it, the map lays itself as the scene starts.
  }

  /// Moves and sizes the view as the following camera does, and brings the edges up to date.
  void Look(Vec2 middle, float halfHeight) {
    view->mainCam->SetPosition(middle);
    view->virtualCamera->SetLensSize(halfHeight);
    view->GetEdge();
  }

  /// Every cell from the edges' grid lines to one more beyond has one tile, in its place and showing the ground, and
  /// no other tile is out; the tiles reach at least a tile past every edge of the view.
  void ExpectCovered(const Sprite* ground) {
    const float w = looper->mapWidth;
    const float h = looper->mapHeight;
    ASSERT_FLOAT_EQ(w, 4.8F);
    ASSERT_FLOAT_EQ(h, 4.8F);
    // Starts inside out, so that the first tile sets both corners.
    Bounds covered{Vec2(1e9F), Vec2(-1e9F)};
    for (const auto& [cell, tile] : looper->Tiles()) {
      ASSERT_TRUE(tile);
      // A tile's centre lies half a tile before its grid line: cell 1 is centred at 4.8 - 2.4 =
      // 2.4 and spans 0 to 4.8, and cell 0 spans -4.8 to 0.
      EXPECT_EQ(tile->Position(), Vec2(w * cell.first - w / 2, h * cell.second - h / 2));
      EXPECT_EQ(tile->icon->sprite, ground);
      covered.min = glm::min(covered.min, tile->Position() - Vec2(w, h) / 2.0F);
      covered.max = glm::max(covered.max, tile->Position() + Vec2(w, h) / 2.0F);
    }
    // Both end ids have tiles, hence the + 1.
    const int columns = looper->currentRightId - looper->currentLeftId + 1;
    const int rows = looper->currentTopId - looper->currentBottomId + 1;
    EXPECT_EQ(std::ssize(looper->Tiles()), columns * rows);
    // Counts the active objects as well, which catches a tile dropped from the grid but still
    // showing.
    EXPECT_EQ(OutTiles(), columns * rows);
    EXPECT_LE(covered.min.x, view->ScreenLeftEdge() - w);
    EXPECT_LE(covered.min.y, view->ScreenBottomEdge() - h);
    EXPECT_GE(covered.max.x, view->ScreenRightEdge() + w);
    EXPECT_GE(covered.max.y, view->ScreenTopEdge() + h);
  }

  int OutTiles() const {
    int out = 0;
    for (const auto& child : looper->Object().Children()) out += child->IsActive() ? 1 : 0;
    return out;
  }

  // Takes plain pointers, so that two snapshots can be compared for the same tile object in the
  // same cell.
  std::map<MapLooper::Cell, MapElement*> Laid() const {
    std::map<MapLooper::Cell, MapElement*> laid;
    for (const auto& [cell, tile] : looper->Tiles()) laid[cell] = tile.Get();
    return laid;
  }

  const Sprite* Ground(std::string_view name) const { return Helper::LoadFromPath<Sprite>(name); }

  ResolutionManager* view = nullptr;
  MapController* map = nullptr;
  MapLooper* looper = nullptr;
  // Changes only the player's record; the map takes it up on its next Init or zone change event.
  void Zone(int zone) { player->PLayerData().currentMap = zone; }
  /// A run of that type being played, or none.
  void Playing(std::optional<GameType> type) {
    // With no type given, only the state changes and the last type stays set.
    run->SetState(type ? GameState::Gameplay : GameState::MainUi);
    if (type) run->SetGameplayType(*type);
  }
  void Touching(bool held) { player->tankMovement->moveControl->bTouchMove = held; }

  Player* player = nullptr;
  GameplayManager* run = nullptr;
};

TEST_F(MapLooperTest, TilesCoverTheViewAndATileMoreOnEverySideAtAnyPlaceAndZoom) {
  ExpectCovered(Ground("grounds/zone_1"));
  struct Framing {
    Vec2 middle;
    float halfHeight;
  };
  // The framings include negative places, a view lower than one tile, and edges right on grid
  // lines: 2.4 + 12 = 14.4 = 3 * 4.8 and 2.4 - 12 = -9.6 = -2 * 4.8.
  for (const Framing framing :
       {Framing{{0, 0}, 5.5F}, Framing{{13.7F, -8.2F}, 5.5F}, Framing{{-100.3F, 250.9F}, 2.1F},
        Framing{{2.4F, 2.4F}, 12}, Framing{{-0.01F, 0.01F}, 0.5F}, Framing{{7.2F, -7.2F}, 6.8F}}) {
    SCOPED_TRACE(testing::Message() << framing.middle.x << ", " << framing.middle.y << " at " << framing.halfHeight);
    Look(framing.middle, framing.halfHeight);
    looper->CheckEdge();
    ExpectCovered(Ground("grounds/zone_1"));
  }
}

TEST_F(MapLooperTest, AZoomLaysTheRowsAndColumnsItOpensAtEveryStep) {
  Look({1, 1}, 4.2F);
  looper->CheckEdge();
  // In a run with the joystick let go, as when a boss is announced, only the zoom itself lays the tiles.
  run->SetState(GameState::Gameplay);
  view->ZoomVirtualCam(9);
  // 40 frames are about 0.67 seconds, enough for the zoom to end. Checking after each one catches
  // a gap that would be filled again by the last frame.
  for (int frame = 0; frame < 40; ++frame) {
    Run(1.0 / 60);
    ExpectCovered(Ground("grounds/zone_1"));
  }
  EXPECT_FALSE(view->Zooming());
}

TEST_F(MapLooperTest, AsTheViewMovesTilesStillInItKeepTheirObjectsAndOnlyCrossedEdgesChangeTheGrid) {
  Look({0, 0}, 5.5F);
  looper->CheckEdge();
  int rebuilds = 0;
  int crossings = 0;
  for (int step = 1; step <= 400; ++step) {
    const auto before = Laid();
    const std::array<int, 4> idsBefore{looper->currentLeftId, looper->currentRightId, looper->currentBottomId,
                                       looper->currentTopId};
    // A step is far smaller than a tile, so an edge crosses at most one grid line at a time.
    Look(Vec2(0.05F, 0.03F) * static_cast<float>(step), 5.5F);
    looper->CheckEdge();
    ExpectCovered(Ground("grounds/zone_1"));
    const auto after = Laid();
    for (const auto& [cell, tile] : before) {
      const auto kept = after.find(cell);
      if (kept != after.end()) {
        EXPECT_EQ(kept->second, tile);
      } else {
        // A tile whose cell has left the grid must be switched off, and so may not serve a cell
        // that opens in the same step.
        EXPECT_FALSE(tile->Object().IsActive());
      }
    }
    // A column comes on the right only as the right edge crosses a line, and one leaves on the left only as the
    // left edge does.
    EXPECT_EQ(looper->currentRightId, MapLooper::GetGridId(view->ScreenRightEdge() + 2.4F, 4.8F, true));
    EXPECT_EQ(looper->currentLeftId, MapLooper::GetGridId(view->ScreenLeftEdge() + 2.4F, 4.8F, false));
    rebuilds += before != after ? 1 : 0;
    crossings += idsBefore != std::array<int, 4>{looper->currentLeftId, looper->currentRightId, looper->currentBottomId,
                                                 looper->currentTopId}
                     ? 1
                     : 0;
  }
  // Over 20 units right and 12 up each edge crosses a few lines; a step that crosses none lays nothing.
  EXPECT_EQ(rebuilds, crossings);
  // Moving 20 units crosses 4 or 5 lines of 4.8 and moving 12 crosses 2 or 3, for two edges each:
  // at most 2 * 5 + 2 * 3 = 16. Edges that cross in the same step count once, so the lower bound
  // is looser.
  EXPECT_GE(crossings, 10);
  EXPECT_LE(crossings, 16);
  // The pool must count as many tiles in use as the grid holds, or tiles would leak as the view
  // travels.
  EXPECT_EQ(ObjectPooler::Instance->Pools().at("map_tile").activeList.size(), looper->Tiles().size());
}

TEST_F(MapLooperTest, ATileGivenBackBySomeoneElseIsLaidAgainWhenTheGridNextChanges) {
  Look({0, 0}, 5.5F);
  looper->CheckEdge();
  // Goes past the looper, which still has an entry for this cell.
  Helper::Despawn(looper->Tiles().at({0, 0}).Get());
  // One tile's width to the right, enough to change the grid while cell (0, 0) stays within it.
  Look({4.8F, 0}, 5.5F);
  looper->CheckEdge();
  ASSERT_TRUE(looper->Tiles().contains({0, 0}));
  ExpectCovered(Ground("grounds/zone_1"));
}

TEST_F(MapLooperTest, ZonesPastTheLastGroundTakeTheGroundsInTurn) {
  // There are five grounds, taken by (zone - 1) % 5: zone 12 gives 11 % 5 = 1, the second ground,
  // and zone 15 gives 14 % 5 = 4, the fifth.
  for (const auto& [shown, ground] : std::initializer_list<std::pair<int, const char*>>{{1, "grounds/zone_1"},
                                                                                        {5, "grounds/zone_5"},
                                                                                        {6, "grounds/zone_1"},
                                                                                        {7, "grounds/zone_2"},
                                                                                        {12, "grounds/zone_2"},
                                                                                        {15, "grounds/zone_5"}}) {
    SCOPED_TRACE(shown);
    Zone(shown);
    map->Init();
    // The config keeps the real zone number; only the ground wraps round.
    EXPECT_EQ(map->currentMapConfig().zoneId, shown);
    ExpectCovered(Ground(ground));
  }
}

TEST_F(MapLooperTest, AZoneChangeTakesEffectWhenTheMapIsLaidAgain) {
  Zone(3);
  Events::Emit(Constant::ON_CHANGE_ZONE);
  EXPECT_EQ(map->currentMapConfig().mapIcon, Ground("grounds/zone_3"));
  // The event has already changed the config, but the tiles that are out keep the old ground until
  // LoadMap.
  ExpectCovered(Ground("grounds/zone_1"));
  map->LoadMap();
  ExpectCovered(Ground("grounds/zone_3"));
}

TEST_F(MapLooperTest, AnEndlessRunShowsTheGroundDrawnBeforeItAndTheTutorialTheZones) {
  // Read before the map is laid, so that the tiles can be compared with the very ground that was
  // waiting.
  const Sprite* drawn = looper->NextEndlessGround();
  ASSERT_NE(drawn, nullptr);
  Playing(GameType::Endless);
  looper->InitMap();
  ExpectCovered(drawn);

  Playing(GameType::Tutorial);
  looper->InitMap();
  ExpectCovered(Ground("grounds/zone_1"));
}

TEST_F(MapLooperTest, InARunTheTilesKeepUpOnlyWhileTheJoystickIsHeld) {
  Playing(GameType::Campaign);
  Look({30, 0}, 5.5F);
  Events::Emit(Constant::TIMER_UPDATE_EVENT, 0.016F);
  // The right edge is beyond x = 30 and needs a tile more, up to at least 34.8. Cell 7 ends at 7 *
  // 4.8 = 33.6, so an id below 8 shows that the grid has stayed behind.
  EXPECT_LT(looper->currentRightId, 8);

  Touching(true);
  Events::Emit(Constant::TIMER_UPDATE_EVENT, 0.016F);
  ExpectCovered(Ground("grounds/zone_1"));

  Playing(std::nullopt);  // Home.
  // Outside a run the joystick does not matter: the same event must lay the tiles with it let go.
  Touching(false);
  Look({-30, 0}, 5.5F);
  Events::Emit(Constant::TIMER_UPDATE_EVENT, 0.016F);
  ExpectCovered(Ground("grounds/zone_1"));
}

}  // namespace
}  // namespace orvell
