#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/time/disposables.h"

namespace orvell {

class Pickup;

/// The base of everything that is taken from a pool and given back instead of being made and destroyed.
class PoolingObject : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Each time the pool hands it out, new or reused, before the caller places it.
  virtual void OnSpawn() {}
  /// Gives it back to its pool.
  virtual void Despawn();
  /// The pickup that it is, or null. Found once: the pool asks every frame of a thousand orbs, too often for a cast.
  Pickup* AsPickup();
  /// When anything deactivates it, what it started stops; it is not given back.
  void OnDisable() override;

  /// Names the pool: templates that share a key share a pool.
  std::string poolingKey;
  /// Given back, it is not deactivated but kept under the pool's object.
  bool dontNeedDespawn = false;
  /// The timers of its current use, made when the kind first needs them.
  std::optional<Disposables> disposable;

  Disposables& Timers() { return disposable ? *disposable : disposable.emplace(*this); }

 private:
  friend class ObjectPooler;

  void StopWhatItStarted();

  /// Given back and not handed out since: a second give-back does nothing.
  bool inPool = false;
  /// Its place in its pool's list of those handed out, so that giving it back costs the same in any pool.
  std::size_t activeIndex = 0;
  bool pickupFound = false;
  Pickup* pickup = nullptr;
};

}  // namespace orvell
