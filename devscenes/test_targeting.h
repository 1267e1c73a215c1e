#pragma once

#include "engine/scene/component.h"

namespace orvell {

class TrenkEnemy;

/// Follows one dummy enemy of its owner's list at a time, and takes the next the frame after that one dies.
class TestTargeting : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  void NewTarget() { newTarget = true; }
  void OnTargetDie(TrenkEnemy& e);

  TrenkEnemy* CurrentTarget() const { return currentTarget.Get(); }

  Handle<TrenkEnemy> Owner;

 private:
  Handle<TrenkEnemy> currentTarget;
  bool newTarget = true;
};

}  // namespace orvell
