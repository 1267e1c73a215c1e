/*
 * Plays a crowd layout in a Box2D world. The constructor makes each body and shot once; a step
 * then steers the bodies, sends stray shots back, searches the query circles and advances the
 * world. Searches therefore see the positions from before the advance, while hits are counted by
 * the contact listener during it.
 */
#include "benchmarks/box2d_crowd.h"

#include <algorithm>

#include "engine/time/time.h"

namespace orvell {
namespace {

// Box2D lets two fixtures meet only if each one's mask has the other's category, so shots never
// meet shots.
constexpr std::uint16_t kBody = 1;
constexpr std::uint16_t kShot = 2;
/// The iterations of Box2D's own examples.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

/// Every body fixture that overlaps a circle.
class CircleSearch : public b2QueryCallback {
 public:
  CircleSearch(Vec2 centre, float radius) {
    circle.m_radius = radius;
    where.Set(ToBox2d(centre), 0);
  }

  // The world offers fixtures whose bounding boxes touch the searched box; the overlap test drops
  // those that only reach its corners.
  bool ReportFixture(b2Fixture* fixture) override {
    if ((fixture->GetFilterData().categoryBits & kBody) != 0 &&
        b2TestOverlap(fixture->GetShape(), 0, &circle, 0, fixture->GetBody()->GetTransform(), where)) {
      ++found;
    }
    // True goes on to the next fixture; false would end the search.
    return true;
  }

  b2CircleShape circle;
  b2Transform where;
  long found = 0;
};

}  // namespace

void Box2dCrowd::HitCounter::BeginContact(b2Contact* contact) {
  // The flags differ only between a body and a shot, so bodies that press on each other do not
  // count. A lasting overlap begins once and is one hit.
  if (contact->GetFixtureA()->IsSensor() != contact->GetFixtureB()->IsSensor()) ++count;
}

// The layout is kept by reference and read in each step, so it must outlive the crowd.
Box2dCrowd::Box2dCrowd(const CrowdLayout& layout) : layout(layout) {
  world.SetContactListener(&hits);
  b2CircleShape body;
  body.m_radius = CrowdLayout::kBodyRadius;
  for (const Vec2 at : layout.bodies) {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToBox2d(at);
    definition.fixedRotation = true;
    b2FixtureDef fixture;
    // `CreateFixture` clones the shape, so one local circle serves all the bodies.
    fixture.shape = &body;
    fixture.density = 1;
    fixture.friction = 0;
    fixture.filter.categoryBits = kBody;
    fixture.filter.maskBits = kBody | kShot;
    bodies.push_back(world.CreateBody(&definition));
    bodies.back()->CreateFixture(&fixture);
  }
  b2CircleShape shot;
  shot.m_radius = CrowdLayout::kShotRadius;
  for (int i = 0; i < CrowdLayout::kShots; ++i) {
    b2BodyDef definition;
    definition.type = b2_kinematicBody;
    definition.position = ToBox2d(layout.shotStarts[i]);
    definition.linearVelocity = ToBox2d(layout.shotVelocities[i]);
    b2FixtureDef fixture;
    fixture.shape = &shot;
    fixture.isSensor = true;
    fixture.filter.categoryBits = kShot;
    fixture.filter.maskBits = kBody;
    shots.push_back(world.CreateBody(&definition));
    shots.back()->CreateFixture(&fixture);
  }
}

void Box2dCrowd::Step() {
  for (b2Body* body : bodies) {
    const b2Vec2 at = body->GetPosition();
    const float distance = at.Length();
    // As fast as ours, and no further than the origin in one step.
    const float speed = std::min(CrowdLayout::kWalkSpeed, distance / Time::kStep);
    // Scales the way to the origin to the chosen speed: at (3, 4), distance 5, a speed of 2 gives
    // (-1.2, -1.6). The threshold avoids a division by zero at the origin.
    body->SetLinearVelocity(distance > 1e-5F ? -speed / distance * at : b2Vec2(0, 0));
  }
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const b2Vec2 at = shots[i]->GetPosition();
    // Only the position is reset; the velocity stays, so the shot flies the same course again.
    if (layout.IsOut({at.x, at.y})) shots[i]->SetTransform(ToBox2d(layout.shotStarts[i]), 0);
  }
  for (const Vec2 centre : layout.queries) {
    CircleSearch search(centre, CrowdLayout::kQueryRadius);
    const b2Vec2 reach(CrowdLayout::kQueryRadius, CrowdLayout::kQueryRadius);
    b2AABB box;
    box.lowerBound = ToBox2d(centre) - reach;
    box.upperBound = ToBox2d(centre) + reach;
    world.QueryAABB(&search, box);
    found += search.found;
  }
  world.Step(Time::kStep, kVelocityIterations, kPositionIterations);
}

std::vector<Vec2> Box2dCrowd::BodyPositions() const {
  std::vector<Vec2> positions;
  for (const b2Body* body : bodies) positions.emplace_back(body->GetPosition().x, body->GetPosition().y);
  return positions;
}

}  // namespace orvell
