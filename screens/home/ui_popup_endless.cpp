/*
 * Offers an endless run for a key or for a watched advert, and shows the player's endless records.
 * InitUI reads the key count and shows one of the two buttons; either path hides the popup and
 * starts the same game type.
 */
#include "screens/home/ui_popup_endless.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/framework/advert.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UIPopupEndless> kUIPopupEndless;

}  // namespace

void UIPopupEndless::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonAds", buttonAds);
  fields("buttonKeys", buttonKeys);
  fields("buttonHackKey", buttonHackKey);
  fields("textKeyCount", textKeyCount);
  fields("textTimer", textTimer);
  fields("textKill", textKill);
}

void UIPopupEndless::InitUI() {
  const Player& player = *Player::Instance;
  const int keys = player.EndlessKeyCount();
  // The two conditions are opposites, so one button shows at a time: with 1 key the key button,
  // with 0 the advert button.
  buttonKeys->Object().SetActive(keys > 0);
  buttonAds->Object().SetActive(keys <= 0);
  textKeyCount->SetText(std::to_string(keys));
  textTimer->SetText(Helper::ConvertTimer(player.GetRecordTimeEndless()));
  textKill->SetText(std::to_string(player.GetRecordKillEndless()));
  Wire(buttonKeys, [this] { OnKeyClick(); });
  Wire(buttonAds, [this] { OnAdsClick(); });
  Wire(buttonHackKey, [this] { HackKey(); });
}

void UIPopupEndless::OnKeyClick() {
  Hide();
  Player::Instance->ConsumeKey();
  GameplayManager::Instance->StartGame(GameType::Endless);
}

void UIPopupEndless::OnAdsClick() {
  // The run starts inside the callback, not when the advert is requested, and this path spends no
  // key.
  Advert::Rewarded(*this, std::string(Analytics::rewarded_video_PlayEndless), [this] {
    Hide();
    GameplayManager::Instance->StartGame(GameType::Endless);
  });
}

void UIPopupEndless::HackKey() {
  Player::Instance->AddEndlessKey(1);
  InitUI();
}

}  // namespace orvell
