#pragma once

namespace orvell {

/// What covers the camera's view, as the background's tiles do, and must be told when the view's edges move.
class ViewFiller {
 public:
  virtual void CheckEdge() = 0;

 protected:
  ~ViewFiller() = default;
};

}  // namespace orvell
