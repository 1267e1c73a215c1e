#pragma once

namespace orvell {

/// An enemy shot that an obstacle stops, as a shield's burst does to those it covers.
class Blockable {
 public:
  virtual void ImpactObstacle() = 0;

 protected:
  ~Blockable() = default;
};

}  // namespace orvell
