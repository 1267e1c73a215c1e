/*
 * Fills the home screen from the player's data, keeps it current through events, and passes taps
 * on to the game or to the other screens. InitUI draws the first state and sets up the listeners
 * and button handlers; AfterHideAction takes them down again, so the two must stay in step. In
 * between, the handlers redraw the coins, zone, markers and weapon icon by reading the Player and
 * CarController singletons afresh. The splash, the consent dialog and the start guard run on
 * timers that the screen owns.
 */
#include "screens/home/ui_home.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/application.h"
#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/scene/events.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/car_controller.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/records/data_vehicle.h"
#include "foundation/resolution_manager.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "screens/framework/ui_manager.h"
#include "screens/home/ui_global_upgrade_item.h"
#include "services/ads_manager.h"
#include "services/fire_base_remote_config.h"
#include "services/is_mediation_controller.h"
#include "services/sdk_kv_manager.h"

namespace orvell {
namespace {

const Registered<UiHome> kUiHome;

/// Developer tool: coins enough to buy anything.
constexpr int kHackCoins = 1'000'000;

// The events that AfterHideAction stops listening to. An event added to InitUI must be added here
// too, or its handler stays registered after the screen hides.
constexpr std::string_view kEvents[] = {Constant::ON_COINS_CHANGE, Constant::ON_CHANGE_ZONE, Constant::TIMER_TICK_EVENT,
                                        Constant::ON_CHANGE_TANK};

// Calls the chosen UIManager method through a member pointer, so each button handler below needs
// one line. Without a UIManager the tap does nothing.
void Open(void (UIManager::*opener)()) {
  if (UIManager* screens = UIManager::Instance) (screens->*opener)();
}

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UiHome::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("upgradeItems", upgradeItems);
  fields("hackCoin", hackCoin);
  fields("hackLevel", hackLevel);
  fields("textCoins", textCoins);
  fields("textZone", textZone);
  fields("SettingButton", SettingButton);
  fields("PlayButton", PlayButton);
  fields("SelectCarButton", SelectCarButton);
  fields("NextZoneButton", NextZoneButton);
  fields("PreviousZoneButton", PreviousZoneButton);
  fields("LuckyWheelButton", LuckyWheelButton);
  fields("ShopButton", ShopButton);
  fields("buttonMoreGame", buttonMoreGame);
  fields("DailyLoginButton", DailyLoginButton);
  fields("EndlessButton", EndlessButton);
  fields("luckyWheelNoti", luckyWheelNoti);
  fields("dailyLoginNoti", dailyLoginNoti);
  fields("shopNoti", shopNoti);
  fields("vehicleNoti", vehicleNoti);
  fields("uiPlayerMoveSpeed", uiPlayerMoveSpeed);
  fields("startScene", startScene);
  fields("gdprPopup", gdprPopup);
  fields("gdprAcceptButton", gdprAcceptButton);
  fields("gdprDenyButton", gdprDenyButton);
  fields("gdprLinkButton", gdprLinkButton);
  fields("privacyPolicyUrl", privacyPolicyUrl).NotEmpty();
  fields("iosOff", iosOff).Optional();
  fields("iosOn", iosOn).Optional();
  fields("gunIcon", gunIcon);
}

void UiHome::InitUI() {
  // The zone, the upgrades and the coins are drawn directly, because the listeners below hear only
  // later changes. Setting the coin text at once also gives OnChangeCoin a true number to count
  // from.
  OnChangeZone();
  for (const Handle<UiGlobalUpgradeItem>& item : upgradeItems) item->InitUI();
  textCoins->SetText(std::to_string(Player::Instance->currentCoin()));

  Events::Listen(Constant::ON_COINS_CHANGE, *this, [this] { OnChangeCoin(); });
  Events::Listen(Constant::ON_CHANGE_ZONE, *this, [this] { OnChangeZone(); });
  Events::Listen(Constant::TIMER_TICK_EVENT, *this, [this] { OnTick(); });
  Events::Listen(Constant::ON_CHANGE_TANK, *this, [this] { OnChangeGun(); });
  // Called by hand once, so that the markers and the weapon icon are right before the first tick
  // or vehicle change arrives.
  OnTick();
  OnChangeGun();

  Wire(SettingButton, [this] { OpenSetting(); });
  Wire(PlayButton, [this] { StartCamapaign(); });
  Wire(SelectCarButton, [this] { OpenSlectCarPopup(); });
  Wire(NextZoneButton, [this] { NextZone(); });
  Wire(PreviousZoneButton, [this] { PreviousZone(); });
  Wire(LuckyWheelButton, [this] { OpenLuckyWheel(); });
  Wire(ShopButton, [this] { OpenPopupShop(); });
  Wire(buttonMoreGame, [this] { OpenPopupMoreGame(); });
  Wire(DailyLoginButton, [this] { OpenPopupdailyLogin(); });
  Wire(EndlessButton, [this] { OpenPopupEndless(); });
  Wire(gdprAcceptButton, [this] { GDPRAccept(); });
  Wire(gdprDenyButton, [this] { GDPRDeny(); });
  Wire(gdprLinkButton, [this] { GDPRLink(); });
  // The two developer objects are held as plain scene objects, so their button component is looked
  // up here and again in WiredButtons.
  Wire(hackCoin->Get<ui::Button>(), [this] { HackCoin(); });
  Wire(hackLevel->Get<ui::Button>(), [this] { HackLevel(); });

  // The fallback is false, so the button stays hidden until the remote configuration turns it on.
  buttonMoreGame->Object().SetActive(FireBaseRemoteConfig::GetBoolConfig("ActiveMoreGames", false));
  if (ResolutionManager* camera = ResolutionManager::Instance) camera->ZoomInUiPanel();

  const GameplayManager& run = *GameplayManager::Instance;
  const UIManager* screens = UIManager::Instance;
  // The limit is exclusive: a run of 180 seconds does not qualify, one of 181 does. A tutorial run
  // is left out however long it took.
  if (run.currentTimePlay > kRatingRunSeconds && run.CurrentGameplayType() != GameType::Tutorial &&
      screens != nullptr && screens->CanShowRate()) {
    OpenPopupRate();
  }

  // The flag is cleared before the timer starts, so a later InitUI on this object neither repeats
  // the splash nor starts a second consent timer.
  if (firstOpen) {
    firstOpen = false;
    SetShown(startScene, true);
    timers.After(Wait::Seconds(kSplashSeconds), [this] {
      SetShown(startScene, false);
      Preferences& store = Application::Encrypted();
      // Tests that the key exists, not what it holds. The answer itself is kept apart, under
      // CONSENT_SETUP.
      if (store.Has(Constant::GDPR_SHOWED)) return;
      SetShown(gdprPopup, true);
      if (auto* animator = gdprPopup->Get<Animator>()) animator->Replay(openAnim);
      // Asked once ever: a dialog left unanswered is not asked again.
      store.SetBool(Constant::GDPR_SHOWED, true);
    });
  }
}

void UiHome::ActionAfterShow() {
  if (GameplayManager::Instance->CurrentGameplayType() == GameType::Tutorial) {
    timers.After(Wait::Seconds(kTutorialStepSeconds), [] { Events::Emit(Constant::TUT_ON_UI_INIT_DONE); });
  }
  // Holds back StartCamapaign alone; the other buttons work from the start.
  delay = true;
  timers.After(Wait::Seconds(kStartGuardSeconds), [this] { delay = false; });
}

// Must name the same buttons as the Wire calls in InitUI. AfterHideAction clears handlers from
// this list, so a button left out would keep its old handler and gain another at the next InitUI.
std::vector<ui::Button*> UiHome::WiredButtons() const {
  return {SettingButton,
          PlayButton,
          SelectCarButton,
          NextZoneButton,
          PreviousZoneButton,
          LuckyWheelButton,
          ShopButton,
          buttonMoreGame,
          DailyLoginButton,
          EndlessButton,
          gdprAcceptButton,
          gdprDenyButton,
          gdprLinkButton,
          hackCoin->Get<ui::Button>(),
          hackLevel->Get<ui::Button>()};
}

void UiHome::AfterHideAction() {
  for (const std::string_view event : kEvents) Events::StopListening(event, *this);
  for (ui::Button* button : WiredButtons()) {
    if (button != nullptr) button->onClick.Remove(*this);
  }
}

// Loads the map, then redraws the zone label and the arrows. An arrow shows only while the player
// can move that way.
void UiHome::OnChangeZone() {
  const Player& player = *Player::Instance;
  if (MapController* map = MapController::Instance) map->LoadMap();
  textZone->SetText(fmt::format(fmt::runtime(Helper::GetTranslation("fmt_zone")), player.CurrentMap()));
  NextZoneButton->Object().SetActive(player.CanNextLevel());
  PreviousZoneButton->Object().SetActive(player.CanPreviousLevel());
}

// Only the player's zone changes here; the label and arrows follow when ON_CHANGE_ZONE reaches
// OnChangeZone.
void UiHome::NextZone() { Player::Instance->NextLevel(); }
void UiHome::PreviousZone() { Player::Instance->PreviousLevel(); }

void UiHome::OnTick() {
  const DataPlayer& profile = Player::Instance->playerData;
  SetShown(luckyWheelNoti, profile.IsFreeLuckyWheel());
  // One marker stands for four advert offers: it shows while at least one is open and goes out
  // when none is.
  SetShown(shopNoti,
           profile.CanAdsChest1() || profile.CanAdsChest2() || profile.CanAdsCoin1() || profile.CanAdsCoin2());
  SetShown(dailyLoginNoti, !profile.IsReceivedToDayGift());
  const CarController* garage = CarController::Instance;
  SetShown(vehicleNoti, garage != nullptr && garage->CheckNotiAds());
  SetShown(hackObj, Constant::IS_TESTER_ORVELL());
}

// Goes from the selected vehicle to its configuration, and from there to the linked skill whose
// sprite becomes the icon. Without a CarController the old icon stays.
void UiHome::OnChangeGun() {
  const CarController* garage = CarController::Instance;
  if (garage == nullptr) return;
  const VehicleConfig& vehicle = garage->dataVehicle->VehicleDict.at(Player::Instance->CurrentTank());
  gunIcon->sprite = SkillController::GetActiveSprite(vehicle.LinkedSkill);
}

// Reads the number back from the label, which during a count differs from the balance. Text that
// does not start with a number gives 0, and parsing stops at the first character that is not a
// digit, so the label must hold plain digits: "1,200" would read as 1.
int UiHome::ShownCoins() const {
  const std::string& shown = textCoins->Shown();
  int value = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), value);
  return value;
}

void UiHome::OnChangeCoin() {
  // The running count is stopped first, so that two counts never write the label together. The new
  // one starts from the number on show: if a count from 100 to 300 is cut off at 180 by a balance
  // of 500, the next runs from 180 to 500.
  tween.Kill();
  const int to = Player::Instance->currentCoin();
  tween = Tweens::Count(*textCoins, ShownCoins(), to, kCountSeconds,
                        [text = Handle<ui::Text>(textCoins)](int coins) { text->SetText(std::to_string(coins)); });
  for (const Handle<UiGlobalUpgradeItem>& item : upgradeItems) item->OnUpgradeChange();
}

void UiHome::StartCamapaign() {
  if (delay) return;
  GameplayManager::Instance->StartGame(GameType::Campaign);
}

void UiHome::OpenSetting() { Open(&UIManager::OpenHomeSetting); }
void UiHome::OpenSlectCarPopup() { Open(&UIManager::OpenSelectCarPopup); }
void UiHome::OpenLuckyWheel() { Open(&UIManager::OpenPopupLuckyWheel); }
void UiHome::OpenPopupShop() { Open(&UIManager::OpenPopupShop); }
void UiHome::OpenPopupdailyLogin() { Open(&UIManager::OpenPopupDailyLogin); }
void UiHome::OpenPopupEndless() { Open(&UIManager::OpenPopupEndless); }
void UiHome::OpenPopupMoreGame() { Open(&UIManager::OpenPopupMoreGames); }
void UiHome::OpenPopupRate() { Open(&UIManager::OpenPopUpRate); }

void UiHome::Consent(bool consent) {
  const AdsManager* ads = SDKKVManager::Adverts();
  // The cast gives null when the adverts run on another kind of controller; the answer is then
  // only stored.
  if (auto* mediation = ads != nullptr ? dynamic_cast<ISMediationController*>(ads->Ads) : nullptr) {
    mediation->SetConsent(consent);
  }
  Application::Encrypted().SetBool(Constant::CONSENT_SETUP, consent);
  auto* animator = gdprPopup->Get<Animator>();
  if (animator == nullptr) {
    SetShown(gdprPopup, false);
    return;
  }
  animator->Replay(closeAnim);
  // The dialog is hidden only after its closing animation has had time to play. The wait is in
  // real seconds, so a changed time scale does not stretch it.
  timers.After(Wait::RealSeconds(kCloseSeconds), [this] { SetShown(gdprPopup, false); });
}

void UiHome::GDPRAccept() { Consent(true); }
void UiHome::GDPRDeny() { Consent(false); }
bool UiHome::GDPRLink() { return Device::OpenUrl(privacyPolicyUrl); }

void UiHome::HackCoin() { Player::Instance->AddCoin(kHackCoins); }
void UiHome::HackLevel() { Player::Instance->HackLevel(); }

}  // namespace orvell
