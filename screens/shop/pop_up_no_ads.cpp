/*
 * Counts rewarded adverts towards a period without adverts and starts it when kAdverts have been
 * watched. The count lives in Player, so it outlasts the popup. InitUI listens to the timer tick
 * to keep the status text current, and Hide ends that listening.
 */
#include "screens/shop/pop_up_no_ads.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "screens/shop/earned_reward.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<PopUpNoAds> kPopUpNoAds;

}  // namespace

void PopUpNoAds::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("iconOn", iconOn).That(iconOn.size() == kAdverts, "must be one icon for each advert");
  fields("btnWatch", btnWatch);
  fields("txtStatus", txtStatus);
}

void PopUpNoAds::InitUI() {
  Wire(btnWatch, [this] { OnWatchAds(); });
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { ShowStatus(); });
  OnUpdateUI();
}

void PopUpNoAds::OnUpdateUI() {
  Player& player = *Player::Instance;
  const int watched = player.GetNoAdsCount();
  // Enough adverts may have been counted already when the popup opens; it then starts the period
  // and closes at once.
  if (watched >= kAdverts) {
    player.StartNoAds();
    Hide();
    return;
  }
  // With 2 watched, icons 0 and 1 are lit and the rest are off.
  for (int i = 0; i < static_cast<int>(iconOn.size()); ++i) iconOn[i]->SetActive(i < watched);
  ShowStatus();
}

void PopUpNoAds::ShowStatus() {
  const Player& player = *Player::Instance;
  txtStatus->SetText(player.IsOnNoAds() ? fmt::format(fmt::runtime(Helper::GetTranslation("fmt_no_ads_left")),
                                                      player.ConvetNoAdsTime())
                                        : Helper::GetTranslation("lb_no_ads_offer"));
}

void PopUpNoAds::OnWatchAds() {
  // The reward may come after the popup is gone, so it holds a handle that can be tested, not a
  // bare this.
  const Handle<PopUpNoAds> self(this);
  EarnedReward::Watch(std::string(Analytics::rewarded_video_noAds), [self] {
    Player& player = *Player::Instance;
    // Counted before the popup is looked at, so the advert counts whether it is open or not.
    player.AddNoAdsCount();
    if (self && self->IsOpen()) {
      self->OnUpdateUI();
    } else if (player.GetNoAdsCount() >= kAdverts) {
      player.StartNoAds();  // Earned after the popup closed: the window opens all the same.
    }
  });
}

void PopUpNoAds::Hide() {
  Events::StopListening(Constant::TIMER_TICK_EVENT, *this);
  UIBase::Hide();
}

}  // namespace orvell
