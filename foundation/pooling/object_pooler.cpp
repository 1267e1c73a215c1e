#include "foundation/pooling/object_pooler.h"

#include <algorithm>

#include "foundation/pooling/pooling_object.h"

namespace orvell {
namespace {

const Registered<ObjectPooler> kObjectPooler;

}  // namespace

void ObjectPooler::Init() {
  SetPosition(Vec2(0));
  poolingDict.clear();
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
  pool.activeList.emplace_back(object);
  object->OnSpawn();
  return *object;
}

void ObjectPooler::Despawn(PoolingObject* object) {
  if (object == nullptr || object->IsDestroyed()) return;
  Pool& pool = PoolOf(object->poolingKey);
  // Given back twice, it would be handed out twice at once.
  if (std::ranges::find(pool.deactiveList, object, &Handle<PoolingObject>::Get) != pool.deactiveList.end()) return;
  std::erase_if(pool.activeList, [object](const Handle<PoolingObject>& held) { return held.Get() == object; });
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

void ObjectPooler::ClearPool() {
  for (auto& [key, pool] : poolingDict) {
    for (std::size_t count = pool.activeList.size(); count > 0 && !pool.activeList.empty(); --count) {
      const Handle<PoolingObject> first = pool.activeList.front();
      if (first) first->Despawn();
      // A kind whose give-back did not reach the pool is taken off the list all the same.
      if (!pool.activeList.empty() && pool.activeList.front().Get() == first.Get()) {
        pool.activeList.erase(pool.activeList.begin());
      }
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
