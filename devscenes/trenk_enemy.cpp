/*
 * Reports a death through OnEnemyDie and then switches the object off, without destroying it.
 */
#include "devscenes/trenk_enemy.h"

#include "devscenes/instatntiate_obj.h"
#include "engine/content/fields.h"
#include "engine/core/log.h"

namespace orvell {
namespace {

const Registered<TrenkEnemy> kTrenkEnemy;

}  // namespace

void TrenkEnemy::Describe(Fields& fields) { fields("id", id); }

void TrenkEnemy::OnStart() {
  if (!InstatntiateOBJ::Instance) Log::Info("Vao day");
}

void TrenkEnemy::KillEnemy() {
  // Raised first, so that listeners are called before this code switches the object off.
  OnEnemyDie(*this);
  Object().SetActive(false);
}

void TrenkEnemy::EnemyDie() { KillEnemy(); }

}  // namespace orvell
