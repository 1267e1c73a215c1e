#pragma once

#include "engine/animation/tween.h"
#include "engine/core/callback_list.h"
#include "foundation/pooling/pickup.h"
#include "foundation/pooling/pooling_object.h"
#include "foundation/records/enumerations.h"

namespace orvell {

class SpriteRenderer;

/// A pickup on the field: it lies still until the vehicle comes within its absorb radius, then flies to it ever
/// faster and takes effect the frame after it arrives.
class ItemInGame : public PoolingObject, public Pickup {
 public:
  void Describe(Fields& fields) override;
  void OnSpawn() override;
  void Despawn() override;
  /// Whatever touches it takes it.
  void OnContactEnter(Collider& other) override;
  void OnUpdate(float frameTime) override;

  /// Taken: it flies to the vehicle from now on.
  void Recevied(bool fly);
  /// Right after spawning: the special pickups bob and glow.
  void CheckType();
  void SetSprite(const Sprite* sprite, int sortingOrder);

  /// One of the pool's pickups at `position`, its picture by its kind, listed as live; a boss chest gets its arrow.
  static ItemInGame& SpawnItemIngame(Vec2 position, int value, EItemInGame kind);
  /// An experience orb, its picture by its value, listed among the orbs too. Past the pool's `maxExpOnField`, the
  /// oldest orbs off the screen merge into their nearest ones, so that orbs left behind never pile up without end.
  static ItemInGame& SpawnExp(Vec2 position, int value);

  EItemInGame type = EItemInGame::Exp;
  /// An orb's experience, or the kind's quantity.
  int value = 0;
  SpriteRenderer* icon = nullptr;
  bool reviced = false;
  CallbackList<ItemInGame&> OnDespawn;
  /// The glow of a special pickup, while it lies.
  Handle<PoolingObject> fxItem;
  Tween tweenRevice;
  Tween idleTween;
  /// World units a second, while it flies.
  float reviceSpeed = 0;
  /// It has reached the vehicle and takes effect on the next frame.
  bool revicedFrame = false;

 private:
  static void MergeFarOrbs();
};

}  // namespace orvell
