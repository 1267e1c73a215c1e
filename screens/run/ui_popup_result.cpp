/*
 * Shows a finished run's totals and pays them into the profile once. InitResult copies the run's
 * coins and kills into runCoins and runKills, and the payment is worked out from those copies.
 * DoubleReward, reached through a rewarded advert, raises the shown number and sets showAds;
 * TakeReward pays later and reads showAds to choose the amount. The flags showAds and paid keep a
 * late advert or a second tap from counting twice.
 */
#include "screens/run/ui_popup_result.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/equipment.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/advert.h"
#include "screens/garage/ui_equipment_item.h"
#include "services/analytics.h"

namespace orvell {
namespace {

/// Real seconds of the count after the advert.
constexpr float kMultiplyCountSeconds = 2;

}  // namespace

void UIPopupResult::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("RewardButton", RewardButton);
  fields("noThanks", noThanks);
  fields("noThanksText", noThanksText);
  fields("textZone", textZone);
  fields("textKillCount", textKillCount);
  fields("textCoin", textCoin);
  fields("textMultiple", textMultiple);
  fields("bgRect", bgRect);
  fields("startRectY", startRectY).Positive();
  fields("equipmentRect", equipmentRect);
  fields("equipmentCell", equipmentCell);
}

// A subclass sets multiple before this call, since the label with it is written here. On return
// currentCoin holds the run's full total, ready to be the target of a count-up.
void UIPopupResult::InitResult() {
  const GameplayManager& run = *GameplayManager::Instance;
  runCoins = run.CurrentCoinCount();
  runKills = run.CurrentKillCount();
  paid = false;
  showAds = false;
  // A count left from the last showing would go on writing over the new totals.
  coinCount.Kill();
  Wire(RewardButton->Get<ui::Button>(), [this] { OnClickAds(); });
  Wire(noThanks->Get<ui::Button>(), [this] { TakeReward(); });
  currentKill = runKills;
  textKillCount->SetText(std::to_string(currentKill));
  textMultiple->SetText(fmt::format(fmt::runtime(Helper::GetTranslation("lb_multiple")), multiple));
  ShowCoins(runCoins);
  lstEquipmentItems.clear();
  for (const Equipment& item : run.ListEquipDrop()) {
    auto* cell = Helper::SpawnUI<UIEquipmentItem>(equipmentCell, &equipmentRect->Object());
    cell->Object().SetLocalScale(1);
    // A plain display cell: a tap shows the item's details, without the garage's use button.
    cell->Init(std::make_shared<Equipment>(item), false, false);
    lstEquipmentItems.emplace_back(cell);
  }
  StartRoutine(IEFitEquipment());
}

// The height is read a frame after the cells were spawned and after the layout pass: with
// startRectY at 600 and an equipment area 300 high, the background becomes 900.
Routine UIPopupResult::IEFitEquipment() {
  co_await Wait::NextFrame();
  ui::RectTransform::SyncTree(equipmentRect->Object());  // Lays the cells out.
  bgRect->SetHeight(startRectY + equipmentRect->Size().y);
}

Routine UIPopupResult::IEActiveNoThanks() {
  // Set before the wait, so a DoubleReward that comes during it keeps its own label.
  noThanksText->SetTerm("lb_no_thanks");
  noThanks->SetActive(false);
  co_await Wait::RealSeconds(Constant::TIME_DELAY_NO_THANKS);
  noThanks->SetActive(true);
}

void UIPopupResult::ShowCoins(int coins) {
  currentCoin = coins;
  textCoin->SetText(std::to_string(coins));
}

// Starts from the number now shown, so a new count can take over from an old one: cut off at 70 in
// a run of 120 coins with multiple 2, it goes on from 70 to 240.
void UIPopupResult::CountCoins(int target, float seconds, const Action& done) {
  coinCount.Kill();
  coinCount = Tweens::Count(*this, currentCoin, target, seconds, [this](int coins) { ShowCoins(coins); })
                  .InRealTime()
                  .OnComplete([this, target, done] {
                    ShowCoins(target);
                    if (done) done();
                  });
}

void UIPopupResult::OnClickAds() {
  if (showAds || paid) return;
  Advert::Rewarded(*this, std::string(Analytics::rewarded_video_EndGameCoin), [this] { DoubleReward(); });
}

void UIPopupResult::DoubleReward() {
  // Asked again because the reward comes later than the tap, and TakeReward may have paid in
  // between.
  if (showAds || paid) return;
  blockPanel->SetActive(true);
  RewardButton->SetActive(false);
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->coinMultiSfx, false);
  // From the run's coins, not from a number that a count-up is still raising.
  CountCoins(multiple * runCoins, kMultiplyCountSeconds, [this] { blockPanel->SetActive(false); });
  noThanksText->SetTerm("lb_return_home");
  showAds = true;
}

void UIPopupResult::TakeReward() {
  if (paid) return;
  paid = true;
  coinCount.Complete();
  // Puts the exact total into currentCoin, which AddCoin then pays, even if the count was cut
  // short.
  ShowCoins(showAds ? multiple * runCoins : runCoins);
  Player& player = *Player::Instance;
  player.AddCoin(currentCoin);
  player.AddEnemyKill(currentKill);
  GameplayManager& run = *GameplayManager::Instance;
  const bool tutorial = run.CurrentGameplayType() == GameType::Tutorial;
  run.EndGame(IsWin());
  if (!showAds && !tutorial && run.CanShowGameInter()) {
    Advert::Interstitial(std::string(Analytics::Interstitial_show));
    run.OnAdsInterShow();
  }
}

void UIPopupResult::AfterHideAction() {
  for (const Handle<UIEquipmentItem>& cell : lstEquipmentItems) {
    if (cell) cell->Despawn();
  }
  lstEquipmentItems.clear();
}

}  // namespace orvell
