#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/enum_names.h"
#include "foundation/player.h"
#include "gameplay/run/gameplay_manager.h"
#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

/// How a rewarded advert that the player asked for turns out.
enum class Outcome { Watched, Skipped, ShowFails, Offline };

/// The local advert stand-ins' behaviour for that outcome.
std::string ServicesFor(Outcome outcome) {
  const std::string interstitial = "  interstitial: {load: noFill, loadSeconds: 0.1}\n";
  switch (outcome) {
    case Outcome::Watched:
    case Outcome::Skipped:
      return "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n" + interstitial;
    case Outcome::ShowFails:
      return "adverts:\n  rewarded: {load: fills, loadSeconds: 0.1, showFails: true}\n" + interstitial;
    case Outcome::Offline:
      return "network: {offline: true}\nadverts:\n  rewarded: {load: fills, loadSeconds: 0.1}\n" + interstitial;
  }
  return {};
}

using Json = Playtest::Json;

class RewardedScenario;

/// A rewarded advert of the game: how a player reaches its button, and what it pays.
struct Placement {
  const char* name;
  /// The saved profile to start with; empty for a new player's.
  std::string profile;
  /// From a home screen that takes taps to the moment the advert's button would take one.
  std::function<void(RewardedScenario&)> reach;
  /// The advert's button, and which of the buttons of that name it is.
  const char* button;
  int nth = 0;
  /// What the reward changes, as it stands now.
  std::function<Json(RewardedScenario&)> look;
  /// Whether `after` is `before` paid once.
  std::function<bool(const Json& before, const Json& after)> paidOnce;
  /// Whether `after` is `before` unpaid; by default nothing has changed.
  std::function<bool(const Json& before, const Json& after)> unpaid = nullptr;
  /// What the player does after the advert to take what it paid, if anything.
  std::function<void(RewardedScenario&)> collect = nullptr;
  /// Whether a paid reward stays as it is while the game goes on; a run's does not.
  bool stays = true;
  /// Whether the run needs a vehicle that falls soon and never levels up, whatever the balance: a fragile one, with
  /// the experience locked by the developer tools.
  bool fallsSoon = false;
};

void PrintTo(const Placement& placement, std::ostream* out) { *out << placement.name; }

class RewardedScenario : public ScenarioFixture, public testing::WithParamInterface<std::tuple<Placement, Outcome>> {
 public:
  using ScenarioFixture::Do;
  using ScenarioFixture::State;
  using ScenarioFixture::TakeResult;
  using ScenarioFixture::Tappable;
  using ScenarioFixture::TapWhenShown;
  using ScenarioFixture::Until;

  /// Taps the nth button of that name that would take a tap now.
  void TapNth(std::string_view name, int nth) {
    int seen = 0;
    const Json state = State();
    for (const Json& button : state["buttons"]) {
      if (button["name"] != std::string(name) || seen++ != nth) continue;
      const float x = button["x"].get<float>() + button["w"].get<float>() / 2;
      const float y = button["y"].get<float>() + button["h"].get<float>() / 2;
      Do(fmt::format("tap {} {}", x, y));
      return;
    }
    ADD_FAILURE() << "no button " << name << " #" << nth << " would take a tap";
  }

  int CountTappable(std::string_view name) {
    const Json buttons = State()["buttons"];
    return static_cast<int>(
        std::ranges::count_if(buttons, [name](const Json& button) { return button["name"] == std::string(name); }));
  }

  /// A run of zone 1 whose first pick is made, with nothing open over it.
  void StartRun() {
    Do("tap Play");
    Until("UISelectSkill", 3);
    TapWhenShown("Body", 2);
    Do("wait 1");
  }

  /// That pickup, dropped where the vehicle stands, which gathers it: a boss's chest or a swarm's coins without the
  /// minutes of play that they take.
  void Drop(EItemInGame item) {
    GameplayManager::Instance->DropItem(Player::Instance->Position(), item);
    Do("wait 0.5");
  }

  /// The texts on show.
  std::vector<std::string> Texts() { return State()["texts"].get<std::vector<std::string>>(); }

  /// Lets the advert that the tap asked for turn out as `outcome` says.
  void Settle(Outcome outcome) {
    if (outcome == Outcome::Watched) {
      WatchAdvert();
    } else if (outcome == Outcome::Skipped) {
      Until("Advert", 2);
      Do("wait 1");
      Do("tap AdvertClose");
    } else {
      Do("wait 0.5");
      EXPECT_FALSE(IsOpen("Advert")) << "no advert is shown";
    }
    Do("wait 0.5");
  }
};

const std::string kNewPlayer =
    R"({"maxMapUnlock":1,"currentMap":1,"vehicleUpgrades":{"Machine_Gun_Vehicle":1},"currentVehicle":0,)"
    R"("dataZoneRecord":{"1":0},"IsPlayTut":true})";
/// A player on another vehicle than the first, whose picks are not scripted, so that a reroll is offered.
const std::string kSecondVehicle =
    R"({"maxMapUnlock":1,"currentMap":1,"vehicleUpgrades":{"Machine_Gun_Vehicle":1,"Flame_Burst_Gun_Vehicle":1},)"
    R"("currentVehicle":7,"dataZoneRecord":{"1":0},"IsPlayTut":true})";
/// A new player whose free spin of the day is taken.
const std::string kSpunToday =
    R"({"maxMapUnlock":1,"currentMap":1,"vehicleUpgrades":{"Machine_Gun_Vehicle":1},"currentVehicle":0,)"
    R"("dataZoneRecord":{"1":0},"IsPlayTut":true,"nextFreeLuckyWheel":"2027-01-02T00:00:00Z"})";

/// A number of the profile, by a JSON pointer.
std::function<Json(RewardedScenario&)> ProfileAt(const char* pointer) {
  return [pointer](RewardedScenario& game) { return game.State()["profile"].value(Json::json_pointer(pointer), 0); };
}

bool OneMore(const Json& before, const Json& after) { return after == before.get<int>() + 1; }

std::function<void(RewardedScenario&)> OpenFromHome(const char* button, const char* screen) {
  return [button, screen](RewardedScenario& game) {
    game.Do(fmt::format("tap {}", button));
    game.Until(screen, 2);
    game.Do("wait 0.6");
  };
}

/// The multiple that a result screen offers, from its "x10".
int ShownMultiple(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    if (text.size() > 1 && text[0] == 'x' && std::all_of(text.begin() + 1, text.end(), ::isdigit)) {
      return std::stoi(text.substr(1));
    }
  }
  return 0;
}

const Placement kPlacements[] = {
    {.name = "Revive",
     .reach =
         [](RewardedScenario& game) {
           game.Do("tap Play");
           game.TapWhenShown("LockExp", 2);
           game.Do("bot stand");
           game.Until("UIDie", 120);
           game.Do("bot off");
           game.Do("wait 0.5");
         },
     .button = "Advert",
     .look =
         [](RewardedScenario& game) {
           const Json state = game.State();
           return Json{{"hp", state["run"]["hp"]}, {"State", state["State"]}, {"screens", state["screens"]}};
         },
     .paidOnce =
         [](const Json& before, const Json& after) {
           return before["hp"] == 0 && after["hp"].get<float>() > 0 && after["State"] == "Gameplay" &&
                  after["screens"] == Json::array({"UIInGame"});
         },
     .stays = false,
     .fallsSoon = true},
    {.name = "ReRollSkill",
     .profile = kSecondVehicle,
     .reach =
         [](RewardedScenario& game) {
           game.Do("tap Play");
           game.Until("UISelectSkill", 3);
           game.Do("wait 0.6");
         },
     .button = "Reroll",
     .look =
         [](RewardedScenario& game) {
           return Json{{"cards", game.CountTappable("Body")}, {"texts", game.Texts()}};
         },
     // New cards flip over one after another, and take no tap until they have.
     .paidOnce = [](const Json& before,
                    const Json& after) { return before["cards"] == 3 && after["cards"].get<int>() < 3; },
     .stays = false},
    {.name = "BossChest",
     .reach =
         [](RewardedScenario& game) {
           game.StartRun();
           game.Drop(EItemInGame::Boss_Chest);
           game.Until("UIPopupOpenChest", 2);
           game.Do("wait 1");
         },
     .button = "Upgrade",
     .look =
         [](RewardedScenario& game) {
           return Json{{"upgrade", game.Tappable("Upgrade")}, {"texts", game.Texts()}};
         },
     // The tier above yields what the upgrade button promised.
     .paidOnce =
         [](const Json& before, const Json& after) {
           return before["upgrade"] == true && after["upgrade"] == false && after["texts"] != before["texts"];
         },
     .stays = false},
    {.name = "EndGameCoin",
     .reach =
         [](RewardedScenario& game) {
           game.StartRun();
           for (int drops = 0; drops < 3; ++drops) game.Drop(EItemInGame::Big_Coin);
           game.TapWhenShown("Pause", 2);
           game.TapWhenShown("GiveUp", 1);
           game.TapWhenShown("Quit", 1);
           game.Until("UIPopupLose", 2);
           game.Do("wait 0.5");
         },
     .button = "Reward",
     .look =
         [](RewardedScenario& game) {
           const Json state = game.State();
           if (state["State"] == "MainUi") return Json{{"balance", state["profile"]["currentCoin"]}};
           return Json{{"coins", state["run"]["coins"]}, {"multiple", ShownMultiple(game.Texts())}};
         },
     .paidOnce =
         [](const Json& before, const Json& after) {
           return before["coins"].get<int>() > 0 && before["multiple"].get<int>() > 1 &&
                  after["balance"] == before["coins"].get<int>() * before["multiple"].get<int>();
         },
     .unpaid = [](const Json& before,
                  const Json& after) { return before["coins"].get<int>() > 0 && after["balance"] == before["coins"]; },
     .collect = [](RewardedScenario& game) { game.TakeResult(); }},
    {.name = "PlayEndless",
     .reach = OpenFromHome("Endless", "UIPopupEndless"),
     .button = "PlayAds",
     .look =
         [](RewardedScenario& game) {
           const Json state = game.State();
           return Json{{"run", state["State"] == "MainUi" ? Json("none") : state["run"]["type"]},
                       {"keys", state["profile"]["endlesskey"]}};
         },
     .paidOnce =
         [](const Json& before, const Json& after) {
           return before["run"] == "none" && after["run"] == "Endless" && after["keys"] == before["keys"];
         },
     .stays = false},
    {.name = "UpgradeTalent",
     .reach = [](RewardedScenario& game) { game.Do("wait 0.1"); },
     .button = "Price",
     .look = ProfileAt("/GlobalHpIncreaseLevel"),
     .paidOnce = OneMore},
    {.name = "UpgradeCar",
     .reach = OpenFromHome("Garage", "UISelectVehicle"),
     .button = "UpgradeAds",
     .look = ProfileAt("/vehicleUpgrades/Machine_Gun_Vehicle"),
     .paidOnce = OneMore},
    {.name = "UnlockCar",
     .reach =
         [](RewardedScenario& game) {
           OpenFromHome("Garage", "UISelectVehicle")(game);
           // Browsed to the vehicle that adverts unlock.
           for (int next = 0; next < 12 && !game.Tappable("Adverts"); ++next) {
             game.Do("tap Next");
             game.Do("wait 0.6");
           }
         },
     .button = "Adverts",
     .look = ProfileAt("/vehicleAds/Lazer_Gun_Vehicle"),
     .paidOnce = OneMore},
    {.name = "LuckyWheel",
     .profile = kSpunToday,
     .reach = OpenFromHome("Wheel", "PopupLuckyWheel"),
     .button = "SpinAds",
     .look = ProfileAt("/currentCoin"),
     // One spin lands on one of the wheel's prizes.
     .paidOnce =
         [](const Json& before, const Json& after) {
           const int won = after.get<int>() - before.get<int>();
           return std::ranges::count(std::array{100, 150, 200, 250, 300, 500, 1000, 2000}, won) == 1;
         },
     .collect = [](RewardedScenario& game) { game.Do("wait 6"); }},
    {.name = "ChestEquipment",
     .reach = OpenFromHome("Shop", "PopupShop"),
     .button = "Ads",
     .look =
         [](RewardedScenario& game) {
           const Json state = game.State();
           return Json{{"equipment", state["equipment"]}, {"next", state["profile"]["nextChest1"]}};
         },
     .paidOnce =
         [](const Json& before, const Json& after) {
           return after["equipment"] != before["equipment"] && after["next"] != before["next"];
         }},
    {.name = "ShopCoin",
     .reach = OpenFromHome("Shop", "PopupShop"),
     .button = "Ads",
     .nth = 2,
     .look =
         [](RewardedScenario& game) {
           const Json profile = game.State()["profile"];
           return Json{{"coins", profile["currentCoin"]}, {"next", profile["nextCoin1"]}};
         },
     // The pouch of the shop holds 100 coins.
     .paidOnce =
         [](const Json& before, const Json& after) {
           return after["coins"] == before["coins"].get<int>() + 100 && after["next"] != before["next"];
         }},
    {.name = "NoAds",
     .reach = OpenFromHome("NoAds", "PopUpNoAds"),
     .button = "Watch",
     .look = ProfileAt("/noAdsAdsCount"),
     .paidOnce = OneMore},
};

TEST_P(RewardedScenario, ARewardedAdvertPaysOnceWhenWatchedAndNeverOtherwiseAndLeavesTheGamePlayable) {
  const auto& [placement, outcome] = GetParam();
  std::ofstream(folder / "services.yaml") << ServicesFor(outcome);
  Launch({.developer = placement.fallsSoon,
          .profile = placement.profile.empty() ? kNewPlayer : placement.profile,
          .fragile = placement.fallsSoon});
  ReachHome();
  placement.reach(*this);
  ASSERT_FALSE(HasFailure()) << "the button could not be reached";
  ASSERT_TRUE(Tappable(placement.button));
  const Json before = placement.look(*this);

  TapNth(placement.button, placement.nth);
  Settle(outcome);
  if (placement.collect) placement.collect(*this);
  const Json after = placement.look(*this);
  const bool paid = outcome == Outcome::Watched;
  if (paid) {
    EXPECT_TRUE(placement.paidOnce(before, after)) << before << " became " << after;
  } else if (placement.unpaid) {
    EXPECT_TRUE(placement.unpaid(before, after)) << before << " became " << after;
  } else {
    EXPECT_EQ(after, before) << "nothing is paid";
  }

  // Past the time in which a late report of the advert's end still counts.
  Do("wait 16");
  const Json later = State();
  EXPECT_FALSE(IsOpen("Advert"));
  EXPECT_TRUE(later["timeScale"] == 1 || !later["buttons"].empty()) << "time runs, or a screen takes a tap";
  if (!paid) {
    EXPECT_FALSE(placement.paidOnce(before, placement.look(*this))) << "nothing is paid late";
  } else if (placement.stays) {
    EXPECT_EQ(placement.look(*this), after) << "paid once only";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryPlacement, RewardedScenario,
                         testing::Combine(testing::ValuesIn(kPlacements),
                                          testing::Values(Outcome::Watched, Outcome::Skipped, Outcome::ShowFails,
                                                          Outcome::Offline)),
                         [](const testing::TestParamInfo<std::tuple<Placement, Outcome>>& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::string(EnumName(std::get<1>(info.param)));
                         });

}  // namespace
}  // namespace orvell
