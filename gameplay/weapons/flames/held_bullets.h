#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/handle.h"

namespace orvell {

class PoolingObject;

/// The projectiles that a weapon has sent off and still answers for, such as fires on the ground or rings around
/// the vehicle: when the weapon goes, they go back to their pools with it. One that went back by itself reads as gone.
class HeldBullets {
 public:
  void Add(PoolingObject& bullet);
  /// Gives back every one still out.
  void DespawnAll();
  /// Those still out.
  std::size_t Count() const;

 private:
  std::vector<Handle<PoolingObject>> bullets;
};

}  // namespace orvell
