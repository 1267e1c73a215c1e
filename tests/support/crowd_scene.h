#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/engine.h"

namespace orvell {

class Content;

/// Where a crowd starts, where its projectiles fly and where its areas are searched. The same number and seed give
/// the same layout, whichever engine then plays it.
struct CrowdLayout {
  static constexpr float kBodyRadius = 0.3F;
  static constexpr float kWalkSpeed = 1.5F;  ///< Units a second, at the origin.
  static constexpr int kShots = 200;
  static constexpr float kShotRadius = 0.1F;
  static constexpr float kShotSpeed = 12;
  static constexpr int kQueries = 30;
  static constexpr float kQueryRadius = 1.5F;

  CrowdLayout(int bodies, std::uint64_t seed);

  /// Of the disc that the crowd fills once it has formed, if it packs well.
  float CrowdRadius() const;
  /// Physics steps enough for the crowd to form.
  int FormingSteps() const;
  /// Where a shot that has flown out of the scene starts again.
  bool IsOut(Vec2 shot) const { return LengthSquared(shot) > arena * arena; }

  int count;
  float arena;  ///< Projectiles fly within this distance of the origin.
  std::vector<Vec2> bodies;
  std::vector<Vec2> shotStarts;
  std::vector<Vec2> shotVelocities;
  std::vector<Vec2> queries;  ///< All searched in every step.
};

/// The mean distance from each point to its nearest neighbour.
float MeanNearestDistance(std::span<const Vec2> points);

/// A crowd on our contacts: bodies on a crowded layer walk at the origin by their own code in every step, swept
/// projectiles fly through them and count what they hit, and the areas are searched.
class CrowdScene {
 public:
  explicit CrowdScene(const CrowdLayout& layout);
  ~CrowdScene();

  /// One frame of one physics step.
  void Step();
  std::vector<Vec2> BodyPositions() const;
  long Hits() const;
  long Found() const;

 private:
  std::shared_ptr<const Content> content;
  std::optional<Engine> engine;
};

}  // namespace orvell
