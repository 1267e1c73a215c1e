#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace orvell {

struct Sprite;

/// Whatever has a colour that tweens and animations can change, in the world or on the canvas.
class Tinted : public Component {
 public:
  Color color;
};

/// Whatever shows one sprite that animations can swap.
class SpriteHolder : public Tinted {
 public:
  const Sprite* sprite = nullptr;
};

}  // namespace orvell
