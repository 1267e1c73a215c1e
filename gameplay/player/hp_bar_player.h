#pragma once

#include "engine/scene/component.h"

namespace orvell {

class SpriteRenderer;
struct Sprite;

/// The hit-point bar above the vehicle: it shrinks with the hit points and turns red below a third.
class HpBarPlayer : public Component {
 public:
  void Describe(Fields& fields) override;

  /// At a run's start.
  void Init();
  void OnHpChange();
  /// At every start of the vehicle.
  void Despawn();

  SpriteRenderer* bar = nullptr;
  const Sprite* fullHpSprite = nullptr;
  const Sprite* lowHpSprite = nullptr;
};

}  // namespace orvell
