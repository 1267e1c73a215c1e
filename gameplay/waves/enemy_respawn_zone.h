#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// A trigger that sends whatever enters it back to a place just outside the view.
class EnemyRespawnZone : public Component {
 public:
  void OnContactEnter(Collider& other) override;
};

}  // namespace orvell
