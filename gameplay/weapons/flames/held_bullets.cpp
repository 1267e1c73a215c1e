#include "gameplay/weapons/flames/held_bullets.h"

#include <algorithm>
#include <utility>

#include "foundation/pooling/pooling_object.h"

namespace orvell {

void HeldBullets::Add(PoolingObject& bullet) {
  // A given-back projectile's handle reads as gone, so the list holds no more than those out at once.
  std::erase_if(bullets, [](const Handle<PoolingObject>& held) { return !held; });
  bullets.emplace_back(&bullet);
}

void HeldBullets::DespawnAll() {
  // Giving one back may give back another that it holds; the handles tell.
  const std::vector<Handle<PoolingObject>> out = std::exchange(bullets, {});
  for (const Handle<PoolingObject>& held : out) {
    if (PoolingObject* bullet = held.Get()) bullet->Despawn();
  }
}

std::size_t HeldBullets::Count() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(bullets, [](const Handle<PoolingObject>& held) { return held.Get() != nullptr; }));
}

}  // namespace orvell
