#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace orvell {

class PoolingObject;

/// The objects of one key: those handed out, and those given back, oldest first.
struct Pool {
  std::string poolingKey;
  std::vector<Handle<PoolingObject>> activeList;
  std::deque<Handle<PoolingObject>> deactiveList;
};

/// Keeps one pool a key, for one run: the pools are emptied, and their objects destroyed, when a run ends.
class ObjectPooler : public Component, public Singleton<ObjectPooler> {
 public:
  void OnCreate() override { BecomeInstance(); }

  /// Puts the pooler at its place and starts with no pools.
  void Init();
  /// An object of the template's key: a given-back one when there is one, else a new copy of the template.
  PoolingObject& Spawn(Template<PoolingObject> prototype);
  template <class T>
  T* Spawn(Template<T> prototype) {
    return dynamic_cast<T*>(&Spawn(Template<PoolingObject>(prototype)));
  }
  void Despawn(PoolingObject* object);
  /// Gives back everything handed out, then destroys every pooled object.
  void ClearPool();

  const std::map<std::string, Pool, std::less<>>& Pools() const { return poolingDict; }

 private:
  Pool& PoolOf(const std::string& key);

  std::map<std::string, Pool, std::less<>> poolingDict;
};

}  // namespace orvell
