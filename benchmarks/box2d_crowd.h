#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "tests/support/crowd_scene.h"

namespace orvell {

/// The crowd of `CrowdScene` in Box2D, as near as it goes: bodies are dynamic circles whose speed is set toward the
/// origin in every step, shots are kinematic sensors, and the areas are searched with an exact overlap test.
class Box2dCrowd {
 public:
  explicit Box2dCrowd(const CrowdLayout& layout);

  void Step();
  std::vector<Vec2> BodyPositions() const;
  long Hits() const { return hits.count; }
  long Found() const { return found; }

 private:
  struct HitCounter : b2ContactListener {
    void BeginContact(b2Contact* contact) override;
    long count = 0;
  };

  const CrowdLayout& layout;
  b2World world{b2Vec2(0, 0)};
  std::vector<b2Body*> bodies;
  std::vector<b2Body*> shots;
  HitCounter hits;
  long found = 0;
};

}  // namespace orvell
