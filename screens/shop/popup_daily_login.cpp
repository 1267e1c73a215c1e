/*
 * Fills the login calendar and its countdown, then keeps both current from the timer tick that
 * InitUI subscribes to and Hide gives up. InitUI also calls OnTick itself, so the countdown has
 * its text before the first tick arrives.
 */
#include "screens/shop/popup_daily_login.h"

#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/shop/daily_loggin_ui_item.h"

namespace orvell {
namespace {

const Registered<PopupDailyLogin> kPopupDailyLogin;

}  // namespace

void PopupDailyLogin::Describe(Fields& fields) {
  UIBase::Describe(fields);
  // The call on the left is evaluated before the argument of That, so the size is taken after the
  // list has gone through fields.
  fields("lstItems", lstItems).That(lstItems.size() == 7, "must hold the seven days");
  fields("txtCooldown", txtCooldown);
}

void PopupDailyLogin::InitUI() {
  for (DailyLogginUIItem* day : lstItems) day->Init();
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnTick(); });
  OnTick();
}

void PopupDailyLogin::OnTick() {
  txtCooldown->SetText(Helper::ConvertTimer(static_cast<double>(Player::Instance->playerData.CooldownNewDay())));
  for (DailyLogginUIItem* day : lstItems) day->Init();
}

void PopupDailyLogin::Hide() {
  UIBase::Hide();
  Events::StopListening(Constant::TIMER_TICK_EVENT, *this);
}

}  // namespace orvell
