#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ring_queue.h"
#include "engine/scene/component.h"

namespace orvell {

class PoolingObject;
struct Sprite;

/// The objects of one key: those handed out, and those given back, oldest first.
struct Pool {
  std::string poolingKey;
  std::vector<Handle<PoolingObject>> activeList;
  RingQueue<Handle<PoolingObject>> deactiveList;
};

/// Keeps one pool a key, for one run: the pools are emptied, and their objects destroyed, when a run ends. It also
/// holds the templates and styles of what is pooled that others read, and the live pickups.
class ObjectPooler : public Component, public Singleton<ObjectPooler> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  /// Puts the pooler at its place and starts with no pools and no pickups.
  void Init();
  /// Moves or collects every live pickup, in spawn order; `frameTime` in scaled seconds.
  void OnUpdate(float frameTime);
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

  /// Where floating numbers are placed.
  SceneObject* textImpactParent = nullptr;
  Template<PoolingObject> textDamagePrefabs;
  // The floating numbers' style: seconds, colours, sizes in art units, and world units of random drift.
  float fadeTime = 0.2F;
  Color normalHitColor{1, 1, 1, 1};
  Color critHitColor{1, 0, 0, 1};
  Color healTextColor{0, 1, 0, 1};
  float normalTextSize = 18;
  float critTextSize = 25;
  float healTextSize = 20;
  float textRandomOffset = 0.25F;

  Template<PoolingObject> ingameItemPrefabs;
  Template<PoolingObject> chestInGamePrefabs;
  /// Points at a boss chest off the screen.
  Template<PoolingObject> bossChestDirection;
  /// The glow under a pickup, a heal taken, a skill taken, an attribute raised, an enemy's death.
  Template<PoolingObject> fxItem;
  Template<PoolingObject> fxReviceChest;
  Template<PoolingObject> fxReviceSkill;
  Template<PoolingObject> fxUiUpgare;
  Template<PoolingObject> fxEnemyDie;
  /// World units a second of a collected pickup flying to the vehicle, and their gain a second.
  float itemFlySpeed = 0;
  float itemFlySpeedIncrease = 0;
  /// Experience orbs that may lie on the field at once; beyond them, far ones merge, keeping their experience.
  int maxExpOnField = 1000;
  /// The cards of a big coin and of a heal, offered when no skill can be.
  const Sprite* iconBigCoin = nullptr;
  const Sprite* iconHeal = nullptr;
  std::vector<const Sprite*> ElectricShockSprite;

  /// Every live pickup, experience orbs too, in spawn order; and the orbs alone, which a magnet collects.
  std::vector<Handle<PoolingObject>> listItemInGames;
  std::vector<Handle<PoolingObject>> listExp;

 private:
  Pool& PoolOf(const std::string& key);
  static void TakeOffActiveList(Pool& pool, PoolingObject& object);

  std::map<std::string, Pool, std::less<>> poolingDict;
};

}  // namespace orvell
