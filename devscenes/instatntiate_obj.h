#pragma once

#include <vector>

#include "engine/core/callback_list.h"
#include "engine/scene/component.h"

namespace orvell {

class TrenkEnemy;

/// Holds the dummy enemies of the targeting test in two lists, and drops each from its list when it dies.
class InstatntiateOBJ : public Component, public Singleton<InstatntiateOBJ> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }
  void OnDisable() override;
  void OnStart() override;

  /// The first enemy of the first list for id 2, else of the second; none when that list is empty.
  TrenkEnemy* GetEnemy(int id);
  /// Ten more dummies, with ids 1 to 10, at random points of the square from the origin to (10, 10). They join
  /// neither list.
  void InitObj();
  /// Destroys `Obj` when it is the one of that id.
  void DeadState(int idObj, TrenkEnemy* Obj);
  void NewTarget() {}
  void OnEnemyDie(TrenkEnemy& e);

  Template<TrenkEnemy> PrefabsObj;
  std::vector<Handle<TrenkEnemy>> listEnemyA;
  std::vector<Handle<TrenkEnemy>> listEnemyB;
  /// Never raised.
  CallbackList<> OnKillCount;
};

}  // namespace orvell
