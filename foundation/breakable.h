#pragma once

namespace orvell {

/// What an area hit asks of a breakable chest that it covers: it breaks at once, whatever the damage.
class Breakable {
 public:
  virtual void Hit() = 0;

 protected:
  ~Breakable() = default;
};

}  // namespace orvell
