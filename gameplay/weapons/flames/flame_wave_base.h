#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

/// On the flame-wave vehicle's visual: the head that the flame-wave weapon spins, and its nozzles, each sending its
/// waves along its own up axis.
class FlameWaveBase : public Component {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;

  Handle<SceneObject> rotationBase;
  std::vector<Handle<SceneObject>> gunTransform;
};

}  // namespace orvell
