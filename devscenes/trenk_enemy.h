#pragma once

#include "engine/core/callback_list.h"
#include "engine/scene/component.h"

namespace orvell {

/// A dummy enemy of the targeting test: it only reports its death.
class TrenkEnemy : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void KillEnemy();
  void EnemyDie();

  int id = 0;
  /// Never raised.
  CallbackList<> OnDesTroyObj;
  CallbackList<TrenkEnemy&> OnEnemyDie;
};

}  // namespace orvell
