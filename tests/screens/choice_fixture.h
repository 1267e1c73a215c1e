#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/platform/display.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "foundation/player.h"
#include "gameplay/input/joy_stick.h"
#include "gameplay/player/player_stats.h"
#include "gameplay/run/gameplay_manager.h"
#include "screens/run/skill_slot_item.h"
#include "screens/run/ui_popup_open_chest.h"
#include "screens/run/ui_select_skill.h"
#include "services/ads_manager.h"
#include "tests/gameplay/skills_fixture.h"

namespace orvell {

/// An advert provider that holds each request until the test settles it.
class HeldAds : public IAds {
 public:
  struct Request {
    std::string placement;
    Action action;
  };

  void InitInfo() override {}
  void ShowInterstitial(const std::string& placement, Action adsClosed) override {
    ShowInterAdsStatus(std::move(adsClosed), placement, true);
  }
  void ShowVideo(const std::string& placement, Action OnRewarded) override {
    ShowRewardedAdsStatus(std::move(OnRewarded), placement, true);
  }
  AdStatus ShowRewardedAdsStatus(Action actionReward, const std::string& placement, bool /*log*/) override {
    rewarded.push_back({placement, std::move(actionReward)});
    return AdStatus::ShowVideoReward;
  }
  AdStatus ShowInterAdsStatus(Action actionClose, const std::string& placement, bool /*log*/) override {
    interstitials.push_back({placement, std::move(actionClose)});
    return AdStatus::ShowInterstitial;
  }
  void ActiveBanner(bool /*isActive*/) override {}

  /// The last rewarded advert is watched to its end.
  void FinishRewarded() {
    Request request = rewarded.back();
    rewarded.pop_back();
    if (request.action) request.action();
  }

  std::vector<Request> rewarded;
  std::vector<Request> interstitials;
};

/// The vehicle with its skills in a run, the run's drop tables, an advert provider that the test
/// drives, and the skill choice and boss chest over the joystick. With `ORVELL_PICTURES` set to a folder, `Picture`
/// keeps the frame there.
class ChoiceFixture : public SkillsFixture {
 protected:
  static constexpr std::string_view kScreens = R"(
Run:
  children:
    Data:
      DataManager: {dataZoneMultiplier: zones, dataZoneChestDrop: zone_chest_drop, dataGlobalUpgrade: global_upgrade, dataEffect: effects}
TestServices:
  SDKKVManager: {}
  AdsManager: {}
  FirebaseManager: {}
  AppFlyerManager: {}
  HeldAds: {}
Screens:
  Canvas: {sortingLayer: UI}
  children:
    Ground: {extends: FullScreen, Image: {sprite: ui/kit/plain, color: 7a6a4a, raycastTarget: false}}
    Stick: {extends: Joystick}
    SkillChoice: {extends: SkillChoiceScreen}
    BossChest: {extends: BossChestScreen}
)";

  void SetUp() override {
    StartChoice();
    if (const char* folder = std::getenv("ORVELL_PICTURES")) {
      pictures = folder;
      display = Display::Headless(540, 960);
    }
  }

  void StartChoice() {
    StartRun("choice", {}, std::string(kScreens));
    Spawn("Run");
    ads = Spawn("TestServices").Get<HeldAds>();
    SceneObject& screens = Spawn("Screens");
    Manager().SetState(GameState::Gameplay);
    touching = false;
    JoyStick::On_JoyTouchStart().Add(*screens.Find("Stick")->Get<JoyStick>(),
                                     [this](const JoyData&) { touching = true; });
    JoyStick::On_JoyTouchEnd().Add(*screens.Find("Stick")->Get<JoyStick>(),
                                   [this](const JoyData&) { touching = false; });
    choice = screens.Find("SkillChoice")->Get<UISelectSkill>();
    chest = screens.Find("BossChest")->Get<UIPopupOpenChest>();
    // Past the scripted first levels, unless a test goes back to them.
    Manager().currentLevel = UISelectSkill::kScriptedLevels + 1;
  }

  static GameplayManager& Manager() { return *GameplayManager::Instance; }
  void RunFor(double seconds) { EngineFixture::Run(seconds); }

  /// The keys on the cards that are shown.
  std::vector<std::string> Cards() const {
    std::vector<std::string> keys;
    for (const Handle<SkillSlotItem>& card : choice->slotItems) {
      if (card->Object().IsActive()) keys.push_back(card->CurrentCode());
    }
    return keys;
  }

  /// Opens the skill choice and waits for its animation.
  void OpenChoice() {
    choice->Show();
    RunFor(0.3);
  }

  /// A finger's tap at the middle of what the button shows, through the hit test.
  void Tap(const ui::Button& button) {
    for (const ui::TappableButton& tappable : ui::TappableButtons()) {
      if (tappable.button != &button) continue;
      const Vec2 at = tappable.area.Centre();
      Input::Current().Press(0, at);
      RunFor(1.0 / 60);
      Input::Current().Release(0, at);
      RunFor(1.0 / 60);
      return;
    }
    ADD_FAILURE() << "no button to tap at " << button.Object().name;
  }

  void TapCard(int index) { Tap(*choice->slotItems[index]->button); }

  void Picture(const std::string& picture) {
    if (!display) return;
    display->PumpEvents();
    RunFor(1.0 / 60);
    display->SavePng(pictures / (picture + ".png"));
  }

  /// The vehicle's luck, in percent, as its skills and equipment would give it.
  static float& Luck() { return Player::Instance->playerStats->Luck_Increase.Value; }
  HeldAds* ads = nullptr;
  /// The joystick is between the start and the end of a touch.
  bool touching = false;
  UISelectSkill* choice = nullptr;
  UIPopupOpenChest* chest = nullptr;
  std::filesystem::path pictures;
  std::unique_ptr<Display> display;
};

}  // namespace orvell
