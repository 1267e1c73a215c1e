#pragma once

#include "engine/scene/component.h"

namespace orvell {

class ParticleSystem;

/// Lays a trail of particles as its object moves: one every `delta` units, alternately left and right of the path,
/// each turned with the object.
class TestParticalRotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

  ParticleSystem* system = nullptr;
  float delta = 1;   ///< World units moved between two particles.
  float gap = 0.5F;  ///< World units to the side of the path.

 private:
  Vec2 lastEmit{0};
  int dir = 1;
};

}  // namespace orvell
