#pragma once

#include "foundation/pooling/pooling_object.h"

namespace orvell {

class ItemInGame;

/// An arrow at the screen's rim that points at a boss chest lying off the screen, and goes with the chest.
class BossChestDirection : public PoolingObject {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void Despawn() override;

  void InitItem(ItemInGame& chest);

  /// World units from the screen's rim.
  float offsetX = 0.5F;
  float offsetY = 0.5F;
  /// Half the screen's width less one unit.
  float offsetPlayer = 0;
  /// Turned to point at the chest.
  SceneObject* direction = nullptr;
  /// What shows.
  SceneObject* icon = nullptr;
  Handle<ItemInGame> bossChest;
};

}  // namespace orvell
