#pragma once

#include "foundation/pooling/pooling_object.h"

namespace orvell {

class ObjectPooler;

namespace ui {
class WorldText;
}

/// The number that floats up where damage lands or a heal is received: it drifts, grows to its style's size, then
/// dims and goes back to its pool. Its style is the pool's.
class TextDamage : public PoolingObject {
 public:
  void Describe(Fields& fields) override;

  /// Shows `value` cut to a whole number: a critical hit in the critical style, else a heal with a "+", else a plain
  /// hit. It lives two of the pool's `fadeTime`.
  void InitText(float value, bool isCrit, bool isHeal);
  void FadeOut();
  void Despawn() override;

  ObjectPooler& pooler() const;

  ui::WorldText* textDamage = nullptr;
};

}  // namespace orvell
