#include "devscenes/test_targeting.h"

#include "devscenes/instatntiate_obj.h"
#include "devscenes/trenk_enemy.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<TestTargeting> kTestTargeting;

}  // namespace

void TestTargeting::Describe(Fields& fields) { fields("Owner", Owner); }

void TestTargeting::OnFrame() {
  if (!newTarget || !InstatntiateOBJ::Instance || !Owner) return;
  currentTarget = InstatntiateOBJ::Instance->GetEnemy(Owner->id);
  // With its list empty there is no target; it looks again next frame.
  if (!currentTarget) return;
  currentTarget->OnEnemyDie.Add(*this, [this](TrenkEnemy& e) { OnTargetDie(e); });
  newTarget = false;
}

void TestTargeting::OnTargetDie(TrenkEnemy& e) {
  e.OnEnemyDie.Remove(*this);
  newTarget = true;
}

}  // namespace orvell
