#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "foundation/equipment_controller.h"
#include "screens/shop/pop_up_no_ads.h"
#include "screens/shop/popup_daily_login.h"
#include "screens/shop/popup_lucky_wheel.h"
#include "screens/shop/popup_rate.h"
#include "screens/shop/popup_shop.h"
#include "services/standins/advert_card.h"
#include "tests/screens/home_fixture.h"

namespace orvell {

/// The shop and its popups on the game's own scene, with adverts that load at once. A restart is a new launch on the
/// same data folder, at any instant.
class ShopFixture : public HomeFixture {
 protected:
  /// Seconds after its close that a rewarded advert's reward may still come.
  static constexpr double kRewardChecks = 15;

  /// What becomes of a rewarded advert that a popup asks for.
  enum class Outcome { Finished, Skipped, Failed, Offline };

  void SetUp() override {
    HomeFixture::SetUp();
    Adverts();
  }

  /// `services.yaml` with that rewarded advert, after `more` lines.
  void Adverts(const std::string& rewarded = "{load: fills, loadSeconds: 0.1}", const std::string& more = "") const {
    Write("services.yaml", more + "adverts:\n  rewarded: " + rewarded +
                               "\n  interstitial: {load: never}\n  banner: {load: never}\n  appOpen: {load: never}\n");
  }

  /// A launch at `utc` with the home screen open, past its splash and without the consent dialog.
  void LaunchHomeAt(UtcTime utc) {
    engine.reset();
    engine.emplace(EngineSetup{.content = GameContent(), .dataFolder = folder, .seed = 1, .utc = utc});
    InstallLocalServices();
    Application::Encrypted().SetBool(Constant::GDPR_SHOWED, true);
    Scene::Current().Load(0);
    Run(UiHome::kSplashSeconds + 0.3);
  }
  void LaunchShopHome() { LaunchHomeAt(kNoon); }
  /// A restart that many seconds after the first launch.
  void RestartAfter(std::chrono::seconds later) { LaunchHomeAt(kNoon + later); }

  /// Taps the home button and lets the popup open.
  void Open(const ui::Button* homeButton) {
    Tap(homeButton);
    Run(0.3);
  }
  void Close(UIBase& popup) {
    Tap(popup.CloseButton);
    Run(0.3);
  }

  /// The back key for one frame, and time for what it closes.
  void Back() {
    Input::Current().SetBackHeld(true);
    Frame();
    Input::Current().SetBackHeld(false);
    Run(0.3);
  }

  /// Lets the advert that a tap asked for come to `outcome`, and its reward, if any, arrive.
  void Settle(Outcome outcome) {
    switch (outcome) {
      case Outcome::Finished:
        ASSERT_NE(AdvertCard::Current(), nullptr);
        Run(AdvertCard::kSeconds + 0.1);
        TapClose();
        Run(1);
        break;
      case Outcome::Skipped:
        ASSERT_NE(AdvertCard::Current(), nullptr);
        Run(1);
        TapClose();
        Run(kRewardChecks);  // Past every check for a late reward.
        break;
      case Outcome::Failed:
      case Outcome::Offline:
        EXPECT_EQ(AdvertCard::Current(), nullptr);
        Run(1);
        break;
    }
  }

  /// A first launch, with the stand-ins set up for `outcome`.
  void LaunchFor(Outcome outcome) {
    engine.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Adverts(outcome == Outcome::Failed ? "{load: fills, loadSeconds: 0.1, showFails: true}"
                                       : "{load: fills, loadSeconds: 0.1}",
            outcome == Outcome::Offline ? "network: {offline: true}\n" : "");
    LaunchShopHome();
  }

  static PopupShop& Shop() { return *Find<PopupShop>("PopupShop"); }
  static PopupLuckyWheel& Wheel() { return *Find<PopupLuckyWheel>("PopupLuckyWheel"); }
  static PopupDailyLogin& Daily() { return *Find<PopupDailyLogin>("PopupDailyLogin"); }
  static PopupRate& Rating() { return *Find<PopupRate>("PopupRate"); }
  static PopUpNoAds& NoAds() { return *Find<PopUpNoAds>("PopUpNoAds"); }
  static const ui::Button* HomeButton(std::string_view name) {
    SceneObject* object = Home().Object().Find(name);
    return object != nullptr ? object->Get<ui::Button>() : nullptr;
  }
  static int Coins() { return Profile().currentCoin; }
  static std::size_t Items() { return EquipmentController::Instance->lstOwned.size(); }
  /// Items as the store holds them.
  static std::size_t SavedItems() {
    return DataEquipment::FromJson(Application::Encrypted().GetString(Constant::EQUIPMENT_DATA))
        .value()
        .lstEquipmentOwned.size();
  }
};

}  // namespace orvell
