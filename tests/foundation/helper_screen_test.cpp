/*
 * Checks where the helper puts things relative to the camera's view: spawn points and chests just
 * outside it, strays brought back towards the vehicle, and random points inside it. The fixture
 * sets up a vehicle, a spawner with a known offset and a camera away from the origin, and the
 * tests compare the helper's results with the edges that the view reports. Random points are drawn
 * hundreds of times, so that a point out of bounds shows up, and so does an edge or a stretch of
 * the range that is never used.
 */
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include "engine/render/camera.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/resolution_manager.h"
#include "gameplay/run/enemy_spawner.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

class HelperScreenTest : public ManagersFixture {
 protected:
  void SetUp() override {
    StartManagers("Thing: {}\nChest: {PoolingObject: {poolingKey: chest}}");
    vehicle = &CreateObject("Vehicle").Add<Player>().Object();
    CreateObject("Spawner").Add<EnemySpawner>().ReSpawnOffset = kOffset;
    view = ResolutionManager::Instance;
    // The camera away from the origin, so that nothing holds by chance there.
    view->mainCam->SetPosition({10, 20});
    // Refreshed after the camera has moved, so the edges that the tests read belong to a view
    // around (10, 20).
    view->RefreshResolution();
  }

  // Half of this, 1 unit, is how far outside the view a spawn point lies; the whole, 2 units, is
  // how far out an object may stray before it is moved.
  static constexpr float kOffset = 2;
  ResolutionManager* view = nullptr;
  SceneObject* vehicle = nullptr;
};

TEST_F(HelperScreenTest, ASpawnPointLiesHalfTheOffsetOutsideOneEdgeOnTheVehiclesSide) {
  const float d = kOffset / 2;
  const float left = view->ScreenLeftEdge() - d;
  const float right = view->ScreenRightEdge() + d;
  const float bottom = view->ScreenBottomEdge() - d;
  const float top = view->ScreenTopEdge() + d;
  struct Side {
    Vec2 vehicle;
    int lefts, rights, bottoms, tops;  // Whether any point may lie on that edge.
  };
  // A vehicle at x = -100 is far to the left of the view, so no point may lie on the left edge;
  // one at y = 100 is far above it, which rules out the top.
  const Side sides[] = {
      {{10, 20}, 1, 1, 1, 1},  {{-100, 20}, 0, 1, 1, 1},  // Every point beside the view falls to the vehicle's right.
      {{100, 20}, 1, 0, 1, 1}, {{10, -100}, 1, 1, 0, 1}, {{10, 100}, 1, 1, 1, 0},
  };
  for (const Side& side : sides) {
    vehicle->SetPosition(side.vehicle);
    int found[4] = {};
    for (int i = 0; i < 400; ++i) {
      const Vec2 p = Helper::GetRandomSpawnPos();
      const bool acrossX = p.x >= left && p.x <= right;
      const bool acrossY = p.y >= bottom && p.y <= top;
      // Compared exactly, as a point on an edge must carry the same value as the edge worked out
      // above.
      const bool onSide = (p.x == left || p.x == right) && acrossY;
      const bool onTopOrBottom = (p.y == bottom || p.y == top) && acrossX;
      ASSERT_TRUE(onSide || onTopOrBottom) << p.x << ", " << p.y;
      // A corner counts for both of its edges.
      found[0] += p.x == left;
      found[1] += p.x == right;
      found[2] += p.y == bottom;
      found[3] += p.y == top;
    }
    const int allowed[4] = {side.lefts, side.rights, side.bottoms, side.tops};
    for (int edge = 0; edge < 4; ++edge) {
      // Checks both ways: a permitted edge must be hit at least once in 400 draws, and a ruled-out
      // one not at all.
      EXPECT_EQ(found[edge] > 0, allowed[edge] == 1)
          << "edge " << edge << " vehicle " << side.vehicle.x << ", " << side.vehicle.y;
    }
  }
}

TEST_F(HelperScreenTest, ABreakableChestAppearsJustOutsideTheView) {
  // The pooler comes from the shipped content, so any chest it names is cleared first.
  ObjectPooler::Instance->chestInGamePrefabs = {};
  Helper::SpawnChestIngame();
  EXPECT_TRUE(ObjectPooler::Instance->Pools().empty());  // None without a chest template.

  ObjectPooler::Instance->chestInGamePrefabs = content->FindTemplate<PoolingObject>("Chest");
  Helper::SpawnChestIngame();
  const SceneObject& chest = ObjectPooler::Instance->Pools().at("chest").activeList.at(0)->Object();
  EXPECT_EQ(chest.Parent(), nullptr);
  // The two checks bracket the distance: the chest is outside the view widened by 0.99 but inside
  // it widened by 1.
  EXPECT_FALSE(view->IsPointInScreen(chest.Position(), kOffset / 2 - 0.01F, kOffset / 2 - 0.01F));
  EXPECT_TRUE(view->IsPointInScreen(chest.Position(), kOffset / 2, kOffset / 2));
}

TEST_F(HelperScreenTest, AnObjectThatStraysBeyondTheOffsetJumpsToTheVehiclesFarSide) {
  SceneObject& thing = Spawn("Thing");
  vehicle->SetPosition({11, 19});
  const Vec2 strays[] = {
      {view->ScreenRightEdge() + kOffset + 0.1F, 20},
      {view->ScreenLeftEdge() - kOffset - 3, 25},
      {12, view->ScreenTopEdge() + kOffset + 0.1F},
      {5, view->ScreenBottomEdge() - kOffset - 9},
  };
  for (const Vec2 stray : strays) {
    thing.SetPosition(stray);
    ASSERT_TRUE(Helper::CheckSpawn(thing));
    // Across a point a unit from the vehicle, to 0.6 of the distance beyond it.
    const Vec2 landed = thing.Position();
    // With v the vehicle, s the stray and u a unit vector, the landing is q + 0.6 (q - s), where q
    // = v + u. Rearranged, landed - v + 0.6 (s - v) = 1.6 u, so the length is 1.6 whichever way u
    // points.
    EXPECT_NEAR(Length(landed - vehicle->Position() + 0.6F * (stray - vehicle->Position())), 1.6F, 1e-3F);
  }
  // Exactly 2 units out still counts as within, even on two axes at once; 0.1 further is already a
  // stray.
  const Vec2 within[] = {
      {view->ScreenRightEdge() + kOffset, 20},
      {view->ScreenLeftEdge() - kOffset, view->ScreenBottomEdge() - kOffset},
      {10, 20},
  };
  for (const Vec2 place : within) {
    thing.SetPosition(place);
    EXPECT_FALSE(Helper::CheckSpawn(thing));
    EXPECT_EQ(thing.Position(), place);
  }
}

TEST_F(HelperScreenTest, OnTheScreenMeansWithinAUnitOfTheViewAndPointsOnItFallInsideTheEdges) {
  const float right = view->ScreenRightEdge();
  const float top = view->ScreenTopEdge();
  // The margin of a unit is exclusive: 0.99 out is still on the screen, 1 out is not.
  const std::pair<Vec2, bool> points[] = {
      {{10, 20}, true},
      {{right + 0.99F, 20}, true},
      {{right + 1, 20}, false},
      {{10, top + 1}, false},
      {{view->ScreenLeftEdge() - 1, 20}, false},
      {{10, view->ScreenBottomEdge() - 0.99F}, true},
  };
  for (const auto& [point, inside] : points) EXPECT_EQ(Helper::IsInScreen(point), inside) << point.x << ", " << point.y;

  for (int i = 0; i < 200; ++i) {
    const Vec2 p = Helper::GetRandomPosInScreen();
    ASSERT_TRUE(view->IsPointInScreen(p, 0, 0)) << p.x << ", " << p.y;
  }
}

TEST_F(HelperScreenTest, APointInSightLiesClearOfTheBannerTheDisplayAndTheEdges) {
  // Of the screen's 960 canvas units of height, the banner takes 68 at the bottom and the display 210 at the top.
  const float unit = view->ScreenHigh() / 960;
  constexpr float kMargin = 0.5F;
  Vec2 lowest{1e9F};
  Vec2 highest{-1e9F};
  for (int i = 0; i < 500; ++i) {
    const Vec2 p = Helper::GetRandomPosInSight(kMargin);
    lowest = glm::min(lowest, p);
    highest = glm::max(highest, p);
  }
  // For a view 19.2 units high, a canvas unit would be 0.02: the banner takes 1.36, so the lowest
  // point lies at least 1.86 above the bottom edge, and the display takes 4.2, so the highest
  // stays 4.7 below the top.
  EXPECT_GE(lowest.y, view->ScreenBottomEdge() + 68 * unit + kMargin);
  EXPECT_LE(highest.y, view->ScreenTopEdge() - 210 * unit - kMargin);
  EXPECT_GE(lowest.x, view->ScreenLeftEdge() + kMargin);
  EXPECT_LE(highest.x, view->ScreenRightEdge() - kMargin);
  // Without these two checks, a helper that returned one fixed point in sight would pass.
  EXPECT_LT(lowest.y, view->ScreenBottomEdge() + 68 * unit + kMargin + 1) << "the whole height in sight is used";
  EXPECT_GT(highest.y, view->ScreenTopEdge() - 210 * unit - kMargin - 1);
}

}  // namespace
}  // namespace orvell
