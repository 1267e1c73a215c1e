#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/tween_player.h"
#include "engine/core/engine_local.h"
#include "engine/scene/events.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "gameplay/map/map_controller.h"
#include "tests/scenarios/scenario_fixture.h"

namespace orvell {
namespace {

/// One weapon, the passive that evolves it and its evolution, if it has one, and the vehicle that it needs, if any.
struct Weapon {
  const char* key;
  const char* partner;
  const char* evolution;
  /// For a weapon that only its own vehicle holds, that vehicle and its number; else the first vehicle.
  const char* vehicle = "Machine_Gun_Vehicle";
  int vehicleNumber = 0;
  /// The shield deals no damage of its own until its evolution bursts.
  bool hurts = true;
};

const Weapon kWeapons[] = {
    {"Machine_Gun", "Bullet_Speed_Increase", "Machine_Gun_Evole"},
    {"Rocket_Gun", "Effect_Area_Increase", "Rocket_Gun_Evole"},
    {"Cannon_Gun", "Push_Back_Force_Increase", "Cannon_Gun_Evole"},
    {"Blade_Saw_Gun", "Item_Absorb_Range_Increase", "Blade_Saw_Gun_Evole"},
    {"Short_Gun", "Projectile_Number_Increase", "Short_Gun_Evole"},
    {"Lazer_Gun", "Cooldown_Increase", "Lazer_Gun_Evole"},
    {"Flame_Gun", "Bullet_Damage_Increase", "Flame_Gun_Evole"},
    {"Flame_Burst_Gun", "Bullet_Damage_Increase", "Flame_Burst_Gun_Evole", "Flame_Burst_Gun_Vehicle", 7},
    {"Flame_Wave_Gun", "Effect_Duration_Increase", "Flame_Wave_Gun_Evole", "Flame_Wave_Gun_Vehicle", 8},
    {"Bomber_Gun", "Push_Back_Force_Increase", "Bomber_Gun_Evole", "Bomber_Gun_Vehicle", 9},
    {"Kameha_Gun", "Cooldown_Increase", "Kameha_Gun_Evole", "Kameha_Gun_Vehicle", 10},
    {"Molotov_Support", "Hp_Recovery_Increase", "Molotov_Support_Evole"},
    {"Shock_Wave_Support", "Coin_Value_Increase", "Shock_Wave_Support_Evole"},
    {"Shock_Zone_Support", "Max_Hp_Increase", "Shock_Zone_Support_Evole"},
    {"Gravity_Tower_Support", "Effect_Duration_Increase", "Gravity_Tower_Support_Evole"},
    {"Lightning_Support", "Exp_Increase", "Lightning_Support_Evole"},
    {"Tesla_Coil_Support", "Luck_Increase", "Tesla_Coil_Support_Evole"},
    {"Zeus_Spear", "Crit_Incease", "Zeus_Spear_Evole"},
    {"Saw_Blade_Support", "Move_Speed_Increase", "Saw_Blade_Support_Evole"},
    {"Drone_Type_A_Support", "Effect_Area_Increase", "Drone_Support_Evole"},
    // The two drones share one evolution, which comes from the first.
    {"Drone_Type_B_Support", "", ""},
    {"EVA_Shield", "Damage_Reviced_Reduction_Increase", "EVA_Shield_Evole", "Machine_Gun_Vehicle", 0, false},
};

void PrintTo(const Weapon& weapon, std::ostream* out) { *out << weapon.key; }

/// What a run may leave behind in the game: objects, timers, tweens and listeners.
struct Leftovers {
  int objects;
  int timers;
  int tweens;
  int listeners;

  static int Below(const SceneObject& object) {
    int count = 0;
    for (const auto& child : object.Children()) count += 1 + Below(*child);
    return count;
  }

  /// The ground's tiles are not counted: the ground keeps those that it has laid for the widest view yet.
  static Leftovers Now() {
    const int ground = MapController::Instance ? Below(MapController::Instance->Object()) : 0;
    return {Scene::Current().ObjectCount() - ground, EngineLocal<Scheduler>().LiveCount(),
            EngineLocal<TweenPlayer>().LiveCount(), Events::ListenerCount()};
  }
};

/// Each weapon of the game, held in a real run from its first level to its evolution, through the vehicle's
/// destruction and revival, and to the run's end.
class ArsenalScenario : public ScenarioFixture, public testing::WithParamInterface<Weapon> {
 protected:
  float Damage() { return State()["run"]["damage"].get<float>(); }
  float Health() { return State()["run"]["hp"].get<float>(); }

  /// Gives the run up from the pause screen and goes home, where everything settles. A vehicle that falls again
  /// after its revival ends the run by itself, and goes home from its result alike.
  void GiveUp() {
    // A level-up that comes first is picked by the bot.
    for (double waited = 0; waited < 5 && !IsOpen("UIPauseInGame") && !IsOpen("UIPopupLose"); waited += 0.2) {
      if (Tappable("Pause")) Do("tap Pause");
      Do("wait 0.2");
    }
    // A boss chest gathered just before the pause opens above it, and the bot opens and closes it first.
    if (!IsOpen("UIPopupLose")) TapWhenShown("GiveUp", 6);
    if (!IsOpen("UIPopupLose")) TapWhenShown("Quit", 1);
    Until("UIPopupLose", 3);
    TakeResult();
    Do("wait 3");
  }

  /// A crowd around the vehicle for that long; the damage dealt meanwhile. The crowd stays when `stay` is set,
  /// and with it the vehicle's shelter from harm.
  float Fight(double seconds, bool stay = false) {
    const float before = Damage();
    Do("crowd 40");
    Do(fmt::format("wait {}", seconds));
    if (!stay) Do("crowd 0");
    return Damage() - before;
  }
};

TEST_P(ArsenalScenario, AWeaponFightsThroughItsLevelsItsEvolutionADeathAndARevivalAndLeavesNothingBehind) {
  const Weapon& weapon = GetParam();
  Launch({.profile = fmt::format(R"({{"maxMapUnlock":1,"currentMap":1,"GlobalAttackIncreaseLevel":20,)"
                                 R"("vehicleUpgrades":{{"Machine_Gun_Vehicle":1,"{}":1}},"currentVehicle":{},)"
                                 R"("dataZoneRecord":{{"1":0}},"IsPlayTut":true}})",
                                 weapon.vehicle, weapon.vehicleNumber),
          .fragile = true});
  ReachHome();
  // What a run without the weapon leaves at home, such as the wait for the next interstitial, is the measure.
  Do("tap Play");
  Until("UIInGame", 2);
  GiveUp();
  const Leftovers home = Leftovers::Now();

  TapWhenShown("Play", 3);
  Until("UIInGame", 2);
  Do("bot stand");
  // A vehicle's own weapon comes with it at level 1.
  for (int given = 0; given < 5 && State()["run"]["skills"].value(weapon.key, 0) < 5; ++given) {
    Do(fmt::format("grant {}", weapon.key));
  }
  EXPECT_EQ(State()["run"]["skills"][weapon.key], 5);
  const float levelled = Fight(3);
  if (weapon.hurts) {
    EXPECT_GT(levelled, 0) << "at level 5";
  }

  if (*weapon.evolution != '\0') {
    Do(fmt::format("grant {}", weapon.partner));
    Do(fmt::format("grant {}", weapon.evolution));
    EXPECT_TRUE(State()["run"]["skills"].contains(weapon.evolution));
    EXPECT_FALSE(State()["run"]["skills"].contains(weapon.key)) << "the evolution takes its place";
    EXPECT_GT(Fight(3), 0) << "evolved";
  }

  // Standing in a swarm that hurts until it falls, long before the bosses of the minute and their chests come;
  // then back by the rewarded advert.
  Do("crowd 40 harmful");
  Until("UIDie", 120);
  TapWhenShown("Advert", 2);
  WatchAdvert();
  Do("wait 0.5");
  EXPECT_GT(Health(), 0) << "revived";
  // The run is given up inside the crowd, which would bring a fragile vehicle down again before the pause.
  EXPECT_GT(Fight(3, true), 0) << "after the revival";

  GiveUp();
  Do("crowd 0");
  const Leftovers after = Leftovers::Now();
  EXPECT_EQ(after.objects, home.objects);
  EXPECT_EQ(after.timers, home.timers);
  EXPECT_EQ(after.tweens, home.tweens);
  EXPECT_EQ(after.listeners, home.listeners);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, ArsenalScenario, testing::ValuesIn(kWeapons),
                         [](const testing::TestParamInfo<Weapon>& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace orvell
