/*
 * Keeps an arrow on an ellipse around the vehicle while its boss chest lies off the screen.
 * `InitItem` ties the arrow to one chest and hooks that chest's `OnDespawn`; `OnLateFrame` then
 * hides the icon or places and turns the arrow, until the chest goes and takes the arrow with it.
 */
#include "gameplay/pickups/boss_chest_direction.h"

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/resolution_manager.h"
#include "gameplay/pickups/item_in_game.h"

namespace orvell {
namespace {

const Registered<BossChestDirection> kBossChestDirection;

}  // namespace

void BossChestDirection::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("offsetX", offsetX).NotNegative();
  fields("offsetY", offsetY).NotNegative();
  fields("direction", direction);
  fields("icon", icon);
}

void BossChestDirection::InitItem(ItemInGame& chest) {
  bossChest = &chest;
  chest.OnDespawn.Add(*this, [this](ItemInGame& /*gone*/) { Despawn(); });
  offsetPlayer = ResolutionManager::Instance->ScreenWidth() / 2 - 1;
}

void BossChestDirection::OnLateFrame() {
  if (!bossChest || !Player::Instance) return;
  const ResolutionManager& view = *ResolutionManager::Instance;
  const Vec2 chest = bossChest->Position();
  const bool onScreen = chest.x > view.screenLeftEdge - offsetX && chest.x < view.screenRightEdge + offsetX &&
                        chest.y > view.screenBottomEdge + offsetY && chest.y < view.screenTopEdge - offsetY;
  // Only the icon is switched off, so this object goes on checking the chest every frame.
  icon->SetActive(!onScreen);
  if (onScreen) return;
  SceneObject& vehicle = Player::Instance->Object();
  if (Object().Parent() != &vehicle) Object().SetParent(&vehicle);
  // Along an ellipse inside the rim, pointing at the chest.
  const float angle = Helper::GetFloat2(Helper::Get2DAngle(chest - vehicle.Position()));
  // Local to the vehicle: with a screen 20 wide and `offsetX` 0.5, a chest straight to the right
  // puts the arrow at (9.5, 0).
  Object().SetLocalPosition({Helper::Cos(angle) * (view.ScreenWidth() / 2 - offsetX),
                             Helper::Sin(angle) * (view.ScreenHigh() / 2 - offsetY)});
  direction->SetLocalRotation(angle);
}

void BossChestDirection::Despawn() {
  // Unhooked while the handle still names the chest, so a reused arrow gets no call from an
  // earlier one.
  if (bossChest) bossChest->OnDespawn.Remove(*this);
  bossChest = nullptr;
  PoolingObject::Despawn();
}

}  // namespace orvell
