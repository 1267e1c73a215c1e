/*
 * Keeps the two enemy lists in step with deaths. At start it listens to each listed enemy's
 * OnEnemyDie; when one is raised it stops listening and takes that enemy out of its list, so
 * GetEnemy gives the next one in order. Enemies made by InitObj are neither listed nor listened
 * to.
 */
#include "devscenes/instatntiate_obj.h"

#include <algorithm>

#include "devscenes/trenk_enemy.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"

namespace orvell {
namespace {

const Registered<InstatntiateOBJ> kInstatntiateOBJ;

TrenkEnemy* First(const std::vector<Handle<TrenkEnemy>>& list) { return list.empty() ? nullptr : list.front().Get(); }

}  // namespace

void InstatntiateOBJ::Describe(Fields& fields) {
  fields("PrefabsObj", PrefabsObj);
  fields("listEnemyA", listEnemyA);
  fields("listEnemyB", listEnemyB);
}

void InstatntiateOBJ::OnDisable() {
  // Clears the shared instance just when it is this one, so that another holder stays in place.
  if (Instance.Get() == this) Instance = {};
}

void InstatntiateOBJ::OnStart() {
  for (auto* list : {&listEnemyA, &listEnemyB}) {
    for (const Handle<TrenkEnemy>& enemy : *list) {
      if (enemy) enemy->OnEnemyDie.Add(*this, [this](TrenkEnemy& e) { OnEnemyDie(e); });
    }
  }
}

TrenkEnemy* InstatntiateOBJ::GetEnemy(int id) { return First(id == 2 ? listEnemyA : listEnemyB); }

void InstatntiateOBJ::InitObj() {
  for (int id = 1; id <= 10; ++id) {
    TrenkEnemy& enemy = Instantiate(PrefabsObj);
    enemy.Object().SetPosition({Random::Range(0.0F, 10.0F), Random::Range(0.0F, 10.0F)});
    enemy.id = id;
  }
}

void InstatntiateOBJ::DeadState(int idObj, TrenkEnemy* Obj) {
  if (Obj != nullptr && Obj->id == idObj) Destroy(Obj->Object());
}

void InstatntiateOBJ::OnEnemyDie(TrenkEnemy& e) {
  e.OnEnemyDie.Remove(*this);
  const auto Drop = [&e](std::vector<Handle<TrenkEnemy>>& list) {
    const auto found = std::ranges::find_if(list, [&e](const Handle<TrenkEnemy>& held) { return held.Get() == &e; });
    if (found == list.end()) return false;
    // Erasing keeps the order of the rest: from [a, b, c], the death of a makes b the new front.
    list.erase(found);
    return true;
  };
  if (!Drop(listEnemyA)) Drop(listEnemyB);
}

}  // namespace orvell
