/*
 * Lays out a crowd from a seed, plays it in an engine and measures the outcome. The layout's
 * constructor draws the random positions up front, and the scene's constructor turns them into
 * objects whose components walk, fly and search in the physics steps. Shots and the searcher add
 * to a tally kept by the engine, which the scene's getters read back. They also hold a pointer to
 * the layout, so the layout must outlive the scene.
 */
#include "tests/support/crowd_scene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include "engine/content/content.h"
#include "engine/core/engine_local.h"
#include "engine/physics/collider.h"
#include "engine/physics/contacts.h"
#include "engine/physics/uniform_grid.h"
#include "engine/time/time.h"

namespace orvell {
namespace {

/// What the scene's parts count, for one engine.
struct Tally {
  // In the order of the layout's bodies. These are plain pointers that own nothing.
  std::vector<SceneObject*> bodies;
  long hits = 0;
  long found = 0;
};

class Walker : public Component {
 public:
  void OnPhysicsStep() override {
    const Vec2 at = Position();
    // The step is capped at the distance left, so that a walker stops at the origin instead of
    // swinging back and forth across it.
    SetPosition(at + Normalized(-at) * std::min(CrowdLayout::kWalkSpeed * Time::Delta(), Length(at)));
  }
};

class Shot : public Component {
 public:
  void OnPhysicsStep() override {
    Vec2 at = Position() + velocity * Time::Delta();
    // A shot starts 0.01 inside the arena's edge, so that one put back at its start is not out
    // again by this same test.
    if (layout->IsOut(at)) at = start;
    SetPosition(at);
  }
  void OnContactEnter(Collider& /*other*/) override { ++EngineLocal<Tally>().hits; }

  const CrowdLayout* layout = nullptr;
  Vec2 start{0};
  Vec2 velocity{0};
};

class Searcher : public Component {
 public:
  void OnPhysicsStep() override {
    for (const Vec2 centre : layout->queries) {
      Contacts::InCircle(centre, CrowdLayout::kQueryRadius, mask, found);
      // A body that lies in several circles counts once for each of them, in every step.
      EngineLocal<Tally>().found += static_cast<long>(found.size());
    }
  }

  const CrowdLayout* layout = nullptr;
  LayerMask mask;
  std::vector<Collider*> found;
};

// The top 53 bits of a draw, scaled by 2 to the power of -53, give a double from 0 up to but not
// including 1. The standard fixes the generator's numbers but not those of its distributions, so
// this gives the same layout with any library.
double Unit(std::mt19937_64& random) { return static_cast<double>(random() >> 11) * 0x1.0p-53; }

Vec2 InDisc(std::mt19937_64& random, float radius) {
  const float angle = static_cast<float>(Unit(random) * 360);
  // The square root spreads points evenly over the area: a draw of 0.25 lands at half the radius,
  // within which a quarter of the disc lies.
  return DirectionOf(angle) * radius * static_cast<float>(std::sqrt(Unit(random)));
}

// Only bodies and shots are named as a contact pair. The layer names must match those that the
// scene's constructor looks up.
constexpr const char* kSettings = R"(
sortingLayers: [Default]
contactLayers: {Default: [], Body: [Shot], Shot: []}
crowdedLayers: [Body]
scenes: []
)";

}  // namespace

CrowdLayout::CrowdLayout(int bodyCount, std::uint64_t seed) : count(bodyCount) {
  std::mt19937_64 random(seed);
  const float crowd = CrowdRadius();
  arena = crowd * 1.5F + 2;
  // Bodies, shots and queries share one generator, so changing the order or number of draws here
  // changes everything drawn after it for the same seed.
  for (int i = 0; i < count; ++i) bodies.push_back(InDisc(random, crowd * 1.4F));
  for (int i = 0; i < kShots; ++i) {
    // From the edge across the crowd, seldom through its very middle.
    const Vec2 start = DirectionOf(static_cast<float>(Unit(random) * 360)) * (arena - 0.01F);
    const Vec2 aim = InDisc(random, crowd);
    shotStarts.push_back(start);
    shotVelocities.push_back(Normalized(aim - start) * kShotSpeed);
  }
  for (int i = 0; i < kQueries; ++i) queries.push_back(InDisc(random, crowd));
}

float CrowdLayout::CrowdRadius() const {
  // Packed in rows, each body takes up 2 * sqrt(3) * r * r.
  const float area = static_cast<float>(count) * 2 * std::numbers::sqrt3_v<float> * kBodyRadius * kBodyRadius;
  // For 1000 bodies of radius 0.3 the area is about 311.8, which makes a radius of about 9.96.
  return std::sqrt(area / std::numbers::pi_v<float>);
}

int CrowdLayout::FormingSteps() const {
  // The outermost walk in over the whole disc and some, and then the crowd settles.
  return static_cast<int>(std::ceil(1.4F * CrowdRadius() / kWalkSpeed / Time::kStep)) + 100;
}

float MeanNearestDistance(std::span<const Vec2> points) {
  // A lone point has no neighbour, and the search below would widen for ever.
  if (points.size() < 2) return 0;
  UniformGrid grid(1);
  for (std::uint32_t i = 0; i < points.size(); ++i) grid.Insert({points[i], points[i]}, i);
  grid.Build();
  double sum = 0;
  for (std::uint32_t i = 0; i < points.size(); ++i) {
    float nearest = std::numeric_limits<float>::max();
    // The grid is asked for a square, but only the circle of radius `reach` within it is fully
    // covered. A neighbour found in a corner at 1.3 with a reach of 1 may be beaten by one at 1.1
    // outside the square, so the search goes on with a reach of 2.
    for (float reach = 1; nearest == std::numeric_limits<float>::max() || nearest > reach; reach *= 2) {
      grid.Query({points[i] - reach, points[i] + reach}, [&](std::uint32_t j) {
        if (j != i) nearest = std::min(nearest, Distance(points[i], points[j]));
      });
    }
    sum += nearest;
  }
  return static_cast<float>(sum / static_cast<double>(points.size()));
}

CrowdScene::CrowdScene(const CrowdLayout& layout) {
  content = std::make_shared<const Content>(Content::Files{{"settings.yaml", kSettings}}, "");
  engine.emplace(EngineSetup{.content = content, .seed = 1});
  const int body = *content->ContactLayer("Body");
  const int shot = *content->ContactLayer("Shot");
  // The tally belongs to an engine, so the engine is made before this.
  Tally& tally = EngineLocal<Tally>();
  for (const Vec2 at : layout.bodies) {
    SceneObject& object = CreateObject("Body");
    object.layer = body;
    object.SetPosition(at);
    object.Add<CircleCollider>().radius = CrowdLayout::kBodyRadius;
    object.Add<Walker>();
    tally.bodies.push_back(&object);
  }
  for (int i = 0; i < CrowdLayout::kShots; ++i) {
    SceneObject& object = CreateObject("Shot");
    object.layer = shot;
    object.SetPosition(layout.shotStarts[i]);
    auto& collider = object.Add<CircleCollider>();
    collider.radius = CrowdLayout::kShotRadius;
    collider.swept = true;
    auto& flight = object.Add<Shot>();
    flight.layout = &layout;
    flight.start = layout.shotStarts[i];
    flight.velocity = layout.shotVelocities[i];
  }
  auto& searcher = CreateObject("Searcher").Add<Searcher>();
  searcher.layout = &layout;
  searcher.mask = LayerMask::Named({"Body"});
}

// The engine is declared after the content and is therefore destroyed before the scene lets go of
// the content.
CrowdScene::~CrowdScene() = default;

void CrowdScene::Step() { engine->Frame(0.02); }  // In double, or the frames fall short of the steps.

std::vector<Vec2> CrowdScene::BodyPositions() const {
  std::vector<Vec2> positions;
  for (const SceneObject* body : EngineLocal<Tally>().bodies) positions.push_back(body->Position());
  return positions;
}

long CrowdScene::Hits() const { return EngineLocal<Tally>().hits; }
long CrowdScene::Found() const { return EngineLocal<Tally>().found; }

}  // namespace orvell
