#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween.h"
#include "engine/time/disposables.h"
#include "screens/framework/ui_base.h"

namespace orvell {

class UiGlobalUpgradeItem;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The hub between runs: the coins, the zone with its arrows, the vehicle's weapon, the permanent upgrades, the
/// markers of what is due, and the buttons that start a campaign run or open the other screens. The first time it
/// shows in a launch it lies under a splash, and the very first time ever it then asks for consent to adverts.
class UiHome : public UIBase {
 public:
  /// Scaled seconds of the splash, of the start guard and of the wait before the tutorial's next step.
  static constexpr double kSplashSeconds = 2.5;
  static constexpr double kStartGuardSeconds = 2;
  static constexpr double kTutorialStepSeconds = 2;
  /// Scaled seconds that the coin counter takes to reach a new balance.
  static constexpr float kCountSeconds = 1;
  /// A run longer than this, in seconds, may be followed by the rating prompt.
  static constexpr int kRatingRunSeconds = 180;

  void Describe(Fields& fields) override;
  void InitUI() override;
  void ActionAfterShow() override;
  void AfterHideAction() override;

  void OnChangeZone();
  void NextZone();
  void PreviousZone();
  /// The markers of what is due, once a second.
  void OnTick();
  void OnChangeGun();
  void OnChangeCoin();
  /// Starts a campaign run on the selected zone, unless the screen has only just opened.
  void StartCamapaign();

  void OpenSetting();
  void OpenSlectCarPopup();
  void OpenLuckyWheel();
  void OpenPopupShop();
  void OpenPopupdailyLogin();
  void OpenPopupEndless();
  void OpenPopupMoreGame();
  void OpenPopupRate();

  // The consent dialog: the answer goes to the advert mediation at once and is kept for later launches.
  void GDPRAccept();
  void GDPRDeny();
  /// Whether the privacy policy opened in the browser.
  bool GDPRLink();

  // Developer tools.
  void HackCoin();
  void HackLevel();

  std::vector<Handle<UiGlobalUpgradeItem>> upgradeItems;
  Handle<SceneObject> hackCoin;
  Handle<SceneObject> hackLevel;
  Handle<ui::Text> textCoins;
  Handle<ui::Text> textZone;
  Handle<ui::Button> SettingButton;
  Handle<ui::Button> PlayButton;
  Handle<ui::Button> SelectCarButton;
  Handle<ui::Button> NextZoneButton;
  Handle<ui::Button> PreviousZoneButton;
  Handle<ui::Button> LuckyWheelButton;
  Handle<ui::Button> ShopButton;
  Handle<ui::Button> buttonMoreGame;
  Handle<ui::Button> DailyLoginButton;
  Handle<ui::Button> EndlessButton;
  Handle<SceneObject> luckyWheelNoti;
  Handle<SceneObject> dailyLoginNoti;
  Handle<SceneObject> shopNoti;
  Handle<SceneObject> vehicleNoti;
  float uiPlayerMoveSpeed = 0;  ///< Not read.
  /// The splash that covers the screen at the first show of a launch.
  Handle<SceneObject> startScene;
  /// The consent dialog, with its three buttons.
  Handle<SceneObject> gdprPopup;
  Handle<ui::Button> gdprAcceptButton;
  Handle<ui::Button> gdprDenyButton;
  Handle<ui::Button> gdprLinkButton;
  /// The privacy policy's web address.
  std::string privacyPolicyUrl;
  Handle<SceneObject> iosOff;  ///< Not read.
  Handle<SceneObject> iosOn;   ///< Not read.
  Handle<ui::Image> gunIcon;
  bool firstOpen = true;
  Tween tween;
  /// While set, the play button does nothing: the screen has only just opened.
  bool delay = false;

 private:
  void Consent(bool consent);
  /// The number that the coin counter shows.
  int ShownCoins() const;
  std::vector<ui::Button*> WiredButtons() const;

  /// Timers that end with the home screen.
  Disposables timers{*this};
};

}  // namespace orvell
