#pragma once

#include "engine/core/callback.h"
#include "engine/core/handle.h"
#include "engine/time/wait.h"

namespace orvell {

/// A set of timers that are cancelled together: `Disposables disposables{*this};`. They end with the owner too, but
/// go on while it is merely disabled. A timer that must be cancelled alone gets a set of its own.
class Disposables : private Tracked {
 public:
  explicit Disposables(const Tracked& owner) : owner(owner) {}

  void After(Wait wait, Action action);
  /// First fires after one period. A period of zero fires once a frame.
  void Every(Wait period, Action action);
  /// The set can be used again at once.
  void Dispose() { Renew(); }

 private:
  const Tracked& owner;
};

}  // namespace orvell
