#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// The developer tools' ring around the vehicle: whatever enemy enters it dies.
class PlayerKillZone : public Component {
 public:
  void OnContactEnter(Collider& other) override;
};

}  // namespace orvell
