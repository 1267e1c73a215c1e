/*
 * Offers a revive while a countdown runs, and ends the run when the count is used up or the player
 * gives up. InitUI shows one of the two revive buttons, depending on whether a free revive is
 * left, and starts the countdown routine. The click handlers and the routine do nothing more once
 * IsOpen is false.
 */
#include "screens/run/ui_die.h"

#include <string>

#include "engine/content/fields.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/player.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/advert.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UIDie> kUIDie;

}  // namespace

void UIDie::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonFreeRive", buttonFreeRive);
  fields("buttonRivaAds", buttonRivaAds);
  fields("buttonGiveUp", buttonGiveUp);
  fields("textCountDown", textCountDown);
  fields("CountDown", CountDown);
}

void UIDie::InitUI() {
  Wire(buttonFreeRive, [this] { OnClicked(); });
  Wire(buttonRivaAds, [this] { OnClickAds(); });
  Wire(buttonGiveUp, [this] { OnCloseClicked(); });
  const bool free = Player::Instance->RevivalCount() > 0;
  buttonFreeRive->Object().SetActive(free);
  buttonRivaAds->Object().SetActive(!free);
  StartRoutine(IECountDown());
}

Routine UIDie::IECountDown() {
  countDown = CountDown;
  // With CountDown at 9 the text shows 9 down to 1, each for 1.1 seconds, so the run ends after
  // about 9.9 counted seconds and 0 is not shown.
  while (countDown > 0) {
    textCountDown->SetText(std::to_string(countDown));
    --countDown;
    // Real time, as time stands still behind the popup; and none passes while the revive's advert plays.
    for (double left = kStepSeconds; left > 0;) {
      co_await Wait::NextFrame();
      // Tested after each frame's wait, so that a revive or a give-up in the middle of a step ends
      // the routine before it can open the end popup.
      if (!IsOpen()) co_return;
      if (!Advert::IsPlaying()) left -= Time::RealDelta();
    }
  }
  GameplayManager::Instance->ShowPopupEndGame(false);
  Hide();
}

void UIDie::OnClicked() {
  if (IsOpen()) Revive();
}

void UIDie::OnClickAds() {
  if (!IsOpen()) return;
  Advert::Rewarded(*this, std::string(Analytics::rewarded_video_Revive), [this] {
    Revive();
    GameplayManager::Instance->OnAdsInterShow();
  });
}

void UIDie::Revive() {
  Player::Instance->Revival();
  Hide();
}

void UIDie::OnCloseClicked() {
  if (!IsOpen()) return;
  GameplayManager::Instance->ShowPopupEndGame(false);
  Hide();
}

}  // namespace orvell
