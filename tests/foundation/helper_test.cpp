/*
 * Pins down the text, number, angle, random and lookup helpers with fixed inputs and expected
 * results. Cases that need nothing but their arguments run as plain tests; those that draw at
 * random, read the vehicle or look up content start an engine first. Number and name parsing is
 * strict, while a lookup that finds nothing gives a fallback: the key itself or an empty
 * reference. Random draws are checked by cases with a certain outcome, or by counts within a wide
 * band around the expected share.
 */
#include "foundation/helper.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/scene/scene_object.h"
#include "foundation/player.h"
#include "gameplay/player/player_stats.h"
#include "tests/support/engine_fixture.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

using HelperTest = EngineFixture;

TEST(Helper, UpgradeTextsSplitIntoKeysAndValuesInTheirOrder) {
  // The comma of 2,5 stays part of the value; making a number of it is left to ParseFloat, which
  // reads 2.5.
  const OrderedMap<std::string, std::string> stats = Helper::GetSubStats("{Add_Projectile:1}{Increase_Damage:2,5}");
  EXPECT_EQ(stats, (OrderedMap<std::string, std::string>{{"Add_Projectile", "1"}, {"Increase_Damage", "2,5"}}));
  EXPECT_EQ(Helper::GetSubStats("{Add_Projectile:1}").size(), 1U);
  EXPECT_TRUE(Helper::GetSubStats("").empty());
  EXPECT_EQ(Helper::FindUpgradeTextFault("{Add_Projectile:1}{Increase_Damage:2,5}"), "");
  EXPECT_EQ(Helper::FindUpgradeTextFault(""), "");
}

TEST(Helper, DecimalsReadEitherSeparatorASignAndAnExponent) {
  // The whole text has to be one number: 3o is refused rather than read as 3, and 1,000.5 holds
  // two separators, as 1.2.3 does, so grouped thousands cannot be read. The expected values are
  // exact in binary, which is why plain equality is enough.
  const std::pair<std::string_view, std::optional<float>> cases[] = {
      {"2,5", 2.5F},
      {" -1.5e1 ", -15.F},
      {"+3", 3.F},
      {"0.25", 0.25F},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"1.2.3", std::nullopt},
      {"3o", std::nullopt},
      {"inf", std::nullopt},
      {"1,000.5", std::nullopt},
      {"+-1", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Helper::TryParseFloat(text), value) << text;
  EXPECT_EQ(Helper::ParseFloat("2,5"), 2.5F);
}

TEST(Helper, ClockTextsShowHoursOnlyFromAnHourAndKeepWholeDays) {
  // Fractions of a second are dropped, not rounded, so 59.9 still shows 00:59. 3725 is 1 hour, 2
  // minutes and 5 seconds, and the hours run on past 24 as nothing carries into days.
  const std::pair<double, std::string_view> cases[] = {
      {-1, ""},
      {0, "00:00"},
      {59, "00:59"},
      {59.9, "00:59"},
      {3599, "59:59"},
      {3600, "01:00:00"},
      {3725, "01:02:05"},
      {25 * 3600, "25:00:00"},
      {72 * 3600 - 1, "71:59:59"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Helper::ConvertTimer(seconds), text) << seconds;
}

TEST(Helper, PercentTextsKeepUpToFiveDecimalsAndTheirMinimum) {
  EXPECT_EQ(Helper::GetPercent(0, 1, 3), "33.33333%");
  EXPECT_EQ(Helper::GetPercent(0, 1, 4), "25%");
  // The first argument is a floor: 1 of 3 is about 33%, below 50, so 50% is shown.
  EXPECT_EQ(Helper::GetPercent(50, 1, 3), "50%");
}

TEST(Helper, AnglesAreDegreesCountedAsTheGameCountsThem) {
  // Measured from the z axis towards x, and (-1, 0) gives 270 rather than -90.
  EXPECT_FLOAT_EQ(Helper::getAngle(glm::vec3(1, 0, 0)), 90);
  EXPECT_FLOAT_EQ(Helper::getAngle(glm::vec3(0, 0, 1)), 0);
  EXPECT_FLOAT_EQ(Helper::getAngle(-1, 0), 270);
  // Here the angle starts at the x axis and grows towards y, so this helper and getAngle cannot be
  // exchanged. The tolerance admits a result cut to hundredths.
  const std::pair<Vec2, float> directions[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, 1}, 45}};
  for (const auto& [direction, angle] : directions) EXPECT_NEAR(Helper::Get2DAngle(direction), angle, 0.011F);
  EXPECT_FLOAT_EQ(Helper::Get360Angle(-30), 330);
  // Two full turns come off: 750 - 720 = 30.
  EXPECT_FLOAT_EQ(Helper::Get360Angle(750), 30);
  // Brought into the half turn on either side of zero: 270 - 360 = -90, and -190 + 360 = 170.
  EXPECT_FLOAT_EQ(Helper::Get180Anlge(270), -90);
  EXPECT_FLOAT_EQ(Helper::Get180Anlge(-190), 170);
  EXPECT_FLOAT_EQ(Helper::GetFloat2(1.239F), 1.23F);
  // Cut towards zero; rounding down would give -1.24.
  EXPECT_FLOAT_EQ(Helper::GetFloat2(-1.239F), -1.23F);
  // The arguments are centre, angle and radius: (1 + 2 cos 90, 1 + 2 sin 90) = (1, 3).
  const Vec2 point = Helper::GetPositionFromAngle({1, 1}, 90, 2);
  EXPECT_NEAR(point.x, 1, 1e-5);
  EXPECT_NEAR(point.y, 3, 1e-5);
}

TEST(Helper, AWeightedDrawOfTheWholeTotalIsTheLastWeightedEntry) {
  Helper::WeightedRandomBag<char> bag;
  bag.AddEntry('a', 1);
  bag.AddEntry('b', 0);
  bag.AddEntry('c', 3);
  bag.AddEntry('d', 0);
  // The total is 4. A draw of 0.2 gives 0.8, inside the first entry's stretch from 0 to 1; 0.25
  // gives exactly 1, which already belongs to c, as b has no width. A draw of 1 gives the whole
  // total and 1.0001 passes it, and both must end at c, not at the weightless d behind it.
  const std::pair<float, char> draws[] = {{0, 'a'}, {0.2F, 'a'}, {0.25F, 'c'}, {0.99F, 'c'}, {1, 'c'}, {1.0001F, 'c'}};
  for (const auto& [unit, item] : draws) EXPECT_EQ(bag.Pick(unit), item) << unit;

  Helper::WeightedRandomBag<char> weightless;
  weightless.AddEntry('a', 0);
  // With a total of 0 there is nothing to draw, and a zero char comes back.
  EXPECT_EQ(weightless.Pick(0.5F), '\0');
}

TEST_F(HelperTest, ConditionalDrawsFollowTheirWeightsWithoutAskingForMemory) {
  Start();
  // Read after Start, so that what the engine allocates to start is not counted.
  const std::uint64_t before = AllocationCount();
  int trues = 0;
  for (int i = 0; i < 200; ++i) {
    // The weight of false comes first, then that of true; a weight of zero must not win even once.
    EXPECT_FALSE(Helper::Random_Conditional(1, 0));
    EXPECT_TRUE(Helper::Random_Conditional(0, 1));
    trues += Helper::Random_Conditional(3, 1) ? 1 : 0;
  }
  // Every hit draws one.
  EXPECT_EQ(AllocationCount() - before, 0U);
  // Weights 3 and 1 make a quarter of the draws true, about 50 of 200 with a standard deviation
  // near 6, so the band reaches about four deviations to each side.
  EXPECT_GT(trues, 25);
  EXPECT_LT(trues, 75);
}

TEST_F(HelperTest, SeveralKeysAreDifferentAndLeaveTheMap) {
  Start();
  // Fewer keys than asked for give nothing at all, not a shorter list.
  OrderedMap<std::string, int> two{{"a", 1}, {"b", 1}};
  EXPECT_TRUE(Helper::GetRandomListByPercent(two, 3).empty());

  // Exactly as many keys as asked for all come back in the map's order, the weightless b included,
  // and the map keeps them.
  OrderedMap<std::string, int> three{{"a", 1}, {"b", 0}, {"c", 1}};
  EXPECT_EQ(Helper::GetRandomListByPercent(three, 3), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(three.size(), 3U);

  // With keys to spare, the drawn ones are taken out of the caller's map: 5 - 3 leaves 2. A caller
  // that needs the whole map afterwards has to pass a copy.
  for (int i = 0; i < 50; ++i) {
    OrderedMap<std::string, int> five{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}};
    const std::vector<std::string> keys = Helper::GetRandomListByPercent(five, 3);
    EXPECT_EQ(std::set(keys.begin(), keys.end()).size(), 3U);
    EXPECT_EQ(five.size(), 2U);
    for (const std::string& key : keys) EXPECT_FALSE(five.contains(key));
  }

  // Without any weight to draw by, the first keys are taken in order.
  OrderedMap<std::string, int> weightless{{"a", 0}, {"b", 0}, {"c", 0}, {"d", 0}};
  EXPECT_EQ(Helper::GetRandomListByPercent(weightless, 2), (std::vector<std::string>{"a", "b"}));
}

TEST_F(HelperTest, LuckIsAPercentOfTheVehicle) {
  Start();
  const auto rolls = [] {
    int lucky = 0;
    for (int i = 0; i < 300; ++i) lucky += Helper::IsLuckApply() ? 1 : 0;
    return lucky;
  };
  EXPECT_EQ(rolls(), 0);  // No vehicle gives luck yet.
  Player& vehicle = CreateObject("Vehicle").Add<Player>();
  vehicle.playerStats = std::make_unique<PlayerStats>();
  // Refers into the stats just made, so each assignment below changes what the next rolls read.
  float& luck = vehicle.playerStats->Luck_Increase.Value;
  luck = 100;
  EXPECT_EQ(rolls(), 300);
  luck = 0;
  EXPECT_EQ(rolls(), 0);
  luck = 50;
  // Half of 300, with room for more than four standard deviations of about 8.7.
  EXPECT_NEAR(rolls(), 150, 40);
}

TEST(Helper, NamesParseExactlyAndSkillFlagsShareTheirBits) {
  EActiveSkill weapon = EActiveSkill::Kameha_Gun;
  EXPECT_TRUE(Helper::TryToEnum("Rocket_Gun", weapon));
  EXPECT_EQ(weapon, EActiveSkill::Rocket_Gun);
  EXPECT_FALSE(Helper::TryToEnum("rocket_gun", weapon));
  // A failed parse still writes to its output: weapon no longer holds Rocket_Gun, so callers must
  // go by the returned bool. The same happens to flag below, which ends as 0.
  EXPECT_EQ(weapon, EActiveSkill::Lightning_Support);

  EskillFlags flag{};
  EXPECT_TRUE(Helper::TryToEnum("Move_Speed_Increase", flag));
  EXPECT_EQ(static_cast<std::uint32_t>(flag), 1U);
  // Two names for one bit: both skills parse to the value 1, so a stored flag cannot tell them
  // apart.
  EXPECT_EQ(ParseSkillFlag("Lightning_Support"), flag);
  EXPECT_EQ(ParseSkillFlag("Projectile_Number_Increase"), static_cast<EskillFlags>(1U << 30));
  EXPECT_FALSE(Helper::TryToEnum("Flame_Burst_Gun", flag));
  EXPECT_EQ(static_cast<std::uint32_t>(flag), 0U);
  EXPECT_TRUE(HasFlags(*ParseSkillFlag("Machine_Gun"), *ParseSkillFlag("Crit_Incease")));
  EXPECT_FALSE(HasFlags(*ParseSkillFlag("Machine_Gun"), *ParseSkillFlag("Revival")));
}

TEST_F(HelperTest, TextsAndTemplatesAreFoundByName) {
  Start("MapSpawner1: {}", {{"text/test.yaml", "hello: Hello\nlb_time_to_string: \"{0:02}:{1:02}\""}});
  EXPECT_EQ(Helper::GetTranslation("hello"), "Hello");
  // A key without a translation comes back unchanged.
  EXPECT_EQ(Helper::GetTranslation("nothing"), "nothing");
  // 125 seconds are 2 minutes and 5 seconds, which fill {0} and {1} of the translated format.
  EXPECT_EQ(Helper::TimeToString(125), "02:05");
  EXPECT_EQ(Helper::LoadFromPath<SceneObject>("MapSpawner1").Get(), content->FindTemplate("MapSpawner1"));
  EXPECT_FALSE(Helper::LoadFromPath<SceneObject>("MapSpawner2"));
}

TEST_F(HelperTest, ATimeTextWithoutItsFormatShowsTheKey) {
  Start();
  // With no format to fill in, the lookup's fallback, the key, is the result.
  EXPECT_EQ(Helper::TimeToString(125), "lb_time_to_string");
}

}  // namespace
}  // namespace orvell
