/*
 * Opens the popup of a won run: InitResult fills in the totals, then the coin label goes back to
 * zero and counts up to them. A tutorial run gets the closing button at once and no advert button;
 * other runs get the advert button first and the closing button after a wait.
 */
#include "screens/run/ui_popup_win.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UIPopupWin> kUIPopupWin;

/// Real seconds of the count-up of the run's coins.
constexpr float kCountUpSeconds = 1;

}  // namespace

void UIPopupWin::InitUI() {
  const GameplayManager& run = *GameplayManager::Instance;
  const int seconds = run.CurrentTimePlay();
  multiple = 2;
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->winSfx, false);
  InitResult();
  if (run.CurrentGameplayType() == GameType::Tutorial) {
    RewardButton->SetActive(false);
    noThanks->SetActive(true);
    noThanksText->SetTerm("lb_return_home");
  } else {
    RewardButton->SetActive(true);
    StartRoutine(IEActiveNoThanks());
  }
  Player& player = *Player::Instance;
  textZone->SetText(fmt::format(fmt::runtime(Helper::GetTranslation("lb_chapter")), player.CurrentMap()));
  player.AddRecord(seconds);
  // Saved before the reset: CountCoins starts from currentCoin, which must be 0 for the number to
  // rise from zero.
  const int coins = currentCoin;
  currentCoin = 0;
  textCoin->SetText("0");
  CountCoins(coins, kCountUpSeconds);
  Analytics::LogLevelWin(player.CurrentMap(), static_cast<float>(seconds));
}

}  // namespace orvell
