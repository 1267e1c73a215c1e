#pragma once

#include <string>

#include "engine/scene/component.h"

namespace orvell {

/// Calls one operation of a development behaviour on `target` when the button on its object is tapped, so that a
/// development scene binds its buttons in its content: `DevButton: {target: Panel, call: ShowBanner}`.
class DevButton : public Component {
 public:
  void Describe(Fields& fields) override;
  /// An operation that no development behaviour has would do nothing.
  void Check(Checks& checks) const override;
  void OnCreate() override;

  /// Runs the operation; false when the target has no behaviour that offers it.
  bool Call() const;

  Handle<SceneObject> target;
  std::string call;
};

}  // namespace orvell
