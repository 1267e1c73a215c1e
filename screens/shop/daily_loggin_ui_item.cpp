/*
 * Draws one day of the login calendar and pays its coins. The profile holds the state: Init reads
 * it to set the button, animation, border and received mark, and OnClick pays, marks the gift as
 * received and calls Init again to redraw.
 */
#include "screens/shop/daily_loggin_ui_item.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/framework/ui_manager.h"

namespace orvell {
namespace {

const Registered<DailyLogginUIItem> kDailyLogginUIItem;

/// The animator's states: the claimable day pulses, the others rest.
constexpr std::string_view kClaimable = "Claimable";
constexpr std::string_view kResting = "Normal";

}  // namespace

void DailyLogginUIItem::Describe(Fields& fields) {
  fields("dayId", dayId).That(dayId >= 1 && dayId <= 7, "must be a day from 1 to 7");
  fields("coinValue", coinValue).Positive();
  fields("btn", btn);
  fields("baseAnim", baseAnim);
  fields("border", border);
  fields("recivedObj", recivedObj);
  fields("textDay", textDay);
  fields("textCoin", textCoin);
}

void DailyLogginUIItem::OnEnable() {
  btn->onClick.Add(*this, [this] { OnClick(); });
}

void DailyLogginUIItem::OnDisable() {
  // The button may already be gone when the item is disabled.
  if (btn) btn->onClick.Remove(*this);
}

// Both conditions are needed: a past or coming day fails the first, and today's day fails the
// second once it has been claimed.
bool DailyLogginUIItem::IsClaimable() const {
  const DataPlayer& profile = Player::Instance->playerData;
  return profile.DailyLoginIsToDay(dayId) && !profile.IsReceivedDailyLogin(dayId);
}

void DailyLogginUIItem::Init() {
  const DataPlayer& profile = Player::Instance->playerData;
  const bool claimable = IsClaimable();
  btn->interactable = claimable;
  baseAnim->Play(claimable ? kClaimable : kResting);
  border->SetActive(claimable);
  recivedObj->SetActive(profile.IsReceivedDailyLogin(dayId));
  // A day that is not today's is put back to full size, whatever scale it was left at.
  if (!profile.DailyLoginIsToDay(dayId)) Object().SetLocalScale(1);
  textDay->SetText(fmt::format(fmt::runtime(Helper::GetTranslation("fmt_day")), dayId));
  textCoin->SetText(std::to_string(coinValue));
}

void DailyLogginUIItem::OnClick() {
  // Checked against the profile, not the button's state, so a click on an item drawn earlier can't
  // pay a day that is over or already claimed.
  if (!IsClaimable()) return;
  Player::Instance->AddCoin(coinValue);
  Player::Instance->playerData.SetReceivedDailyLoginGift();
  if (UIManager* screens = UIManager::Instance) screens->PlayFxCoin(*Object().Get<ui::RectTransform>());
  Init();
}

}  // namespace orvell
