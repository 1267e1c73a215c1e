#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

class Camera;

/// Keeps its camera over a target, at a framing offset from it, and sets how much of the world the camera shows.
/// Tweens may drive both through the setters, which take effect at once.
class FollowCamera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override { Follow(); }
  /// After all that moves the target has run, and before the late callbacks that read the view.
  void OnAnimate() override { Follow(); }

  float LensSize() const { return lensSize; }
  void SetLensSize(float halfHeight);
  Vec2 FramingOffset() const { return framingOffset; }
  void SetFramingOffset(Vec2 offset);
  /// Places the camera over the target now.
  void Follow();

  Camera* camera = nullptr;  ///< The one on its object, unless content names another.
  Handle<SceneObject> target;
  float lensSize = 5;     ///< The camera's half height, in world units.
  Vec2 framingOffset{0};  ///< From the target to the middle of the view, in world units.
};

}  // namespace orvell
