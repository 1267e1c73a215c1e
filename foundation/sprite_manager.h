#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/records/enumerations.h"

namespace orvell {

struct Sprite;

/// The sprites, colours and sorting orders of equipment rarities and kinds, pickups and experience orbs.
class SpriteManager : public Component, public Singleton<SpriteManager> {
 public:
  void Describe(Fields& fields) override;
  /// Every equipment kind has its icon among the sprites.
  void Check(Checks& checks) const override;
  void OnCreate() override { BecomeInstance(); }

  Color GetEquipmentColor(ERarity rarity) const { return equipmentColors.at(rarity); }
  const Sprite* GetEquipmentBG(ERarity rarity) const { return equipmentBgs.at(rarity); }
  /// Found by its kind's name in `pathEquipment`; null when the art has none.
  const Sprite* GetEquipmentIcon(EBaseEquipment kind) const;
  /// Null for experience, whose orbs go by their value, and for what is no pickup.
  const Sprite* GetSpriteItem(EItemInGame kind) const;
  /// 0 for what is no pickup.
  int GetSortingOder(EItemInGame kind) const;
  /// Small up to 5, normal up to 10, large up to 20, huge above.
  const Sprite* GetSpriteExp(int value) const;

  const Sprite* iconSmallExp = nullptr;
  const Sprite* iconNormalExp = nullptr;
  const Sprite* iconLargeExp = nullptr;
  const Sprite* iconHugeExp = nullptr;
  const Sprite* iconSmallCoin = nullptr;
  const Sprite* iconNormalCoin = nullptr;
  const Sprite* iconBigCoin = nullptr;
  const Sprite* iconMagnetic = nullptr;
  const Sprite* iconBomb = nullptr;
  const Sprite* iconHeal = nullptr;
  const Sprite* iconBossChest = nullptr;
  const Sprite* iconKey = nullptr;
  /// Sorting orders of orbs, coins, the other pickups and the boss chest.
  int expSO = 0;
  int coinSO = 0;
  int itemSO = 0;
  int bossChestSO = 0;
  OrderedMap<ERarity, const Sprite*> equipmentBgs;
  OrderedMap<ERarity, Color> equipmentColors;
  /// The sprites' prefix of the equipment icons, each named after its kind: `equipment/kinds/`.
  std::string pathEquipment;
};

}  // namespace orvell
