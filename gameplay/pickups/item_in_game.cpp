#include "gameplay/pickups/item_in_game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sprite_manager.h"
#include "gameplay/pickups/boss_chest_direction.h"
#include "gameplay/run/gameplay_manager.h"

namespace orvell {
namespace {

const Registered<ItemInGame> kItemInGame;

bool Bobs(EItemInGame kind) {
  switch (kind) {
    case EItemInGame::Magnetic:
    case EItemInGame::Bomb:
    case EItemInGame::Heal:
    case EItemInGame::Boss_Chest:
    case EItemInGame::EndlessKey:
      return true;
    default:
      return false;
  }
}

// The special pickups' bob: world units up, seconds each way, and times there and back.
constexpr float kBossChestBob = 0.25F;
constexpr float kItemBob = 0.15F;
constexpr float kBobSeconds = 0.3F;
constexpr int kBobLoops = 1000;

/// The pool's list of orbs holds nothing but orbs (`SpawnExp` alone adds to it), so no cast needs checking here:
/// the merge walks the whole list for every orb spawned past the limit.
ItemInGame* AsOrb(const Handle<PoolingObject>& held) { return static_cast<ItemInGame*>(held.Get()); }

/// The oldest orb that lies off the screen and has not been taken; null when there is none.
ItemInGame* OldestFarOrb(const std::vector<Handle<PoolingObject>>& orbs) {
  for (const Handle<PoolingObject>& held : orbs) {
    ItemInGame* orb = AsOrb(held);
    if (orb != nullptr && !orb->reviced && !Helper::IsInScreen(orb->Position())) return orb;
  }
  return nullptr;
}

/// The orb nearest to `far` that has not been taken, other than `far` itself; null when there is none.
ItemInGame* NearestOrbTo(const ItemInGame& far, const std::vector<Handle<PoolingObject>>& orbs) {
  ItemInGame* nearest = nullptr;
  float nearestDistance = 0;
  for (const Handle<PoolingObject>& held : orbs) {
    ItemInGame* orb = AsOrb(held);
    if (orb == nullptr || orb == &far || orb->reviced) continue;
    const float distance = LengthSquared(orb->Position() - far.Position());
    if (nearest == nullptr || distance < nearestDistance) {
      nearest = orb;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace

void ItemInGame::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("icon", icon);
}

ItemInGame& ItemInGame::SpawnItemIngame(Vec2 position, int value, EItemInGame kind) {
  ObjectPooler& pool = *ObjectPooler::Instance;
  auto* item = Helper::Spawn<ItemInGame>(pool.ingameItemPrefabs, position);
  item->type = kind;
  item->value = value;
  const SpriteManager& sprites = *SpriteManager::Instance;
  item->SetSprite(sprites.GetSpriteItem(kind), sprites.GetSortingOder(kind));
  pool.listItemInGames.emplace_back(item);
  item->CheckType();
  if (kind == EItemInGame::Boss_Chest) {
    auto* arrow = Helper::Spawn<BossChestDirection>(pool.bossChestDirection, pool.Position());
    arrow->InitItem(*item);
  }
  return *item;
}

ItemInGame& ItemInGame::SpawnExp(Vec2 position, int value) {
  ItemInGame& orb = SpawnItemIngame(position, value, EItemInGame::Exp);
  const SpriteManager& sprites = *SpriteManager::Instance;
  orb.SetSprite(sprites.GetSpriteExp(value), sprites.GetSortingOder(EItemInGame::Exp));
  ObjectPooler::Instance->listExp.emplace_back(&orb);
  MergeFarOrbs();
  return orb;
}

void ItemInGame::MergeFarOrbs() {
  ObjectPooler& pool = *ObjectPooler::Instance;
  const SpriteManager& sprites = *SpriteManager::Instance;
  while (std::cmp_greater(pool.listExp.size(), pool.maxExpOnField)) {
    ItemInGame* far = OldestFarOrb(pool.listExp);
    ItemInGame* into = far != nullptr ? NearestOrbTo(*far, pool.listExp) : nullptr;
    // Every one in sight or already flying in: they are taken soon enough.
    if (into == nullptr) return;
    into->value += far->value;
    into->SetSprite(sprites.GetSpriteExp(into->value), sprites.GetSortingOder(EItemInGame::Exp));
    far->Despawn();
  }
}

void ItemInGame::SetSprite(const Sprite* sprite, int sortingOrder) {
  icon->sprite = sprite;
  icon->sortingOrder = sortingOrder;
}

void ItemInGame::OnSpawn() {
  reviced = false;
  revicedFrame = false;
  reviceSpeed = ObjectPooler::Instance->itemFlySpeed;
  icon->Object().SetLocalPosition(Vec2(0));
}

void ItemInGame::CheckType() {
  if (!Bobs(type)) return;
  const float height = type == EItemInGame::Boss_Chest ? kBossChestBob : kItemBob;
  SceneObject& picture = icon->Object();
  idleTween =
      Tweens::Move(picture, Position() + Object().Up() * height, kBobSeconds).Eased(Ease::InOutQuad).Yoyo(kBobLoops);
  if (const Template<PoolingObject> glow = ObjectPooler::Instance->fxItem) {
    fxItem = Helper::SpawnEffect(glow, Position(), nullptr);
  }
}

void ItemInGame::OnContactEnter(Collider& /*other*/) { Recevied(false); }

void ItemInGame::Recevied(bool /*fly*/) {
  if (reviced) return;
  idleTween.Kill();
  reviced = true;
  if (fxItem) Helper::Despawn(fxItem.Get());
  fxItem = nullptr;
}

void ItemInGame::OnUpdate(float frameTime) {
  const Player* vehicle = Player::Instance;
  if (vehicle == nullptr) return;
  if (revicedFrame) {
    if (!vehicle->IsAlive()) return;  // It waits while the vehicle is being destroyed.
    GameplayManager::Instance->ReviceItem(type, value);
    Despawn();
    return;
  }
  const Vec2 at = Position();
  const Vec2 goal = vehicle->Position();
  const float distance = Distance(at, goal);
  const bool onScreen = Helper::IsInScreen(at);
  icon->SetEnabled(onScreen);
  // Off the screen, only a magnet takes it.
  if (!reviced && onScreen && distance <= vehicle->AbsorbRange()) Recevied(false);
  if (!reviced) return;

  const float step = reviceSpeed * frameTime;
  if (step > 0 && distance <= step) {
    SetPosition(goal);
    revicedFrame = true;
  } else if (distance > 0) {
    SetPosition(at + (goal - at) / distance * step);
  }
  reviceSpeed += ObjectPooler::Instance->itemFlySpeedIncrease * frameTime;
}

void ItemInGame::Despawn() {
  idleTween.Kill();
  tweenRevice.Kill();
  if (type == EItemInGame::Exp && ObjectPooler::Instance) {
    std::erase_if(ObjectPooler::Instance->listExp,
                  [this](const Handle<PoolingObject>& orb) { return orb.Get() == this; });
  }
  OnDespawn(*this);
  PoolingObject::Despawn();
}

}  // namespace orvell
