#pragma once

namespace orvell {

/// A live pickup, which the pool moves every frame, in and out of runs.
class Pickup {
 public:
  /// `frameTime` in scaled seconds.
  virtual void OnUpdate(float frameTime) = 0;

 protected:
  ~Pickup() = default;
};

}  // namespace orvell
