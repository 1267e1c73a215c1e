#include "foundation/pooling/object_pooler.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "foundation/pooling/pickup.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {
namespace {

const Registered<ObjectPooler> kObjectPooler;

}  // namespace

void ObjectPooler::Describe(Fields& fields) {
  fields("textImpactParent", textImpactParent);
  // The kinds of these templates are built on top of the pool, and name it.
  fields("textDamagePrefabs", textDamagePrefabs).Optional();
  fields("fadeTime", fadeTime).NotNegative();
  fields("normalHitColor", normalHitColor);
  fields("critHitColor", critHitColor);
  fields("healTextColor", healTextColor);
  fields("normalTextSize", normalTextSize).Positive();
  fields("critTextSize", critTextSize).Positive();
  fields("healTextSize", healTextSize).Positive();
  fields("textRandomOffset", textRandomOffset).NotNegative();
  fields("ingameItemPrefabs", ingameItemPrefabs).Optional();
  fields("chestInGamePrefabs", chestInGamePrefabs).Optional();
  fields("bossChestDirection", bossChestDirection).Optional();
  fields("fxItem", fxItem).Optional();
  fields("fxReviceChest", fxReviceChest).Optional();
  fields("fxReviceSkill", fxReviceSkill).Optional();
  fields("fxUiUpgare", fxUiUpgare).Optional();
  fields("fxEnemyDie", fxEnemyDie).Optional();
  fields("itemFlySpeed", itemFlySpeed).NotNegative();
  fields("itemFlySpeedIncrease", itemFlySpeedIncrease).NotNegative();
  fields("maxExpOnField", maxExpOnField).Positive();
  fields("iconBigCoin", iconBigCoin);
  fields("iconHeal", iconHeal);
  fields("ElectricShockSprite", ElectricShockSprite).NotEmpty();
}

void ObjectPooler::Init() {
  SetPosition(Vec2(0));
  listExp.clear();
  poolingDict.clear();
  listItemInGames.clear();
}

void ObjectPooler::OnUpdate(float frameTime) {
  // By index from the front: a pickup collected here leaves the list at once.
  for (std::size_t i = 0; i < listItemInGames.size();) {
    PoolingObject* item = listItemInGames[i];
    if (item == nullptr) {  // Destroyed outright, not given back.
      listItemInGames.erase(listItemInGames.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (Pickup* pickup = item->AsPickup()) pickup->OnUpdate(frameTime);
    ++i;
  }
}

PoolingObject& ObjectPooler::Spawn(Template<PoolingObject> prototype) {
  Pool& pool = PoolOf(prototype->poolingKey);
  // Something may have destroyed a given-back object outright; it is no longer the pool's.
  while (!pool.deactiveList.empty() && !pool.deactiveList.front()) pool.deactiveList.pop_front();
  PoolingObject* object = nullptr;
  if (pool.deactiveList.empty()) {
    object = &Instantiate(prototype);
  } else {
    object = pool.deactiveList.front();
    pool.deactiveList.pop_front();
    object->Object().SetActive(true);
  }
  object->inPool = false;
  object->activeIndex = pool.activeList.size();
  pool.activeList.emplace_back(object);
  object->OnSpawn();
  return *object;
}

void ObjectPooler::Despawn(PoolingObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  // Given back twice, it would be handed out twice at once.
  if (std::exchange(object->inPool, true)) return;
  Pool& pool = PoolOf(object->poolingKey);
  const auto isObject = [object](const Handle<PoolingObject>& held) { return held.Get() == object; };
  if (object->AsPickup() != nullptr) std::erase_if(listItemInGames, isObject);
  TakeOffActiveList(pool, *object);
  SceneObject& placed = object->Object();
  if (object->dontNeedDespawn) {
    placed.SetParent(&Object());
    placed.SetLocalPosition(Vec2(0));
  } else {
    placed.SetActive(false);
    // Whatever still holds it from this use (timers of other sets, ropes, markers) now reads it as gone, so that
    // nothing meant for this use reaches its next one.
    placed.Recycle();
  }
  pool.deactiveList.emplace_back(object);
}

void ObjectPooler::TakeOffActiveList(Pool& pool, PoolingObject& object) {
  std::vector<Handle<PoolingObject>>& active = pool.activeList;
  const std::size_t index = object.activeIndex;
  if (index >= active.size() || active[index].Get() != &object) return;  // Placed in the scene, not handed out.
  active[index] = active.back();
  if (PoolingObject* moved = active[index]) moved->activeIndex = index;
  active.pop_back();
}

void ObjectPooler::ClearPool() {
  for (auto& [key, pool] : poolingDict) {
    for (std::size_t count = pool.activeList.size(); count > 0 && !pool.activeList.empty(); --count) {
      const Handle<PoolingObject> last = pool.activeList.back();
      if (last) last->Despawn();
      // A kind whose give-back did not reach the pool, or one destroyed outright, is taken off the list all the same.
      if (!pool.activeList.empty() && pool.activeList.back().Get() == last.Get()) pool.activeList.pop_back();
    }
    for (const Handle<PoolingObject>& object : pool.deactiveList) {
      if (object) Destroy(object->Object());
    }
  }
  poolingDict.clear();
}

Pool& ObjectPooler::PoolOf(const std::string& key) {
  const auto found = poolingDict.find(key);
  if (found != poolingDict.end()) return found->second;
  return poolingDict.emplace(key, Pool{key}).first->second;
}

}  // namespace orvell
