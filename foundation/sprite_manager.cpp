/*
 * Maps equipment kinds, pickups and experience amounts to the sprites and sorting orders that the
 * content supplies. The content's fields are bound and checked for gaps first; the lookups after
 * that only read them, so an answer depends on nothing but the argument and the loaded content.
 * Pickup and orb icons are held as pointers, while an equipment icon is found by its path when it
 * is asked for.
 */
#include "foundation/sprite_manager.h"

#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "foundation/helper.h"
#include "foundation/records/record_checks.h"

namespace orvell {
namespace {

const Registered<SpriteManager> kSpriteManager;

}  // namespace

void SpriteManager::Describe(Fields& fields) {
  fields("iconSmallExp", iconSmallExp);
  fields("iconNormalExp", iconNormalExp);
  fields("iconLargeExp", iconLargeExp);
  fields("iconHugeExp", iconHugeExp);
  fields("iconSmallCoin", iconSmallCoin);
  fields("iconNormalCoin", iconNormalCoin);
  fields("iconBigCoin", iconBigCoin);
  fields("iconMagnetic", iconMagnetic);
  fields("iconBomb", iconBomb);
  fields("iconHeal", iconHeal);
  fields("iconBossChest", iconBossChest);
  fields("iconKey", iconKey);
  fields("expSO", expSO);
  fields("coinSO", coinSO);
  fields("itemSO", itemSO);
  fields("bossChestSO", bossChestSO);
  // Looked up by rarity unguarded, so every rarity must be there.
  RecordChecks::Refuse(fields("equipmentBgs", equipmentBgs), [this] { return RecordChecks::Missing(equipmentBgs); });
  RecordChecks::Refuse(fields("equipmentColors", equipmentColors),
                       [this] { return RecordChecks::Missing(equipmentColors); });
  // Joined to the kind's name with nothing between, so the prefix must bring its own closing
  // slash.
  fields("pathEquipment", pathEquipment).NotEmpty();
}

void SpriteManager::Check(Checks& checks) const {
  // Builds the same path as `GetEquipmentIcon`. Change the two together, or content that passes
  // here could still lack icons at run time.
  for (const EBaseEquipment kind : EnumValues<EBaseEquipment>()) {
    const std::string icon = pathEquipment + std::string(EnumName(kind));
    checks.That(checks.content.Library<SpriteLibrary>().Find(icon) != nullptr, "has no sprite " + icon);
  }
}

const Sprite* SpriteManager::GetEquipmentIcon(EBaseEquipment kind) const {
  return Helper::LoadFromPath<Sprite>(pathEquipment + std::string(EnumName(kind)));
}

const Sprite* SpriteManager::GetSpriteItem(EItemInGame kind) const {
  switch (kind) {
    case EItemInGame::Small_Coin:
      return iconSmallCoin;
    case EItemInGame::Normal_Coin:
      return iconNormalCoin;
    case EItemInGame::Big_Coin:
      return iconBigCoin;
    case EItemInGame::Magnetic:
      return iconMagnetic;
    case EItemInGame::Bomb:
      return iconBomb;
    case EItemInGame::Heal:
      return iconHeal;
    case EItemInGame::Boss_Chest:
      return iconBossChest;
    case EItemInGame::EndlessKey:
      return iconKey;
    // An orb's picture depends on its amount, which this method is not given; `GetSpriteExp`
    // chooses it.
    case EItemInGame::Exp:
      break;
  }
  return nullptr;
}

int SpriteManager::GetSortingOder(EItemInGame kind) const {
  switch (kind) {
    case EItemInGame::Small_Coin:
    case EItemInGame::Normal_Coin:
    case EItemInGame::Big_Coin:
      return coinSO;
    case EItemInGame::Magnetic:
    case EItemInGame::Bomb:
    case EItemInGame::Heal:
    case EItemInGame::EndlessKey:
      return itemSO;
    case EItemInGame::Exp:
      return expSO;
    case EItemInGame::Boss_Chest:
      return bossChestSO;
  }
  return 0;
}

const Sprite* SpriteManager::GetSpriteExp(int value) const {
  // The bounds are inclusive and tested upwards, so the first match wins: 5 is small, 6 normal, 20
  // large and 21 huge. Zero and negative amounts count as small.
  if (value <= 5) return iconSmallExp;
  if (value <= 10) return iconNormalExp;
  if (value <= 20) return iconLargeExp;
  return iconHugeExp;
}

}  // namespace orvell
