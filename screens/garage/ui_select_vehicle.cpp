/*
 * Runs the garage: browsing, choosing, unlocking and upgrading vehicles, equipping items and
 * fusing two into one. Button actions change the state in the controllers or the player and then
 * redraw through OnUpdateUI, or through UpdateEquipment when the grid changes too. OnUpdateUI
 * compares hp and damage with the numbers last shown and counts to the new ones; until that count
 * ends, currentUpgrade or needUpgrade blocks browsing and further upgrades. A fuse runs as a
 * routine over many frames, during which waitUpdate holds back grid updates and the back key is
 * off.
 */
#include "screens/garage/ui_select_vehicle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/animation/skeleton.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/data_player.h"
#include "foundation/equipment.h"
#include "foundation/equipment_controller.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_vehicle.h"
#include "foundation/sound_manager.h"
#include "foundation/sprite_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/garage/equipment_grid.h"
#include "screens/garage/garage_texts.h"
#include "screens/garage/item_ui_merge.h"
#include "screens/garage/vehicle_info_panel.h"
#include "screens/garage/vehicle_showcase.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/sdk_kv_manager.h"

namespace orvell {
namespace {

const Registered<UISelectVehicle> kUISelectVehicle;

/// A row of the grid, and the rows that it always has.
constexpr int kRowCells = 5;
constexpr int kLeastCells = 10;

// The pattern comes from a translation and is read at run time, so its placeholders have to fit
// the values passed here.
std::string Translated(std::string_view key, auto... values) {
  return fmt::format(fmt::runtime(Helper::GetTranslation(key)), values...);
}

void SetShown(SceneObject* object, bool shown) {
  if (object != nullptr) object->SetActive(shown);
}

void SetShown(const Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}

/// The screen's buttons and what each does, wired from its show to its hide.
struct Wiring {
  Handle<ui::Button> UISelectVehicle::*button;
  void (UISelectVehicle::*action)();
};
// InitUI wires and Hide unwires from this one table, so a button added here is handled at both
// ends. Buying and unlocking share an action.
constexpr Wiring kButtons[] = {{&UISelectVehicle::previousCar, &UISelectVehicle::PreviousCar},
                               {&UISelectVehicle::nextCar, &UISelectVehicle::NextCar},
                               {&UISelectVehicle::SelectButton, &UISelectVehicle::SelectCar},
                               {&UISelectVehicle::BuyButton, &UISelectVehicle::UnlockCar},
                               {&UISelectVehicle::UnlockButton, &UISelectVehicle::UnlockCar},
                               {&UISelectVehicle::UpgradeButton, &UISelectVehicle::UpgradeCar},
                               {&UISelectVehicle::UpgradeButtonAds, &UISelectVehicle::UpgradeAds},
                               {&UISelectVehicle::adsButton, &UISelectVehicle::AdsCar},
                               {&UISelectVehicle::btnEquiped, &UISelectVehicle::OnClickEquipped},
                               {&UISelectVehicle::mergeButton, &UISelectVehicle::OnClickMerge},
                               {&UISelectVehicle::fuseButton, &UISelectVehicle::OnClickFuse},
                               {&UISelectVehicle::infoButton, &UISelectVehicle::OnClickInfo},
                               {&UISelectVehicle::infoCloseButton, &UISelectVehicle::ClickInfoClose},
                               {&UISelectVehicle::hackEquipmentButton, &UISelectVehicle::HackEquipment}};

bool IsShown(const Component* part) { return part != nullptr && part->Object().IsActiveInScene(); }

void ShowImage(ui::Image& image, const Sprite* sprite) {
  image.sprite = sprite;
  image.Object().SetActive(sprite != nullptr);
}

}  // namespace

void UISelectVehicle::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("coinSprite", coinSprite);
  fields("killSprite", killSprite);
  fields("conditionText", conditionText);
  fields("selectedButton", selectedButton);
  fields("carVisualizeParent", carVisualizeParent);
  fields("adsButton", adsButton);
  fields("textCoins", textCoins);
  fields("textName", textName);
  fields("textLevel", textLevel);
  fields("textBuyCost", textBuyCost);
  fields("textUpgradeCost", textUpgradeCost);
  fields("textUnlockCondition", textUnlockCondition);
  fields("textUnlockValue", textUnlockValue);
  fields("textMaxHpCurrentValue", textMaxHpCurrentValue);
  fields("textDamageCurrentValue", textDamageCurrentValue);
  fields("textMaxHpAdd", textMaxHpAdd);
  fields("textDamageAdd", textDamageAdd);
  fields("textAdsCount", textAdsCount);
  fields("previousCar", previousCar);
  fields("nextCar", nextCar);
  fields("SelectButton", SelectButton);
  fields("BuyButton", BuyButton);
  fields("UnlockButton", UnlockButton);
  fields("UpgradeButton", UpgradeButton);
  fields("UpgradeButtonAds", UpgradeButtonAds);
  fields("btnEquiped", btnEquiped);
  fields("mergeButton", mergeButton);
  fields("mergeButtonLabel", mergeButtonLabel);
  fields("fuseButton", fuseButton);
  fields("infoButton", infoButton);
  fields("infoCloseButton", infoCloseButton);
  fields("hackEquipmentButton", hackEquipmentButton).Optional();
  fields("gunImage", gunImage);
  fields("conditionImage", conditionImage);
  fields("showcase", showcase);
  fields("fxUpgrade", fxUpgrade).Optional();
  fields("equipmentParent", equipmentParent);
  fields("equipedBG", equipedBG);
  fields("equipedIcon", equipedIcon);
  fields("MergeUI", MergeUI);
  fields("slot1", slot1);
  fields("slot2", slot2);
  fields("slotResult", slotResult);
  fields("skelGraphic", skelGraphic);
  fields("goFxMergeDone", goFxMergeDone);
  fields("goFxBreakItem1", goFxBreakItem1);
  fields("goFxBreakItem2", goFxBreakItem2);
  fields("infoPanel", infoPanel);
  fields("riseColor", riseColor);
  fields("fallColor", fallColor);
}

// Remembers the configured back key setting, because a fuse turns it off and has to restore this
// value rather than simply turn it on.
void UISelectVehicle::OnCreate() { backCloses = IsActiveBackButton; }

// Keys that stand as literals further down, such as fmt_vehicle_level, must be renamed here as
// well.
void UISelectVehicle::Check(Checks& checks) const {
  for (const std::string_view term :
       {"fmt_vehicle_level", "lb_fuse_mode", "lb_fuse_done", "lb_no_equipment", "desc_condition_count_kill",
        "desc_condition_count_coin", "desc_condition_count_level"}) {
    checks.NeedsText(term);
  }
}

CarController& UISelectVehicle::controller() const { return *CarController::Instance; }
const VehicleConfig& UISelectVehicle::config() const { return controller().SelectedConfig(); }
bool UISelectVehicle::currentUpgrade() const { return controller().currentUpgrade; }
// True while the numbers count. Another vehicle or upgrade in the middle would start from values
// that are not final yet.
bool UISelectVehicle::IsLocked() const { return currentUpgrade() || needUpgrade; }

// Resets whatever an earlier opening left behind, then draws. The resets come before
// UpdateEquipment because it reads the slots, the fuse mode and waitUpdate; with waitUpdate still
// set it would return without drawing.
void UISelectVehicle::InitUI() {
  for (const auto& [button, onTap] : kButtons) {
    const auto action = onTap;  // A lambda may not capture a structured binding in every compiler.
    Wire(this->*button, [this, action] { (this->*action)(); });
  }

  controller().currentUpgrade = false;
  needUpgrade = false;
  slot1->ClearEquip();
  slot2->ClearEquip();
  // Makes the first refresh show its numbers at once, instead of counting from those of the
  // previous opening.
  firstOpen = true;
  isMergeUI = false;
  slotResult->ClearEquip();
  SetShown(slotResult, false);
  waitUpdate = false;
  // A fuse cut short by the screen closing leaves nothing behind it.
  fusing = false;
  IsActiveBackButton = backCloses;
  for (const Handle<SceneObject>& effect : {goFxMergeDone, goFxBreakItem1, goFxBreakItem2}) SetShown(effect, false);
  skelGraphic->SetAnimation(0, "animation", true);
  SetShown(infoPanel, false);
  UpdateEquipment();
  Events::Listen(Constant::ON_EQUIP_CHANGE, *this, [this] { UpdateEquipment(); });
  Events::Listen(Constant::ON_COINS_CHANGE, *this, [this] { RefreshPrices(); });
}

// With the info panel open, the first call closes just that panel and the next one closes the
// screen.
void UISelectVehicle::Hide() {
  if (IsShown(infoPanel)) {
    ClickInfoClose();
    return;
  }
  // A second call on a closed screen must not unwire and hide again.
  if (!IsOpen()) return;
  for (const auto& [button, action] : kButtons) {
    if (ui::Button* wired = this->*button) wired->onClick.Remove(*this);
  }
  Events::StopListening(Constant::ON_EQUIP_CHANGE, *this);
  Events::StopListening(Constant::ON_COINS_CHANGE, *this);
  UIBase::Hide();
}

void UISelectVehicle::AfterHideAction() {
  // Whatever was counting shows where it was going.
  hpTween.Complete();
  dmgTween.Complete();
}

// Rebuilds the grid from the owned items that are not equipped, then the equipped item's button,
// then the rest of the screen. Calls during a fuse are dropped, not queued; IEFuse makes one
// itself at the end.
void UISelectVehicle::UpdateEquipment() {
  if (waitUpdate) return;
  const EquipmentController& inventory = *EquipmentController::Instance;
  std::vector<Item> unequipped;
  unequipped.reserve(inventory.lstOwned.size());
  for (const Item& item : inventory.lstOwned) {
    if (std::ranges::find(inventory.lstEquiped, item) == inventory.lstEquiped.end()) unequipped.push_back(item);
  }
  const auto count = static_cast<int>(unequipped.size());
  // A spare row beyond the items, and never fewer than two rows.
  const int cells = std::max(kLeastCells, (count + kRowCells - 1) / kRowCells * kRowCells + kRowCells);
  // Before Fill, which by itself makes places for the items alone and binds the cells straight
  // away.
  equipmentParent->EnsureSlots(cells);
  equipmentParent->Fill(std::move(unequipped), true, isMergeUI);

  // Off and hidden first, so that an empty equipped list needs no branch of its own.
  btnEquiped->interactable = false;
  equipedBG->Object().SetActive(false);
  equipedIcon->Object().SetActive(false);
  if (!inventory.lstEquiped.empty()) {
    const BaseEquipment& base = inventory.lstEquiped.front()->EquipmentBase;
    btnEquiped->interactable = true;
    const SpriteManager& sprites = *SpriteManager::Instance;
    ShowImage(*equipedBG, sprites.GetEquipmentBG(base.Rarity));
    ShowImage(*equipedIcon, sprites.GetEquipmentIcon(base.BaseEquipType));
  }
  // Any change in hp or damage that came with the new equipment is noticed there and counted on
  // screen.
  OnUpdateUI();
}

// Redraws everything about the vehicle on show. The numbers either count from those last shown,
// after an upgrade or a change in the same vehicle's values, or are simply set, as when another
// vehicle is browsed to.
void UISelectVehicle::OnUpdateUI() {
  const VehicleConfig& shown = config();
  CarController& garage = controller();
  gunImage->sprite = SkillController::GetActiveSprite(shown.LinkedSkill);
  textName->SetText(UpperCase(shown.nameCar.Text()));
  // Must come before UnlockState, which shows it again for a vehicle that still needs ads watched.
  SetShown(adsButton, false);
  textLevel->SetText(Translated("fmt_vehicle_level", garage.SelectedLevel()));
  showcase->Show(shown.VehicleType);
  UnlockState();

  RefreshPrices();

  // Running counts are finished before their values are used as the starting point of the
  // comparison below.
  hpTween.Complete();
  dmgTween.Complete();
  for (const Handle<ui::Text>& hint : {textMaxHpAdd, textDamageAdd}) {
    Tweens::Kill(*hint);
    // Setting the whole colour also replaces the alpha that the last fade took to zero.
    hint->color = riseColor;
    hint->SetText("");
  }
  // Cut to whole numbers, so a change below one, such as 120.2 to 120.9, is no change on screen.
  const auto hp = static_cast<int>(shown.GetCarHp());
  const auto damage = static_cast<int>(shown.GetCarDamage());
  if (!firstOpen) {
    // Only the same vehicle counts: going from 100 to 120 hp through an item does, while browsing
    // from a vehicle with 100 to one with 120 does not.
    needUpgrade = currentVehicleType == shown.VehicleType && (damage != currentValueDmg || hp != currentValueHp);
  }
  if (currentUpgrade() || needUpgrade) {
    const bool upgraded = currentUpgrade();
    // An upgrade states its own amount; any other change uses the distance between old and new,
    // with CountTo adding the sign.
    const float hpAmount = upgraded ? garage.GetHpUpgradeValue() : static_cast<float>(std::abs(hp - currentValueHp));
    const float damageAmount =
        upgraded ? garage.GetDamageUpgradeValue() : static_cast<float>(std::abs(damage - currentValueDmg));
    SpawnUpgradeEffect();
    // The old numbers are written first, as the counts start from them.
    textMaxHpCurrentValue->SetText(std::to_string(currentValueHp));
    textDamageCurrentValue->SetText(std::to_string(currentValueDmg));
    currentVehicleType = shown.VehicleType;
    // Each result has its own variable: joined in one condition, the second count would not start
    // once the first had.
    const bool damageCounts =
        CountTo(textDamageCurrentValue, textDamageAdd, currentValueDmg, damage, damageAmount, dmgTween);
    const bool hpCounts = CountTo(textMaxHpCurrentValue, textMaxHpAdd, currentValueHp, hp, hpAmount, hpTween);
    // With no whole number to count, nothing would end the count: the lock ends here instead.
    if (!damageCounts && !hpCounts) {
      garage.currentUpgrade = false;
      needUpgrade = false;
    }
  } else {
    // Recorded without a count, as the base for the next comparison.
    currentValueDmg = damage;
    currentValueHp = hp;
    currentVehicleType = shown.VehicleType;
    textMaxHpCurrentValue->SetText(std::to_string(hp));
    textDamageCurrentValue->SetText(std::to_string(damage));
  }

  SetShown(MergeUI, isMergeUI);
  mergeButtonLabel->SetTerm(isMergeUI ? "lb_fuse_done" : "lb_fuse_mode");
  // An open info panel has to follow the vehicle and its values.
  if (IsShown(infoPanel)) infoPanel->Refresh(shown);
  firstOpen = false;
}

// Apart from OnUpdateUI so that a change in coins, which this also answers, leaves the counting
// numbers and their lock alone.
void UISelectVehicle::RefreshPrices() {
  const CarController& garage = controller();
  textCoins->SetText(std::to_string(Player::Instance->currentCoin()));
  SetShown(UpgradeButton, false);
  SetShown(UpgradeButtonAds, false);
  // A locked vehicle keeps both upgrade buttons hidden; an unlocked one shows exactly one, coins
  // or ad.
  if (!garage.IsUnlocked()) return;
  const bool coins = garage.CanUpgradeByCoin();
  SetShown(UpgradeButton, coins);
  SetShown(UpgradeButtonAds, !coins);
  textUpgradeCost->SetText(std::to_string(garage.GetUpgradeCost()));
}

// Counts a label to its new number while a signed hint fades beside it. Returns false and starts
// nothing when the number is already right. `shown` must outlive the tween, which writes to it at
// the end.
bool UISelectVehicle::CountTo(const Handle<ui::Text>& label, const Handle<ui::Text>& hint, int& shown, int to,
                              float amount, Tween& tween) {
  if (to == shown) return false;
  // Rounded, but at least 1, so that a visible change never reads +0: an amount of 0.4 shows as 1
  // and 2.6 as 3.
  const long whole = std::max(1L, std::lround(amount));
  hint->SetText(fmt::format("{}{}", to < shown ? "-" : "+", whole));
  hint->color = to < shown ? fallColor : riseColor;
  Tweens::Fade(*hint, 0, kCountSeconds).InRealTime();
  int* value = &shown;
  tween = Tweens::Count(*label, shown, to, kCountSeconds,
                        [text = label](int counted) { text->SetText(std::to_string(counted)); })
              .InRealTime()
              .OnComplete([this, value, to, text = label] {
                // The end writes the exact target, stores it as the number shown and lifts the
                // lock. Both counts take kCountSeconds, so either may lift it.
                text->SetText(std::to_string(to));
                *value = to;
                controller().currentUpgrade = false;
                needUpgrade = false;
              });
  return true;
}

void UISelectVehicle::SpawnUpgradeEffect() {
  // The effect is an optional field; the numbers count without it.
  if (!fxUpgrade) return;
  PoolingObject* burst = Helper::SpawnEffect(fxUpgrade, carVisualizeParent->Position(), nullptr, 1);
  // Back to its pool once its last spark has died.
  if (auto* sparks = burst->Object().Get<ParticleSystem>())
    sparks->onStopped.Add(*burst, [burst] { burst->Despawn(); });
}

// Hides every choice first, then shows those of the first state that fits: in use, owned, ready to
// unlock, or still short of its condition. The order matters, as a vehicle in use would otherwise
// be offered for selection again.
void UISelectVehicle::UnlockState() {
  CarController& garage = controller();
  const VehicleConfig& shown = config();
  for (const Component* part : {static_cast<Component*>(SelectButton.Get()), static_cast<Component*>(BuyButton.Get()),
                                static_cast<Component*>(UnlockButton.Get())}) {
    SetShown(part, false);
  }
  SetShown(selectedButton, false);
  SetShown(conditionText, false);
  textUnlockValue->SetText("");
  if (garage.IsSelected()) {
    SetShown(selectedButton, true);
  } else if (garage.IsUnlocked()) {
    SetShown(SelectButton, true);
  } else if (garage.CanUnlock()) {
    // Coins lead to the buy button with its price, every other fulfilled condition to the unlock
    // button.
    const bool coins = shown.UnlockType == EUnlockType::Coin;
    SetShown(BuyButton, coins);
    SetShown(UnlockButton, !coins);
    if (coins) textBuyCost->SetText(std::to_string(shown.ValueUnlock));
  } else {
    SetShown(conditionText, true);
    switch (shown.UnlockType) {
      case EUnlockType::Kill_Count:
        ShowImage(*conditionImage, killSprite);
        textUnlockCondition->SetText(Translated("desc_condition_count_kill", shown.ValueUnlock));
        break;
      case EUnlockType::Spend_Coin:
        ShowImage(*conditionImage, coinSprite);
        textUnlockCondition->SetText(Translated("desc_condition_count_coin", shown.ValueUnlock));
        break;
      case EUnlockType::Level_Reach:
        // This condition has no picture, and a null sprite hides the one left by another vehicle.
        ShowImage(*conditionImage, nullptr);
        textUnlockCondition->SetText(Translated("desc_condition_count_level", shown.ValueUnlock));
        break;
      case EUnlockType::Ads: {
        // Ads replace the condition line with a button and a tally: 2 watched of 3 needed reads "2
        // / 3". Once the tally is full, the unlock button takes its place.
        SetShown(conditionText, false);
        const int watched = Player::Instance->GetAdsCount(shown.VehicleType);
        if (watched < shown.ValueUnlock) {
          SetShown(adsButton, true);
          textAdsCount->SetText(fmt::format("{0} / {1}", watched, shown.ValueUnlock));
        } else {
          SetShown(UnlockButton, true);
        }
        break;
      }
      case EUnlockType::Coin:
        break;
    }
    textUnlockValue->SetText(garage.GetUnlockConditionCount());
  }
}

void UISelectVehicle::NextCar() {
  // Ignored rather than queued while the numbers count.
  if (IsLocked()) return;
  controller().UINextCar();
  OnUpdateUI();
}

void UISelectVehicle::PreviousCar() {
  if (IsLocked()) return;
  controller().UIPreviousCar();
  OnUpdateUI();
}

void UISelectVehicle::SelectCar() {
  // Stored before the event goes out, so that listeners who ask for the player's vehicle get the
  // new one.
  Player::Instance->SelectCar(config().VehicleType);
  Events::Emit(Constant::ON_CHANGE_TANK);
  OnUpdateUI();
}

void UISelectVehicle::UnlockCar() {
  CarController& garage = controller();
  garage.UnlockCar();
  // An unlocked vehicle is the one in use from now on, and the home screen shows its weapon.
  if (garage.IsSelected()) Events::Emit(Constant::ON_CHANGE_TANK);
  OnUpdateUI();
}

void UISelectVehicle::UpgradeCar() {
  if (IsLocked()) return;
  // UpgradeAds passes true here instead. The redraw that follows does the counting.
  controller().UpgradeCar(false);
  OnUpdateUI();
}

// Shows a rewarded ad and gives the reward to the vehicle on show at the time of the tap, even if
// the player has browsed on since. Without an ad service nothing happens.
void UISelectVehicle::RewardedForShown(std::string_view placement, Callback<void(EVehicleType)> reward) {
  const SDKKVManager* services = SDKKVManager::Instance;
  AdsManager* ads = services != nullptr ? services->AdsManager() : nullptr;
  if (ads == nullptr) return;
  const EVehicleType asked = config().VehicleType;
  // The ad may end after the screen has closed or gone. The reward is still given; only the redraw
  // depends on the screen.
  const Handle<UISelectVehicle> self(this);
  ads->ShowRewardedAd(
      [self, asked, reward] {
        reward(asked);
        if (self && self->IsOpen()) self->OnUpdateUI();
      },
      std::string(placement));
}

void UISelectVehicle::UpgradeAds() {
  if (IsLocked()) return;
  const Handle<UISelectVehicle> self(this);
  RewardedForShown(Analytics::rewarded_video_UpgradeCar, [self](EVehicleType asked) {
    Player& player = *Player::Instance;
    // The reward raises a level, so it applies only to a vehicle that the player owns when the ad
    // ends.
    if (!player.playerData.OwnedVehicle(asked)) return;
    CarController& garage = *CarController::Instance;
    // The vehicle on show counts up to its new level; another one, browsed to meanwhile, only gains it.
    if (self && self->IsOpen() && garage.SelectedConfig().VehicleType == asked) {
      // No redraw here, as RewardedForShown does it right after the reward.
      garage.UpgradeCar(true);
      return;
    }
    // Goes past the controller, so nothing counts on the screen, and the upgrade sound has to be
    // started here if one is set.
    player.UpgradeCar(asked);
    if (CarController::Sources().playUpgradeSound) CarController::Sources().playUpgradeSound();
  });
}

void UISelectVehicle::AdsCar() {
  // Adds to the vehicle's tally of watched ads. The redraw afterwards shows the new tally or, once
  // it is full, the unlock button.
  RewardedForShown(Analytics::rewarded_video_UnlockCar,
                   [](EVehicleType asked) { Player::Instance->AddVehicleAds(asked); });
}

void UISelectVehicle::OnClickEquipped() {
  EquipmentController& inventory = *EquipmentController::Instance;
  // The grid follows through the screen's ON_EQUIP_CHANGE listener, not through a call here.
  if (!inventory.lstEquiped.empty()) inventory.UnEquip();
}

// Switches the mode and redraws, as the cells get their mode from Fill. Items already in the slots
// stay there when the mode is left.
void UISelectVehicle::OnClickMerge() {
  if (fusing) return;
  isMergeUI = !isMergeUI;
  UpdateEquipment();
}

// Puts an item into a free slot, or takes it out if it is already in one. Being in a slot is
// checked before looking for a free one, or a second tap would put the same item into both. With
// both slots full, another item changes nothing. The item must not be null.
void UISelectVehicle::ClickEquipOnMergeUI(const Item& item) {
  ItemUIMerge& first = *slot1;
  ItemUIMerge& second = *slot2;
  if (first.CachedEquipment() == nullptr && second.CachedEquipment() == nullptr) {
    // Set only when both slots are empty: the first pick decides the rarity, and cells of any
    // other are covered until both are empty again.
    cachedRarity = item->EquipmentBase.Rarity;
    first.InitItem(item);
  } else if (first.CachedEquipment() == item) {
    first.ClearEquip();
  } else if (second.CachedEquipment() == item) {
    second.ClearEquip();
  } else if (first.CachedEquipment() == nullptr) {
    first.InitItem(item);
  } else if (second.CachedEquipment() == nullptr) {
    second.InitItem(item);
  }
  UpdateEquipment();
}

void UISelectVehicle::OnClickFuse() {
  // The routine lasts many frames, so a second tap could otherwise start another fuse on the same
  // two items.
  if (fusing || slot1->CachedEquipment() == nullptr || slot2->CachedEquipment() == nullptr) return;
  StartRoutine(IEFuse());
}

// Fuses the two picked items, then plays it out: the inputs fade and break, the result appears for
// kFuseShowSeconds, and everything returns to rest. The waits add up, each starting where the one
// before ended. Input is blocked throughout.
Routine UISelectVehicle::IEFuse() {
  fusing = true;
  blockPanel->SetActive(true);
  // Set before the merge changes the inventory, so that the grid keeps its old look until the show
  // is over.
  waitUpdate = true;
  IsActiveBackButton = false;
  // Made and saved before any of the show, which only tells of it.
  const Item made =
      EquipmentController::Instance->GetEquipmentMerge(slot1->CachedEquipment(), slot2->CachedEquipment());
  // No result: the locks are undone in full and the slots keep their items.
  if (made == nullptr) {
    waitUpdate = false;
    blockPanel->SetActive(false);
    IsActiveBackButton = backCloses;
    fusing = false;
    co_return;
  }
  skelGraphic->SetAnimation(0, "Merge3", false);
  Tweens::Fade(*slot1->canvasGroup, 0, static_cast<float>(kFuseFadeSeconds));
  Tweens::Fade(*slot2->canvasGroup, 0, static_cast<float>(kFuseFadeSeconds));
  co_await Wait::Seconds(kFuseBreakSeconds);
  SetShown(goFxBreakItem1, true);
  SetShown(goFxBreakItem2, true);
  co_await Wait::Seconds(kFuseSoundSeconds);
  if (SoundManager* sound = SoundManager::Instance) sound->PlaySoundFx(sound->fuseSfx, false);
  co_await Wait::Seconds(kFuseDoneSeconds);
  SetShown(goFxMergeDone, true);
  co_await Wait::Seconds(kFuseResultSeconds);
  SetShown(slotResult, true);
  // InitItem ignores null, but a null result has already left the routine.
  slotResult->InitItem(made);
  co_await Wait::Seconds(kFuseShowSeconds);
  slotResult->ClearEquip();
  SetShown(slotResult, false);
  co_await Wait::NextFrame();
  skelGraphic->SetAnimation(0, "animation", true);
  for (const Handle<SceneObject>& effect : {goFxMergeDone, goFxBreakItem1, goFxBreakItem2}) SetShown(effect, false);
  // The slots stay faded out, as clearing does not touch their alpha; the next item put in brings
  // them back.
  slot1->ClearEquip();
  slot2->ClearEquip();
  // Lifted before UpdateEquipment, which would otherwise do nothing, and after the slots are
  // emptied, so that no cell stays ticked or covered for the old pair.
  waitUpdate = false;
  UpdateEquipment();
  blockPanel->SetActive(false);
  IsActiveBackButton = backCloses;
  fusing = false;
}

void UISelectVehicle::OnClickInfo() {
  SetShown(infoPanel, true);
  // Filled on opening; while it stays open, OnUpdateUI keeps it current.
  infoPanel->Refresh(config());
}

void UISelectVehicle::ClickInfoClose() { SetShown(infoPanel, false); }

// Draws a rarity from the drop rates that go with the player's maxMapUnlock and asks the inventory
// for a new item of that rarity.
void UISelectVehicle::HackEquipment() {
  EquipmentController& inventory = *EquipmentController::Instance;
  Helper::WeightedRandomBag<ERarity> bag;
  for (const auto& [rarity, weight] :
       inventory.dataBaseEquipment->GetDropRate(Player::Instance->playerData.maxMapUnlock)) {
    bag.AddEntry(rarity, weight);
  }
  inventory.GetNewEquipByRarity(bag.GetRandom());
}

}  // namespace orvell
